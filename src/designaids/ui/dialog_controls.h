#pragma once
// Controls the design-aid dialogs build alike: edits, lists, checks and radio buttons found by
// their control id, and the tips of a dialog's controls.

#include "platform/codepage.h"
#include "platform/tool_tip_ctrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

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
    group->addButton(button);
    return button;
}

inline QPushButton* MakeIdButton(QWidget* parent, int id, const char* label)
{
    auto* button = new QPushButton(ToQString(label), parent);
    button->setObjectName(QString::number(id));
    return button;
}

// The program's usual tips over a dialog's controls: each control relays its mouse moves to the
// one tip control, which shows that control's text.
class CControlTips : public QObject {
public:
    explicit CControlTips(QWidget* dialog) : QObject(dialog) { m_ctrl.CreateStandard(dialog); }

    void Add(QWidget* control, const char* tip)
    {
        control->setMouseTracking(true);
        control->installEventFilter(this);
        m_ctrl.AddTool(control, tip);
    }
    const CToolTipCtrl& Ctrl() const { return m_ctrl; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && watched->isWidgetType())
            m_ctrl.RelayEvent(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    CToolTipCtrl m_ctrl;
};
