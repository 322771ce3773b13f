#pragma once
// "导出表格或坐标到文本或CSV文件": what the text export of a table view writes (all the table,
// or only the coordinates and elevations of its point columns), in which format and encoding,
// and whether the file is opened afterwards.

#include "platform/dialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class CExportTextSetDlg : public CDialog {
public:
    enum {
        IDD = 166,
        IDC_OPEN_AFTER = 1041,
        IDC_UPLOAD_AFTER = 1042,
        IDC_CONTENT = 1494,
        IDC_FORMAT = 1495,
        IDC_ENCODING = 1496,
    };
    enum { CONTENT_ALL = 0, CONTENT_POINTS = 1 };
    enum { FORMAT_TXT = 0, FORMAT_CSV = 1, FORMAT_DAT = 2 };
    enum { ENCODING_ANSI = 0, ENCODING_UTF8 = 1 };

    CExportTextSetDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The formats offered follow the content: the coordinate data file only for coordinates.
    void OnCbnSelchangeContent();

    BOOL m_bOpenAfterExport = FALSE;
    int m_nContent = CONTENT_ALL;
    int m_nFormat = FORMAT_TXT;
    int m_nEncoding = ENCODING_ANSI;
    BOOL m_bUploadAfterExport = FALSE;

    QCheckBox* m_chkOpenAfter;
    QComboBox* m_cbContent;
    QComboBox* m_cbFormat;
    QComboBox* m_cbEncoding;
    QCheckBox* m_chkUploadAfter;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
