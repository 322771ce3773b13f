#include "instrument/ui/port_dlg.h"

#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "platform/user_interaction.h"

#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace {

// The measurement a real-time dialog starts once it is open and the instrument had time to wake.
constexpr int kFirstMeasureDelayMs = 100;

CString PortDialogTitle(int startMode)
{
    return startMode == CPortDlg::StartRealTimeMeasure ? "全站仪通讯--数据下载" : "全站仪通讯";
}

bool HeadingHolds(CListEx& grid, int col, std::initializer_list<const char*> words)
{
    if (col >= grid.GetColumnCount())
        return false;
    const CString heading = grid.GetColumnTitle(col);
    for (const char* word : words)
        if (heading.Find(word) >= 0)
            return true;
    return false;
}

} // namespace

CPortDlg::~CPortDlg()
{
    DestroyWindow();
}

int CPortDlg::DoModal(QWidget* parent)
{
    CWindow window(parent);
    window.SetWindowText(PortDialogTitle(m_nStartMode));
    return window.DoModal();
}

BOOL CPortDlg::Create(UINT templateId, QWidget* parent)
{
    if (templateId != IDD)
        return FALSE;
    DestroyWindow();
    m_pWindow = new CWindow(parent);
    m_pWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_pWindow->setModal(false);
    m_pWindow->OnInitDialog();
    m_pWindow->SetWindowText(PortDialogTitle(m_nStartMode));
    m_pWindow->show();
    if (m_nStartMode == StartRealTimeMeasure)
        QTimer::singleShot(kFirstMeasureDelayMs, m_pWindow.data(), [this] { MeasureOnePoint(); });
    return TRUE;
}

BOOL CPortDlg::DestroyWindow()
{
    if (!m_pWindow)
        return FALSE;
    delete m_pWindow.data();
    return TRUE;
}

void CPortDlg::MeasureOnePoint()
{
    // The request itself goes out over the serial link, which joins the dialog later.
    m_nTransferState = TransferMeasuring;
}

void CPortDlg::ReceivePoint(const CReceivedPoint& point)
{
    m_arReceived.Add(point);
    if (m_nTransferState != TransferMeasuring)
        m_nTransferState = TransferReceived;
}

void CPortDlg::OnRecordCompute()
{
    if (m_nTransferState != TransferReceived && m_nTransferState != TransferMeasuring)
        return;
    if (m_arReceived.IsEmpty()) {
        AfxMessageBox("未接受到数据", MB_OK);
        return;
    }
    if (g_pDataView) {
        CListEx& grid = g_pDataView->m_List;
        const int columns = grid.GetColumnCount();
        const bool takesH = HeadingHolds(grid, 4, {"H"});
        const bool takesCode = HeadingHolds(grid, 5, {"CODE", "编码", "备注"});
        int row = std::max(grid.GetRowCount() - 1, 0);
        for (const CReceivedPoint& point : m_arReceived) {
            grid.InsertRow(row, "");
            grid.SetCellText(row, 1, point.m_strName);
            if (columns > 2)
                grid.SetCellText(row, 2, point.m_strX);
            if (columns > 3)
                grid.SetCellText(row, 3, point.m_strY);
            if (takesH)
                grid.SetCellText(row, 4, point.m_strH);
            if (takesCode)
                grid.SetCellText(row, 5, point.m_strCode);
            ++row;
        }
        g_pDataView->StoreGridToDoc(TRUE);
        g_pDataView->OnCompute();
    }
    if (m_nTransferState == TransferReceived || m_nStartMode == StartRealTimeMeasure) {
        m_arReceived.RemoveAll();
        DestroyWindow();
    }
    m_nTransferState = TransferIdle;
}
