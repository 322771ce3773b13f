/*
 * Each helper creates a Qt control under the given parent and stores its numeric control id, as
 * decimal text, in the object name, by which it can be found later.
 */
#pragma once
// Controls the design-aid dialogs build alike: edits, lists, checks and radio buttons found by
// their control id.

#include "platform/codepage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

// The parent owns the new control and deletes it with itself, so callers keep plain pointers.
inline QLineEdit* MakeIdEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

inline QComboBox* MakeIdCombo(QWidget* parent, int id, std::initializer_list<const char*> items,
                              bool editable = false)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    combo->setEditable(editable);
    // Items keep the order of the list, so an item's index can stand for a choice's number.
    for (const char* item : items)
        combo->addItem(ToQString(item));
    return combo;
}

inline QCheckBox* MakeIdCheck(QWidget* parent, int id, const char* label)
{
    auto* check = new QCheckBox(ToQString(label), parent);
    check->setObjectName(QString::number(id));
    return check;
}

inline QRadioButton* MakeIdRadio(QWidget* parent, int id, const char* label, QButtonGroup* group)
{
    auto* button = new QRadioButton(ToQString(label), parent);
    button->setObjectName(QString::number(id));
    // The group makes its buttons exclusive but does not own them; the parent does.
    group->addButton(button);
    return button;
}

inline QPushButton* MakeIdButton(QWidget* parent, int id, const char* label)
{
    auto* button = new QPushButton(ToQString(label), parent);
    button->setObjectName(QString::number(id));
    return button;
}
