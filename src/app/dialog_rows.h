#pragma once
// Rows the small input dialogs build alike: a labelled field in a grid, and the OK and Cancel
// buttons at the right of a row.

#include "platform/codepage.h"
#include "platform/dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QString>

class QHBoxLayout;
class QPushButton;

// A new field of type Field in column 1 of the grid's row, its label in column 0; the field is
// found by its control id.
template <class Field>
Field* AddLabelledField(CDialog* dialog, QGridLayout* grid, int row, int id, const char* label)
{
    auto* field = new Field(dialog);
    field->setObjectName(QString::number(id));
    grid->addWidget(new QLabel(ToQString(label), dialog), row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

// OK (the default button) and Cancel, wired to the dialog's OnOK and OnCancel; the caller places
// the returned row.
QHBoxLayout* MakeOkCancelRow(CDialog* dialog, QPushButton*& ok, QPushButton*& cancel);
