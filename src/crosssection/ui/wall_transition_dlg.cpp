/*
 * Builds one retaining wall between two library walls and leaves it in m_wallNew for the opener.
 * Clicking a mode relabels and refills the value fields; choosing a wall by height writes its own
 * height into the matching field. OK runs the whole check and build in one pass: UpdateData moves
 * the fields into the members, the two walls are compared, the mode's texts become a fraction t
 * between 0 and 1, and the blended quantities are linear in that same t. The window closes only at
 * the end of a successful pass, so a refusal keeps it open with the typed values.
 */
#include "crosssection/ui/wall_transition_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/dialog_rows.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// Empties the list and its field, as emptying a combo box does, then fills the list; the field
// stays empty.
void FillList(QComboBox* combo, const QStringList& items)
{
    // These combos are editable, so dropping the items alone is not enough: the index is set back
    // to -1 after filling, or the first item could appear as if the user had entered it.
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
}

// Wall heights from 2 to 10 m in steps of 1 m, or of 0.5 m from the first.
QStringList HeightList(bool halves, int first)
{
    QStringList items;
    for (int h = 2; h <= 10; ++h) {
        // The first whole height is held back by this test, but the half step after it is not.
        // With halves and first = 3 the list therefore runs 2.5, 3, 3.5 up to 9.5, 10.
        if (h >= first)
            items << QString::number(h);
        if (halves && h < 10)
            items << QString::number(h) + ".5";
    }
    return items;
}

// Gives the live library, not a copy, or null when no g_pHdm exists. Callers dereference it only
// after an index has passed a check against WallLibrarySize.
CArray<CHdm::CDqMb>* WallLibrary()
{
    return g_pHdm ? &g_pHdm->m_arDqMb : nullptr;
}

// Counts a missing library as empty, so every range check against it fails before the null pointer
// could be used.
int WallLibrarySize()
{
    return WallLibrary() ? WallLibrary()->GetSize() : 0;
}

// Without the alignment view each station comes back as -1e10; start and end are then equal, and
// GetTransitionFactor stops at its equal-ends test.
double StationOf(const CString& text)
{
    return g_pPmZdView ? g_pPmZdView->ParseStation(text) : -1e10;
}

CString FormatNumber(double value)
{
    return FormatDouble(value, -4);
}

// One group of the outline text for the increments (dx, dy).
CString OutlineGroup(double dx, double dy)
{
    // Both near-zero tests come before the division, so dy cannot be zero there. An increment
    // within 0.0001 counts as vertical or horizontal, and the vertical test wins when both are
    // that small.
    if (std::fabs(dx) < 0.0001)
        return "0;" + FormatNumber(dy);
    if (std::fabs(dy) < 0.0001)
        return "1000;" + FormatNumber(dx);
    // The ratio is always |dx/dy| and the second number is the larger increment with its own sign;
    // the ratio carries the sign of the smaller one. So (2, -0.5) gives ratio -4 with 2, and
    // (-0.5, 2) gives ratio -0.25 with 2.
    const double r = std::fabs(dx / dy);
    if (r > 1.0)
        return FormatNumber(dy > 0.0 ? r : -r) + ";" + FormatNumber(dx);
    return FormatNumber(dx > 0.0 ? r : -r) + ";" + FormatNumber(dy);
}

// Returns a at t = 0 and b at t = 1; 4 and 8 with t = 0.25 give 5. It works the same when b is
// smaller than a.
double Interpolate(double a, double b, double t)
{
    return a + t * (b - a);
}

} // namespace

CDqGenDlg::CDqGenDlg(QWidget* pParent) : CDialog(IDD, pParent)
{
    SetWindowText("挡墙渐变生成");
    auto* grid = new QGridLayout(this);
    m_cbStartWall = AddLabelledField<QComboBox>(this, grid, 0, IDC_START_WALL, "渐变开始挡墙：");
    m_cbEndWall = AddLabelledField<QComboBox>(this, grid, 1, IDC_END_WALL, "渐变结束挡墙：");
    // activated is sent for a user's choice only, so filling or resetting the lists from code does
    // not set off a height refresh.
    QObject::connect(m_cbStartWall, &QComboBox::activated, this, [this] { RefreshWallHeights(); });
    QObject::connect(m_cbEndWall, &QComboBox::activated, this, [this] { RefreshWallHeights(); });

    auto* modes = new QHBoxLayout;
    const char* modeTexts[3] = {"按墙高渐变", "按桩号渐变", "输入渐变进度"};
    for (int i = 0; i < 3; ++i) {
        m_radioMode[i] = new QRadioButton(ToQString(modeTexts[i]), this);
        // The ids are computed, so the three mode ids must stay consecutive and in the order of
        // the mode numbers 0, 1, 2.
        m_radioMode[i]->setObjectName(QString::number(IDC_BY_HEIGHT + i));
        modes->addWidget(m_radioMode[i]);
    }
    QObject::connect(m_radioMode[0], &QRadioButton::clicked, this, [this] { OnByHeight(); });
    QObject::connect(m_radioMode[1], &QRadioButton::clicked, this, [this] { OnByStation(); });
    QObject::connect(m_radioMode[2], &QRadioButton::clicked, this, [this] { OnByProgress(); });
    grid->addLayout(modes, 2, 0, 1, 2);

    // The rows hold references to the member pointers, so the loop below creates the widgets
    // straight into the members; the FillList calls after it depend on that.
    struct ValueRow {
        QLabel*& label;
        QComboBox*& combo;
        int labelId;
        int comboId;
        const char* text;
    } rows[] = {
        {m_stStartLabel, m_cbStartValue, IDC_START_LABEL, IDC_START_VALUE, "开始墙高："},
        {m_stEndLabel, m_cbEndValue, IDC_END_LABEL, IDC_END_VALUE, "结束墙高："},
        {m_stTargetLabel, m_cbTargetValue, IDC_TARGET_LABEL, IDC_TARGET_VALUE, "渐变到墙高："},
    };
    int row = 3;
    for (ValueRow& value : rows) {
        value.label = new QLabel(ToQString(value.text), this);
        value.label->setObjectName(QString::number(value.labelId));
        value.combo = new QComboBox(this);
        value.combo->setObjectName(QString::number(value.comboId));
        value.combo->setEditable(true);
        // Typed values are wanted as they stand but must not join the list when Enter is pressed.
        value.combo->setInsertPolicy(QComboBox::NoInsert);
        grid->addWidget(value.label, row, 0);
        grid->addWidget(value.combo, row, 1);
        ++row;
    }
    FillList(m_cbStartValue, HeightList(false, 2));
    FillList(m_cbEndValue, HeightList(false, 2));
    FillList(m_cbTargetValue, HeightList(true, 2));

    m_cbNewName = AddLabelledField<QComboBox>(this, grid, row++, IDC_NEW_NAME, "新挡墙名称：");
    m_cbNewName->setEditable(true);
    m_cbNewName->setInsertPolicy(QComboBox::NoInsert);

    QHBoxLayout* buttons = MakeOkCancelRow(this, m_btnOK, m_btnCancel);
    m_btnHelp = new QPushButton(ToQString("帮助"), this);
    m_btnHelp->setObjectName(QString::number(IDC_HELP));
    QObject::connect(m_btnHelp, &QPushButton::clicked, this, [this] { OnHelp(); });
    buttons->addWidget(m_btnHelp);
    grid->addLayout(buttons, row, 0, 1, 2);
}

BOOL CDqGenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Names are added in library order with none skipped, so a combo index is also the wall's
    // index in the library. Sorting or filtering the lists would break every lookup by
    // m_nStartWall and m_nEndWall.
    for (int i = 0; i < WallLibrarySize(); ++i) {
        const QString name = ToQString((*WallLibrary())[i].m_strName);
        m_cbStartWall->addItem(name);
        m_cbEndWall->addItem(name);
    }
    // The names arrive after the exchange: no wall is selected yet.
    m_cbStartWall->setCurrentIndex(-1);
    m_cbEndWall->setCurrentIndex(-1);
    return TRUE;
}

void CDqGenDlg::DoDataExchange(CDataExchange* pDX)
{
    struct TextField {
        QComboBox* combo;
        CString* value;
    } texts[] = {{m_cbStartValue, &m_strStartValue},
                 {m_cbEndValue, &m_strEndValue},
                 {m_cbTargetValue, &m_strTargetValue},
                 {m_cbNewName, &m_strNewName}};
    if (pDX->m_bSaveAndValidate) {
        m_nStartWall = m_cbStartWall->currentIndex();
        m_nEndWall = m_cbEndWall->currentIndex();
        // Stays -1 if no mode button is checked. The wall indexes are likewise -1 while nothing is
        // selected, which OnGenerate refuses.
        m_nMode = -1;
        for (int i = 0; i < 3; ++i)
            if (m_radioMode[i]->isChecked())
                m_nMode = i;
        for (const TextField& text : texts)
            *text.value = FromQString(text.combo->currentText());
        return;
    }
    m_cbStartWall->setCurrentIndex(m_nStartWall);
    m_cbEndWall->setCurrentIndex(m_nEndWall);
    for (int i = 0; i < 3; ++i)
        m_radioMode[i]->setChecked(i == m_nMode);
    for (const TextField& text : texts)
        text.combo->setEditText(ToQString(*text.value));
}

// Does not call the base OnOK itself; OnGenerate does so once the wall is built.
void CDqGenDlg::OnOK()
{
    OnGenerate();
}

void CDqGenDlg::OnByHeight()
{
    // Progress mode disables these two fields, so both other modes have to enable them again.
    m_cbStartValue->setEnabled(true);
    m_cbEndValue->setEnabled(true);
    FillList(m_cbStartValue, HeightList(false, 2));
    FillList(m_cbEndValue, HeightList(false, 2));
    FillList(m_cbTargetValue, HeightList(true, 3));
    m_stStartLabel->setText(ToQString("开始墙高:"));
    m_stEndLabel->setText(ToQString("结束墙高:"));
    m_stTargetLabel->setText(ToQString("渐变到墙高:"));
    // Has to come last: FillList has just emptied the fields, and this puts back the heights of
    // the walls already selected.
    RefreshWallHeights();
}

void CDqGenDlg::OnByStation()
{
    m_cbStartValue->setEnabled(true);
    m_cbEndValue->setEnabled(true);
    // Empties the fields as well as the lists, so heights left from the other mode are not read as
    // stations.
    for (QComboBox* combo : {m_cbStartValue, m_cbEndValue, m_cbTargetValue})
        FillList(combo, {});
    m_stStartLabel->setText(ToQString("开始桩号:"));
    m_stEndLabel->setText(ToQString("结束桩号:"));
    m_stTargetLabel->setText(ToQString("渐变到桩号:"));
}

void CDqGenDlg::OnByProgress()
{
    // Start and end play no part here; GetTransitionFactor skips their texts in this mode, so
    // leaving them empty is no fault.
    FillList(m_cbStartValue, {});
    FillList(m_cbEndValue, {});
    m_cbStartValue->setEnabled(false);
    m_cbEndValue->setEnabled(false);
    m_stTargetLabel->setText(ToQString("渐变进度:"));
    QStringList progress;
    for (int i = 1; i <= 9; ++i)
        progress << "0." + QString::number(i);
    FillList(m_cbTargetValue, progress);
}

void CDqGenDlg::RefreshWallHeights()
{
    // The exchange brings the indexes and the mode up to date first. Outside height mode the
    // fields hold stations or nothing, so they must not be overwritten.
    if (!UpdateData(TRUE) || m_nMode != 0)
        return;
    const struct {
        int wall;
        QComboBox* field;
    } ends[] = {{m_nStartWall, m_cbStartValue}, {m_nEndWall, m_cbEndValue}};
    for (const auto& end : ends) {
        // Each end is handled alone: one wall not chosen yet does not stop the other's height from
        // being shown.
        if (end.wall < 0 || end.wall >= WallLibrarySize())
            continue;
        CHdm::CDqMb& wall = (*WallLibrary())[end.wall];
        double height = 0.0;
        // A wall without segments has no height to show; its field keeps what it holds.
        if (wall.Check().IsEmpty() && wall.GetWallHeight(height))
            end.field->setEditText(ToQString(FormatDouble(height, -3)));
    }
}

void CDqGenDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(208, "DQMB", this);
}

BOOL CDqGenDlg::GetTransitionFactor(double& t)
{
    double s = 0.0;
    double e = 0.0;
    double g = 0.0;
    const char* sameMessage = nullptr;
    const char* outsideMessage = nullptr;
    // The values typed are read whole, heights and the progress as numbers, stations as stations.
    static constexpr CInputColumn kStation{"桩号", 5};
    // Every text the mode uses is checked before any is converted, so the conversions below work
    // on texts that have already been read whole once.
    for (const CString* text : {&m_strStartValue, &m_strEndValue, &m_strTargetValue}) {
        if (m_nMode == 2 && text != &m_strTargetValue)
            continue;
        double value = 0.0;
        if (const CString fault = m_nMode == 1 ? KeptTextFault(kStation, *text) : ReadTextNumber(*text, value);
            !fault.IsEmpty()) {
            AfxMessageBox(fault);
            return FALSE;
        }
    }
    if (m_nMode == 0) {
        s = TakenNumber(m_strStartValue);
        e = TakenNumber(m_strEndValue);
        g = TakenNumber(m_strTargetValue);
        sameMessage = "开始高度与结束高度相同，无需渐变";
        outsideMessage = "渐变后的新挡墙高度应位于开始与结束挡墙墙高之间。";
    } else if (m_nMode == 1) {
        s = StationOf(m_strStartValue);
        e = StationOf(m_strEndValue);
        g = StationOf(m_strTargetValue);
        sameMessage = "渐变开始桩号与结束桩号相同，无需渐变";
        outsideMessage = "渐变后的新挡墙桩号应位于开始与结束挡墙桩号之间。";
    } else {
        t = TakenNumber(m_strTargetValue);
        if (t <= 0.0 || t >= 1.0) {
            AfxMessageBox("渐变进度应位于0与1之间。");
            return FALSE;
        }
        return TRUE;
    }
    // Guards the division below; ends closer than 0.00001 count as equal.
    if (std::fabs(e - s) < 0.00001) {
        AfxMessageBox(sameMessage);
        return FALSE;
    }
    // The signs cancel, so the ends may be given in either order: 4 to 8 with target 5 gives 0.25,
    // and 8 to 4 with target 5 gives 0.75. A target equal to either end is refused, as it would
    // only repeat that wall.
    t = (g - s) / (e - s);
    if (t <= 0.0 || t >= 1.0) {
        AfxMessageBox(outsideMessage);
        return FALSE;
    }
    return TRUE;
}

void CDqGenDlg::OnGenerate()
{
    if (!UpdateData(TRUE))
        return;
    const int count = WallLibrarySize();
    if (m_nStartWall < 0 || m_nStartWall >= count) {
        AfxMessageBox("请正确选择渐变开始挡墙");
        return;
    }
    if (m_nEndWall < 0 || m_nEndWall >= count) {
        AfxMessageBox("请正确选择渐变结束挡墙");
        return;
    }
    if (m_nStartWall == m_nEndWall) {
        AfxMessageBox("开始挡墙与结束挡墙相同，不需渐变");
        return;
    }
    // The outline text is built below by appending, so each attempt has to start from a blank
    // wall.
    m_wallNew.Reset();
    CHdm::CDqMb& a = (*WallLibrary())[m_nStartWall];
    CHdm::CDqMb& b = (*WallLibrary())[m_nEndWall];
    CString message = a.Check();
    if (!message.IsEmpty()) {
        AfxMessageBox("渐变开始挡墙有误:" + message);
        return;
    }
    message = b.Check();
    if (!message.IsEmpty()) {
        AfxMessageBox("渐变结束挡墙有误:" + message);
        return;
    }
    if (a.m_strType != b.m_strType) {
        AfxMessageBox("渐变开始挡墙与结束挡墙的类型不同,无法渐变。\n渐变开始挡墙类型为：" +
                      a.m_strType + "\n渐变结束挡墙类型为：" + b.m_strType + "\n请重新选择。");
        return;
    }
    // Segments are blended pair by pair under the same index, so both outlines need the same
    // number of them.
    const int units = a.m_arrOutline.GetSize();
    if (units != b.m_arrOutline.GetSize()) {
        AfxMessageBox("渐变开始挡墙与结束挡墙的线段数量应相同且应当一一对应,才能渐变。\n渐变开始挡墙线段数为：" +
                      FormatInt(units) + "\n渐变结束挡墙线段数为：" +
                      FormatInt(b.m_arrOutline.GetSize()) + "\n请重新选择。");
        return;
    }
    // With this settled, testing the start wall alone is enough further down to know whether both
    // have an exposed height.
    if (a.m_strExposedHeight.IsEmpty() != b.m_strExposedHeight.IsEmpty()) {
        AfxMessageBox("渐变开始挡墙与结束挡墙应同时输入外露高度或同时不输入外露高度");
        return;
    }
    m_wallNew.m_strType = a.m_strType;
    double t = 0.0;
    // Asked only after the walls themselves fit together; a refusal leaves m_wallNew with nothing
    // but its type.
    if (!GetTransitionFactor(t))
        return;

    if (m_wallNew.m_strType == "路堤墙") {
        m_wallNew.m_dFillHeight = Interpolate(a.m_dFillHeight, b.m_dFillHeight, t);
        m_wallNew.m_strFillHeight = FormatNumber(m_wallNew.m_dFillHeight);
    }
    if (!a.m_strExposedHeight.IsEmpty()) {
        // The segment is an index and cannot be blended, so the start wall's is taken. The text
        // holds y with its sign turned: -1.5 and -2.5 at t = 0.5 give y = -2 and the text 2.
        m_wallNew.m_dExposedX = Interpolate(a.m_dExposedX, b.m_dExposedX, t);
        m_wallNew.m_dExposedY = Interpolate(a.m_dExposedY, b.m_dExposedY, t);
        m_wallNew.m_nExposedSegment = a.m_nExposedSegment;
        m_wallNew.m_strExposedHeight = FormatNumber(-m_wallNew.m_dExposedY);
    }
    m_wallNew.m_arrOutline.SetSize(units);
    for (int i = 0; i < units; ++i) {
        CDataUnit& unit = m_wallNew.m_arrOutline[i];
        // Number and text forms of the outline come from the same blended increments and must stay
        // in step, with groups parted by "|". Increments (0, 4) and (0, 8) at t = 0.25 give (0, 5)
        // and the group "0;5".
        unit.x = Interpolate(a.m_arrOutline[i].x, b.m_arrOutline[i].x, t);
        unit.y = Interpolate(a.m_arrOutline[i].y, b.m_arrOutline[i].y, t);
        if (i > 0)
            m_wallNew.m_strOutline += "|";
        m_wallNew.m_strOutline += OutlineGroup(unit.x, unit.y);
    }
    CDialog::OnOK();
}
