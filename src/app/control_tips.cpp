/*
 * Shows each control's tip by relaying its mouse moves to one shared tip object; mouse tracking
 * delivers moves without a pressed button, and events still reach the control.
 */
#include "app/control_tips.h"

#include <QEvent>
#include <QWidget>

void CControlTips::Create(QWidget* dialog)
{
    m_tip.CreateStandard(dialog);
}

void CControlTips::Add(QWidget* control, const char* text)
{
    m_tip.AddTool(control, text);
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

bool CControlTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched->isWidgetType())
        m_tip.RelayEvent(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}
