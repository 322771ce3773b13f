/*
 * Edits a portal slope and two optional side slopes as nine texts that come from one cell and go
 * back to it joined by ";". One index from 0 to 8 ties a value, its edit and its control id
 * together, and it is the base of a slope plus a place within it. OnInitDialog splits the cell's
 * text into the values, DoDataExchange moves them to and from the edits, and OnOK checks them and
 * joins them again. The cell's text is replaced only when no check fails.
 */
#include "tunnel/ui/yp_set_dlg.h"

#include "app/dialog_rows.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The place of a value within its slope. For a side slope kStation is the offset from the line,
// and kLeft + kRatio = 5 is the left ratio.
enum { kStation, kElevation, kRatio };

// The values of one slope: the portal's from 0, the left side's from 3, the right side's from 6.
constexpr int kPortal = 0;
constexpr int kLeft = 3;
constexpr int kRight = 6;

// A value typed as blanks alone is no value.
bool IsGiven(const CString& value)
{
    // Trim works in place, so a copy is trimmed and the stored value keeps its blanks.
    CString trimmed = value;
    trimmed.Trim();
    return !trimmed.IsEmpty();
}

// A ratio that does not read whole is in no range.
bool IsSideRatioInRange(CString value)
{
    double ratio = 0.0;
    // An empty result from the reader means that the number was read. Both limits belong to the
    // range, and a negative ratio such as -1.5 falls outside it.
    return ReadTextNumber(value.Trim(), ratio).IsEmpty() && ratio >= 0.05 && ratio <= 20.0;
}

} // namespace

CYpSetDlg::CYpSetDlg(QWidget* parent) : CCellTextDlg(IDD, parent)
{
    SetWindowText("仰坡设置");
    const struct {
        const char* title;
        const char* first;
        int base;
        const char* note;
    } groups[] = {
        {"仰坡 (必须输入)", "起坡桩号", kPortal, "小里程端坡比为正值,如1.5。大里程端坡比为负值,如-1.5"},
        {"左侧边坡 (无可留空)", "起坡偏距", kLeft, "左边坡起坡点在线路中桩左侧，则偏距为负，在右侧为正。坡比恒为正值"},
        {"右侧边坡 (无可留空)", "起坡偏距", kRight, "右边坡起坡点在线路中桩左侧，则偏距为负，在右侧为正。坡比恒为正值"},
    };
    auto* layout = new QVBoxLayout(this);
    for (const auto& group : groups) {
        auto* box = new QGroupBox(ToQString(group.title), this);
        auto* grid = new QGridLayout(box);
        const char* labels[] = {group.first, "起坡高程", "坡比1:"};
        for (int i = 0; i < 3; ++i) {
            // A reference to the array's slot, so that the new edit is stored in m_edit. The three
            // bases with i from 0 to 2 fill each of the nine slots once.
            QLineEdit*& edit = m_edit[group.base + i];
            edit = new QLineEdit(box);
            // The ids follow the index without a gap: kRight + kElevation = 7 gives 1077, which is
            // IDC_RIGHT_ELEVATION.
            edit->setObjectName(QString::number(IDC_PORTAL_STATION + group.base + i));
            grid->addWidget(new QLabel(ToQString(labels[i]), box), 0, 2 * i);
            grid->addWidget(edit, 0, 2 * i + 1);
        }
        auto* note = new QLabel(ToQString(group.note), box);
        note->setWordWrap(true);
        grid->addWidget(note, 1, 0, 1, 6);
        layout->addWidget(box);
    }
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    layout->addLayout(MakeOkCancelRow(this, ok, cancel));
}

BOOL CYpSetDlg::OnInitDialog()
{
    m_tip.CreateStandard(this);
    m_tip.AddTool(m_edit[kPortal + kRatio], "仰坡坡比的分母，隧道小里程一端为正号，如1.5，大里程一端该加负号，如-1.5");
    m_tip.AddTool(m_edit[kLeft], "左侧边坡起坡点距线路中线距离，在线路左为负，右为正，无则留空");
    m_tip.AddTool(m_edit[kRight], "右侧边坡起坡点距线路中线距离，在线路左为负，右为正，无则留空");
    if (!m_strText.IsEmpty()) {
        CStringArray values;
        SplitString(m_strText, values, ';');
        // Values that a shorter text lacks become empty, and parts beyond the ninth are dropped.
        for (int i = 0; i < ValueCount; ++i)
            m_strValue[i] = i < values.GetSize() ? values[i] : CString();
    }
    // Called after the split, because the values must stand in m_strValue before an exchange can
    // show them.
    return CCellTextDlg::OnInitDialog();
}

void CYpSetDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int i = 0; i < ValueCount; ++i)
        DDX_Text(pDX, m_edit[i], m_strValue[i]);
}

void CYpSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const CString* v = m_strValue;
    struct Check {
        bool fails;
        const char* message;
    };
    // The offset decides whether a side slope exists. With a blank offset none of the three checks
    // can fail, and an elevation or ratio typed there is still joined into the text.
    const auto side = [v](int base, const char* elevation, const char* ratio, const char* range) {
        const bool given = IsGiven(v[base]);
        return std::array<Check, 3>{Check{given && !IsGiven(v[base + kElevation]), elevation},
                                    Check{given && !IsGiven(v[base + kRatio]), ratio},
                                    Check{given && !IsSideRatioInRange(v[base + kRatio]), range}};
    };
    const auto left = side(kLeft, "输入有左起坡点偏距，则必须输入左起坡点高程", "输入有左起坡点偏距，则必须输入左坡坡比",
                           "左侧边坡坡比应在0.05至20之间");
    const auto right = side(kRight, "输入有右起坡点偏距，则必须输入右起坡点高程",
                            "输入有右起坡点偏距，则必须输入右坡坡比", "右侧边坡坡比应在0.05至20之间");
    // The order is that of the messages: the first failing check is the one shown, so a blank side
    // ratio is reported as missing before its range counts. The portal ratio is not held to the
    // side range, since its sign tells the two ends of the line apart.
    const Check checks[] = {
        {!IsGiven(v[kPortal + kStation]), "仰坡起坡桩号必须输入"},
        {!IsGiven(v[kPortal + kElevation]), "仰坡起坡点高程必须输入"},
        {!IsGiven(v[kPortal + kRatio]), "仰坡坡比必须输入"},
        left[0], left[1], left[2], right[0], right[1], right[2],
    };
    for (const Check& check : checks) {
        if (check.fails) {
            MessageBox(check.message);
            return;
        }
    }
    CString text;
    for (int i = 0; i < ValueCount; ++i) {
        if (i > 0)
            text += ";";
        text += m_strValue[i];
    }
    // A comma would split the project file's row, and the values are read as typed numbers.
    text.Remove(' ');
    text.Remove(',');
    // Full-width signs and the Chinese full stop become their plain forms. Typed as k1+200, 350。5
    // and －1.5 with no side slopes, the text becomes K1+200;350.5;-1.5 followed by six more
    // semicolons.
    text.Replace("－", "-");
    text.Replace("＋", "+");
    text.Replace("。", ".");
    text.Replace("k", "K");
    m_strText = text;
    EndDialog(IDOK);
}
