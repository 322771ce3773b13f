/*
 * Turns the station texts of a tunnel dialog into a checked stretch or a growing custom list, and
 * builds the controls that show them. CheckStationStretch carries the checks: the choice check
 * falls back on it, and adding by interval runs it before any station is written. The list has
 * "\r\n" line ends in the dialog's member and "\n" in the edit, and DDX_LineList converts both
 * ways. Parsing and formatting go through the global line view, so without one a stretch is
 * refused.
 */
#include "tunnel/ui/station_list.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "platform/codepage.h"
#include "platform/dialog.h"
#include "tunnel/sui_dao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Stations below this name no station of the line.
constexpr double kNoStationBelow = -1e9;
// An interval of 0 or less would keep the adding loop from ever passing the end station, so this
// bound also makes the loop finish.
constexpr double kSmallestInterval = 0.2;

} // namespace

// The two stations are written before they are judged. After a fault they may be untouched or hold
// the value for no station, so read them only when the result is empty.
CString CheckStationStretch(const CString& start, const CString& end, double& startStation, double& endStation)
{
    if (start.IsEmpty())
        return "起点桩号必须输入";
    if (end.IsEmpty())
        return "终点桩号必须输入";
    // Without a line view the start becomes -1e9 - 1, just under the limit, and the next test
    // returns. The end can therefore be parsed without testing the view again.
    startStation = g_pPmZdView ? g_pPmZdView->ParseStation(start) : kNoStationBelow - 1;
    if (startStation < kNoStationBelow)
        return "起点桩号不存在";
    endStation = g_pPmZdView->ParseStation(end);
    if (endStation < kNoStationBelow)
        return "终点桩号不存在";
    if (startStation >= endStation)
        return "终点桩号不应小于起点桩号";
    return CString();
}

// The list comes by value because Trim works in place. A custom list is judged only for being
// blank, and its lines are not parsed here.
CString CheckStationChoice(BOOL custom, CString list, const CString& start, const CString& end)
{
    if (custom)
        return list.Trim().IsEmpty() ? CString("你选择了自定义桩号，但桩号没有输入。你可以直接输入，也可以先按间隔添加。可以根据不同段落多次添加。")
                                     : CString();
    double first = 0.0;
    double last = 0.0;
    return CheckStationStretch(start, end, first, last);
}

CString AddStationsByInterval(const CString& start, const CString& end, double interval, CString& list)
{
    double first = 0.0;
    double last = 0.0;
    const CString fault = CheckStationStretch(start, end, first, last);
    if (!fault.IsEmpty())
        return fault;
    if (interval < kSmallestInterval)
        return "里程间隔必须输入。";
    CString text = list;
    // A last line typed without an end, such as K0+100, would otherwise run into the first station
    // added.
    if (!text.IsEmpty() && text[text.GetLength() - 1] != '\n')
        text += "\r\n";
    // Counted from the start, so that the end is reached without the sum's rounding.
    for (int k = 0;; ++k) {
        // From 1000 to 1010 at 3 this gives 1000, 1003, 1006 and 1009, and stops at 1012. The
        // tolerance keeps an end that rounding puts just below the product, as 3 * 0.2 comes out
        // slightly above 0.6.
        const double station = first + k * interval;
        if (station > last + 1e-9)
            break;
        text += g_pPmZdView->FormatStation(station, 1, -100) + "\r\n";
    }
    list = text;
    return CString();
}

void DDX_LineList(CDataExchange* pDX, QPlainTextEdit* edit, CString& list)
{
    pDX->m_pLastControl = edit;
    if (pDX->m_bSaveAndValidate) {
        list = FromQString(edit->toPlainText());
        list.Replace("\n", "\r\n");
    } else {
        CString shown = list;
        shown.Replace("\r\n", "\n");
        edit->setPlainText(ToQString(shown));
    }
}

QComboBox* MakeTunnelCombo(QWidget* parent, int id, bool editable, std::initializer_list<const char*> items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : items)
        combo->addItem(ToQString(item));
    return combo;
}

QPushButton* MakeTunnelButton(QWidget* parent, int id, const char* label)
{
    auto* button = new QPushButton(ToQString(label), parent);
    button->setObjectName(QString::number(id));
    return button;
}

QCheckBox* MakeTunnelCheck(QWidget* parent, int id, const char* label)
{
    auto* check = new QCheckBox(ToQString(label), parent);
    check->setObjectName(QString::number(id));
    return check;
}

// Layout row k stands at index k in both lists, but nothing here ties the two choices, so a
// stretch may run from one row's start to a later row's end.
void FillLayoutStretches(QComboBox* start, QComboBox* end)
{
    start->clear();
    end->clear();
    if (!g_pSuiDao)
        return;
    const CArray<CSuiDao::CSdShjDmSet>& layout = g_pSuiDao->m_arShjDmSet;
    for (int k = 0; k < layout.GetSize(); ++k) {
        start->addItem(ToQString(layout[k].m_strStartStation));
        end->addItem(ToQString(layout[k].m_strEndStation));
    }
    start->setCurrentIndex(0);
    end->setCurrentIndex(0);
}

QVBoxLayout* MakeCustomStationsColumn(QCheckBox* custom, QPlainTextEdit* list, QPushButton* add, QPushButton* clear)
{
    auto* column = new QVBoxLayout;
    column->addWidget(custom);
    column->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(clear);
    column->addLayout(buttons);
    return column;
}

// Read-only rather than disabled, so the lines can still be scrolled and copied, and they stay in
// place when the switch goes off.
void EnableCustomStations(QCheckBox* custom, QPlainTextEdit* list, QPushButton* add, QPushButton* clear)
{
    const bool on = custom->isChecked();
    add->setEnabled(on);
    clear->setEnabled(on);
    list->setReadOnly(!on);
}

// The list must already hold what the edit shows, since the edit's whole text is replaced from it.
// Only this one control is exchanged, so the dialog's other fields keep what was typed.
void AddStationsToList(CDialog& dialog, const CString& start, const CString& end, double interval, CString& list,
                       QPlainTextEdit* edit)
{
    const CString fault = AddStationsByInterval(start, end, interval, list);
    if (!fault.IsEmpty()) {
        dialog.MessageBox(fault);
        return;
    }
    CDataExchange show(FALSE);
    DDX_LineList(&show, edit, list);
}
