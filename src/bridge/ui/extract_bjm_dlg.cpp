/*
 * Turns one structural part of the chosen bridges' piers into variable-section templates and the
 * stake-out rows that call them. OnOK checks the entries, computes the bridges that need it and
 * then hands each pier to ExtractPier, which finds the part's template reference and elevation.
 * AddVariableSection reuses or adds a template and appends the row. All of it works directly on
 * the process's bridge model, so the entries and bridges are checked before anything is appended.
 */
#include "bridge/ui/extract_bjm_dlg.h"

#include "app/dialog_rows.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "model/model_host.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// These are suggestions only: the part box is editable, and ExtractPier compares its text exactly
// with the component's part.
const char* const kExtractParts[] = {"墩柱", "墩身"};
const char* const kExtractSlopes[] = {"40", "45", "70", "80", "90", "0(垂直)"};
// The transition height of a new variable-section template.
constexpr const char* kExtractedTransitionHeight = "20";
// Slope ratios closer than this are the same.
constexpr double kExtractSameSlope = 1e-5;
constexpr int kExtractHelpPage = 229;

// Returns a reference, so the bridge model must exist before the dialog is opened.
CBridge& ExtractionModel()
{
    return *model_host::BridgeModel();
}

} // namespace

CExtractBjmDlg::CExtractBjmDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("从桥梁数据提取变截面结构");
    auto* note = new QLabel(ToQString("本功能适用于从桥梁数据中提取尺寸随高度按坡比变化的四边形（含圆端圆角形）结构数据"
                                      "用于放样。其他情况请添加变截面结构模板后输入测量放样数据。"),
                            this);
    note->setWordWrap(true);
    auto* fields = new QGridLayout;
    const auto combo = [this, fields](int row, int id, const char* label, bool editable) {
        auto* box = new QComboBox(this);
        // The control's number becomes its object name, so it can be found by id.
        box->setObjectName(QString::number(id));
        box->setEditable(editable);
        fields->addWidget(new QLabel(ToQString(label), this), row, 0);
        fields->addWidget(box, row, 1);
        return box;
    };
    m_pBridge = combo(0, IDC_BRIDGE, "桥梁：", false);
    m_pPart = combo(1, IDC_PART, "结构部位：", true);
    m_pSlopeH = combo(2, IDC_SLOPE_H, "横向坡比：", true);
    m_pSlopeZ = combo(3, IDC_SLOPE_Z, "纵向坡比：", true);
    for (const char* part : kExtractParts)
        m_pPart->addItem(ToQString(part));
    for (QComboBox* slopes : {m_pSlopeH, m_pSlopeZ})
        for (const char* slope : kExtractSlopes)
            slopes->addItem(ToQString(slope));

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QHBoxLayout* buttons = MakeOkCancelRow(this, ok, cancel);
    auto* help = new QPushButton(ToQString("帮助"), this);
    help->setObjectName(QString::number(IDC_HELP));
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

BOOL CExtractBjmDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Filled after the first exchange: the list opens with no bridge chosen.
    m_pBridge->addItem(ToQString("全部"));
    for (const CBridge::CQl& bridge : ExtractionModel().m_aQl)
        m_pBridge->addItem(ToQString(bridge.m_strName));
    // Qt selects the first entry added to an empty box, which would preset all bridges; with the
    // selection cleared, OnOK insists on a choice.
    m_pBridge->setCurrentIndex(-1);
    return TRUE;
}

void CExtractBjmDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, m_pBridge, m_strBridge);
    DDX_CBString(pDX, m_pPart, m_strPart);
    DDX_CBString(pDX, m_pSlopeH, m_strSlopeH);
    DDX_CBString(pDX, m_pSlopeZ, m_strSlopeZ);
}

// Every return before the extraction loop leaves the dialog open and no row or template added, so
// the user can correct the entry and press OK again.
void CExtractBjmDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strBridge.IsEmpty()) {
        MessageBox("请先选择要提取变截面数据的桥梁");
        return;
    }
    if (m_strPart.IsEmpty()) {
        MessageBox("结构部位必须输入");
        return;
    }
    // A ratio of the list names its number before any words ("0(垂直)"), and the template keeps the
    // number, which its check reads; a typed one is read whole, an empty one as 0.
    for (const auto& [label, text] : {std::pair{"横向坡比", &m_strSlopeH}, std::pair{"纵向坡比", &m_strSlopeZ}}) {
        if (std::find(std::begin(kExtractSlopes), std::end(kExtractSlopes), *text) != std::end(kExtractSlopes)) {
            *text = FormatDouble(ReadOwnNumber(*text), -8);
            continue;
        }
        // The number read here serves only to find a fault; AddVariableSection reads the ratio
        // from the text again.
        double ratio = 0.0;
        if (const CString fault = ReadTextNumber(*text, ratio); !fault.IsEmpty()) {
            MessageBox(label + fault);
            return;
        }
    }
    CBridge& model = ExtractionModel();
    // The piers' structures are known only once their bridge is computed.
    for (CBridge::CQl& bridge : model.m_aQl) {
        if (!IsChosen(bridge) || bridge.m_bComputed != 0)
            continue;
        // A non-empty result is the fault of the bridge. Computing all chosen bridges in a loop of
        // their own keeps a faulty second bridge from stopping the work after the first has been
        // extracted.
        if (!bridge.ComputePiers().IsEmpty()) {
            MessageBox(bridge.m_strName + " 存在有数据错误，请先检查 后再提取。");
            return;
        }
    }
    for (const CBridge::CQl& bridge : model.m_aQl) {
        if (!IsChosen(bridge))
            continue;
        for (const CBridge::CQlDt& pier : bridge.m_aDt)
            ExtractPier(bridge, pier);
    }
    // Templates may have been added, so an earlier check of the variable-section templates no
    // longer holds.
    model.m_bBjmMbChecked = 0;
    EndDialog(IDOK);
}

// Takes the first structure of the chosen part. For a pier calling "M1" with the parts 承台 and 墩身
// and the elevations "10|20", choosing 墩身 gives k = 1, the start template "M1-墩身" and the
// elevation "20". A pier without the part adds nothing.
void CExtractBjmDlg::ExtractPier(const CBridge::CQl& bridge, const CBridge::CQlDt& pier)
{
    CString startTemplate = pier.m_strJg;
    const CArray<CBridge::CQlJg>& structures = pier.m_aJg;
    // Directly entered data, or a reference to one part of a template: taken whole, when it is
    // the single structure of the part.
    if (startTemplate.Find('|') > 0 || startTemplate.Find('-') > 0) {
        if (structures.GetSize() == 1 && structures[0].m_strPart == m_strPart)
            AddVariableSection(bridge.m_strName, pier, startTemplate, pier.m_strElev);
        return;
    }
    CStringArray pieces;
    if (!pier.m_strElev.IsEmpty())
        SplitString(pier.m_strElev, pieces, '|');
    // The same k later picks the elevation, because the pieces between bars follow the order of
    // the structures.
    int k = 0;
    while (k < structures.GetSize() && structures[k].m_strPart != m_strPart)
        ++k;
    if (k == structures.GetSize())
        return;
    // A template with a single structure is named without its part, so the reference stays as the
    // pier wrote it.
    if (structures.GetSize() > 1)
        startTemplate += "-" + m_strPart;
    // A single elevation stands for every structure of the pier.
    CString elevation;
    if (pieces.GetSize() == 1)
        elevation = pieces[0];
    else if (pieces.GetSize() > k)
        elevation = pieces[k];
    AddVariableSection(bridge.m_strName, pier, startTemplate, elevation);
}

int CExtractBjmDlg::AddVariableSection(const CString& bridgeName, const CBridge::CQlDt& pier,
                                       const CString& startTemplate, const CString& elevation)
{
    CBridge& model = ExtractionModel();
    const double slopeH = TakenNumber(m_strSlopeH);
    const double slopeZ = TakenNumber(m_strSlopeZ);
    CString name;
    bool reused = false;
    for (const CBridge::CBjmQlJgMb& existing : model.m_aBjmMb) {
        // Slopes are compared as numbers, so "45" and "45.0" share a template. One with an end
        // template is passed over, because its shape is not given by the start and the slopes
        // alone.
        if (existing.m_strStartMb == startTemplate && existing.m_strEndMb.IsEmpty() &&
            std::fabs(TakenNumber(existing.m_strSlopeH) - slopeH) < kExtractSameSlope &&
            std::fabs(TakenNumber(existing.m_strSlopeZ) - slopeZ) < kExtractSameSlope) {
            name = existing.m_strName;
            reused = true;
            break;
        }
    }
    if (!reused) {
        const CString base = bridgeName + pier.m_strName + m_strPart;
        const auto taken = [&model](const CString& candidate) {
            for (const CBridge::CBjmQlJgMb& existing : model.m_aBjmMb)
                if (existing.m_strName == candidate)
                    return true;
            return false;
        };
        name = base;
        // If the base name is taken, "(1)" is tried, then "(2)", until a free one is found;
        // stake-out rows refer to the template by name, so it must be unique.
        for (int k = 1; taken(name); ++k)
            name = base + "(" + FormatInt(k) + ")";
        CBridge::CBjmQlJgMb added;
        added.m_strName = name;
        added.m_strStartMb = startTemplate;
        added.m_strHeight = kExtractedTransitionHeight;
        added.m_strSlopeH = m_strSlopeH;
        added.m_strSlopeZ = m_strSlopeZ;
        // Added at once, so that the next pier with the same start and slopes finds it in the
        // search above.
        model.m_aBjmMb.Add(added);
    }
    // Every call appends a row, whether the template is new or reused; the pier's place is copied
    // as text.
    CBridge::CBjmQlJgFy row;
    row.m_strQlName = bridgeName;
    row.m_strDtName = pier.m_strName;
    row.m_strStation = pier.m_strStation;
    row.m_strCenter = pier.m_strCenter;
    row.m_strBjmMb = name;
    row.m_strStartElev = elevation;
    row.m_strRemark = pier.m_strRemark;
    model.m_aBjmFy.Add(row);
    return 1;
}

void CExtractBjmDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(kExtractHelpPage, CString(), nullptr);
}
