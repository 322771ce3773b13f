#include "app/update_dlg.h"

#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/maker_web_page.h"
#include "app/process_objects.h"
#include "app/stored_text.h"
#include "document/base64.h"
#include "document/http_transfer.h"
#include "document/installer_check.h"
#include "document/update_request.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/command_line.h"
#include "platform/cwinapp.h"
#include "platform/file_paths.h"
#include "platform/window_message.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <unistd.h>


// Builds that name no update server (the fuzz targets') offer no update.
#ifndef TESSELIN_UPDATE_SERVER
#define TESSELIN_UPDATE_SERVER ""
#endif

namespace {

// The keys of the server's answer and the installer's name, kept encoded (alphabet 1).
const char* const kAnswerVersion = "JtR|eOq1iS";
const char* const kAnswerSize = "eOq}ns";
const char* const kAnswerDate = "n]ACns";
const char* const kAnswerUrl = "J73mb";
const char* const kAnswerLevel = "i]ROn-9";
const char* const kAnswerSha256 = "eOTToVlOb";
const char* const kAnswerSignature = "eOqyitACJ73qb";
const char* const kAnswerNotes = "itjCn7o";
const char* const kInstallerName = "J]RzeORmG-^geORCJ7b2eyR2b";
const char* const kSupportContact =
    "|6rwUo)(g}VK9g{D_}z.})(L|Px{|Iz:UmAzJ7v9ix3Cs]j|JtA2n*Qq(]Age]cq|4rw_eyj1!G9mg(9zm*P4Z]Vb";

// The server's paths below its address, by mode: mode 1's check and download, mode 0's check.
const char* const kUpdateCheckPath = "/check";
const char* const kUpdateDownloadPath = "/download";
const char* const kUpdateDirectPath = "/latest";

CString ConnectionHelpText()
{
    return CString("，请稍后重试或检查：\r\n1、网络是否能访问官网，在浏览器中打开") + kMakerWebPage +
           "后，再尝试在本软件中升级；\r\n2、防火墙是否禁止本软件访问网络；\r\n3、尝试在软件图标上按右键，选择“以管理员身份运行”再升级。\r\n4、其它故障请联系软件作者。也可以直接在" +
           kMakerWebPage + "查看更新。";
}

CString CheckFailureText()
{
    return CString("检测更新失败，请稍后重试或检查：\r\n网络是否能访问官网，在浏览器中打开") + kMakerWebPage +
           "后再尝试软件升级，仍有问题请联系软件作者。";
}

CString DownloadHelpText()
{
    return CString("请检查：\r\n1、网络是否连接，防火墙是否禁止本软件访问网络；\r\n2、本地文件夹属性是否可写入，不能在光盘上运行升级；\r\n3、如果登录用户不是管理员，请退出软件，在软件图标上按右键，选择“以管理员身份运行”再升级。\r\n4、") +
           StoredText(kSupportContact);
}

const char* const kVerifyFailedText = "升级文件校验失败，已删除，请重新检测更新。";

// The user's own update folder, made private (0700): another local user can neither plant a file
// there nor read what is downloaded. Ends with "\\"; empty when it cannot be made safe.
CString PrivateUpdateFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(base);
    const QByteArray folder = QFile::encodeName(base + QStringLiteral("/update"));
    ::mkdir(folder.constData(), 0700);
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        ::chmod(folder.constData(), 0700) != 0)
        return CString();
    return FromQtPath(QFile::decodeName(folder)) + "\\";
}

bool RemoveIfPresent(const CString& path)
{
    QFile file(ToQtPath(path));
    return !file.exists() || file.remove();
}

} // namespace

CUpdateDlg::CUpdateDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("软件在线升级");
    m_strTempDir = PrivateUpdateFolder();
    SetServerMode(1);
    CWinApp* app = AfxGetApp();
    if (app) {
        app->WriteProfileInt("settings", "AutoUpdate", 1);
        m_bAutoPrompt = app->GetProfileInt("settings", "zdsj", 1) != 0;
    }
    m_bNoExit = 0;
    m_strLevel = "0";

    auto label = [this](const char16_t* text) { return new QLabel(QString::fromUtf16(text), this); };
    auto value = [this](int id) {
        auto* control = new QLabel(this);
        SetDlgCtrlID(control, id);
        return control;
    };
    auto button = [this](int id, const char16_t* text) {
        auto* control = new QPushButton(QString::fromUtf16(text), this);
        control->setAutoDefault(false);
        SetDlgCtrlID(control, id);
        return control;
    };
    m_stCurrentVersion = value(IDC_CURRENT_VERSION);
    m_stLatestVersion = value(IDC_LATEST_VERSION);
    m_stUpdateDate = value(IDC_UPDATE_DATE);
    m_stFileSize = value(IDC_FILE_SIZE);
    m_editInfo = new QPlainTextEdit(this);
    m_editInfo->setReadOnly(true);
    SetDlgCtrlID(m_editInfo, IDC_INFO);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_progress->setAlignment(Qt::AlignCenter);
    SetDlgCtrlID(m_progress, IDC_PROGRESS);
    m_chkAutoPrompt = new QCheckBox(QStringLiteral("软件自动提示升级"), this);
    SetDlgCtrlID(m_chkAutoPrompt, IDC_AUTO_PROMPT);
    m_btnCheck = button(IDC_CHECK, u"检测更新");
    m_btnDownload = button(IDOK, u"下载升级");
    m_btnExit = button(IDCANCEL, u"退出");

    auto* group = new QGroupBox(QStringLiteral("版本信息"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(label(u"当前版本："), 0, 0);
    grid->addWidget(m_stCurrentVersion, 0, 1);
    grid->addWidget(label(u"最新版本："), 0, 2);
    grid->addWidget(m_stLatestVersion, 0, 3);
    grid->addWidget(label(u"更新日期："), 1, 0);
    grid->addWidget(m_stUpdateDate, 1, 1);
    grid->addWidget(label(u"文件大小："), 1, 2);
    grid->addWidget(m_stFileSize, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkAutoPrompt);
    buttons->addStretch(1);
    for (QPushButton* control : {m_btnCheck, m_btnDownload, m_btnExit})
        buttons->addWidget(control);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_editInfo, 1);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    resize(566, 518);

    connect(m_btnCheck, &QPushButton::clicked, this, [this] { OnCheckUpdate(); });
    connect(m_btnDownload, &QPushButton::clicked, this, [this] { OnDownload(); });
    connect(m_btnExit, &QPushButton::clicked, this, [this] { OnExit(); });
    connect(m_chkAutoPrompt, &QCheckBox::clicked, this, [this] { OnAutoPrompt(); });
}

CUpdateDlg::~CUpdateDlg()
{
    CancelTransfers();
}

CString CUpdateDlg::ServerAddress()
{
    CWinApp* app = AfxGetApp();
    const CString configured = app ? app->GetProfileString("settings", "UpdateServer", "") : CString();
    return configured.IsEmpty() ? CString(TESSELIN_UPDATE_SERVER) : configured;
}

void CUpdateDlg::SetServerMode(int mode)
{
    m_nMode = mode;
    const CString server = ServerAddress();
    if (mode != 0) {
        m_strCheckUrl = server.IsEmpty() ? CString() : server + kUpdateCheckPath;
        m_strRequestUrl = server.IsEmpty() ? CString() : server + kUpdateDownloadPath;
    } else {
        m_strCheckUrl = server.IsEmpty() ? CString() : server + kUpdateDirectPath;
    }
    m_strInstallerPath = m_strTempDir.IsEmpty() ? CString() : m_strTempDir + StoredText(kInstallerName);
}

void CUpdateDlg::Create()
{
    if (m_bCreated)
        return;
    m_bCreated = true;
    OnInitDialog();
}

BOOL CUpdateDlg::OnInitDialog()
{
    m_nCurrentVersion = 13500;
    CDialog::OnInitDialog();
    m_stCurrentVersion->setNum(m_nCurrentVersion);
    m_chkAutoPrompt->setChecked(m_bAutoPrompt != 0);
    m_hCheckThread = nullptr;
    m_hDownloadThread = nullptr;
    m_bDownloadStarted = false;
    m_btnCheck->setEnabled(true);
    m_btnDownload->setEnabled(false);
    m_btnExit->setEnabled(!m_bNoExit);
    m_progress->setValue(0);
    SetBarText(CString());
    SetInfo("请检测新版本。升级前请退出杀毒等可能影响升级文件运行的软件。\r\n如果登录用户不是Adminstrator，请退出软件，在软件图标上按右键，选择“以管理员身份运行”再升级");
    return TRUE;
}

void CUpdateDlg::SetBarText(const CString& text)
{
    // The bar's format treats "%" as a place holder.
    m_progress->setFormat(ToQString(text).replace(QLatin1Char('%'), QStringLiteral("%%")));
}

void CUpdateDlg::SetInfo(const CString& text)
{
    m_editInfo->setPlainText(ToQString(text));
}

void CUpdateDlg::ShowCentred()
{
    showNormal();
    const QWidget* owner = parentWidget();
    const QRect area = owner && owner->isVisible() ? owner->geometry()
                     : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect();
    if (area.isValid())
        move(area.center() - rect().center());
}

void CUpdateDlg::OnCheckUpdate()
{
    m_btnCheck->setEnabled(false);
    SetBarText("正在检测新版本...");
    SetInfo("正在检测新版本...");
    m_btnDownload->setEnabled(false);
    m_strLatestVersion.Empty();
    m_strDownloadUrl.Empty();
    // The installer is checked only against what this answer says of it.
    m_strSha256.Empty();
    m_strSignature.Empty();
    CString request;
    if (m_nMode != 0) {
        request = BuildUpdateRequest();
        if (request.IsEmpty()) {
            SetInfo("无法申请升级。");
            return;
        }
    }
    const int mode = m_nMode;
    const CString url = m_strCheckUrl;
    // The worker only talks to the server; what it brings back is read here.
    StartWorker(m_hCheckThread, [this, mode, url, request] {
        CString refused;
        const CString answer = mode != 0 ? HttpPostText(url, request, &refused) : HttpGetText(url, &refused);
        const CString decoded = g_pCodec->Decode(answer, mode != 0 ? 2 : 1);
        PostResult(m_hCheckThread, [this, decoded, refused] { OnCheckAnswer(decoded, refused); });
    });
}

void CUpdateDlg::OnCheckAnswer(CString answer, const CString& refused)
{
    m_hCheckThread = nullptr;
    CString message;
    int level = 0;
    if (!refused.IsEmpty()) {
        m_btnCheck->setEnabled(true);
        SetBarText("检测更新失败");
        message = "检测更新失败，" + refused;
    } else if (answer.IsEmpty()) {
        m_btnCheck->setEnabled(true);
        SetBarText("连接服务器失败");
        message = CString("连接服务器失败，") + ConnectionHelpText();
    } else {
        answer.Remove('\r');
        CStringArray lines;
        SplitString(answer, lines, '\n');
        m_strNotes.Empty();
        for (int i = 0; i + 1 < lines.GetSize(); i += 2) {
            const CString& key = lines[i];
            const CString& value = lines[i + 1];
            if (key == StoredText(kAnswerNotes)) {
                for (int j = i + 1; j < lines.GetSize(); ++j)
                    m_strNotes += lines[j] + "\r\n";
                break;
            }
            if (key == StoredText(kAnswerVersion)) {
                m_strLatestVersion = value;
                m_stLatestVersion->setText(ToQString(value));
            } else if (key == StoredText(kAnswerSize)) {
                m_strFileSize = value;
                m_stFileSize->setText(ToQString(value));
            } else if (key == StoredText(kAnswerDate)) {
                m_strUpdateDate = value;
                m_stUpdateDate->setText(ToQString(value));
            } else if (key == StoredText(kAnswerUrl)) {
                m_strDownloadUrl = value;
            } else if (key == StoredText(kAnswerLevel)) {
                m_strLevel = value;
            } else if (key == StoredText(kAnswerSha256)) {
                m_strSha256 = value;
            } else if (key == StoredText(kAnswerSignature)) {
                m_strSignature = value;
            }
        }
        // The answer's numbers are read whole: a version that is none is a failed check.
        double latest = 0.0;
        const bool versionRead = ReadTextNumber(m_strLatestVersion, latest).IsEmpty();
        if (m_strLatestVersion.IsEmpty() || !versionRead || (m_nMode == 0 && m_strDownloadUrl.IsEmpty())) {
            message = CheckFailureText();
            SetBarText("检测更新失败");
            m_btnCheck->setEnabled(true);
        } else if (latest <= m_nCurrentVersion) {
            message = "当前使用的是最新版本，不需升级";
            SetBarText("已是最新版本");
        } else {
            level = static_cast<int>(TakenNumber(m_strLevel));
            if (level >= 10)
                message = "检测到重要更新，必须升级软件。\r\n";
            else if (level >= 3)
                message = "检测到重要更新，请立即升级软件。\r\n";
            else
                message = "检测到新版本，请升级软件。\r\n";
            CString notes = m_strNotes;
            notes.Replace("</p>", "\r\n");
            message += CString("如果系统安装有采用白名单式的杀毒软件，升级中请及时选择“信任”并设为白名单，或者完全退出杀毒软件再升级。\r\n") +
                       "  软件最近更新：\r\n" + notes;
            m_btnDownload->setEnabled(true);
            SetBarText("检测到新版本");
        }
    }
    SetInfo(message);
    if (!RemoveIfPresent(m_strInstallerPath)) {
        SetBarText("有安装文件正在运行，或未及时选择信任，已被杀毒软件所阻止。请重启电脑，完全退出杀毒软件后重装打开软件升级。");
        return;
    }
    // A compulsory update is shown like an urgent one: nothing is downloaded unseen.
    if (level >= 3) {
        ShowCentred();
        LockExit();
        OnDownload();
    } else if (level >= 1) {
        ShowCentred();
    }
}

void CUpdateDlg::OnDownload()
{
    if (!RemoveIfPresent(m_strInstallerPath)) {
        SetInfo("已有安装程序正在运行，请关闭后重试。");
        return;
    }
    if (m_strLatestVersion.IsEmpty()) {
        MessageBox("连接服务器失败，\r\n请检查网络是否连接，防火墙是否禁止本软件访问网络");
        return;
    }
    if (m_nMode == 0 && m_strDownloadUrl.IsEmpty()) {
        MessageBox("连接服务器失败，\r\n请联系软件作者");
        return;
    }
    if (m_strInstallerPath.IsEmpty()) {
        // No private folder could be made for the download.
        SetBarText("下载升级文件失败");
        SetInfo(CString("文件存储失败。") + DownloadHelpText());
        return;
    }
    m_btnCheck->setEnabled(false);
    m_btnDownload->setEnabled(false);
    SetBarText("开始升级");
    m_progress->setValue(0);
    SetInfo("开始下载升级文件，按“退出”或关闭程序将会中止下载。");

    const int mode = m_nMode;
    const CString url = mode != 0 ? m_strRequestUrl : m_strDownloadUrl;
    const CString target = DownloadTarget();
    const CString request = mode != 0 ? BuildUpdateRequest() : CString();
    const CString size = m_strFileSize;
    const CString sha256 = m_strSha256;
    const CString signature = m_strSignature;
    m_bDownloadStarted = true;
    StartWorker(m_hDownloadThread, [this, mode, url, target, request, size, sha256, signature] {
        const TransferProgress progress = [this](const CString& text, int percent) {
            PostResult(m_hDownloadThread, [this, text, percent] { OnDownloadProgress(text, percent); });
        };
        const CString result = mode != 0 ? PostFormToFile(url, target, request, progress)
                                         : DownloadUrlToFile(url, target, progress);
        const bool verified = result.IsEmpty() && VerifyInstaller(target, size, sha256, signature);
        PostResult(m_hDownloadThread, [this, result, verified] { OnDownloadDone(result, verified); });
    });
}

void CUpdateDlg::OnDownloadDone(CString result, bool verified)
{
    m_hDownloadThread = nullptr;
    const CString target = DownloadTarget();
    if (!result.IsEmpty()) {
        SetBarText("下载升级文件失败");
        SetInfo(result + DownloadHelpText());
        RemoveIfPresent(target);
        return;
    }
    if (!QFile::exists(ToQtPath(target))) {
        SetInfo("下载升级文件完成，但保存失败。");
        return;
    }
    if (!verified) {
        RemoveIfPresent(target);
        SetInfo(kVerifyFailedText);
        m_btnCheck->setEnabled(true);
        return;
    }
    if (!QFile::rename(ToQtPath(target), ToQtPath(m_strInstallerPath))) {
        SetInfo("下载升级文件完成，但重命名失败。");
        return;
    }
    SetBarText("下载升级文件完成");
    Install();
}

void CUpdateDlg::Install()
{
    const QString installer = ToQtPath(m_strInstallerPath);
    if (m_strInstallerPath.IsEmpty() || !QFile::exists(installer)) {
        SetInfo("下载升级文件没有成功，请重新下载。");
        m_btnCheck->setEnabled(true);
        m_btnDownload->setEnabled(true);
        return;
    }
    // Checked again: the file may have changed since it was downloaded.
    if (!VerifyInstaller(m_strInstallerPath, m_strFileSize, m_strSha256, m_strSignature)) {
        RemoveIfPresent(m_strInstallerPath);
        SetInfo(kVerifyFailedText);
        m_btnCheck->setEnabled(true);
        return;
    }
    CString question;
    question.Format("已下载新版本%s。安装时将关闭本软件。\r\n是否现在安装？", m_strLatestVersion.GetString());
    if (MessageBox(question, nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CVazaDoc* document = g_pDoc;
    if (document && document->IsModified() &&
        MessageBox("系统准备升级，将关闭本软件。\r\n按“是”保存所做的修改。\r\n按“否”不保存。", nullptr,
                   MB_YESNO | MB_ICONQUESTION) == IDYES) {
        if (g_pMainFrame)
            g_pMainFrame->RunCommand(ID_FILE_SAVE);
        // A project that could not be saved keeps the program open.
        if (document->IsModified())
            return;
    }
    QFile::setPermissions(installer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CStringArray arguments;
    arguments.Add("/SILENT");
    arguments.Add("/DIR=" + (g_pMainFrame ? g_pMainFrame->m_strProgramFolder : CString()));
    if (!StartProgram(m_strInstallerPath, arguments)) {
        MessageBox("运行升级文件失败。请关闭防火墙重试。\n如果登录用户不是Adminstrator，请退出软件，在软件图标上按右键，选择“以管理员身份运行”再升级");
        return;
    }
    hide();
    if (document)
        document->SetModifiedFlag(FALSE);
    if (g_pMainFrame)
        g_pMainFrame->close();
}

void CUpdateDlg::StopWorker(QPointer<QThread>& worker)
{
    if (worker) {
        worker->requestInterruption();
        worker->wait();
    }
    worker = nullptr;
}

void CUpdateDlg::CancelTransfers()
{
    const bool downloading = m_hDownloadThread;
    StopWorker(m_hCheckThread);
    StopWorker(m_hDownloadThread);
    if (downloading)
        RemoveIfPresent(DownloadTarget());
}

void CUpdateDlg::StartWorker(QPointer<QThread>& slot, std::function<void()> work)
{
    // A worker left running could report into a window that no longer waits for it, or outlive it.
    StopWorker(slot);
    slot = QThread::create(std::move(work));
    connect(slot, &QThread::finished, slot, &QObject::deleteLater);
    slot->start();
}

void CUpdateDlg::PostResult(const QPointer<QThread>& slot, std::function<void()> result)
{
    QThread* worker = QThread::currentThread();
    QMetaObject::invokeMethod(this, [&slot, worker, result = std::move(result)] {
        // A stopped or replaced worker's late result is dropped.
        if (slot == worker)
            result();
    }, Qt::QueuedConnection);
}

void CUpdateDlg::OnExit()
{
    if (m_bNoExit)
        return;
    CancelTransfers();
    hide();
    m_bCreated = false;
}

void CUpdateDlg::OnAutoPrompt()
{
    m_bAutoPrompt = m_chkAutoPrompt->isChecked() ? 1 : 0;
    if (CWinApp* app = AfxGetApp())
        app->SaveProfileChanges(CProfileChanges().Int("settings", "zdsj", m_bAutoPrompt));
}

void CUpdateDlg::OnDownloadProgress(const CString& text, int percent)
{
    SetBarText(text);
    m_progress->setValue(percent);
}

void CUpdateDlg::LockExit()
{
    m_bNoExit = 1;
    m_btnExit->setEnabled(false);
}

void CUpdateDlg::keyPressEvent(QKeyEvent* event)
{
    // Every key stays here: Enter and Esc neither press a button nor close the window.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_D && !m_bDownloadStarted)
            OnDownload();
        else if (event->key() == Qt::Key_S)
            Install();
    }
    event->accept();
}

void CUpdateDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    OnExit();
}
