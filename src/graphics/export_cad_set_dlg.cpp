/*
 * Sends a drawing, or a table when one is set, either to CAD through the link or to a DXF file on
 * disk. ShowFor stores the table and initialises the window if it is not open; from then on the
 * format radios drive UpdateControls, which decides the hint and the controls on offer. Output
 * through the link runs connect, output and disconnect as one command in OutputToCad, while DXF
 * output writes the file straight from the view. A finished output closes through OnCancel, which
 * lets the link go and forgets the table. The object outlives its window, so the choices in its
 * members are there for the next ShowFor.
 */
#include "graphics/export_cad_set_dlg.h"

#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"
#include "table/table_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Ends at the number of its second item: UpdateControls puts the scale hint there, then the tail
// with the third item.
const char* const kDwgDrawingHintHead =
    "\r\n　1、dwg格式必须安装有Cad的完整版本。Dxf格式适用于所有版本，本机不需安装有CAD。\r\n　2、";
const char* const kDwgDrawingHintTail =
    "\r\n　3、“输出到当前文件”则合并输出到CAD当前打开的文件中，“输出到新文件”可以输出到一个新建的CAD文件中。";
// Stands in for head, scale hint and tail together when a table is set.
const char* const kDwgTableHint =
    "\r\n　1、dwg格式必须安装有Cad的完整版本。Dxf格式适用于所有版本，本机不需安装有CAD。 ";
const char* const kNewFileTip = "输出一个新建的CAD文件中";
const char* const kExitTip = "结束输出";

// The file name, after the last folder separator, ends with ".dxf" in any letter case.
bool IsDxfPath(const CString& path)
{
    // ReverseFind gives -1 for a separator that is absent, so a bare file name yields -1 and
    // Mid(0) takes it whole. In "a/b\c.DXF" the separators are at 1 and 3; the larger wins and the
    // name is "c.DXF".
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    const CString name = path.Mid(slash + 1);
    return name.GetLength() >= 4 && name.Right(4).CompareNoCase(".dxf") == 0;
}

// The control's number becomes its object name, by which it can be looked up. Auto-default is off
// so that Enter pressed elsewhere in the dialog does not press the button.
QPushButton* MakeButton(QWidget* parent, int id, const char* text)
{
    auto* button = new QPushButton(ToQString(CString(text)), parent);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The controls are made once and belong to the window through Qt's parent chain, so nothing here
// deletes them. OnInitDialog only resets their state for each new showing.
CExportCadSetDlg::CExportCadSetDlg(CDrawView* drawView, QWidget* parent)
    : CDialog(IDD, parent), m_pDrawView(drawView)
{
    setWindowTitle(ToQString(CString("图形输出到CAD设置")));
    setModal(false);
    m_btnCurrent = MakeButton(this, IDC_OUTPUT_CURRENT, "输出到当前文件");
    m_btnNew = MakeButton(this, IDC_OUTPUT_NEW, "输出到新文件");
    m_btnExit = MakeButton(this, IDC_EXIT, "退出");
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QString::number(IDC_PROGRESS));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(true);
    // The bar's format string doubles as the status line, written by SetProgressText; it starts
    // empty in place of Qt's percentage.
    m_progress->setFormat(QString());
    m_stHint = new QLabel(ToQString(CString("图形输出比例与“图形设置”中的打印比例相同。")), this);
    m_stHint->setObjectName(QString::number(IDC_HINT));
    m_stHint->setWordWrap(true);
    m_rbDwg = new QRadioButton(ToQString(CString("DWG格式")), this);
    m_rbDwg->setObjectName(QString::number(IDC_FORMAT_DWG));
    m_rbDxf = new QRadioButton(ToQString(CString("DXF格式(不需安装CAD，速度快）")), this);
    m_rbDxf->setObjectName(QString::number(IDC_FORMAT_DXF));
    auto* formats = new QButtonGroup(this);
    formats->addButton(m_rbDwg);
    formats->addButton(m_rbDxf);
    m_cbPlatform = new QComboBox(this);
    m_cbPlatform->setObjectName(QString::number(IDC_PLATFORM));
    // The position in this list is what SetProgram receives and what m_nPlatform stores, so the
    // order of the entries carries meaning.
    for (const char* item : {"自动侦测", "AutoCad", "中望Cad", "浩辰Cad"})
        m_cbPlatform->addItem(ToQString(CString(item)));
    m_stPathLabel = new QLabel(ToQString(CString("保存路径：")), this);
    m_stPathLabel->setObjectName(QString::number(IDC_PATH_LABEL));
    m_edPath = new QLineEdit(this);
    m_edPath->setObjectName(QString::number(IDC_PATH));
    m_btnBrowse = MakeButton(this, IDC_BROWSE, "浏览");
    m_chkOpenAfter = new QCheckBox(ToQString(CString("DXF文件输出后打开(需安装有CAD)")), this);
    m_chkOpenAfter->setObjectName(QString::number(IDC_OPEN_AFTER));

    // The clicked signal comes from the user's presses, not from a radio checked by code; code
    // that changes the format has to call UpdateControls itself.
    connect(m_rbDwg, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(m_rbDxf, &QRadioButton::clicked, this, [this] { UpdateControls(); });
    connect(m_btnBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_btnCurrent, &QPushButton::clicked, this, [this] { OnOutputCurrent(); });
    connect(m_btnNew, &QPushButton::clicked, this, [this] { OnOutputNew(); });
    connect(m_btnExit, &QPushButton::clicked, this, [this] { OnExit(); });

    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(m_rbDwg);
    formatRow->addWidget(m_rbDxf);
    formatRow->addStretch(1);
    formatRow->addWidget(new QLabel(ToQString(CString(" CAD平台：")), this));
    formatRow->addWidget(m_cbPlatform);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_stPathLabel);
    pathRow->addWidget(m_edPath, 1);
    pathRow->addWidget(m_btnBrowse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCurrent);
    buttons->addWidget(m_btnNew);
    buttons->addWidget(m_btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formatRow);
    layout->addLayout(pathRow);
    layout->addWidget(m_chkOpenAfter);
    layout->addWidget(m_stHint, 1);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
}

// A window still open at this point has not been through OnCancel, so the link is let go here.
CExportCadSetDlg::~CExportCadSetDlg()
{
    if (m_bCreated)
        OnDestroy();
}

// The table is stored before OnInitDialog, whose UpdateControls picks the hint by it. For a window
// already open the initialisation is skipped and its controls keep what the user entered.
void CExportCadSetDlg::ShowFor(CTableView* table)
{
    m_pTableView = table;
    if (!m_bCreated) {
        m_bCreated = TRUE;
        OnInitDialog();
    }
    show();
    raise();
    activateWindow();
}

void CExportCadSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, m_chkOpenAfter, m_bOpenAfterOutput);
    // The radio's place in the list is the value stored: DWG first gives FORMAT_DWG (0), DXF
    // second gives FORMAT_DXF (1).
    DDX_Radio(pDX, {m_rbDwg, m_rbDxf}, m_nFormat);
    DDX_CBIndex(pDX, m_cbPlatform, m_nPlatform);
    // Last: a path refused leaves the format read, so the controls still follow it.
    DDX_PathText(pDX, m_edPath, m_strPath);
}

BOOL CExportCadSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A dialog made without a drawing view falls back on the process-wide one.
    if (!m_pDrawView)
        m_pDrawView = g_pDrawView;
    // A window made again starts as its template has it.
    EnableOutputControls(true, true);
    m_btnCurrent->setVisible(true);
    m_rbDwg->setToolTip(ToQString(CString("输出为CAD的DWG文件格式。")));
    m_rbDxf->setToolTip(ToQString(CString("输出为CAD的DXF文件格式。")));
    m_btnCurrent->setToolTip(ToQString(CString("输出到当前已打开的CAD图形，以便与已有的图形合并。")));
    m_btnNew->setToolTip(ToQString(CString(kNewFileTip)));
    m_btnExit->setToolTip(ToQString(CString(kExitTip)));
    m_progress->setValue(0);
    // Comes last because DXF format has to undo part of the above: it hides the current-file
    // button, disables the platform list and clears two tooltips.
    UpdateControls();
    return TRUE;
}

// The output is at 1:1000 whatever the drawing's scale, so the plot setting is scale / 1000: a
// scale of 500 gives 1 mm = 0.5 units. The text is kept when no window exists, and OnInitDialog
// shows it later.
void CExportCadSetDlg::SetScaleHint(double scale)
{
    m_strScaleHint = CString("提示：  1、当前图形比例为1：") + FormatDouble(scale, -8, FALSE) +
                     "，输出到CAD后图形比例总是1:1000，请在CAD中打印时设置比例为1毫米=" +
                     FormatDouble(scale / 1000.0, -8, FALSE) +
                     "单位\r\n  2、图形输出后，在CAD中输入“z回车e回车”，以显示全部图形";
    if (m_bCreated)
        UpdateControls();
}

void CExportCadSetDlg::UpdateControls()
{
    // Read first, so that the choice below follows the radio just clicked.
    UpdateData(TRUE);
    // Whatever is not FORMAT_DXF counts as DWG, here and in the handlers.
    const bool dwg = m_nFormat != FORMAT_DXF;
    if (dwg) {
        const CString hint = m_pTableView ? CString(kDwgTableHint)
                                          : CString(kDwgDrawingHintHead) + m_strScaleHint + kDwgDrawingHintTail;
        m_stHint->setText(ToQString(hint));
        m_btnNew->setEnabled(true);
        m_btnCurrent->setVisible(true);
        m_cbPlatform->setEnabled(true);
    } else {
        m_stHint->setText(ToQString(m_strScaleHint));
        // A DXF is a file of its own written without CAD, so there is no open drawing to add to
        // and no platform to choose.
        m_btnCurrent->setVisible(false);
        m_cbPlatform->setEnabled(false);
        m_btnNew->setToolTip(QString());
        m_btnExit->setToolTip(QString());
    }
    // These four serve DXF output alone. The casts give the braced list a single element type.
    for (QWidget* control : {static_cast<QWidget*>(m_chkOpenAfter), static_cast<QWidget*>(m_edPath),
                             static_cast<QWidget*>(m_btnBrowse), static_cast<QWidget*>(m_stPathLabel)})
        control->setVisible(!dwg);
    update();
}

void CExportCadSetDlg::OnBrowse()
{
    if (!UpdateData(TRUE))
        return;
    const int slash = std::max(m_strPath.ReverseFind('\\'), m_strPath.ReverseFind('/'));
    const CString folder = slash >= 0 ? m_strPath.Left(slash) : CString();
    CFileDialog dialog(FALSE, "dxf", m_strPath,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT | OFN_PATHMUSTEXIST,
                       "CAD数据交换文件(*.dxf)|*.dxf|", this);
    // The folder is a named local, so the pointer handed over stays valid through DoModal.
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    m_strPath = dialog.GetPathName();
    // The chosen path must reach the edit field before UpdateControls, which reads the fields back
    // and would otherwise replace m_strPath with the old text.
    UpdateData(FALSE);
    UpdateControls();
}

void CExportCadSetDlg::SetProgressText(const CString& text)
{
    m_progress->setFormat(ToQString(text));
}

CString CExportCadSetDlg::GetProgressText() const
{
    return FromQString(m_progress->format());
}

void CExportCadSetDlg::EnableOutputControls(bool enable, bool platform)
{
    for (QWidget* control : {static_cast<QWidget*>(m_btnCurrent), static_cast<QWidget*>(m_btnNew),
                             static_cast<QWidget*>(m_btnExit), static_cast<QWidget*>(m_rbDwg),
                             static_cast<QWidget*>(m_rbDxf)})
        control->setEnabled(enable);
    if (platform)
        m_cbPlatform->setEnabled(enable);
}

// Each of the three ways out closes the window. A refused connection leaves at once; a FALSE from
// RunCadCommand means the reset at the end of the command may not have run, so it is done again
// here; otherwise the command has reset the controls itself.
void CExportCadSetDlg::OutputToCad(int newDrawing)
{
    m_cad.SetProgram(m_cbPlatform->currentIndex());
    SetProgressText(CString());
    // Keeps a second output from being started while this one runs. The platform list is locked as
    // well only when the output goes into the open drawing.
    EnableOutputControls(false, newDrawing == 0);
    m_progress->setValue(0);
    SetProgressText("正在启动Cad...");
    // The command returns nothing, so a refused connection is passed out through this flag. It
    // starts true so that a command failing before it connects is handled by the test of done
    // instead.
    bool connected = true;
    const BOOL done = RunCadCommand(m_cad, [&] {
        connected = m_cad.ConnectForOutput(newDrawing) != 0;
        if (!connected)
            return;
        // The table is asked first, since a drawing view may be set beside it.
        if (m_pTableView)
            m_pTableView->OutputTableToCad(m_cad);
        else if (m_pDrawView)
            m_pDrawView->OutputDrawingToCad(m_cad);
        EnableOutputControls(true, true);
        m_progress->setValue(0);
        if (newDrawing == 0)
            SetProgressText("该图形已输出");
        m_cad.Disconnect();
    });
    if (!connected) {
        OnCancel();
        return;
    }
    if (!done) {
        EnableOutputControls(true, true);
        m_progress->setValue(0);
        SetProgressText(CString());
    }
    OnExit();
}

void CExportCadSetDlg::OnOutputCurrent()
{
    UpdateData(TRUE);
    // The button is hidden in DXF format; this stops a call made from code as well.
    if (m_nFormat == FORMAT_DXF)
        return;
    OutputToCad(0);
}

void CExportCadSetDlg::OnOutputNew()
{
    if (!UpdateData(TRUE))
        return;
    if (m_nFormat != FORMAT_DXF) {
        OutputToCad(1);
        return;
    }
    // The path stays as typed: Linux folders tell letter case apart.
    if (!IsDxfPath(m_strPath)) {
        AfxMessageBox("请正确填写DXF文件的保存路径！");
        return;
    }
    SetProgressText("正在输出...");
    CString reason;
    // With neither a table nor a drawing view the result is false, and the failure message shows
    // an empty reason.
    const BOOL written = m_pTableView ? m_pTableView->OutputTableToDxf(m_strPath, &reason)
                                      : m_pDrawView && m_pDrawView->ExportToFile(m_strPath, &reason);
    // The window stays open after a failure, as after a bad path, so the user can correct the path
    // and try again.
    if (!written) {
        SetProgressText(CString());
        AfxMessageBox(CString("输出到dxf文件失败：") + reason, MB_OK | MB_ICONERROR);
        return;
    }
    if (m_bOpenAfterOutput) {
        SetProgressText("输出完成,正在启动CAD打开");
        OpenWithDefaultProgram(m_strPath);
    } else {
        AfxMessageBox("输出到dxf文件完成。文件位置:\n" + DisplayPath(m_strPath), MB_OK | MB_ICONINFORMATION);
    }
    SetProgressText(CString());
    m_pTableView = nullptr;
    OnExit();
}

void CExportCadSetDlg::OnExit()
{
    // Output through the link can leave its status text on the bar; DXF output has cleared its own
    // before coming here.
    if (m_nFormat != FORMAT_DXF)
        SetProgressText(CString());
    OnCancel();
}

// The m_bCreated test lets a repeated call pass without running OnDestroy again.
void CExportCadSetDlg::OnCancel()
{
    CDialog::OnCancel();
    if (m_bCreated)
        OnDestroy();
    m_pTableView = nullptr;
}

void CExportCadSetDlg::OnDestroy()
{
    // Cleared before the disconnect, so that an OnCancel arriving during it does not come back
    // here.
    m_bCreated = FALSE;
    // Runs after OutputToCad has already disconnected, and also when no connection was ever made,
    // so Disconnect has to accept both.
    if (m_nFormat != FORMAT_DXF)
        RunCadCommand(m_cad, [this] { m_cad.Disconnect(); });
    m_pTableView = nullptr;
}
