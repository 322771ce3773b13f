/*
 * Collects one action, its file and format, and the two build filters, then closes for the opener
 * to act on them. Nothing is built, read, written or deleted here. The handlers check what their
 * action needs and end in CloseWith, which validates the filters and records the action. The
 * model's description doubles as the sign that a model exists: while it is empty, export and
 * deletion of the model are refused.
 */
#include "crosssection/ui/input_tin_dlg.h"

#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "document/project_objects.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/file_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts the button in column 0 and its note across columns 1 and 2. Push buttons in a dialog are
// auto-default unless told otherwise and would then take Enter themselves; switching that off
// leaves the key to keyPressEvent.
QPushButton* AddActionButton(CDialog* dialog, QGridLayout* grid, int row, int id, const char* text,
                             const char* note)
{
    auto* button = new QPushButton(ToQString(text), dialog);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    grid->addWidget(button, row, 0);
    // Without a note columns 1 and 2 stay free; the export row puts its format choice there.
    if (note) {
        auto* label = new QLabel(ToQString(note), dialog);
        label->setWordWrap(true);
        grid->addWidget(label, row, 1, 1, 2);
    }
    return button;
}

// The choices are suggestions only: the box is editable, and NoInsert keeps typed values out of
// the list. The limits are set in DoDataExchange, not here.
QComboBox* AddFilterRow(CDialog* dialog, QGridLayout* grid, int row, int id, const char* before,
                        const char* after, std::initializer_list<const char*> choices)
{
    auto* combo = new QComboBox(dialog);
    combo->setObjectName(QString::number(id));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const char* choice : choices)
        combo->addItem(ToQString(choice));
    grid->addWidget(new QLabel(ToQString(before), dialog), row, 0);
    grid->addWidget(combo, row, 1);
    grid->addWidget(new QLabel(ToQString(after), dialog), row, 2);
    return combo;
}

// The last four characters of a path (all of a shorter one) in lower case.
CString LowerEnding(const CString& path)
{
    // "MODEL.KTN" gives ".ktn", so OnImport can compare endings without regard to case.
    CString ending = path.GetLength() > 4 ? path.Right(4) : path;
    ending.MakeLower();
    return ending;
}

} // namespace

CInputTinDlg::CInputTinDlg(QWidget* parent) : CDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("数模管理"));
    auto* filters = new QGroupBox(QStringLiteral("三维点生成数模过滤条件："), this);
    auto* filterGrid = new QGridLayout(filters);
    m_cbEdgeMultiple = AddFilterRow(this, filterGrid, 0, IDC_EDGE_MULTIPLE, "最大边长:", "倍平均边长",
                                    {"2", "5", "10", "20", "50", "100"});
    m_cbMinAngle = AddFilterRow(this, filterGrid, 1, IDC_MIN_ANGLE, "最小角度:", "度", {"0", "5", "10", "15", "30"});

    auto* actions = new QGridLayout;
    auto* build = AddActionButton(this, actions, 0, IDC_BUILD, "由三维点生成数模", "注：三维坐标改变，均需重新生成数模才能生效");
    auto* import = AddActionButton(this, actions, 1, IDC_IMPORT, "从文件导入数模", "支持导入Tesselin数模文件及CASS三角网文件");
    auto* exportButton = AddActionButton(this, actions, 2, IDC_EXPORT, "导出数模到文件", nullptr);
    m_cbFormat = new QComboBox(this);
    m_cbFormat->setObjectName(QString::number(IDC_FORMAT));
    m_cbFormat->addItem(QStringLiteral("Tesselin数模文件"));
    m_cbFormat->addItem(QStringLiteral("CASS三角网文件"));
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(QStringLiteral("导出格式："), this));
    formatRow->addWidget(m_cbFormat);
    // Shares row 2 with the export button, which was added without a note for this.
    actions->addLayout(formatRow, 2, 1, 1, 2);
    auto* deletePoints = AddActionButton(this, actions, 3, IDC_DELETE_POINTS, "删除三维点数据", "三维坐标生成数模后可删除以节省内存");
    auto* deleteModel = AddActionButton(this, actions, 4, IDC_DELETE_MODEL, "删除数模数据",
                                        "数模如只用于生成横断面地面线或施工线，则生成后可删除以节省内存");

    m_edDescription = new QPlainTextEdit(this);
    m_edDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_edDescription->setReadOnly(true);
    m_edDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* help = new QPushButton(QStringLiteral("帮助"), this);
    help->setObjectName(QString::number(IDC_HELP));
    help->setAutoDefault(false);
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    quit->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(quit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addLayout(actions);
    layout->addWidget(m_edDescription);
    layout->addLayout(buttons);

    connect(build, &QPushButton::clicked, this, [this] { OnBuild(); });
    connect(import, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { OnExport(); });
    connect(deletePoints, &QPushButton::clicked, this, [this] { OnDeletePoints(); });
    connect(deleteModel, &QPushButton::clicked, this, [this] { OnDeleteModel(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(quit, &QPushButton::clicked, this, [this] { OnCancel(); });
    resize(520, 420);
}

void CInputTinDlg::DoDataExchange(CDataExchange* pDX)
{
    // The ranges are wider than the lists: a typed edge multiple of 300 passes though the list
    // ends at 100, while an angle of 45 is refused because the limit is 40.
    DDX_Text(pDX, m_cbEdgeMultiple, m_nEdgeMultiple);
    DDV_MinMaxInt(pDX, m_nEdgeMultiple, 2, 1000);
    DDX_Text(pDX, m_cbMinAngle, m_nMinAngle);
    DDV_MinMaxInt(pDX, m_nMinAngle, 0, 40);
}

BOOL CInputTinDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_cbFormat->setCurrentIndex(0);
    // The substitute text goes into the box only. m_strDescription must stay empty, as OnExport
    // and OnDeleteModel test it to learn whether there is a model.
    m_edDescription->setPlainText(ToQString(m_strDescription.IsEmpty() ? CString("当前未生成数模") : m_strDescription));
    return TRUE;
}

void CInputTinDlg::OnOK()
{
    // A pending import goes through the file choice again. Every other pending action, an export
    // or a deletion included, falls to the build, so Enter never deletes anything.
    if (m_nAction == Import)
        OnImport();
    else
        OnBuild();
}

void CInputTinDlg::keyPressEvent(QKeyEvent* event)
{
    // Covers the main Enter key and the one on the keypad. The event is not passed on, so the base
    // class does not act on the same key press.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    CDialog::keyPressEvent(event);
}

// The filters are checked whatever the action, so a value out of range holds back an export or a
// deletion too. m_nAction changes only after the check, and a refused attempt leaves the earlier
// pending action in place.
void CInputTinDlg::CloseWith(int action)
{
    if (!UpdateData(TRUE))
        return;
    m_nAction = action;
    EndDialog(IDOK);
}

void CInputTinDlg::OnBuild()
{
    // Checked before the copy below, so that refused filters do not reach the section object.
    // CloseWith repeats the exchange, which by then has nothing new to read.
    if (!UpdateData(TRUE))
        return;
    if (g_pHdm) {
        g_pHdm->m_nTinEdgeFactor = m_nEdgeMultiple;
        g_pHdm->m_nTinEdgeAngle = m_nMinAngle;
    }
    CloseWith(Build);
}

void CInputTinDlg::OnImport()
{
    CFileDialog dialog(TRUE, nullptr, m_strPath, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "数模文件(*.ktn;*.sjw)|*.ktn;*.sjw||", this);
    if (dialog.DoModal() != IDOK)
        return;
    m_strPath = dialog.GetPathName();
    // The format is taken from the chosen name and not from the file filter, since a name typed by
    // hand can have another ending. On a refusal the dialog stays open and m_strPath keeps the
    // refused name, which the next file dialog starts from.
    const CString ending = LowerEnding(m_strPath);
    if (ending == ".ktn") {
        m_nFormat = 0;
    } else if (ending == ".sjw") {
        m_nFormat = 1;
    } else {
        MessageBox("不支持的数模文件，请重新选择");
        return;
    }
    CloseWith(Import);
}

void CInputTinDlg::OnExport()
{
    if (m_strDescription.IsEmpty()) {
        MessageBox("当前未生成数模，无法导出。");
        return;
    }
    // The format box is not part of DoDataExchange, so it is read here. An index other than 1, no
    // selection included, means the ktn format, and the same choice sets the default ending and
    // the filter below.
    m_nFormat = m_cbFormat->currentIndex() == 1 ? 1 : 0;
    const bool cass = m_nFormat == 1;
    CFileDialog dialog(FALSE, cass ? "sjw" : "ktn", m_strPath, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       cass ? "CASS三角网文件(*.sjw)|*.sjw||" : "Tesselin数模文件(*.ktn)|*.ktn||", this);
    if (dialog.DoModal() != IDOK)
        return;
    m_strPath = dialog.GetPathName();
    CloseWith(Export);
}

void CInputTinDlg::OnDeletePoints()
{
    // Goes ahead without a test, as the dialog is told about the model only and holds nothing on
    // the points.
    CloseWith(DeletePoints);
}

void CInputTinDlg::OnDeleteModel()
{
    if (m_strDescription.IsEmpty()) {
        MessageBox("当前未生成数模，不需删除。");
        return;
    }
    CloseWith(DeleteModel);
}

void CInputTinDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(218, "", this);
}
