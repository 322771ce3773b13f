/*
 * Lets the user choose content, format, encoding and what follows an export, and leaves the
 * choices in public fields; no file is written here. The format list depends on the content, so
 * OnCbnSelchangeContent rebuilds it at the start and after each choice of content. Positions in
 * the lists double as the CONTENT_, FORMAT_ and ENCODING_ values, so the order of the items
 * matters.
 */
#include "table/export_text_set_dlg.h"

#include "app/dialog_rows.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kExportFormats[] = {"txt(文本文件)", "csv(Excel文件)", "dat(cass坐标)"};

} // namespace

CExportTextSetDlg::CExportTextSetDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("导出表格或坐标到文本或CSV文件"));
    auto* grid = new QGridLayout;
    m_cbContent = AddLabelledField<QComboBox>(this, grid, 0, IDC_CONTENT, "导出内容：");
    m_cbContent->addItems({ToQString("表格全部数据"), ToQString("仅坐标高程")});
    m_cbFormat = AddLabelledField<QComboBox>(this, grid, 1, IDC_FORMAT, "导出格式：");
    // All three formats are listed at first, so that index 2 exists when the fields are loaded
    // into the boxes; OnCbnSelchangeContent trims the list afterwards.
    for (const char* format : kExportFormats)
        m_cbFormat->addItem(ToQString(format));
    m_cbEncoding = AddLabelledField<QComboBox>(this, grid, 2, IDC_ENCODING, "编码：");
    m_cbEncoding->addItems({ToQString("ANSI(电脑常用)"), ToQString("UTF-8(安卓使用)")});
    m_chkOpenAfter = new QCheckBox(ToQString("输出后打开"), this);
    m_chkOpenAfter->setObjectName(QString::number(IDC_OPEN_AFTER));
    m_chkUploadAfter = new QCheckBox(ToQString("输出后上传云端"), this);
    m_chkUploadAfter->setObjectName(QString::number(IDC_UPLOAD_AFTER));
    // Qt emits activated for choices by the user only, so setting an index in code does not run
    // the handler.
    QObject::connect(m_cbContent, &QComboBox::activated, this, [this] { OnCbnSelchangeContent(); });

    auto* note = new QLabel(ToQString("注：如导出内容为坐标高程，且需发到安卓版放样，编码请选择“UTF-8”，"
                                      "输出后上传云端，可以在安卓版中下载放样。导出后在电脑上使用，"
                                      "请选用ANSI。"),
                            this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_chkOpenAfter);
    layout->addWidget(m_chkUploadAfter);
    layout->addWidget(note);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
    m_btnOK->setText(ToQString("导出"));
}

BOOL CExportTextSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The handler reads the controls back, so the fields must have been put into them before it
    // runs.
    OnCbnSelchangeContent();
    return TRUE;
}

void CExportTextSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, m_chkOpenAfter, m_bOpenAfterExport);
    DDX_CBIndex(pDX, m_cbContent, m_nContent);
    DDX_CBIndex(pDX, m_cbFormat, m_nFormat);
    DDX_CBIndex(pDX, m_cbEncoding, m_nEncoding);
    DDX_Check(pDX, m_chkUploadAfter, m_bUploadAfterExport);
}

void CExportTextSetDlg::OnCbnSelchangeContent()
{
    // Read first, since clearing the list below loses the chosen format.
    UpdateData(TRUE);
    const bool points = m_nContent == CONTENT_POINTS;
    m_cbFormat->clear();
    m_cbFormat->addItem(ToQString(kExportFormats[FORMAT_TXT]));
    m_cbFormat->addItem(ToQString(kExportFormats[FORMAT_CSV]));
    // Going from coordinates to the whole table turns dat (2) into txt (0), while csv (1) stays.
    if (points)
        m_cbFormat->addItem(ToQString(kExportFormats[FORMAT_DAT]));
    else if (m_nFormat == FORMAT_DAT)
        m_nFormat = FORMAT_TXT;
    m_chkUploadAfter->setEnabled(points);
    // Refilling an emptied combo makes its first item current, so the format has to be selected
    // again.
    m_cbFormat->setCurrentIndex(m_nFormat);
}
