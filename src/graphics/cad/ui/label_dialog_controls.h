#pragma once
// Controls of the CAD annotation dialogs, each found by its control id.

#include "platform/codepage.h"

#include <QComboBox>
#include <QString>

#include <initializer_list>

// A label, check box, radio button or push button with its text.
template <class Control>
Control* MakeIdControl(QWidget* parent, int id, const char* text)
{
    auto* control = new Control(ToQString(text), parent);
    control->setObjectName(QString::number(id));
    return control;
}

// A combo box with its list; an editable one takes typed text too.
inline QComboBox* MakeIdCombo(QWidget* parent, int id, bool editable, std::initializer_list<const char*> items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    combo->setEditable(editable);
    for (const char* item : items)
        combo->addItem(ToQString(item));
    return combo;
}
