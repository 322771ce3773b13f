/*
 * Builds the OK and Cancel pair for small dialogs; a click on OK calls the virtual OnOK, so a
 * derived dialog's override runs, and the leading stretch pushes both buttons right.
 */
#include "app/dialog_rows.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* MakeOkCancelRow(CDialog* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    ok = new QPushButton(ToQString("确定"), dialog);
    ok->setDefault(true);
    cancel = new QPushButton(ToQString("取消"), dialog);
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog] { dialog->OnOK(); });
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->OnCancel(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}
