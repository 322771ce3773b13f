/*
 * Exchanges points with a total station over a serial port: it uploads a list taken from the
 * calculation table, downloads records, measures single points and runs a stake-out. CPortDlg
 * holds the port, the settings and the transfer state, while CWindow holds the controls and timers
 * and forwards their events to it. Received bytes pass through OnPortReceive, which cuts them into
 * lines, to OnReplyLine, which treats each line according to m_nTransferState. Received points
 * wait in the window's grid until OnRecordCompute puts them in the data-input grid and starts the
 * calculation.
 */
#include "instrument/ui/port_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/dialog_units.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "instrument/instrument_commands.h"
#include "instrument/instrument_replies.h"
#include "instrument/point_name_rules.h"
#include "instrument/ui/czh_set_dlg.h"
#include "instrument/ui/port_set_dlg.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/data_exchange.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/import_text.h"
#include "platform/program_paths.h"
#include "platform/safe_file_save.h"
#include "platform/text_progress_ctrl.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"
#include "table/table_export.h"
#include "table/table_view.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <initializer_list>

namespace {

// LoadSettings and SaveSettings share this section name; changed, it would leave the stored
// settings unfound.
const char* const kProfileSection = "全站仪通讯";
const char* const kUnsupported = "该仪器不支持本功能。";
const char* const kAwaitingReply = "正在等待仪器应答…";
// No reply or record line of any instrument comes near this; a longer one is noise, a wrong baud
// rate or no instrument at all, and is not gathered.
constexpr size_t kLongestReplyLine = 8192;
// The log is for the support: the latest of a session is what tells.
constexpr int kMostLogBytes = 1 << 20;

struct PortGridColumn {
    const char* heading;
    int width;
};
// The order follows the Col constants, by which cells are addressed. Name, X, Y, H and attribute
// have to stay adjacent, because records are written to ColName + 0 up to ColName + 4.
const PortGridColumn kPortGridColumns[CPortDlg::GridColumns] = {
    {"序号", 35}, {"点名", 75}, {"X", 75}, {"Y", 75}, {"H", 60}, {"属性", 50}, {"备注", 110},
};

// The value when it lies in [low, high], else the fallback.
int InRange(int value, int low, int high, int fallback)
{
    // Both limits are themselves accepted: with a range of 0 to 3000 and a fallback of 500, 3000
    // stays and 3001 becomes 500.
    return value >= low && value <= high ? value : fallback;
}

// Names the first of the list's rows [first, last] whose coordinates do not read whole; true when
// one was named, and nothing goes to the instrument.
bool RefuseUnreadCoordinates(const CListEx& grid, int first, int last)
{
    // Rows count from 0 and last is included, while the message counts from 1. The check stops at
    // the first fault, so the user sees one message, not one for each cell.
    for (int row = first; row <= last; ++row)
        for (const int col : {CPortDlg::ColX, CPortDlg::ColY, CPortDlg::ColH}) {
            double value = 0.0;
            if (const CString fault = ReadTextNumber(grid.GetCellText(row, col), value); !fault.IsEmpty()) {
                AfxMessageBox(RowFaultHead(CString(), row + 1, "点名", grid.GetCellText(row, CPortDlg::ColName)) + fault);
                return true;
            }
        }
    return false;
}

// The instrument reads GBK alone: a text bound for it that holds another character is named with
// its row, and nothing is sent.
bool RefuseTextsBeyondGbk(const CListEx& grid, int row, std::initializer_list<CString> sent)
{
    // The texts are given as they would be sent, a converted name for example, while the message
    // names the row by the name in the grid.
    for (const CString& text : sent)
        if (const CString words = BeyondGbkWords(text); !words.IsEmpty()) {
            AfxMessageBox(RowFaultHead(CString(), row + 1, "点名", grid.GetCellText(row, CPortDlg::ColName)) + "“" +
                          text + "”" + words + "，全站仪无法接收。");
            return true;
        }
    return false;
}

// Looks for the words anywhere in the column's heading, and one of them is enough, so a heading
// with a unit or another addition still matches.
bool HeadingHolds(const CListEx& grid, int col, std::initializer_list<const char*> words)
{
    const CString heading = grid.GetColumnTitle(col);
    for (const char* word : words)
        if (heading.Find(word) >= 0)
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The window

CPortDlg::CWindow::CWindow(CPortDlg& owner, QWidget* parent) : CDialog(IDD, parent), m_owner(owner)
{
    // Builds the controls and connects them. The window keeps no transfer state of its own:
    // buttons, shortcut and timers call the owner, which lives on when the window is closed and
    // another is opened.
    SetWindowText("全站仪通讯");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);

    m_btnInstrument = units.AddButton(IDC_INSTRUMENT_SETTINGS, "仪器与测站设置", 7, 7, 67, 14);
    m_btnPortSettings = units.AddButton(IDC_PORT_SETTINGS, "串口设置", 82, 7, 48, 14);
    m_status = new QLabel(this);
    m_status->setObjectName(QString::number(IDC_STATUS));
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    units.Place(m_status, 140, 7, 81, 13);
    m_progress = new CTextProgressCtrl(this);
    m_progress->setObjectName(QString::number(IDC_PROGRESS));
    units.Place(m_progress, 231, 9, 138, 12);
    units.AddLabel("点名转换：", 7, 29, 41, 11);
    m_cbNameRule = units.AddCombo(IDC_NAME_RULE, false, 49, 27, 79, 13);
    for (const char* rule : {"不转换", "使用序号", "桩号仅去K、+", "桩号去K、+、取整"})
        m_cbNameRule->addItem(ToQString(rule));
    units.AddLabel("开始行：", 134, 30, 33, 11);
    m_editFirstRow = units.AddCentredEdit(IDC_FIRST_ROW, 169, 28, 37, 13);
    units.AddLabel("结束行：", 215, 30, 36, 11);
    m_editLastRow = units.AddCentredEdit(IDC_LAST_ROW, 255, 28, 37, 13);
    m_btnMakeUploadData = units.AddButton(IDC_MAKE_UPLOAD_DATA, "生成上传数据", 312, 25, 57, 16);
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 300, 200),
                  this, IDC_GRID);
    units.Place(&m_grid, 7, 51, 362, 148);
    m_editResult = new QPlainTextEdit(this);
    m_editResult->setObjectName(QString::number(IDC_RESULT_TEXT));
    m_editResult->setReadOnly(true);
    m_editResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    units.Place(m_editResult, 215, 118, 114, 48);
    m_editResult->hide();
    m_btnUpload = units.AddButton(IDC_UPLOAD, "批量上传", 7, 205, 38, 15);
    m_btnStakeOut = units.AddButton(IDC_STAKE_OUT, "实时放样", 53, 205, 38, 15);
    m_btnStop = units.AddButton(IDC_STOP, "停止传输", 99, 205, 38, 15);
    // Stop is enabled by the methods that begin an upload, a download or a stake-out, and disabled
    // again where these end.
    m_btnStop->setEnabled(false);
    m_btnSaveAs = units.AddButton(IDC_SAVE_AS, "数据另存", 145, 205, 38, 15);
    m_btnDownload = units.AddButton(IDC_DOWNLOAD, "批量下载", 191, 205, 38, 15);
    m_btnMeasure = units.AddButton(IDC_MEASURE, "实时测量", 237, 205, 38, 15);
    m_btnRecordCompute = units.AddButton(IDC_RECORD_COMPUTE, "记录计算", 283, 205, 38, 15);
    m_btnExit = units.AddButton(IDCANCEL, "退出", 329, 205, 38, 15);
    units.ResizeDialog(376, 227);

    const std::pair<QPushButton*, void (CPortDlg::*)()> commands[] = {
        {m_btnInstrument, &CPortDlg::OnInstrumentSettings}, {m_btnPortSettings, &CPortDlg::OnPortSettings},
        {m_btnMakeUploadData, &CPortDlg::OnMakeUploadData}, {m_btnUpload, &CPortDlg::OnBatchUpload},
        {m_btnStakeOut, &CPortDlg::OnStakeOut},             {m_btnStop, &CPortDlg::OnStopTransfer},
        {m_btnSaveAs, &CPortDlg::OnSaveAs},                 {m_btnDownload, &CPortDlg::OnBatchDownload},
        {m_btnMeasure, &CPortDlg::OnMeasure},               {m_btnRecordCompute, &CPortDlg::OnRecordCompute},
        {m_btnExit, &CPortDlg::OnExit},
    };
    // The handler is copied into the lambda, since the loop variable is gone by the time a button
    // is clicked.
    for (const auto& [button, handler] : commands)
        connect(button, &QPushButton::clicked, this, [this, h = handler] { (m_owner.*h)(); });
    // F1 never opens help here: it keeps the log for the support.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f1, &QShortcut::activated, this, [this] { m_owner.OnSaveLogForSupport(); });

    auto makeTimer = [this](bool singleShot) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(singleShot);
        return timer;
    };
    // Only the status timer repeats. The others fire once and are started again by the step that
    // needs them, so an upload tick cannot come while the previous one is still being handled.
    m_statusTimer = makeTimer(false);
    m_startTimer = makeTimer(true);
    m_uploadTimer = makeTimer(true);
    m_secondTextTimer = makeTimer(true);
    // Instruments need their pauses whole: a coarse timer may end them early.
    m_uploadTimer->setTimerType(Qt::PreciseTimer);
    m_secondTextTimer->setTimerType(Qt::PreciseTimer);
    // Runs while a reply is awaited; SendAwaited starts it and EndReplyWait stops it.
    m_replyTimer = makeTimer(true);
    connect(m_statusTimer, &QTimer::timeout, this, [this] { m_owner.UpdateStatus(); });
    connect(m_startTimer, &QTimer::timeout, this, [this] { m_owner.OnStartAction(); });
    connect(m_uploadTimer, &QTimer::timeout, this, [this] { m_owner.SendNextUploadRecord(); });
    connect(m_secondTextTimer, &QTimer::timeout, this, [this] { m_owner.SendSecondMeasureText(); });
    connect(m_replyTimer, &QTimer::timeout, this, [this] { m_owner.OnReplyTimeout(); });
}

// Brings a fresh window and the owner's leftover state together, fills the grid's columns and then
// sets up for upload or download according to the start mode.
BOOL CPortDlg::CWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tooltip.Create(this);
    m_statusTimer->start(1000);
    const std::pair<QWidget*, const char*> tips[] = {
        {m_cbNameRule, "如果点名含有中文或特殊字符，传入全站仪后使用不便，或者点名超出全站仪的允许长度时需要转换。"},
        {m_editFirstRow, "从计算成果表格中的第几行数据开始传输到全站仪。"},
        {m_editLastRow, "到计算成果表格中的第几行结束。输入0则表示直到表格最后一行。"},
        {m_btnMakeUploadData, "根据指定的行号按计算表格中的内容生成待上传数据。"},
        {m_btnInstrument, "选择仪器并根据仪器需要设置测站"},
        {m_btnPortSettings, "设置串口通讯参数。软件与全站仪中的通讯参数须完全一致！"},
        {m_btnDownload, "从全站仪中批量下载坐标数据。"},
        {m_btnSaveAs, "将数据另存为坐标数据文件，以供手机放样程序使用，或者用仪器厂家的传输程序上传到全站仪。"},
        {m_btnUpload, "向全站仪批量上传坐标数据。请确认全站仪已处于接受状态。"},
        {m_btnStop, "停止向全站仪传输数据，或者退出仪器的“放样”状态。"},
        {m_btnStakeOut, "将表格中选中的一行数据传输到仪器的当前放样数据中进行实时放样"},
        {m_btnMeasure, "驱动仪器实时测量一个点，返回观测点的坐标数据并进行相关计算。"},
        {m_btnRecordCompute, "将从仪器接受或测量得到的坐标数据记录到软件中。如为实时测量，则同时进行相关计算。"},
    };
    for (const auto& [control, tip] : tips)
        m_tooltip.Add(control, tip);
    m_progress->SetPos(0);
    // The owner may have served an earlier window, so its state and any half-received line are
    // dropped before this one starts.
    m_owner.m_nTransferState = TransferIdle;
    m_owner.DiscardReceived();
    // The result text takes the grid's exact place; ShowResultText then shows one or the other.
    m_editResult->setGeometry(m_grid.geometry());
    m_editResult->hide();

    m_grid.Reset();
    for (int col = 0; col < GridColumns; ++col)
        m_grid.InsertColumn(col, kPortGridColumns[col].heading, LVCFMT_LEFT, kPortGridColumns[col].width, -1);
    m_grid.DeleteAllRows();
    // The grid ends in a blank row. That is why the number of points is taken as GetRowCount() - 1
    // throughout, and a count of 1 means an empty list.
    m_grid.InsertRow(0, "");
    m_grid.FitColumnWidths();

    QWidget* const uploadControls[] = {m_cbNameRule,  m_editFirstRow, m_editLastRow,
                                       m_btnUpload,   m_btnStakeOut,  m_btnMakeUploadData};
    QWidget* const downloadControls[] = {m_btnDownload, m_btnMeasure, m_btnRecordCompute};
    // Modes 10 to 19 prepare an upload and modes from 20 a download. Exactly 10 or 20 leaves the
    // next move to the user, while a higher number also starts an action. Below 10 neither set of
    // controls is changed.
    const int mode = m_owner.m_nStartMode;
    if (mode >= 10 && mode <= 19) {
        SetWindowText("全站仪通讯--数据上传");
        for (QWidget* control : uploadControls)
            control->setEnabled(true);
        for (QWidget* control : downloadControls)
            control->setEnabled(false);
        // A stake-out sends the name as it stands: the station rules have nothing to check.
        m_owner.BuildUploadList(mode != StartStakeOut);
        // The action is started by a timer and not called here, because it can open the port
        // settings or a message box, and this set-up should have returned by then.
        if (mode > 10)
            m_startTimer->start(100);
    } else if (mode >= 20) {
        SetWindowText("全站仪通讯--数据下载");
        for (QWidget* control : uploadControls)
            control->setEnabled(false);
        m_grid.DeleteAllRows();
        m_grid.InsertRow(0, "");
        for (QWidget* control : downloadControls)
            control->setEnabled(true);
        if (mode > 20)
            m_startTimer->start(100);
    }
    // Shows the port's state at once; the timer's first tick comes only after a second.
    m_owner.UpdateStatus();
    return TRUE;
}

CPortDlg::CWindow::~CWindow()
{
    // EndWindow sets m_bEnded after the transfer has been stopped. A window destroyed in another
    // way, such as together with its parent, still has to tell the owner. The controls exist at
    // this point, since members and child widgets are destroyed after this body.
    if (!m_bEnded)
        m_owner.OnWindowGone();
}

void CPortDlg::CWindow::DoDataExchange(CDataExchange* pDX)
{
    // The row numbers are taken as typed. BuildUploadList brings them into the table's range, and
    // the name rule is applied when a record is sent.
    DDX_CBIndex(pDX, m_cbNameRule, m_owner.m_nPointNameConversion);
    DDX_Text(pDX, m_editFirstRow, m_owner.m_nFirstRow);
    DDX_Text(pDX, m_editLastRow, m_owner.m_nLastRow);
}

void CPortDlg::CWindow::OnCancel()
{
    // Cancelling takes the same path as the exit button, so points not yet recorded are asked
    // about and the transfer is stopped before the window closes.
    m_owner.OnExit();
}

// Grid and result text lie on the same rectangle, so exactly one of them may be visible.
void CPortDlg::CWindow::ShowResultText(bool show)
{
    m_editResult->setVisible(show);
    m_grid.setVisible(!show);
}

// Called before the window is given up, so that no timeout reaches the owner on behalf of a window
// that is ending.
void CPortDlg::CWindow::StopTimers()
{
    for (QTimer* timer : {m_statusTimer, m_startTimer, m_uploadTimer, m_secondTextTimer, m_replyTimer})
        timer->stop();
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

CPortDlg::~CPortDlg()
{
    DestroyWindow();
}

// Removes an earlier modeless window first, since m_pWindow can point to one only. The port is
// kept when it exists, so a connection opened from one window still serves the next.
CPortDlg::CWindow* CPortDlg::MakeWindow(QWidget* parent)
{
    DestroyWindow();
    if (!m_pPort)
        m_pPort = std::make_unique<CSerialPort>();
    return new CWindow(*this, parent);
}

// The window belongs to the unique_ptr here, and m_bModal tells DestroyWindow and EndWindow not to
// delete it. m_pWindow is cleared before the window is destroyed on return, so the owner is not
// left with a dangling pointer.
int CPortDlg::DoModal(QWidget* parent)
{
    std::unique_ptr<CWindow> window(MakeWindow(parent));
    m_pWindow = window.get();
    m_bModal = true;
    const int result = window->DoModal();
    m_bModal = false;
    m_pWindow = nullptr;
    return result;
}

// Makes the modeless window and returns FALSE for a template other than its own. OnInitDialog is
// called by hand because no DoModal does it here, and the window is not shown by this method.
BOOL CPortDlg::Create(UINT templateId, QWidget* parent)
{
    if (templateId != IDD)
        return FALSE;
    m_pWindow = MakeWindow(parent);
    m_pWindow->setModal(false);
    m_pWindow->OnInitDialog();
    return TRUE;
}

void CPortDlg::OnWindowGone()
{
    // The instrument would stay in its stake-out with nothing left to end it.
    if (m_nTransferState == TransferStakeOut)
        OnStopTransfer();
}

// The table that opened the window is its parent, so comparing parents tells whose stake-out is
// running when several tables are open.
BOOL CPortDlg::IsStakingOutFrom(const QWidget* table) const
{
    return m_pWindow && m_nTransferState == TransferStakeOut && m_pWindow->parentWidget() == table;
}

BOOL CPortDlg::DestroyWindow()
{
    // A modal window is owned by DoModal, and deleting it here as well would destroy it twice.
    if (!m_pWindow || m_bModal)
        return FALSE;
    delete m_pWindow.data();
    return TRUE;
}

// Ends the window without deciding about the transfer; OnExit calls OnStopTransfer first. Calling
// it with no window does nothing.
void CPortDlg::EndWindow()
{
    CWindow* window = m_pWindow;
    if (!window)
        return;
    window->StopTimers();
    // Set before the window can be destroyed, so that its destructor does not report to the owner
    // a second time.
    window->m_bEnded = true;
    if (m_bModal) {
        window->EndDialog(IDCANCEL);
        return;
    }
    // Ending may come from one of the window's own buttons: it goes once that has returned.
    window->hide();
    // Cleared at once although the object lives a little longer: code that still runs after this
    // call, such as the end of OnRecordCompute, then sees that there is no window to work on.
    m_pWindow = nullptr;
    window->deleteLater();
}

// Runs once, from the start timer. An upload or stake-out needs a list with at least one point
// besides the blank row; a measurement needs no list.
void CPortDlg::OnStartAction()
{
    // The set-up built the list and said why when it could not: the start action does not say
    // it again.
    const bool listed = m_pWindow && m_pWindow->m_grid.GetRowCount() > 1;
    switch (m_nStartMode) {
    case StartBatchUpload:
        if (listed)
            OnBatchUpload();
        break;
    case StartStakeOut:
        if (listed)
            OnStakeOut();
        break;
    case StartRealTimeMeasure: OnMeasure(); break;
    default: break;
    }
}

CString CPortDlg::StatusText() const
{
    if (!IsPortOpen())
        return "串口未设置";
    const CString port = m_pPort->GetPortText();
    // A port given by number is shown with a prefix, so 3 reads com3, while a device path
    // beginning with a slash is shown as it is.
    return "已打开：" + (port.Left(1) == "/" ? port : "com" + port);
}

void CPortDlg::UpdateStatus()
{
    if (m_pWindow)
        m_pWindow->m_status->setText(ToQString(StatusText()));
}

// ---------------------------------------------------------------------------------------------
// Settings

void CPortDlg::LoadSettings()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    // Reads a number and replaces one outside its range by the default: a stored LineDelay of 5000
    // becomes 500. A hand-edited or damaged profile therefore cannot bring an impossible value
    // into the port settings.
    const auto number = [app](const char* entry, int low, int high, int fallback) {
        return InRange(static_cast<int>(app->GetProfileInt(kProfileSection, entry, fallback)), low, high, fallback);
    };
    const CString port = app->GetProfileString(kProfileSection, "Port", "1");
    // A port text that yields no device path is replaced by port 1.
    m_strPort = CSerialPort::DevicePath(port).IsEmpty() ? CString("1") : port;
    m_nBaud = number("Baud", 11, 4000000, 9600);
    m_nDataBits = number("DataBits", 5, 8, 8);
    m_nStopBits = number("StopBits", 0, 2, 0);
    m_nParity = number("Parity", 0, 4, 0);
    m_nFlowControl = number("FlowControl", 0, 2, 1);
    m_nLineDelay = number("LineDelay", 0, 3000, 500);
    const CString brand = app->GetProfileString(kProfileSection, "Brand", "徕卡");
    // The stored brand is accepted only when it equals a known one; otherwise this default stays.
    m_strBrand = "徕卡";
    for (const char* known : kInstrumentBrands)
        if (brand == known)
            m_strBrand = brand;
    // The brand has to be settled first, since it decides how many series there are. With two
    // series the index may be -1, for none chosen, 0 or 1, and a stored 2 falls back to 0.
    const CStringArray series = CCzhSetDlg::SeriesOf(m_strBrand);
    m_nSeries = number("Series", -1, series.GetSize() - 1, 0);
}

void CPortDlg::SaveSettings() const
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    // The changes are gathered and handed over in one call. The entry names must match those read
    // by LoadSettings.
    CProfileChanges settings;
    settings.String(kProfileSection, "Port", m_strPort)
        .Int(kProfileSection, "Baud", m_nBaud)
        .Int(kProfileSection, "DataBits", m_nDataBits)
        .Int(kProfileSection, "StopBits", m_nStopBits)
        .Int(kProfileSection, "Parity", m_nParity)
        .Int(kProfileSection, "FlowControl", m_nFlowControl)
        .Int(kProfileSection, "LineDelay", m_nLineDelay)
        .String(kProfileSection, "Brand", m_strBrand)
        .Int(kProfileSection, "Series", m_nSeries);
    app->SaveProfileChanges(settings);
}

void CPortDlg::OnPortSettings()
{
    CPortSetDlg dialog;
    dialog.m_strBaud = FormatInt(m_nBaud);
    dialog.m_strPort = m_strPort;
    // The dialog counts the data bits from 0 for 5 bits, so 8 bits are index 3; the 5 is added
    // back after OK.
    dialog.m_nDataBits = m_nDataBits - 5;
    dialog.m_nStopBits = m_nStopBits;
    dialog.m_nParity = m_nParity;
    dialog.m_nFlowControl = m_nFlowControl;
    if (dialog.DoModal() != IDOK)
        return;
    m_nBaud = static_cast<int>(TakenNumber(dialog.m_strBaud));   // one that does not read whole is refused below
    // The smallest rate accepted is 11, the same limit as in LoadSettings. The user is told and
    // the default used, so the port is still opened.
    if (m_nBaud <= 10) {
        AfxMessageBox("波特率设置错误。已更改为默认值9600", MB_OK);
        m_nBaud = 9600;
    }
    m_strPort = dialog.m_strPort;
    m_strPort.Trim();
    m_nDataBits = dialog.m_nDataBits + 5;
    m_nStopBits = dialog.m_nStopBits;
    m_nParity = dialog.m_nParity;
    m_nFlowControl = dialog.m_nFlowControl;
    // Takes over what stands in the window's own fields, the name rule and the row numbers, before
    // the port is opened.
    if (m_pWindow)
        m_pWindow->UpdateData(TRUE);
    if (!m_pPort)
        m_pPort = std::make_unique<CSerialPort>();
    const BOOL opened = m_pPort->OpenPort(this, m_strPort, static_cast<UINT>(m_nBaud), static_cast<BYTE>(m_nParity),
                                          static_cast<BYTE>(m_nDataBits), static_cast<BYTE>(m_nStopBits),
                                          static_cast<UINT>(m_nFlowControl));
    UpdateStatus();
    // Without a port no transfer can go on, so the state returns to idle, and neither the reading
    // thread nor the save below is reached.
    if (!opened) {
        m_nTransferState = TransferIdle;
        return;
    }
    m_pPort->StartThread();
    // Drops a half line left from the previous connection, which would otherwise be joined to the
    // first line of the new one.
    ResetReceiving();
    CString line;
    line.Format("仪器：%s, %d，延时：%d,串口%s，波特率：%d，数据位：%d，停止位%d，校验位%d，流控制%d", m_strBrand.GetString(),
                m_nSeries, m_nLineDelay, m_strPort.GetString(), m_nBaud, m_nDataBits, m_nStopBits, m_nParity,
                m_nFlowControl);
    Log("串口设置：" + line + "\r\n");
    SaveSettings();
}

// The values live in two places: brand, series and delay in this object, the station set-up in
// g_pPmZdView, where TakeMeasuredPoint reads it. Both are copied into the dialog and back only
// after OK, so cancelling changes nothing. Without the view the dialog starts from its own
// defaults and the station is not kept.
void CPortDlg::OnInstrumentSettings()
{
    CCzhSetDlg dialog;
    if (g_pPmZdView) {
        dialog.m_strStation = g_pPmZdView->m_strSetupStationName;
        dialog.m_dStationX = g_pPmZdView->m_dSetupStationX;
        dialog.m_dStationY = g_pPmZdView->m_dSetupStationY;
        dialog.m_dStationElevation = g_pPmZdView->m_dSetupStationElevation;
        dialog.m_strInstrumentHeight = g_pPmZdView->m_strInstrumentHeight;
        dialog.m_dPrismHeight = g_pPmZdView->m_dPrismHeight;
    }
    dialog.m_strBrand = m_strBrand;
    dialog.m_nSeries = m_nSeries;
    dialog.m_nLineDelay = m_nLineDelay;
    if (dialog.DoModal() != IDOK)
        return;
    m_strBrand = dialog.m_strBrand;
    m_nSeries = dialog.m_nSeries;
    m_nLineDelay = dialog.m_nLineDelay;
    if (g_pPmZdView) {
        g_pPmZdView->m_strSetupStationName = dialog.m_strStation;
        g_pPmZdView->m_dSetupStationX = dialog.m_dStationX;
        g_pPmZdView->m_dSetupStationY = dialog.m_dStationY;
        g_pPmZdView->m_dSetupStationElevation = dialog.m_dStationElevation;
        g_pPmZdView->m_strInstrumentHeight = dialog.m_strInstrumentHeight;
        g_pPmZdView->m_dPrismHeight = dialog.m_dPrismHeight;
    }
    SaveSettings();
}

// Offers the port settings when the port is closed and then reports the port's real state. That
// dialog runs an event loop in which the window can go away, which is why callers test m_pWindow
// again afterwards.
BOOL CPortDlg::EnsurePortOpen()
{
    if (!IsPortOpen())
        OnPortSettings();
    return IsPortOpen();
}

// ---------------------------------------------------------------------------------------------
// Sending and the log

BOOL CPortDlg::SendCommand(const CString& text)
{
    // A true result means that the text was queued, not that it has gone out on the line; the
    // upload uses PendingBytes to learn that. The log records both outcomes, so a failed send can
    // be told from a silent instrument.
    const BOOL sent = m_pPort && m_pPort->QueueText(text);
    Log(sent ? "发送：------------\r\n" : "未发送：------------\r\n", text, "\r\n------------\r\n");
    return sent;
}

// For texts the instrument must answer. The wait starts even when the text could not be queued: no
// reply comes then, and OnReplyTimeout ends the action in the usual way.
void CPortDlg::SendAwaited(const CString& text)
{
    SendCommand(text);
    if (!m_pWindow)
        return;
    m_pWindow->m_replyTimer->start(m_nReplyTimeoutMs);
    m_pWindow->m_progress->SetPos(0);
    m_pWindow->m_progress->SetText(kAwaitingReply);
}

// Needs a window; the callers have tested for one. The state is left alone, because the reply that
// ends the wait may only be a step in a longer exchange.
void CPortDlg::EndReplyWait()
{
    m_pWindow->m_replyTimer->stop();
    m_pWindow->m_progress->SetText("");
}

// Writes three decimal digits for a byte, as 100 + 3 * (signed value + 128). The result runs from
// 100 for -128 to 865 for 127, so it has three digits throughout and needs no separator. The
// letter A, 65, gives 100 + 3 * 193 = 679.
CString CPortDlg::EncodeLog(const CString& text)
{
    CString digits;
    digits.GetBufferSetLength(text.GetLength() * 3);
    char* out = digits.GetBuffer();
    const char* bytes = text.GetString();
    for (int i = 0; i < text.GetLength(); ++i) {
        // The cast to signed char keeps the digits the same on platforms where plain char is
        // unsigned; a byte of 0xFF counts as -1 and gives 481.
        const int code = 100 + 3 * (static_cast<signed char>(bytes[i]) + 128);
        out[3 * i] = static_cast<char>('0' + code / 100);
        out[3 * i + 1] = static_cast<char>('0' + code / 10 % 10);
        out[3 * i + 2] = static_cast<char>('0' + code % 10);
    }
    return digits;
}

void CPortDlg::OnSaveLogForSupport()
{
    // With nothing logged no file is written, so a log saved earlier is not replaced by an empty
    // one.
    if (m_strLog.IsEmpty()) {
        AfxMessageBox("请先进行传输操作，确实出现无法解决的问题，再按F1键联系帮助。", MB_OK);
        return;
    }
    const CString path = CProgramPaths::UserDataFolder() + "vorncomm.tog";
    const CString digits = EncodeLog(m_strLog);
    const CString failure = SaveFileBytes(path, std::string(digits.GetString(), digits.GetLength()));
    if (!failure.IsEmpty()) {
        AfxMessageBox("传输记录未能保存：\n" + failure, MB_OK);
        return;
    }
    AfxMessageBox("传输记录已保存在：\n" + DisplayPath(path) +
                      "\n\n请通过“帮助”菜单中的“联系技术支持”把该文件连同所遇问题的详细描述发送给我们。感谢您的支持！",
                  MB_OK | MB_ICONINFORMATION);
}

// ---------------------------------------------------------------------------------------------
// Stop and exit

void CPortDlg::OnStopTransfer()
{
    // The brand and state must be tested before the state is changed below; only a running
    // stake-out needs to be ended on the instrument itself.
    if (m_nTransferState == TransferStakeOut && m_strBrand.Find("徕卡") >= 0)
        SendCommand("X\r\n");
    // A download stopped takes no more lines and keeps the points it took, to be recorded.
    const bool downloadStopped = m_nTransferState == TransferReceived && m_bDownloading;
    m_bDownloading = false;
    // A stopped download stays in the received state, with m_bDownloading now false. OnReplyLine
    // then ignores further lines, while OnRecordCompute still accepts the points and OnExit still
    // asks about them.
    m_nTransferState = downloadStopped ? TransferReceived : TransferIdle;
    m_nStakeOutRow = 0;
    if (!m_pWindow)
        return;
    // The status timer is left running, since the port's state is shown whether or not a transfer
    // is under way.
    for (QTimer* timer : {m_pWindow->m_uploadTimer, m_pWindow->m_secondTextTimer, m_pWindow->m_replyTimer})
        timer->stop();
    m_pWindow->ShowResultText(false);
    m_pWindow->m_progress->SetPos(0);
    m_pWindow->m_progress->SetText(downloadStopped ? "下载已停止，" + DownloadCount() : CString());
    m_pWindow->m_btnStop->setEnabled(false);
}

void CPortDlg::OnExit()
{
    m_strReply.Empty();
    if (!m_pWindow)
        return;
    // Asks only in the states in which the grid holds points from the instrument and when there is
    // a row besides the blank one. An upload list is a copy of the table and can go without a
    // question.
    if ((m_nTransferState == TransferReceived || m_nTransferState == TransferMeasuring) &&
        m_pWindow->m_grid.GetRowCount() > 1) {
        const int answer = AfxMessageBox("从仪器接受有数据尚未记录，是否进行记录？", MB_YESNOCANCEL);
        if (answer == IDCANCEL)
            return;
        // For a download, recording empties the grid and calls OnExit itself, so the question is
        // not put again. It also sets the state to idle, and the stop below then sends nothing.
        if (answer == IDYES)
            OnRecordCompute();
    }
    OnStopTransfer();
    EndWindow();
}

// ---------------------------------------------------------------------------------------------
// The upload list

void CPortDlg::OnMakeUploadData()
{
    BuildUploadList(true);
}

void CPortDlg::BuildUploadList(bool namesConverted)
{
    CWindow* window = m_pWindow;
    if (!window)
        return;
    // Reads the name rule and the row range as they stand in the window now.
    window->UpdateData(TRUE);
    window->ShowResultText(false);
    if (m_nFirstRow < 1)
        m_nFirstRow = 1;
    const int rows = m_pTableView ? m_pTableView->GetRowCount() : 0;
    // A station rule needs a row whose name is a station. The search goes upward from the first
    // row: with a first row of 5 and the nearest station in row 3, the list begins at row 3. If
    // none is found up to row 1, the user is told and the old list stays.
    if (namesConverted && (m_nPointNameConversion == NameStation || m_nPointNameConversion == NameStationRounded)) {
        const int nameCol = m_pTableView ? m_pTableView->m_nPointColumns[0] : 0;
        // A first row beyond the table starts the search at its last row. An empty table gives 0,
        // so the loop is not entered and the cell is not read.
        int row = std::min(m_nFirstRow, rows);
        while (row >= 1 && !(nameCol > 0 && IsStationText(m_pTableView->GetCellText(row, nameCol))))
            --row;
        if (row < 1) {
            AfxMessageBox("您选择的点名转换规则是桩号转换，但表格中未发现桩号。", MB_OK);
            return;
        }
        m_nFirstRow = row;
        window->m_editFirstRow->setText(QString::number(row));
    }
    // A last row of 0, or one beyond the table, means the table's end. With 40 rows and a first
    // row of 11 the last becomes 40 and the count 30.
    if (m_nLastRow < 1 || m_nLastRow > rows)
        m_nLastRow = rows;
    m_nRecordCount = m_nLastRow - m_nFirstRow + 1;
    if (m_nRecordCount < 1) {
        if (rows < 1)
            AfxMessageBox("当前表格无内容输出到全站仪。", MB_OK);
        else
            AfxMessageBox("当前表格从第" + FormatInt(m_nFirstRow) + "行到第" + FormatInt(m_nLastRow) +
                              "行无内容输出到全站仪。\n请正确设置开始行及结束行。",
                          MB_OK);
        return;
    }
    // The old list is cleared only now, after the range has proved usable. From here on the table
    // view exists, because a count of at least 1 requires a table with rows.
    CListEx& grid = window->m_grid;
    grid.DeleteAllRows();
    CStringArray records;
    if (!m_pTableView->CollectPoints(TRUE, FALSE, FALSE, &records)) {
        AfxMessageBox("当前表格无坐标高程输出到全站仪。", MB_OK);
        return;
    }
    // Table rows count from 1 and the collected records from 0.
    const int first = m_nFirstRow - 1;
    // Splits a record at its commas and puts up to five fields into the columns from ColName on. A
    // record that is missing or short leaves its cells blank, so the list keeps the length that
    // was asked for.
    grid.SetRows(m_nRecordCount, [&](int i, CStringArray& cells) {
        CStringArray fields;
        if (first + i < records.GetSize())
            SplitString(records[first + i], fields, ',');
        for (int f = 0; f < 5 && f < fields.GetSize(); ++f)
            cells[ColName + f] = fields[f];
    });
}

void CPortDlg::OnBatchUpload()
{
    Log("点击上传\r\n");
    if (!m_pWindow)
        return;
    m_pWindow->UpdateData(TRUE);
    m_pWindow->ShowResultText(false);
    if (!EnsurePortOpen() || !m_pWindow)
        return;
    // An empty list is built from the table on the spot; one already present is sent as it stands.
    if (m_pWindow->m_grid.GetRowCount() <= 1)
        BuildUploadList(true);
    m_nRecordCount = m_pWindow->m_grid.GetRowCount() - 1;
    const CListEx& grid = m_pWindow->m_grid;
    if (m_nRecordCount < 1 || RefuseUnreadCoordinates(grid, 0, m_nRecordCount - 1))
        return;
    // The name is tested after conversion, since a rule may remove the very characters that GBK
    // lacks. All rows are tested before the first goes out, so a bad text does not leave half a
    // list on the instrument.
    for (int row = 0; row < m_nRecordCount; ++row)
        if (RefuseTextsBeyondGbk(grid, row, {ConvertPointName(grid.GetCellText(row, ColName), m_nPointNameConversion, row + 1),
                                             grid.GetCellText(row, ColAttribute)}))
            return;
    // m_nUploadNext is the next row to queue and m_nUploadTaken the number of rows that have left
    // the queue; the progress and the messages show the second.
    m_nUploadNext = 0;
    m_nUploadTaken = 0;
    m_nTransferState = TransferUploading;
    m_pWindow->m_btnStop->setEnabled(true);
    SendNextUploadRecord();
}

// Queues at most one record in a call and restarts its timer until all have left. With three
// records the first call queues row 0. Once the queue is empty a later call counts it as taken and
// queues row 1, and so on, until an empty queue after row 2 brings the count to 3 and ends the
// upload.
void CPortDlg::SendNextUploadRecord()
{
    // A tick that comes after a stop or a break must send nothing more.
    if (!m_pWindow || m_nTransferState != TransferUploading)
        return;
    // A record goes once the line has taken the one before, so the count shows what went out.
    if (m_pPort->PendingBytes() == 0) {
        m_nUploadTaken = m_nUploadNext;
        if (m_nUploadNext < m_nRecordCount) {
            const CListEx& grid = m_pWindow->m_grid;
            // The row is advanced before sending, and the name rule gets row + 1, so serial
            // numbers begin at 1.
            const int row = m_nUploadNext++;
            const CString name = ConvertPointName(grid.GetCellText(row, ColName), m_nPointNameConversion, row + 1);
            if (!SendCommand(UploadRecord(m_strBrand, name, grid.GetCellText(row, ColX), grid.GetCellText(row, ColY),
                                          grid.GetCellText(row, ColH), grid.GetCellText(row, ColAttribute)))) {
                BreakOffUpload();
                return;
            }
            // When the port has taken the record at once it is counted now, and the last one then
            // finishes without another round of the timer.
            if (m_pPort->PendingBytes() == 0)
                m_nUploadTaken = m_nUploadNext;
        }
    }
    if (m_nUploadTaken < m_nRecordCount) {
        ShowUploadProgress("正在上传");
        // The delay runs even while the queue is still full; the next call then sends nothing and
        // only looks again.
        m_pWindow->m_uploadTimer->start(m_nLineDelay);
        return;
    }
    m_nTransferState = TransferIdle;
    m_pWindow->m_btnStop->setEnabled(false);
    ShowUploadProgress("上传完成");
}

void CPortDlg::ShowUploadProgress(const char* state)
{
    // The division needs a record count above 0, which OnBatchUpload requires before it starts.
    // The percentage is rounded down: 3 of 8 gives 37.
    m_pWindow->m_progress->SetPos(m_nUploadTaken * 100 / m_nRecordCount);
    m_pWindow->m_progress->SetText(CString(state) + " " + FormatInt(m_nUploadTaken) + "/" + FormatInt(m_nRecordCount));
}

// Reached from a failed send, a closed port and a failed write, which may follow one another. The
// state test lets only the first of them report.
void CPortDlg::BreakOffUpload()
{
    if (m_nTransferState != TransferUploading)
        return;
    // Set before the message box, which keeps events running: another port notice arriving
    // meanwhile then finds no upload to break off.
    m_nTransferState = TransferIdle;
    Log("上传中断\r\n");
    if (m_pWindow) {
        m_pWindow->m_uploadTimer->stop();
        m_pWindow->m_btnStop->setEnabled(false);
        ShowUploadProgress("上传中断");
    }
    AfxMessageBox("批量上传中断：共" + FormatInt(m_nRecordCount) + "个点，仪器收到前" + FormatInt(m_nUploadTaken) +
                      "个。\n请检查连接后重新上传。",
                  MB_OK);
}

// ---------------------------------------------------------------------------------------------
// Download and saving the points

void CPortDlg::OnBatchDownload()
{
    if (!m_pWindow)
        return;
    m_pWindow->ShowResultText(false);
    if (!EnsurePortOpen() || !m_pWindow)
        return;
    m_pWindow->m_grid.DeleteAllRows();
    m_pWindow->m_grid.InsertRow(0, "");
    // The received state covers both a running download and its finished points; m_bDownloading
    // tells whether lines are still taken. Nothing is sent and no reply timer runs, because the
    // user starts the sending on the instrument.
    m_nTransferState = TransferReceived;
    m_bDownloading = true;
    m_pWindow->m_btnStop->setEnabled(true);
    // The unread lines are counted afresh for each download, and the report of them is due again.
    m_nUnreadLines = 0;
    m_strFirstUnreadLine.Empty();
    m_bUnreadReported = false;
    // Bytes that came before the download began must not become the start of its first record.
    DiscardReceived();
    m_pWindow->m_progress->SetPos(0);
    m_pWindow->m_progress->SetText("请在仪器上开始发送数据");
}

CString CPortDlg::DownloadCount() const
{
    // The blank last row is not a point, and the lower bound keeps a grid without rows from giving
    // -1. The caller must have a window.
    CString count = "已接收" + FormatInt(std::max(m_pWindow->m_grid.GetRowCount() - 1, 0)) + "个点";
    if (m_nUnreadLines > 0)
        count += "，" + FormatInt(m_nUnreadLines) + "行无法识别";
    return count;
}

// Called from both saving and recording; the flag keeps the user from being told twice about the
// same download.
void CPortDlg::ReportUnreadLines()
{
    if (m_nTransferState != TransferReceived || m_nUnreadLines == 0 || m_bUnreadReported)
        return;
    m_bUnreadReported = true;
    AfxMessageBox("下载的数据中有" + FormatInt(m_nUnreadLines) + "行无法识别，未被接收。第一行为：\n" + m_strFirstUnreadLine,
                  MB_OK);
}

// Returns the grid as lines of name, X, Y, H and attribute, separated by commas. Empty rows, such
// as the blank last one, are left out, so an empty result means that there is nothing to save.
CStringArray CPortDlg::GridPointLines() const
{
    CStringArray lines;
    if (!m_pWindow)
        return lines;
    const CListEx& grid = m_pWindow->m_grid;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        if (grid.IsRowEmpty(row))
            continue;
        lines.Add(grid.GetCellText(row, ColName) + "," + grid.GetCellText(row, ColX) + "," +
                  grid.GetCellText(row, ColY) + "," + grid.GetCellText(row, ColH) + "," +
                  grid.GetCellText(row, ColAttribute));
    }
    return lines;
}

void CPortDlg::OnSaveAs()
{
    const CStringArray lines = GridPointLines();
    if (lines.IsEmpty()) {
        AfxMessageBox("没有可保存的坐标数据。", MB_OK);
        return;
    }
    // The user learns that the list is incomplete before choosing a file for it.
    ReportUnreadLines();
    // The file is GBK, which the programs reading such files know alone.
    for (int i = 0; i < lines.GetSize(); ++i)
        if (const CString words = BeyondGbkWords(lines[i]); !words.IsEmpty()) {
            AfxMessageBox("坐标数据“" + lines[i] + "”" + words + "，文件无法保存该字符。", MB_OK);
            return;
        }
    CFileDialog dialog(FALSE, "dat", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "坐标数据文件(*.dat)|*.dat|文本文件(*.txt)|*.txt|CSV文件(*.csv)|*.csv||", m_pWindow);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    CString extension = dialog.GetFileExt();
    // Lower case makes DAT and dat choose the same layout.
    extension.MakeLower();
    const CString failure = SaveFileBytes(path, PointTextBytes(lines, extension == "dat"));
    if (!failure.IsEmpty())
        AfxMessageBox(failure, MB_OK);
}

// ---------------------------------------------------------------------------------------------
// Measurement and stake-out

void CPortDlg::OnMeasure()
{
    Log("点击测量\r\n");
    if (!m_pWindow)
        return;
    m_pWindow->ShowResultText(false);
    m_strReply.Empty();
    if (!EnsurePortOpen() || !m_pWindow)
        return;
    // A measurement replaces an upload that is still under way, so no further record may go out
    // between its texts.
    m_pWindow->m_uploadTimer->stop();
    DiscardReceived();
    m_pWindow->m_grid.DeleteAllRows();
    m_pWindow->m_grid.InsertRow(0, "");
    // Set before anything is sent, so that a reply arriving at once is taken as a measured point.
    m_nTransferState = TransferMeasuring;
    m_nStakeOutStep = 0;
    const CMeasureRequest request = MeasureRequestFor(m_strBrand, m_nSeries);
    if (!request.supported) {
        AfxMessageBox(kUnsupported, MB_OK);
        m_nTransferState = TransferIdle;
        return;
    }
    // An instrument with a single text is waited for straight away. With two texts the reply timer
    // starts only after the second, so the pause between them does not count against the waiting
    // time.
    if (request.second.IsEmpty()) {
        SendAwaited(request.first);
        return;
    }
    // The instrument takes the second text only after a pause; the window keeps working.
    SendCommand(request.first);
    m_strSecondText = request.second;
    m_pWindow->m_secondTextTimer->start(100);
}

void CPortDlg::SendSecondMeasureText()
{
    // The measurement may have been stopped or have failed during the pause, and the second text
    // must then not be sent.
    if (m_nTransferState == TransferMeasuring)
        SendAwaited(m_strSecondText);
}

void CPortDlg::OnStakeOut()
{
    Log("点击放样\r\n");
    if (!m_pWindow)
        return;
    m_pWindow->ShowResultText(false);
    if (!EnsurePortOpen() || !m_pWindow)
        return;
    CListEx& grid = m_pWindow->m_grid;
    // The list is built without name conversion, so a stake-out does not fail because the table
    // holds no stations.
    if (grid.GetRowCount() <= 1)
        BuildUploadList(false);
    m_nRecordCount = grid.GetRowCount() - 1;
    if (m_nRecordCount < 1)
        return;
    const int lastPoint = grid.GetRowCount() - 2;
    // Takes the grid's current row but keeps it on a point. With four points the rows are 0 to 3
    // and the blank one is 4: a cursor on 4 gives 3, and a current row of -1 gives 0.
    m_nStakeOutRow = std::max(std::min(grid.GetCurRow(), lastPoint), 0);
    const CStakeOutKind kind = StakeOutKindFor(m_strBrand, m_nSeries);
    // Only the chosen row is tested, as nothing else is sent. The name matters only for the
    // dialogue; the single line carries coordinates alone.
    if (RefuseUnreadCoordinates(grid, m_nStakeOutRow, m_nStakeOutRow)
        || (kind == CStakeOutKind::LeicaDialogue
            && RefuseTextsBeyondGbk(grid, m_nStakeOutRow, {grid.GetCellText(m_nStakeOutRow, ColName)})))
        return;
    grid.SelectCells(m_nStakeOutRow, 0, 0);
    m_pWindow->m_uploadTimer->stop();
    DiscardReceived();
    m_nTransferState = TransferStakeOut;
    m_nStakeOutStep = 0;
    m_pWindow->m_btnStop->setEnabled(true);
    // The dialogue goes on from reply to reply through OnReplyLine, while the single line is sent
    // and not waited for.
    switch (kind) {
    case CStakeOutKind::LeicaDialogue:
        LeicaStakeOutStep();
        break;
    case CStakeOutKind::DfLine:
        SendCommand(DfStakeOutLine(grid.GetCellText(m_nStakeOutRow, ColX), grid.GetCellText(m_nStakeOutRow, ColY),
                                   grid.GetCellText(m_nStakeOutRow, ColH)));
        break;
    case CStakeOutKind::Unsupported:
        AfxMessageBox(kUnsupported, MB_OK);
        break;
    }
}

// Sends one text of the dialogue, chosen by the number of replies received so far. Steps 0 and 1
// open the stake-out, 2 sends the name, 3 to 5 send Y, X and H, and 6 sends the closing text.
// OnReplyLine stores the reply and raises the step before it calls this again.
void CPortDlg::LeicaStakeOutStep()
{
    if (m_nTransferState != TransferStakeOut || !m_pWindow)
        return;
    const CListEx& grid = m_pWindow->m_grid;
    const int row = m_nStakeOutRow;
    // A refusal concerns the text sent one step earlier: at step 3 it is the name, at steps 4 and
    // 5 a coordinate, at step 6 the height.
    const bool refused = m_strReply.Find("@w127") >= 0;
    // Steps 3 to 6 each stop on a refusal of the text before.
    const char* refusal = nullptr;
    switch (m_nStakeOutStep) {
    case 0: SendAwaited("setout\r\n"); return;
    case 1: SendAwaited("c\r\n"); return;
    case 2:
        // The line end as it came: a CR whose LF is still on its way ends the reply as well.
        if (m_strReply != "?\r\n" && m_strReply != "?\r" && m_strReply != "?\n") {
            EndRefusedStakeOut("启动徕卡放样错误，可能未正确连接");
            return;
        }
        SendAwaited(LeicaPutName(grid.GetCellText(row, ColName)));
        return;
    case 3: refusal = "传输点名失败"; break;
    case 4:
    case 5: refusal = "传输坐标失败"; break;
    case 6: refusal = "传输高程失败"; break;
    default: return;
    }
    if (refused) {
        EndRefusedStakeOut(refusal);
        return;
    }
    switch (m_nStakeOutStep) {
    // Y goes out first, under 81, and X second, under 82, which is not the column order of the
    // grid; exchanging them would send a different point.
    case 3: SendAwaited(LeicaPutCoordinate(81, grid.GetCellText(row, ColY))); break;
    case 4: SendAwaited(LeicaPutCoordinate(82, grid.GetCellText(row, ColX))); break;
    case 5: SendAwaited(LeicaPutCoordinate(83, grid.GetCellText(row, ColH))); break;
    // Sent without a wait: replies from step 6 on are ignored, and a reply timer would only end a
    // stake-out that has been set up.
    default: SendCommand("?\r\n"); break;
    }
}

void CPortDlg::EndRefusedStakeOut(const char* refusal)
{
    // The instrument holds no stake-out to stop: a stop sent later would be answered in the place
    // of the next stake-out's first reply.
    m_nTransferState = TransferIdle;
    m_nStakeOutRow = 0;
    DiscardReceived();
    if (m_pWindow)
        m_pWindow->m_btnStop->setEnabled(false);
    // The message comes last, when the state is settled, because events go on being handled while
    // it is open.
    AfxMessageBox(refusal, MB_OK);
}

// ---------------------------------------------------------------------------------------------
// Receiving

void CPortDlg::OnPortReceive(const char* data, int length)
{
    // Gathers chunks of any size and hands on each completed line with its line end. A chunk of
    // AB, CR gives a line at once, and an LF that opens the next chunk is dropped. A chunk of AB,
    // CR, LF, CD gives one line and keeps CD for later.
    if (!m_pWindow)
        return;
    std::string_view chunk(data, static_cast<size_t>(length));
    // The LF of a CR LF pair that came in two chunks ends no second line.
    if (m_bReceivedEndsWithCr && !chunk.empty()) {
        m_bReceivedEndsWithCr = false;
        if (chunk.front() == '\n')
            chunk.remove_prefix(1);
    }
    // What was received before holds no line end: the search goes on from its end.
    size_t from = m_received.size();
    m_received.append(chunk);
    size_t start = 0;
    // Handling a line may discard the buffer, and the positions held here would then be stale. A
    // changed count tells the loop to leave without touching the buffer again.
    const unsigned discards = m_nDiscards;
    for (CTextLineEnd lineEnd = FindTextLineEnd(m_received, from); lineEnd.end < m_received.size();
         lineEnd = FindTextLineEnd(m_received, from)) {
        // A line ends at its CR without waiting for the LF that may follow.
        const CString line(m_received.data() + start, static_cast<int>(lineEnd.next - start));
        // Set only when the CR is the last byte received; otherwise it is already known whether an
        // LF follows.
        m_bReceivedEndsWithCr = lineEnd.next == m_received.size() && m_received.back() == '\r';
        start = from = lineEnd.next;
        // This line end closes a line already refused as too long. Its tail is no reply, and
        // normal reading resumes with the next line.
        if (m_bSkippingLongLine) {
            m_bSkippingLongLine = false;
            continue;
        }
        Log("接收：------------\r\n", line, "\r\n------------\r\n");
        OnReplyLine(line);
        if (m_nDiscards != discards)
            return;
    }
    // Removes the lines that were handled; what remains has no line end yet and waits for the next
    // chunk.
    m_received.erase(0, start);
    if (m_bSkippingLongLine) {
        m_received.clear();
    } else if (m_received.size() > kLongestReplyLine) {
        RefuseLongReply();
    }
}

void CPortDlg::RefuseLongReply()
{
    // Reached for an unfinished line of more than kLongestReplyLine bytes.
    m_received.clear();
    // The rest of the line goes as it comes, up to its end.
    m_bSkippingLongLine = true;
    Log("接收：------------\r\n", "（数据过长，已舍弃）", "\r\n------------\r\n");
    // A reply that was awaited will not come in a usable form.
    const bool awaited = m_pWindow->m_replyTimer->isActive();
    // Only an action that waits for a reply is ended. A download goes on and merely loses this
    // line.
    if (awaited) {
        EndReplyWait();
        m_nTransferState = TransferIdle;
        m_nStakeOutRow = 0;
        m_pWindow->m_btnStop->setEnabled(false);
    }
    AfxMessageBox("仪器返回的数据过长，无法识别，已舍弃。", MB_OK);
}

void CPortDlg::DiscardReceived()
{
    m_received.clear();
    // The count is what tells a running OnPortReceive that its buffer was emptied under it.
    ++m_nDiscards;
}

// For a new or closed connection. DiscardReceived alone keeps the two flags, because on the same
// connection the rest of a long line or the LF of a pair may still be on its way.
void CPortDlg::ResetReceiving()
{
    DiscardReceived();
    m_bSkippingLongLine = false;
    m_bReceivedEndsWithCr = false;
}

void CPortDlg::BoundLog()
{
    // Nothing is cut up to 1,048,576 bytes. Beyond that at most the last 524,288 are kept, so the
    // costly copy is made only after another half has been gathered, not for each entry.
    if (m_strLog.GetLength() <= kMostLogBytes)
        return;
    // The older half goes, from a line's start: CR and LF are never a character's trail byte.
    const int cut = m_strLog.Find("\r\n", m_strLog.GetLength() - kMostLogBytes / 2);
    // Skips the line end that was found. If the newer half holds none, it is kept from wherever
    // the cut falls.
    m_strLog = cut >= 0 ? m_strLog.Mid(cut + 2) : m_strLog.Right(kMostLogBytes / 2);
}

void CPortDlg::OnPortClosed()
{
    ResetReceiving();
    UpdateStatus();
    if (!m_pWindow)
        return;
    // The port has said the device went: what waited for it ends without a word more.
    const bool awaited = m_pWindow->m_replyTimer->isActive() || m_pWindow->m_secondTextTimer->isActive();
    m_pWindow->m_replyTimer->stop();
    m_pWindow->m_secondTextTimer->stop();
    if (m_nTransferState == TransferUploading) {
        // The break-off writes its own progress text and message, so the general text below is not
        // wanted.
        BreakOffUpload();
        return;
    }
    // A measurement that no longer waits already has its point in the grid. Its state is kept, so
    // the point can still be recorded, and so are the points of a download.
    if (m_nTransferState == TransferStakeOut || (m_nTransferState == TransferMeasuring && awaited)) {
        m_nTransferState = TransferIdle;
        m_pWindow->m_btnStop->setEnabled(false);
    }
    m_pWindow->m_progress->SetText("连接已断开");
}

void CPortDlg::OnPortWriteFailed()
{
    // Outside an upload this does nothing; a lost request is noticed by its reply timer.
    BreakOffUpload();
}

void CPortDlg::OnReplyLine(const CString& line)
{
    if (!m_pWindow)
        return;
    // The state decides what a line means. One that arrives while idle or uploading has been
    // logged by the caller and goes no further.
    switch (m_nTransferState) {
    case TransferStakeOut:
        // Only the dialogue has replies to follow, and from step 6 on it is complete.
        if (m_strBrand.Find("徕卡") < 0 || m_nStakeOutStep >= 6)
            return;
        // The wait for this reply ends first, because the next step may start a new one, which
        // must not be stopped again.
        EndReplyWait();
        m_strReply = line;
        ++m_nStakeOutStep;
        LeicaStakeOutStep();
        return;
    case TransferMeasuring:
        TakeMeasuredPoint(line);
        return;
    case TransferReceived: {
        // After a stop the instrument may go on sending; its lines must not be added to the points
        // kept.
        if (!m_bDownloading)
            return;
        CString text = line;
        text.Trim();
        if (text.IsEmpty())
            return;
        CListEx& grid = m_pWindow->m_grid;
        CInstrumentPoint point;
        if (ParseDownloadRecord(text, m_strBrand, point)) {
            // The point goes in before the blank last row: with three points and four rows it
            // becomes row 3, and the blank one moves to 4.
            const int row = std::max(grid.GetRowCount() - 1, 0);
            grid.InsertRow(row, "");
            const CString cells[] = {point.name, point.x, point.y, point.h, point.attribute};
            for (int f = 0; f < 5; ++f)
                grid.SetCellText(row, ColName + f, cells[f]);
        } else if (m_nUnreadLines++ == 0) {
            // Each unreadable line is counted, but only the first is kept, to be quoted in the
            // report.
            m_strFirstUnreadLine = text;
        }
        m_pWindow->m_progress->SetText(DownloadCount());
        return;
    }
    default:
        return;
    }
}

void CPortDlg::TakeMeasuredPoint(const CString& line)
{
    CString text = line;
    text.Trim();
    // A blank line is not an answer, so the reply timer goes on running for the real one.
    if (text.IsEmpty())
        return;
    EndReplyWait();
    m_strReply = line;
    CInstrumentPoint point;
    bool parsed = false;
    // An error answer is not parsed at all and ends in the same message as an unreadable one,
    // which quotes the instrument's text.
    if (!IsInstrumentError(text)) {
        switch (ReplyFormFor(m_strBrand, m_nSeries)) {
        case CReplyForm::Gsi: parsed = ParseGsiPoint(text, point, true); break;
        case CReplyForm::GeoCom: {
            // Only this form takes the station set-up, to reduce the measurement to coordinates.
            // The other two read the point from the reply alone.
            CStationSetup station;
            if (g_pPmZdView) {
                station.x = g_pPmZdView->m_dSetupStationX;
                station.y = g_pPmZdView->m_dSetupStationY;
                station.elevation = g_pPmZdView->m_dSetupStationElevation;
                station.instrumentHeight = g_pPmZdView->m_strInstrumentHeight;
                station.prismHeight = g_pPmZdView->m_dPrismHeight;
            }
            parsed = ParseGeoComMeasurement(text, station, point);
            break;
        }
        case CReplyForm::CoordinateLine: parsed = ParseCoordinateLine(text, point); break;
        }
    }
    // Whatever came with the reply is of this request, never the start of the next one's.
    DiscardReceived();
    // A failed measurement returns to idle. A successful one stays in the measuring state with its
    // timer stopped, which lets OnRecordCompute accept the point and OnExit ask about it.
    if (!parsed) {
        m_nTransferState = TransferIdle;
        AfxMessageBox("仪器返回的数据无法识别：" + text, MB_OK);
        return;
    }
    CListEx& grid = m_pWindow->m_grid;
    grid.DeleteAllRows();
    grid.SetRows(1, [&](int, CStringArray& cells) {
        const CString values[] = {point.name, point.x, point.y, point.h, point.attribute};
        for (int f = 0; f < 5; ++f)
            cells[ColName + f] = values[f];
    });
    // Opened for the data-input grid nobody sees the window: the point goes in at once.
    if (m_nStartMode == StartRealTimeMeasure)
        OnRecordCompute();
}

void CPortDlg::OnReplyTimeout()
{
    // What has arrived so far is an incomplete line and must not be joined to the reply of the
    // next request.
    DiscardReceived();
    // The state is settled before the message box opens, since lines may still arrive while it is
    // shown; they then find no action to continue.
    m_nTransferState = TransferIdle;
    m_nStakeOutRow = 0;
    if (m_pWindow) {
        EndReplyWait();
        m_pWindow->m_btnStop->setEnabled(false);
    }
    AfxMessageBox("仪器没有应答，请检查连接与通讯参数。", MB_OK);
}

// ---------------------------------------------------------------------------------------------
// Recording

void CPortDlg::OnRecordCompute()
{
    // Only these two states mean that the grid holds points from the instrument. An upload list
    // must not be written back as input.
    if (m_nTransferState != TransferReceived && m_nTransferState != TransferMeasuring)
        return;
    CListEx* source = m_pWindow ? &m_pWindow->m_grid : nullptr;
    const int points = source ? source->GetRowCount() - 1 : 0;
    if (points < 1) {
        AfxMessageBox("未接受到数据", MB_OK);
        return;
    }
    ReportUnreadLines();
    if (g_pDataView) {
        CListEx& target = g_pDataView->m_List;
        // A grid without rows takes the points from its top.
        const int first = std::max(target.GetRowCount() - 1, 0);
        const int columns = target.GetColumnCount();
        // What columns 4 and 5 hold depends on the current data grid, so height and code are
        // written only where the heading asks for them. The name, X and Y go by position.
        const bool takesH = columns > 4 && HeadingHolds(target, 4, {"H"});
        const bool takesCode = columns > 5 && HeadingHolds(target, 5, {"CODE", "编码", "备注"});
        for (int i = 0; i < points; ++i) {
            const int row = first + i;
            target.InsertRow(row, "");
            target.SetCellText(row, 1, source->GetCellText(i, ColName));
            if (columns > 2)
                target.SetCellText(row, 2, source->GetCellText(i, ColX));
            if (columns > 3)
                target.SetCellText(row, 3, source->GetCellText(i, ColY));
            if (takesH)
                target.SetCellText(row, 4, source->GetCellText(i, ColH));
            if (takesCode)
                target.SetCellText(row, 5, source->GetCellText(i, ColAttribute));
        }
        // The grid is stored in the document before the calculation is started, so that the new
        // points are part of it.
        g_pDataView->StoreGridToDoc(TRUE);
        g_pDataView->OnCompute();
    }
    // A download, or a measurement made for the data-input grid, is finished once recorded and the
    // window closes. The rows are deleted first, because OnExit would otherwise find them and ask
    // whether to record them again.
    if (m_nTransferState == TransferReceived || m_nStartMode == StartRealTimeMeasure) {
        if (m_pWindow)
            m_pWindow->m_grid.DeleteAllRows();
        OnExit();
    } else if (m_pWindow) {
        // A measurement made in the window keeps it open and shows the new result in the grid's
        // place until the next action brings the grid back.
        m_pWindow->m_editResult->setPlainText(ToQString(ResultText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_pWindow->ShowResultText(true);
    }
    // Marks the points as recorded: a second press does nothing, and leaving the window raises no
    // question.
    m_nTransferState = TransferIdle;
}

CString CPortDlg::ResultText() const
{
    // An error of the calculation comes before the other cases, since rows may remain in the table
    // that do not belong to the present input.
    const CTableView* table = m_pTableView;
    if (table && !table->m_strErrorText.IsEmpty())
        return "当前计算模块存在错误，可能有以下原因，请确认当前计算模块在已输入的数据下能正常使用：\r\n\r\n" +
               table->m_strErrorText;
    if (!table || table->GetRowCount() < 1)
        return "无计算结果，可能当前模块不需要实时计算，或者当前计算模块存在错误，不能获得计算结果，"
               "请确认当前计算模块在已输入的数据下能正常使用。\r\n\r\n";
    CString text;
    // Table rows count from 1, so the row count is the last row, and only that row is shown.
    const int last = table->GetRowCount();
    for (int col = 1; col <= table->GetColCount(); ++col) {
        const CTableView::CColumn& column = table->m_arrColumns[col];
        if (!column.m_strHeading.IsEmpty()) {
            if (col != 1)
                text += "\r\n\r\n";
            text += column.m_strHeading;
            // A heading over one column is followed directly by its second line, giving heading,
            // unit, colon and value in a row. One spanning several columns stands alone, with its
            // first column indented below. The columns that follow it have an empty heading and
            // are appended on the same line after four spaces.
            text += column.m_nSpan <= 1 ? column.m_strLine2 : "\r\n    " + column.m_strLine2;
        } else {
            text += "    " + column.m_strLine2;
        }
        text += ":" + table->GetCellText(last, col);
    }
    return text;
}
