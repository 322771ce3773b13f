/*
 * Fills m_arrVertices with the vertices of one polyline, picked by the user in CAD or parsed from
 * the output of CAD's LIST command on the clipboard. The mode radios set the hint and the button's
 * label; OnImport empties the list, reads the mode and runs PickFromCad or ParseListText. Both
 * return 1 to close the dialog with IDOK, or 0 after explaining in the hint box what went wrong,
 * which leaves it open for another try. The vertices count only after IDOK, since a listing given
 * up halfway can leave some behind.
 */
#include "graphics/input_cad_dlg.h"

#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/user_interaction.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <charconv>
#include <cstring>

namespace {

const char* const kListSteps =
    "1、在CAD中输入＂LIST＂命令，选择要导入的多段线，如果显示的数据尚不完整，请按回车键继续，直到完全显示。\r\n"
    "2、在CAD中复制好list查询到的数据后，点“导入”。";

// The number the listing gives between its keywords, read whole, blanks and line ends aside; false
// for any other text, which no point is taken from.
bool ReadListNumber(CString text, double& value)
{
    // Lines are split at '\n' alone, so a '\r' can still end the text, and a comma may follow a
    // coordinate: "12.5,\r" becomes "12.5".
    text.Trim(" \t\r,");
    // ReadTextNumber answers with a text, and an empty one means the number was read.
    return ReadTextNumber(text, value).IsEmpty();
}

// Everything after the first occurrence of the keyword; FALSE when the text lacks it.
BOOL CutThrough(CString& text, const char* keyword)
{
    const int at = text.Find(keyword);
    // The text is left untouched when the keyword is absent, so callers can try one keyword after
    // another on the same line.
    if (at < 0)
        return FALSE;
    text = text.Mid(at + static_cast<int>(std::strlen(keyword)));
    return TRUE;
}

} // namespace

CInputCadDlg::CInputCadDlg(QWidget* parent) : CDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral(u"从CAD导入数据"));
    m_rbPick = new QRadioButton(QStringLiteral(u"从CAD中拾取"), this);
    m_rbPick->setObjectName(QString::number(IDC_MODE_PICK));
    m_rbList = new QRadioButton(QStringLiteral(u"LIST命令查询"), this);
    m_rbList->setObjectName(QString::number(IDC_MODE_LIST));
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_rbPick, 0);
    modes->addButton(m_rbList, 1);
    m_edHint = new QPlainTextEdit(this);
    m_edHint->setObjectName(QString::number(IDC_HINT));
    m_edHint->setReadOnly(true);
    m_btnAction = new QPushButton(QStringLiteral(u"拾取"), this);
    m_btnAction->setObjectName(QString::number(IDC_ACTION));
    m_btnCancel = new QPushButton(QStringLiteral(u"取消"), this);
    m_btnCancel->setObjectName(QString::number(IDCANCEL));

    connect(m_rbPick, &QRadioButton::clicked, this, [this] { OnModePick(); });
    connect(m_rbList, &QRadioButton::clicked, this, [this] { OnModeList(); });
    connect(m_btnAction, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(m_rbPick);
    modeRow->addWidget(m_rbList);
    modeRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnAction);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modeRow);
    layout->addWidget(m_edHint, 1);
    layout->addLayout(buttons);
    resize(420, 260);
}

BOOL CInputCadDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Sets the label and hint only; the checked radio comes from m_nMode through DoDataExchange.
    OnModePick();
    return FALSE;
}

void CInputCadDlg::DoDataExchange(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate)
        m_nMode = m_rbList->isChecked() ? 1 : 0;
    else
        (m_nMode == 1 ? m_rbList : m_rbPick)->setChecked(true);
}

void CInputCadDlg::SetHint(const CString& hint)
{
    // The member keeps the text as given; the box is shown it without '\r', as '\n' alone breaks
    // its lines.
    m_strHint = hint;
    CString shown = hint;
    shown.Remove('\r');
    m_edHint->setPlainText(ToQString(shown));
}

void CInputCadDlg::OnModePick()
{
    m_btnAction->setText(QStringLiteral(u"拾取"));
    SetHint("  请打开CAD图形后，点“拾取”开始在CAD中拾取拟导入的一条多段线。");
}

void CInputCadDlg::OnModeList()
{
    m_btnAction->setText(QStringLiteral(u"导入"));
    SetHint(CString("  如无法连接CAD,且数据量不大，可以选择本方式导入一条多段线的数据。\r\n") + kListSteps);
}

void CInputCadDlg::OnImport()
{
    m_arrVertices.RemoveAll();
    UpdateData(TRUE);
    int done = 0;
    if (m_nMode == 1) {
        done = ParseListText();
    } else if (!RunCadCommand(m_cadLink, [&] { done = PickFromCad(); })) {
        // PickFromCad disables the buttons while it works. When the command fails, its own
        // restoring may not have run, so both are enabled again here.
        m_btnAction->setEnabled(true);
        m_btnCancel->setEnabled(true);
    }
    if (done)
        EndDialog(IDOK);
}

int CInputCadDlg::PickFromCad()
{
    m_arrVertices.RemoveAll();
    m_btnAction->setEnabled(false);
    CString error;
    // A failure is told by the error text. The cancel button is still enabled at this stage, so
    // only the action button needs restoring.
    m_cadLink.Connect(error);
    if (!error.IsEmpty()) {
        SetHint("  " + error +
                "\r\n\r\n  请在准备就绪后点击“拾取”重新导入。\r\n  在无法连接CAD的情况下，可以选择使用“LIST查询”方式导入。");
        m_btnAction->setEnabled(true);
        return 0;
    }
    SetHint("  软件正在等待您在CAD中选择要导入的图形。\r\n\r\n  如需取消，请在CAD中按“ESC”键。");
    m_btnCancel->setEnabled(false);
    // PickPolyline returns only once it has a result, so the new hint is painted now instead of
    // waiting for the event loop.
    repaint();
    CString layer, className;
    // A pick without vertices counts as no selection. On success the buttons stay disabled, as
    // OnImport then closes the dialog.
    if (m_cadLink.PickPolyline(layer, className, m_arrVertices, "请选择拟导入的一条多段线：", 1) &&
        m_arrVertices.GetSize() > 0)
        return 1;
    SetHint("  未选择任何图形，请点击“拾取”重新导入，或取消导入。");
    m_btnAction->setEnabled(true);
    m_btnCancel->setEnabled(true);
    return 0;
}

int CInputCadDlg::ParseListText()
{
    m_arrVertices.RemoveAll();
    const CString notCopied = CString("  未复制有多段线信息，请按以下方式操作：\r\n") + kListSteps;
    CString text;
    if (!GetClipboardText(text) || text.IsEmpty()) {
        SetHint(notCopied);
        return 0;
    }
    // Brings listings that differ in case, spacing or punctuation to one form, which the keywords
    // below rely on: "于端点 X=10.5 Y=20 Z=0" becomes "于端点X10.5Y20Z0".
    text.MakeUpper();
    text.Remove(' ');
    text.Remove('=');
    text.Replace("：", "");
    text.Remove(':');
    CStringArray lines;
    SplitString(text, lines, '\n');

    // A vertex is complete when the next begins or the text ends: its bulge comes on a later line.
    double x = 0.0, y = 0.0, bulge = 0.0;
    bool open = false;
    for (int i = 0; i < lines.GetSize(); ++i) {
        CString line = lines[i];
        if (line.Find("于端点") >= 0 || line.Find("位于点") >= 0 || line.Find("位置") >= 0 ||
            line.Find("NODE") >= 0) {
            // Not yet set at the first vertex, when there is nothing to store.
            if (open)
                AddCadPt(m_arrVertices, x, y, CCadPt::kUnsetZ, bulge, CString());
            x = y = bulge = 0.0;
            open = true;
            // From "于端点X10.5Y20Z0" the cut leaves "10.5Y20Z0"; the text before Y gives x = 10.5
            // and the text between Y and Z gives y = 20. Z serves only to end y, and its value is
            // not taken.
            if (CutThrough(line, "X")) {
                const int yAt = line.Find('Y');
                bool read = true;
                if (yAt >= 0) {
                    read = ReadListNumber(line.Left(yAt), x);
                    line = line.Mid(yAt + 1);
                }
                // Without a Y this stays -1, so a line with X that lacks either Y or Z has the
                // whole listing refused as incomplete.
                const int zAt = yAt >= 0 ? line.Find('Z') : -1;
                if (zAt < 0 || !read || !ReadListNumber(line.Left(zAt), y)) {
                    SetHint(CString("  多段线信息复制不完整，请按以下方式操作：\r\n") + kListSteps);
                    return 0;
                }
            }
        }
        // The keyword is cut off wherever it stands in the line.
        if ((CutThrough(line, "凸度") || CutThrough(line, "凸出") || CutThrough(line, "BULGE")) &&
            !ReadListNumber(line, bulge)) {
            // Reached when a bulge keyword is followed by something that is no number. A vertex
            // without such a keyword keeps bulge 0, a straight segment.
            SetHint(CString("  多段线信息复制不完整，请按以下方式操作：\r\n") + kListSteps);
            return 0;
        }
    }
    if (open)
        AddCadPt(m_arrVertices, x, y, CCadPt::kUnsetZ, bulge, CString());
    return 1;
}
