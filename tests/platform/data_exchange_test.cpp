// Dialog field exchange: the class library's messages for text that is not a number and for
// values out of range, the bounds written as it writes them, and the focus left in the field;
// reals shown so that an untouched field gives back the value it was given.

#include "scripted_interaction.h"

#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

class FieldDialog : public CDialog {
public:
    FieldDialog()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(other);
        layout->addWidget(edit);
        layout->addWidget(combo);
    }
    void DoDataExchange(CDataExchange* pDX) override { exchange(pDX); }

    QLineEdit* other = new QLineEdit(this);
    QLineEdit* edit = new QLineEdit(this);
    QComboBox* combo = new QComboBox(this);
    std::function<void(CDataExchange*)> exchange;
};

TEST(DataExchange, NumbersAndRangesFailWithTheLibraryMessages)
{
    struct Case {
        const char* text;
        bool integer;
        double low;            // above high: a field without a range
        double high;
        const char* message;   // empty: the exchange passes
    };
    const Case cases[] = {
        {"abc", true, 0, 10, "请输入一个整数。"},
        {"2.5", true, 0, 10, "请输入一个整数。"},
        {"8", true, 9, 30, "请输入一个 9 至 30 之间的整数。"},
        {"31", true, 9, 30, "请输入一个 9 至 30 之间的整数。"},
        {" 12 ", true, 9, 30, ""},
        {"1,5", false, 0, 10, "请输入一个数字。"},
        {"2%", false, 0, 10, "请输入一个数字。"},
        {"0.05", false, 0.1, 100000, "请输入一个 0.1 至 100000 之间的数字。"},
        {"1e5", false, 0.1, 100000, ""},
        {"5", false, 0.01, 3, "请输入一个 0.01 至 3 之间的数字。"},
        // What typing refuses, once taken as 26, NaN or infinity by a field without a range.
        {"0x1A", false, 1, 0, "请输入一个数字。"},
        {"nan", false, 1, 0, "请输入一个数字。"},
        {"inf", false, 1, 0, "请输入一个数字。"},
        {"-Infinity", false, 1, 0, "请输入一个数字。"},
        {"1e999", false, 1, 0, "请输入一个数字。"},
        {"1e400", false, 1, 0, "请输入一个数字。"},
        {" -2.5e-3 ", false, 1, 0, ""},
        {"0x1A", true, 1, 0, "请输入一个整数。"},
    };
    for (const Case& c : cases) {
        Responder().ClearEvents();
        FieldDialog dialog;
        dialog.show();
        dialog.activateWindow();
        dialog.other->setFocus();
        QApplication::processEvents();
        dialog.edit->setText(ToQString(c.text));
        dialog.exchange = [&c, &dialog](CDataExchange* pDX) {
            if (c.integer) {
                int value = 0;
                DDX_Text(pDX, dialog.edit, value);
                if (c.low <= c.high)
                    DDV_MinMaxInt(pDX, value, static_cast<int>(c.low), static_cast<int>(c.high));
            } else {
                double value = 0;
                DDX_Text(pDX, dialog.edit, value);
                if (c.low <= c.high)
                    DDV_MinMaxDouble(pDX, value, c.low, c.high);
            }
        };
        const bool passes = *c.message == '\0';
        EXPECT_EQ(dialog.UpdateData(TRUE), passes ? TRUE : FALSE) << c.text;
        if (passes) {
            EXPECT_TRUE(Responder().Messages().empty()) << c.text;
            continue;
        }
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(c.message)}) << c.text;
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), dialog.edit) << c.text;
    }
}

// A real is shown with 15 digits as the class library shows it, unless it takes more to read
// back as itself; shown and taken back untouched, it keeps every bit.
TEST(DataExchange, ARealIsShownSoThatItReadsBackAsItself)
{
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-510529.98885008617, "-510529.98885008617"},
        {2.6272706883309627e-07, "2.6272706883309627e-07"},
        {298.257222101, "298.257222101"},
        {6378137.0, "6378137"},
        {-1e10, "-10000000000"},
        {1e16, "1e+16"},
        {0.0, "0"},
    };
    for (const Case& c : cases) {
        FieldDialog dialog;
        double value = c.value;
        dialog.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, dialog.edit, value); };
        dialog.UpdateData(FALSE);
        EXPECT_EQ(dialog.edit->text(), QString::fromLatin1(c.shown));
        value = 0.0;
        ASSERT_TRUE(dialog.UpdateData(TRUE)) << c.shown;
        EXPECT_EQ(value, c.value) << c.shown;
    }
}

// A field in a unit of its own, millimetres for metres: the point moves in the decimal text, so
// the field shows what the file says, and left as filled the field keeps the metres.
TEST(DataExchange, AFieldInAnotherUnitShowsTheDecimalsAndKeepsAValueLeftAsFilled)
{
    struct Case {
        double metres;
        double millimetres;
    };
    const Case cases[] = {
        {0.000123, 0.123},   // a product gives 0.12300000000000001
        {0.04849, 48.49},
        {0.005, 5.0},
        {-0.0025, -2.5},
        {0.0, 0.0},
        {1e-20, 1e-17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InFieldUnit(c.metres, kMillimetresOfMetres), c.millimetres) << c.metres;
        double kept = c.metres;
        FromFieldUnit(InFieldUnit(c.metres, kMillimetresOfMetres), kMillimetresOfMetres, kept);
        EXPECT_EQ(kept, c.metres) << c.metres;
    }
    double typed = 1.0;
    FromFieldUnit(7.0, kMillimetresOfMetres, typed);
    EXPECT_EQ(typed, 0.007);
}

TEST(DataExchange, ComboTextsAndNumbers)
{
    FieldDialog dialog;
    dialog.combo->addItems({QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10")});
    CString text = "5";
    int number = 20;
    dialog.exchange = [&](CDataExchange* pDX) { DDX_CBString(pDX, dialog.combo, text); };
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.combo->currentIndex(), 1) << "a drop list chooses the item";
    text = "7";
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.combo->currentIndex(), -1) << "a text the list lacks chooses nothing";

    dialog.combo->setEditable(true);
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.combo->currentText(), QString("7")) << "an editable combo shows any text";
    dialog.combo->setEditText(ToQString("xx高速"));
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(text, CString("xx高速"));

    dialog.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, dialog.combo, number); };
    dialog.UpdateData(FALSE);
    EXPECT_EQ(dialog.combo->currentText(), QString("20"));
    dialog.combo->setEditText(QStringLiteral("1000"));
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(number, 1000);
    dialog.combo->setEditText(QStringLiteral("x"));
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(Responder().Messages().back(), CString("请输入一个整数。"));
}

} // namespace
