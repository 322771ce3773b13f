/*
 * Puts a position from 0 to 100 and its label on a Qt progress bar, keeping both in the bar's own
 * value and format.
 */
#include "platform/text_progress_ctrl.h"

#include "platform/codepage.h"

#include <algorithm>

namespace {

const QString kPercentageFormat = QStringLiteral("%p%");

} // namespace

CTextProgressCtrl::CTextProgressCtrl(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    setFormat(kPercentageFormat);
    setAlignment(Qt::AlignCenter);
}

int CTextProgressCtrl::SetPos(int position)
{
    const int previous = value();
    // QProgressBar ignores a value outside its range, hence the clamping: 120 becomes 100.
    setValue(position < 0 ? maximum() : std::min(position, maximum()));
    return previous;
}

void CTextProgressCtrl::SetText(const CString& text)
{
    setFormat(text.IsEmpty() ? kPercentageFormat : ToQString(text));
}
