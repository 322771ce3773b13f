/*
 * Moves values between a dialog's members and its Qt widgets, in the direction m_bSaveAndValidate
 * gives. Each DDX function first records its control in m_pLastControl, then fills the control or
 * reads it. A text that does not parse, or a value outside its DDV range, goes to FailField, which
 * leaves the exchange by an exception. A DDV check takes no control of its own, so it has to
 * follow the DDX call of the field it checks, or the wrong field gets the focus. Members read
 * before a failure keep their new values.
 */
#include "platform/data_exchange.h"

#include "platform/c_locale.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>

namespace {

// The significant digits the class library shows a double with, and those from which every
// double reads back.
constexpr int kShownDigits = 15;
constexpr int kRoundTripDigits = 17;

// Shows the message of a field that failed its check, focuses the field and ends the exchange.
[[noreturn]] void FailField(CDataExchange* pDX, const CString& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    // Null when nothing was exchanged yet or when the last group of radio buttons was empty.
    if (pDX->m_pLastControl)
        pDX->m_pLastControl->setFocus();
    // Fail throws, so the message and the focus have to come before it.
    pDX->Fail();
}

// True as well when p already stands at the end of the text.
bool OnlyBlanksFrom(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0';
}

CString RangeMessage(const CString& low, const CString& high, const char* what)
{
    CString message;
    message.Format("请输入一个 %s 至 %s 之间的%s。", low.GetString(), high.GetString(), what);
    return message;
}

// Shared by the edit and combo overloads, which differ only in how they show a text. Callers pass
// the control's present text in both directions; it is ignored when filling.
void ExchangeDouble(CDataExchange* pDX, CString text, double& value, const std::function<void(const CString&)>& show)
{
    if (!pDX->m_bSaveAndValidate) {
        show(FormatFieldDouble(value));
        return;
    }
    if (!ParseFieldDouble(text, value))
        FailField(pDX, "请输入一个数字。");
}

} // namespace

CString FormatFieldDouble(double value)
{
    // 15 digits, as the class library shows a double, and more only where 15 would read back as
    // another value: a field left as it was shown stores the value it was given.
    char buffer[64];
    // 0.1 stops at 15 digits with "0.1". The sum 0.1 + 0.2 gives "0.3" at 15 and 16 digits, which
    // reads back as another double, so it goes on to 17 and shows 0.30000000000000004.
    for (int precision = kShownDigits;; ++precision) {
        const char* end =
            std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, precision).ptr;
        double back = 0.0;
        std::from_chars(buffer, end, back);
        // The limit also ends the loop for a NaN, which never equals itself.
        if (back == value || precision == kRoundTripDigits)
            return CString(buffer, static_cast<int>(end - buffer));
    }
}

// Rewrites the exponent of the shortest scientific text instead of multiplying. With 0.000123 and
// shift 3 the text is 1.23e-04, the exponent -4 becomes -1, and 1.23e-1 reads back as 0.123.
double InFieldUnit(double value, int shift)
{
    // The texts of infinity and NaN have no exponent mark to work on.
    if (!std::isfinite(value))
        return value;
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific).ptr;
    char* const mark = std::find(buffer, end, 'e');
    const char* digits = mark + 1;
    const bool negative = *digits == '-';
    // from_chars accepts no plus sign, so the sign is stepped over here and put back from negative
    // below.
    if (*digits == '+' || *digits == '-')
        ++digits;
    int exponent = 0;
    std::from_chars(digits, end, exponent);
    *mark = 'e';
    // Writes over the old exponent. to_chars adds no terminating zero, so end alone marks where
    // the new text stops.
    end = std::to_chars(mark + 1, buffer + sizeof(buffer), (negative ? -exponent : exponent) + shift).ptr;
    double shifted = 0.0;
    std::from_chars(buffer, end, shifted);
    return shifted;
}

// Compares the number read with the one the present value would show, and leaves the value alone
// when they match, because shifting there and back can round to a neighbouring double. A changed
// field is converted: 2.5 with shift 3 stores 0.0025.
void FromFieldUnit(double shown, int shift, double& value)
{
    if (shown != InFieldUnit(value, shift))
        value = InFieldUnit(shown, -shift);
}

// Leaves value untouched on failure. "12 " gives 12, while "12.5" fails because the parse stops at
// the point.
BOOL ParseFieldInt(const CString& text, int& value)
{
    CLocaleScope c;
    const char* start = text.GetString();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would fail a good
    // number.
    errno = 0;
    const long parsed = std::strtol(start, &end, 10);
    // end equals start for an empty or blank text. Where long is wider than int, 3000000000 parses
    // without ERANGE and only the INT_MAX test refuses it.
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX || !OnlyBlanksFrom(end))
        return FALSE;
    value = static_cast<int>(parsed);
    return TRUE;
}

BOOL ParseFieldDouble(const CString& text, double& value)
{
    // Judged as a typed number is, but for blanks around it and the exponent FormatFieldDouble
    // shows very small and very large values with.
    std::string_view field = text.view();
    const size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return FALSE;
    // For "  1.5 " first is 2 and the last non-blank is at 4, so 4 + 1 - 2 = 3 characters remain.
    field = field.substr(first, field.find_last_not_of(" \t") + 1 - first);
    return ReadWholeDecimal(field, true, value) ? TRUE : FALSE;
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, CString& value)
{
    pDX->m_pLastControl = edit;
    if (pDX->m_bSaveAndValidate)
        value = FromQString(edit->text());
    else
        edit->setText(ToQString(value));
}

void DDX_PathText(CDataExchange* pDX, QLineEdit* edit, CString& path)
{
    pDX->m_pLastControl = edit;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(ToQtPath(path));
        return;
    }
    const QString typed = edit->text();
    // Checked before path is assigned, so a refused text leaves the member as it was.
    if (!HasSystemForm(typed))
        FailField(pDX, NoSystemFormMessage(typed));
    path = FromQtPath(typed);
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, int& value)
{
    pDX->m_pLastControl = edit;
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    if (!ParseFieldInt(FromQString(edit->text()), value))
        FailField(pDX, "请输入一个整数。");
}

void DDX_Text(CDataExchange* pDX, QLineEdit* edit, double& value)
{
    pDX->m_pLastControl = edit;
    ExchangeDouble(pDX, FromQString(edit->text()), value,
                   [edit](const CString& text) { edit->setText(ToQString(text)); });
}

void DDX_Text(CDataExchange* pDX, QComboBox* combo, int& value)
{
    pDX->m_pLastControl = combo;
    if (!pDX->m_bSaveAndValidate) {
        combo->setEditText(QString::number(value));
        return;
    }
    if (!ParseFieldInt(FromQString(combo->currentText()), value))
        FailField(pDX, "请输入一个整数。");
}

void DDX_CBString(CDataExchange* pDX, QComboBox* combo, CString& value)
{
    pDX->m_pLastControl = combo;
    if (pDX->m_bSaveAndValidate) {
        value = FromQString(combo->currentText());
        return;
    }
    const QString text = ToQString(value);
    // An editable box takes a text its list lacks. Otherwise findText returns -1 for such a text,
    // which clears the selection; MatchFixedString alone would ignore case.
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void DDX_CBSelectedString(CDataExchange* pDX, QComboBox* combo, CString& value)
{
    pDX->m_pLastControl = combo;
    if (pDX->m_bSaveAndValidate) {
        value = combo->currentIndex() < 0 ? CString() : FromQString(combo->itemText(combo->currentIndex()));
        return;
    }
    const QString text = ToQString(value);
    // Every item begins with an empty text, so without this test an empty value would select the
    // first item.
    combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text, Qt::MatchStartsWith | Qt::MatchCaseSensitive));
}

void DDX_Text(CDataExchange* pDX, QComboBox* combo, double& value)
{
    pDX->m_pLastControl = combo;
    ExchangeDouble(pDX, FromQString(combo->currentText()), value,
                   [combo](const CString& text) { combo->setEditText(ToQString(text)); });
}

// A button's number is its place in the list, so reordering the list changes the meaning of stored
// values. The first button stands for the whole group when a later check fails.
void DDX_Radio(CDataExchange* pDX, std::initializer_list<QRadioButton*> group, int& value)
{
    pDX->m_pLastControl = group.size() > 0 ? *group.begin() : nullptr;
    int index = 0;
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (QRadioButton* button : group) {
            if (button->isChecked())
                value = index;
            ++index;
        }
        return;
    }
    for (QRadioButton* button : group)
        button->setChecked(index++ == value);
}

// Filling with -1 clears the selection, so "nothing chosen" survives a round trip.
void DDX_CBIndex(CDataExchange* pDX, QComboBox* combo, int& value)
{
    pDX->m_pLastControl = combo;
    if (pDX->m_bSaveAndValidate)
        value = combo->currentIndex();
    else
        combo->setCurrentIndex(value);
}

// Any non-zero value checks the box, but reading stores exactly TRUE or FALSE.
void DDX_Check(CDataExchange* pDX, QCheckBox* check, BOOL& value)
{
    pDX->m_pLastControl = check;
    if (pDX->m_bSaveAndValidate)
        value = check->isChecked() ? TRUE : FALSE;
    else
        check->setChecked(value != FALSE);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue)
{
    // Both limits belong to the range. Nothing is checked while the controls are being filled.
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    CString low;
    CString high;
    low.Format("%d", minValue);
    high.Format("%d", maxValue);
    FailField(pDX, RangeMessage(low, high, "整数"));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue)
{
    // Phrased as the condition that passes, so a NaN, for which both comparisons are false, is
    // refused.
    if (!pDX->m_bSaveAndValidate || (value >= minValue && value <= maxValue))
        return;
    FailField(pDX, RangeMessage(FormatFieldDouble(minValue), FormatFieldDouble(maxValue), "数字"));
}
