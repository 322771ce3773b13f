#include "crosssection/ui/data_in_set_dlg.h"

#include "app/dialog_rows.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/file_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

const char* const kFormatLabels[] = {
    "自定义读取各列数据顺序",
    "横断面三维坐标格式(属性带桩号)",
    "横断面三维坐标格式(自动区分桩号)",
    "横断面三维坐标格式(已区分桩号)",
    "横断面平距、高程格式（每点一行）",
    "横断面平距、高差格式（三行）",
    "横断面平距、高差格式（单行）",
    "CASS数字地图横断面格式（*.hdm）",
    "纬地横断面格式（*.hdm）",
};

// The formats a key offers, by number: ground lines read from any of them (construction lines
// only in their one-row-per-stake form), the excavation check from its point lists.
CArray<int> FormatNumbersForKey(const CString& key)
{
    const bool constructionLines = key.Left(10) == "HDM_FQSHGX";
    int count = 1;
    if (key == "HDM_DMX" || (constructionLines && g_pHdm && g_pHdm->m_nShgXInputMode == 0))
        count = 9;
    else if (key == "HDM_CHQWJC")
        count = 3;
    CArray<int> numbers;
    for (int format = 0; format < count; ++format)
        numbers.Add(format);
    return numbers;
}

// Lines of a file from the mean length of its first data lines (at most ten), plus one.
int EstimateLineCount(const CString& path, int startLine)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeText))
        return 0;
    const ULONGLONG size = file.GetLength();
    CString line;
    long long sampled = 0;
    int samples = 0;
    for (int number = 1; samples < 10 && file.ReadString(line); ++number) {
        if (number < startLine || line.IsEmpty())
            continue;
        sampled += line.GetLength() + 1;
        ++samples;
    }
    if (samples == 0)
        return 1;
    return static_cast<int>(std::min<ULONGLONG>(size * samples / sampled + 1, 0x7FFFFFFF));
}

CString JoinNumbers(const CArray<int>& numbers)
{
    CString text;
    for (int i = 0; i < numbers.GetSize(); ++i)
        text += (i ? "," : "") + FormatInt(numbers[i]);
    return text;
}

} // namespace

CDataInSetDlg::CDataInSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("导入数据");
    auto* grid = new QGridLayout(this);
    int row = 0;
    m_editPath = AddLabelledField<QLineEdit>(this, grid, row, IDC_PATH, "文件：");
    m_btnBrowse = new QPushButton(ToQString("浏览..."), this);
    m_btnBrowse->setObjectName(QString::number(IDC_BROWSE));
    QObject::connect(m_btnBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    grid->addWidget(m_btnBrowse, row++, 2);
    m_cbSeparator = AddLabelledField<QComboBox>(this, grid, row++, IDC_SEPARATOR, "分隔符：");
    for (const char* label : {"逗号", "分号", "TAB", "空格"})
        m_cbSeparator->addItem(ToQString(label));
    m_editStartLine = AddLabelledField<QLineEdit>(this, grid, row++, IDC_START_LINE, "开始行：");
    m_cbFormat = AddLabelledField<QComboBox>(this, grid, row++, IDC_FORMAT, "数据格式：");
    m_editColumns = AddLabelledField<QLineEdit>(this, grid, row++, IDC_COLUMNS, "各列对应的数据列号：");
    m_editTolerance = AddLabelledField<QLineEdit>(this, grid, row++, IDC_STATION_TOLERANCE, "允许里程差：");
    m_chkBuildDirectly = new QCheckBox(ToQString("直接生成数模"), this);
    m_chkBuildDirectly->setObjectName(QString::number(IDC_BUILD_DIRECTLY));
    grid->addWidget(m_chkBuildDirectly, row++, 1);
    m_cbFilterSpacing = AddLabelledField<QComboBox>(this, grid, row, IDC_FILTER_SPACING, "");
    m_chkPointFilter = new QCheckBox(ToQString("点过滤 间距(m)："), this);
    m_chkPointFilter->setObjectName(QString::number(IDC_POINT_FILTER));
    grid->addWidget(m_chkPointFilter, row++, 0);
    m_cbFilterSpacing->setEditable(true);
    for (int spacing : {2, 5, 10, 20, 50})
        m_cbFilterSpacing->addItem(QString::number(spacing));
    grid->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel), row, 0, 1, 3);
}

CArray<int> CDataInSetDlg::OfferedFormats() const
{
    return FormatNumbersForKey(m_strKey);
}

BOOL CDataInSetDlg::OnInitDialog()
{
    m_arrOfferedFormats = OfferedFormats();
    m_cbFormat->clear();
    for (int i = 0; i < m_arrOfferedFormats.GetSize(); ++i)
        m_cbFormat->addItem(ToQString(kFormatLabels[m_arrOfferedFormats[i]]));
    if (m_strKey == "HDM_CHQWJC")
        m_nFormat = 2;
    // Each grid column is fed by the field of its own number until the user says otherwise.
    if (m_arrColumns.GetSize() == 0)
        for (int c = 1; c < std::max<int>(m_arrTitles.GetSize(), 6); ++c)
            m_arrColumns.Add(c);
    m_chkBuildDirectly->setEnabled(m_bTerrain);
    m_chkPointFilter->setEnabled(m_bTerrain);
    m_cbFilterSpacing->setEnabled(m_bTerrain);
    return CDialog::OnInitDialog();
}

void CDataInSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editPath, m_strPath);
    DDX_CBIndex(pDX, m_cbSeparator, m_nSeparator);
    DDX_Text(pDX, m_editStartLine, m_nStartLine);
    int formatItem = 0;
    for (int i = 0; i < m_arrOfferedFormats.GetSize(); ++i)
        if (m_arrOfferedFormats[i] == m_nFormat)
            formatItem = i;
    DDX_CBIndex(pDX, m_cbFormat, formatItem);
    CString columns = JoinNumbers(m_arrColumns);
    DDX_Text(pDX, m_editColumns, columns);
    DDX_Text(pDX, m_editTolerance, m_dStationTolerance);
    DDX_Check(pDX, m_chkBuildDirectly, m_bBuildDirectly);
    DDX_Check(pDX, m_chkPointFilter, m_bPointFilter);
    DDX_Text(pDX, m_cbFilterSpacing, m_nFilterSpacing);
    if (!pDX->m_bSaveAndValidate)
        return;
    CStringArray fields;
    SplitString(columns, fields, ',');
    m_nFormat = formatItem >= 0 && formatItem < m_arrOfferedFormats.GetSize()
                    ? m_arrOfferedFormats[formatItem] : 0;
    m_arrColumns.RemoveAll();
    for (int i = 0; i < fields.GetSize(); ++i)
        m_arrColumns.Add(atoi(fields[i]));
    m_dStationTolerance = std::clamp(m_dStationTolerance, 0.5, 10.0);
    if (m_bBuildDirectly && m_bPointFilter)
        m_nFilterSpacing = std::max(m_nFilterSpacing, 2);
}

void CDataInSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strPath.IsEmpty()) {
        MessageBox("请选择要导入的文件。");
        return;
    }
    m_nEstimatedLines = EstimateLineCount(m_strPath, m_nStartLine);
    EndDialog(IDOK);
}

void CDataInSetDlg::OnBrowse()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
                       "文本文件(*.txt;*.csv;*.dat;*.hdm)|*.txt;*.csv;*.dat;*.hdm|所有文件(*.*)|*.*||",
                       this);
    if (dialog.DoModal() != IDOK)
        return;
    m_strPath = dialog.GetPathName();
    m_editPath->setText(ToQString(m_strPath));
}
