#pragma once
// Controls the design-aid dialogs build alike: edits and radio buttons found by their control id.

#include "platform/codepage.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

inline QLineEdit* MakeIdEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

inline QRadioButton* MakeIdRadio(QWidget* parent, int id, const char* label, QButtonGroup* group)
{
    auto* button = new QRadioButton(ToQString(label), parent);
    button->setObjectName(QString::number(id));
    group->addButton(button);
    return button;
}
