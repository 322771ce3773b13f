#include "platform/text_progress_ctrl.h"

#include <algorithm>

CTextProgressCtrl::CTextProgressCtrl(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    setFormat(QStringLiteral("%p%"));
    setAlignment(Qt::AlignCenter);
}

int CTextProgressCtrl::SetPos(int position)
{
    const int previous = value();
    setValue(position < 0 ? maximum() : std::min(position, maximum()));
    return previous;
}
