// The table view's button row, the table settings dialog and the custom table dialog.

#include "document/vaza_doc.h"
#include "app/process_objects.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"
#include "table/cus_table_set_dlg.h"
#include "table/table_set_dlg.h"
#include "table/table_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <ctime>

namespace {

class TableButtonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDoc = &m_doc;
        m_view.OnInitialUpdate();
    }
    void TearDown() override { g_pDoc = nullptr; }

    CVazaDoc m_doc;
    CTableView m_view;
};

TEST_F(TableButtonsTest, ButtonRowIdsTextsPlacesStatesAndTips)
{
    struct Expected {
        UINT id;
        const char16_t* text;
        bool shown;
        bool enabled;
        const char16_t* tip;
    };
    const Expected expected[] = {
        {1124, u"项目", true, true, u"项目设置"},
        {1125, u"表格", true, true, u"表格属性及小数取位设置"},
        {1126, u"计算", true, true, u"开始计算"},
        {1127, u"自定义", true, true, u"自定义表格"},
        {1128, u"文本", true, true, u"将表格输出到文本文件或excel文件"},
        {1129, u"WORD", true, true, u"将表格输出到WORD"},
        {1130, u"EXCEL", true, true, u"将表格输出到EXCEL"},
        {1203, u"CAD", true, true, u"将表格输出到CAD"},
        {1132, u"全站仪", true, false, u"将表格中的坐标数据传送到全站仪"},
        {1144, u"检测", false, true, u"将表格中的坐标或高程数据导出到检测表生成内业资料。"},
        {1133, u"图形", false, true, u"切换到图形窗口"},
        {1134, u"断面图", false, true, nullptr},
        {1225, u"撤消", false, false, u"撤消一步操作。快捷键Ctrl+Z"},
        {1226, u"恢复", false, false, u"恢复被撤消的操作。快捷键Ctrl+Y"},
    };
    for (int i = 0; i < 14; ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.id);
        QPushButton* button = m_view.GetButton(e.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button, m_view.m_pButtons[i]);
        EXPECT_EQ(button->text(), QString::fromUtf16(e.text));
        EXPECT_EQ(button->geometry(), QRect(2 + 80 * i, 2, 78, 20));
        EXPECT_EQ(!button->isHidden(), e.shown);
        EXPECT_EQ(button->isEnabled(), e.enabled);
        EXPECT_FALSE(button->icon().isNull());
        if (e.tip)
            EXPECT_TRUE(button->toolTip().contains(QString::fromUtf16(e.tip)));
        else
            EXPECT_TRUE(button->toolTip().isEmpty());
    }
    EXPECT_FALSE(m_view.IsTotalStationEnabled());

    // The controls are built once.
    m_view.OnInitialUpdate();
    EXPECT_EQ(m_view.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(), 14);
}

TEST_F(TableButtonsTest, HeaderTextChoicesEndWithToday)
{
    const QComboBox& combo = m_view.m_wndInPlaceCombo;
    ASSERT_EQ(combo.count(), 17);
    EXPECT_EQ(combo.itemText(0), QString::fromUtf16(u"工程名称："));
    EXPECT_EQ(combo.itemText(2), QString::fromUtf16(u"　　　铁路　　　段"));
    EXPECT_EQ(combo.itemText(15), QString::fromUtf16(u"日期："));
    char date[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%Y.%m.%d", &local);
    EXPECT_EQ(combo.itemText(16), QString::fromUtf16(u"日期：") + QString::fromLatin1(date));
}

TEST_F(TableButtonsTest, SettingsDialogRefusesValuesOutOfRange)
{
    struct Case {
        int control;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {CTableSetDlg::IDC_FONT_HEIGHT, "8", "请输入一个 9 至 30 之间的整数。"},
        {CTableSetDlg::IDC_FONT_HEIGHT, "31", "请输入一个 9 至 30 之间的整数。"},
        {CTableSetDlg::IDC_PRINT_HEIGHT, "0.5", "请输入一个 1 至 10 之间的数字。"},
        {CTableSetDlg::IDC_STATION_DECIMALS, "11", "请输入一个 0 至 6 之间的整数。"},
        {CTableSetDlg::IDC_MARGIN_RIGHT, "51", "请输入一个 0 至 50 之间的整数。"},
        {CTableSetDlg::IDC_COORD_DECIMALS, "x", "请输入一个整数。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Responder().AnswerDialog<CTableSetDlg>(IDCANCEL, [&](CTableSetDlg& dialog) {
            dialog.findChild<QLineEdit*>(QString::number(c.control))->setText(c.text);
            dialog.OnOK();
            EXPECT_FALSE(dialog.IsModalSessionEnded());
        });
        m_view.OnTableSettings();
        ASSERT_FALSE(Responder().Messages().empty());
        EXPECT_EQ(Responder().Messages().back(), CString(c.message));
        Responder().ClearEvents();
    }
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_view.m_nMarginRight, 20);
}

TEST_F(TableButtonsTest, SettingsOkTakesEveryFieldAndMarksTheProject)
{
    m_view.CreateTable(3, 2, "表");
    Responder().AnswerDialog<CTableSetDlg>(IDOK, [](CTableSetDlg& dialog) {
        EXPECT_EQ(dialog.m_editPrintHeight->text(), QString("3"));
        EXPECT_EQ(dialog.m_editDecimals[7]->text(), QString("4"));
        EXPECT_EQ(dialog.m_editMarginLeft->text(), QString("20"));
        dialog.m_editFontHeight->setText("20");
        dialog.m_editPrintHeight->setText("4.5");
        dialog.m_cbHeaderLines->setCurrentIndex(3);
        dialog.m_editDecimals[4]->setText("5");
        dialog.m_cbAngleUnit->setCurrentIndex(5);
        dialog.m_editMarginLeft->setText("30");
    });
    m_view.OnTableSettings();
    EXPECT_EQ(m_view.m_nTextHeight, 20);
    EXPECT_EQ(m_view.m_nRowHeight, 32);
    EXPECT_DOUBLE_EQ(m_view.m_dPrintTextHeight, 4.5);
    EXPECT_EQ(m_view.m_nHeaderLines, 3);
    EXPECT_EQ(m_view.m_nCoordDecimals, 5);
    EXPECT_EQ(m_view.m_nAngleUnit, 5);
    EXPECT_EQ(m_view.m_nMarginLeft, 30);
    EXPECT_EQ(m_view.m_nMarginTop, 20);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(TableButtonsTest, LockedProjectAsksAndNoChangesNothing)
{
    m_doc.m_bLocked = TRUE;
    Responder().AnswerMessageBox(IDNO, "文件已锁定，请解锁后再使用本功能。\n是否解锁?");
    m_view.OnCommand(CTableView::IDC_TABLE_SETTINGS);
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
    EXPECT_TRUE(m_doc.m_bLocked);

    Responder().AnswerMessageBox(IDYES);
    Responder().AnswerDialog<CTableSetDlg>(IDCANCEL);
    m_view.OnCommand(CTableView::IDC_TABLE_SETTINGS);
    EXPECT_FALSE(m_doc.m_bLocked);
    EXPECT_FALSE(m_doc.IsModified());
}

// An empty name stands for the table's number, which the name box shows greyed.
TEST(CustomTableDialog, AnEmptyNameIsTakenAndShowsTheNumberedTitle)
{
    Responder().AnswerDialog<CCusTableSetDlg>(IDOK, [](CCusTableSetDlg& dialog) {
        EXPECT_EQ(dialog.m_editName->placeholderText(), ToQString("自定义表格3"));
        dialog.m_chkContents[9]->setChecked(true);
    });
    CCusTableSetDlg unnamed;
    unnamed.m_strNumberedTitle = "自定义表格3";
    EXPECT_EQ(unnamed.DoModal(), IDOK);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_TRUE(unnamed.m_bContents[9]);
    EXPECT_TRUE(unnamed.m_strName.IsEmpty());

    Responder().AnswerDialog<CCusTableSetDlg>(IDOK, [](CCusTableSetDlg& dialog) {
        dialog.m_chkContents[20]->setChecked(true);
        dialog.m_editName->setText(ToQString("平差表"));
    });
    CCusTableSetDlg named;
    EXPECT_EQ(named.DoModal(), IDOK);
    EXPECT_TRUE(named.m_bContents[20]);
    EXPECT_FALSE(named.m_bContents[0]);
    EXPECT_EQ(named.m_strName, CString("平差表"));
}

} // namespace
