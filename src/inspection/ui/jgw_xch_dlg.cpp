/*
 * Turns a structure's tolerances between one ";"-separated text and a set of combo boxes.
 * OnInitDialog parses the text left by SetTolerance into the numeric members before the controls
 * are filled, DoDataExchange carries the members to and from the controls, and OnOK joins them
 * again in the layout that m_nKind asks for. Choosing a preset sends its numbers through the same
 * parser and refreshes the controls. m_bWriteAll, set while reading a long text or by a preset,
 * makes OnOK keep numbers that a short layout drops. SetTolerance has to come before the dialog is
 * initialised, because the text is read only then.
 */
#include "inspection/ui/jgw_xch_dlg.h"

#include "app/dialog_units.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// An entry is a name, a colon and P;L;U;C with an optional M: "支座垫石大:5;-2;2;2;2" gives P 5, L -2,
// U 2, C 2 and M 2. Entries with four numbers switch M off when chosen.
const char* const kTolerancePresets[] = {
    "高速一级填土路基:50;-15;10;6", "其他填土路基:100;-20;10;6",   "高速一级填石路基:50;-20;10;6",
    "其他填石路基:100;-30;10;6",    "高速一级砼路面:20;-10;10;6", "其他砼路面:20;-15;15;6",
    "高速一级沥青路面:20;-15;15;6", "其他沥青路面:30;-20;20;6",   "砌体挡墙:50;-20;20;6",
    "墩台身帽盖梁:10;-10;10;6",     "承台:15;-20;20;6",           "支座垫石大:5;-2;2;2;2",
    "支座垫石小:5;-2;2;2;1",
};

// How many numbers each kind's short layout writes.
constexpr int kShortLayoutCount[] = {4, 3, 1, 3};

CString ToleranceNumber(double value)
{
    return FormatDouble(value, -8);
}

// Gaps do not count: "10;;5" gives 2.
int FilledFieldCount(const CStringArray& fields)
{
    int count = 0;
    for (int i = 0; i < fields.GetSize(); ++i)
        if (!fields[i].IsEmpty())
            ++count;
    return count;
}

} // namespace

CJgwXchDlg::CJgwXchDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("结构物限差");
    // The blank entry takes index 0, so that OnSelchangePreset can treat 0 as no choice and the
    // other indexes match the combo box.
    m_presets.Add(CString());
    for (const char* preset : kTolerancePresets)
        m_presets.Add(preset);

    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    units.AddLabel("参考设置:", 7, 9, 45, 10);
    m_cbPreset = units.AddCombo(IDC_PRESET, false, 55, 7, 110, 13);
    units.AddLabel("平面偏位:", 7, 29, 45, 10);
    m_cbPlan = units.AddCombo(IDC_PLAN, true, 55, 27, 50, 13);
    units.AddLabel("高程从:", 7, 49, 45, 10);
    m_cbElevLow = units.AddCombo(IDC_ELEV_LOW, true, 55, 47, 50, 13);
    units.AddLabel("到:", 112, 49, 14, 10);
    m_cbElevHigh = units.AddCombo(IDC_ELEV_HIGH, true, 128, 47, 50, 13);
    units.AddLabel("水准闭合差:", 7, 69, 45, 10);
    m_cbLevelCoef = units.AddCombo(IDC_LEVEL_COEF, true, 55, 67, 50, 13);
    units.AddLabel("√n", 110, 69, 20, 10);
    m_checkMutual = new QCheckBox(ToQString("结构高程互差："), this);
    m_checkMutual->setObjectName(QString::number(IDC_MUTUAL_ON));
    units.Place(m_checkMutual, 7, 89, 70, 12);
    m_cbMutual = units.AddCombo(IDC_MUTUAL, true, 80, 88, 50, 13);
    m_cbMutual->setEnabled(false);
    units.AddLabel("结构物限差单位毫米。", 7, 112, 120, 10);
    QPushButton* ok = units.AddButton(IDOK, "确定", 99, 140, 50, 14);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 154, 140, 50, 14);
    units.ResizeDialog(211, 161);

    const auto addEntries = [](QComboBox* combo, std::initializer_list<const char*> items) {
        for (const char* item : items)
            combo->addItem(ToQString(item));
    };
    addEntries(m_cbPlan, {"5", "10", "15", "20", "30", "50", "100"});
    addEntries(m_cbElevLow, {"-2", "-5", "-10", "-15", "-20", "-30"});
    addEntries(m_cbElevHigh, {"+2", "+5", "+10", "+15", "+20", "+30"});
    addEntries(m_cbLevelCoef, {"2", "4", "6"});
    addEntries(m_cbMutual, {"1", "2", "3", "5", "10", "15", "20"});

    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    // activated fires for a user's choice only, so filling the list or resetting its index in
    // OnInitDialog applies no preset.
    connect(m_cbPreset, &QComboBox::activated, this, [this] { OnSelchangePreset(); });
    connect(m_checkMutual, &QCheckBox::clicked, this, [this] { OnMutualCheck(); });
}

CString CJgwXchDlg::ReadNumbers(const CString& text, bool levellingLayout, bool offFromMissingM)
{
    CStringArray fields;
    SplitString(text, fields, ';');
    // All fields are checked before one is stored, so a bad third number cannot leave the first
    // two already changed.
    for (const CString& field : fields) {
        double number = 0.0;
        if (const CString fault = ReadTextNumber(field, number); !fault.IsEmpty())
            return fault;
    }
    // The levelling layout has no P, so its field 0 goes to targets[1]: "-10;10;6;2" fills L, U
    // and C, and M comes from field 4 - 1 = 3. An empty or absent field leaves its member as it
    // was.
    double* const targets[] = {&m_dPlan, &m_dElevLow, &m_dElevHigh, &m_dLevelCoef};
    const int first = levellingLayout ? 1 : 0;
    for (int i = first; i < 4; ++i) {
        const int field = i - first;
        if (field < fields.GetSize() && !fields[field].IsEmpty())
            *targets[i] = TakenNumber(fields[field]);
    }
    const int mutualField = 4 - first;
    if (mutualField < fields.GetSize() && !fields[mutualField].IsEmpty()) {
        m_bMutualOn = TRUE;
        m_dMutual = TakenNumber(fields[mutualField]);
    } else if (offFromMissingM) {
        m_bMutualOn = FALSE;
    }
    return CString();
}

BOOL CJgwXchDlg::OnInitDialog()
{
    m_bWriteAll = false;
    if (!m_strTolerance.IsEmpty()) {
        // A tolerance a file kept that does not read whole is named, and the cell is typed anew.
        if (const CString fault = ReadNumbers(m_strTolerance, m_nKind == KindLevelling, m_nKind == KindLevelling);
            !fault.IsEmpty()) {
            AfxMessageBox("限差" + fault);
            // Closes before the controls are filled; m_strTolerance still holds the text handed
            // in.
            EndDialog(IDCANCEL);
            return TRUE;
        }
        if (m_nKind == KindStakeout || m_nKind == KindPlanPosition) {
            CStringArray fields;
            SplitString(m_strTolerance, fields, ';');
            // For stake-out, "10;-10;10;6;2" has 5 filled fields against 3 in the short layout, so
            // OnOK will write the full one; "10;-10;10" stays short.
            m_bWriteAll = FilledFieldCount(fields) > kShortLayoutCount[m_nKind];
        }
    }
    // The base call fills the controls from the members, so the text must have been parsed by now.
    CDialog::OnInitDialog();
    m_cbPreset->clear();
    for (int i = 0; i < m_presets.GetSize(); ++i) {
        const int colon = m_presets[i].Find(':');
        const CString name = colon < 0 ? m_presets[i] : m_presets[i].Left(colon);
        if (i == 0 || !name.IsEmpty())
            m_cbPreset->addItem(ToQString(name));
    }
    // Nothing is shown as chosen, since the numbers handed in are not matched against the presets.
    m_cbPreset->setCurrentIndex(-1);
    EnableControls();
    return TRUE;
}

void CJgwXchDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_cbPlan, m_dPlan);
    DDX_Text(pDX, m_cbElevLow, m_dElevLow);
    // A range check comes right after the transfer of its own value. A value out of range makes
    // UpdateData(TRUE) fail, which keeps OnOK from closing the dialog.
    DDV_MinMaxDouble(pDX, m_dElevLow, -300, 100);
    DDX_Text(pDX, m_cbElevHigh, m_dElevHigh);
    DDV_MinMaxDouble(pDX, m_dElevHigh, 1, 300);
    DDX_Text(pDX, m_cbLevelCoef, m_dLevelCoef);
    DDV_MinMaxDouble(pDX, m_dLevelCoef, 1, 30);
    DDX_Check(pDX, m_checkMutual, m_bMutualOn);
    DDX_Text(pDX, m_cbMutual, m_dMutual);
}

// Opens only the fields the kind of record uses. A C or M carried along by a stake-out or plan
// position text shows in a disabled box, yet OnOK can still write it.
void CJgwXchDlg::EnableControls()
{
    const bool mutual = m_checkMutual->isChecked();
    switch (m_nKind) {
    case KindStakeout:
    case KindPlanPosition: {
        const bool elevation = m_nKind == KindStakeout;
        m_cbPlan->setEnabled(true);
        m_cbElevLow->setEnabled(elevation);
        m_cbElevHigh->setEnabled(elevation);
        m_cbLevelCoef->setEnabled(false);
        m_checkMutual->setEnabled(false);
        m_cbMutual->setEnabled(false);
        break;
    }
    case KindLevelling:
        m_cbPlan->setEnabled(false);
        m_cbElevLow->setEnabled(true);
        m_cbElevHigh->setEnabled(true);
        m_cbLevelCoef->setEnabled(true);
        m_checkMutual->setEnabled(true);
        m_cbMutual->setEnabled(mutual);
        break;
    default:
        m_cbMutual->setEnabled(mutual);
        break;
    }
}

void CJgwXchDlg::OnMutualCheck()
{
    m_cbMutual->setEnabled(m_checkMutual->isChecked());
}

void CJgwXchDlg::OnSelchangePreset()
{
    const int index = m_cbPreset->currentIndex();
    if (index <= 0 || index >= m_presets.GetSize())
        return;
    m_cbMutual->setEnabled(false);
    const CString& preset = m_presets[index];
    // Takes the part after the colon, which always has the P-first layout whatever the kind of
    // record. The TRUE for a missing M keeps the M of an earlier preset from surviving.
    ReadNumbers(preset.Mid(preset.Find(':') + 1), false, true);
    m_bWriteAll = true;
    // The exchange must come before EnableControls, which reads the check box and not m_bMutualOn.
    UpdateData(FALSE);
    EnableControls();
}

void CJgwXchDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const CString p = ToleranceNumber(m_dPlan);
    const CString luc =
        ToleranceNumber(m_dElevLow) + ";" + ToleranceNumber(m_dElevHigh) + ";" + ToleranceNumber(m_dLevelCoef);
    // The separator belongs to M, so with M off the text ends at C without an empty last field.
    const CString m = m_bMutualOn ? ";" + ToleranceNumber(m_dMutual) : CString();
    // The short layouts of stake-out and plan position are read by their leading numbers, so
    // the full one keeps a preset's or a handed-in C and M without troubling their readers.
    if (m_nKind == KindLevelling)
        m_strTolerance = luc + m;
    else if (m_nKind == KindAll || m_bWriteAll)
        m_strTolerance = p + ";" + luc + m;
    else if (m_nKind == KindStakeout)
        m_strTolerance = p + ";" + ToleranceNumber(m_dElevLow) + ";" + ToleranceNumber(m_dElevHigh);
    else
        m_strTolerance = p;
    EndDialog(IDOK);
}
