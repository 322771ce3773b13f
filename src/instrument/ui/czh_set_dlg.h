#pragma once
// "仪器及测站设置" (template 386): the instrument's brand and series, the delay between lines
// sent to it, and the station it stands on, which a control point of the whole line can fill.

#include "app/control_tips.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/dialog.h"

class QComboBox;
class QLineEdit;

class CCzhSetDlg : public CDialog {
public:
    enum { IDD = 386, IDC_BRAND = 1000, IDC_SERIES = 1001, IDC_STATION = 1002, IDC_LINE_DELAY = 1119,
           IDC_STATION_H = 291, IDC_STATION_X = 1216, IDC_STATION_Y = 1217, IDC_INSTRUMENT_HEIGHT = 1218,
           IDC_PRISM_HEIGHT = 1219 };

    explicit CCzhSetDlg(QWidget* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The series a brand offers, the brand known by words its text holds.
    static CStringArray SeriesOf(const CString& brand);

    void OnSelchangeBrand();
    void OnSelchangeSeries();
    void OnSelchangeStation();

    CControlTips m_tooltip;
    CString m_strBrand;
    int m_nSeries = 0;
    int m_nLineDelay = 500;
    CString m_strStation;
    double m_dStationElevation = 0.0;
    double m_dStationX = 0.0;
    double m_dStationY = 0.0;
    CString m_strInstrumentHeight;
    double m_dPrismHeight = 1.68;

    QComboBox* m_cbBrand;
    QComboBox* m_cbSeries;
    QComboBox* m_cbStation;
    QLineEdit* m_editLineDelay;
    QLineEdit* m_editStationH;
    QLineEdit* m_editStationX;
    QLineEdit* m_editStationY;
    QLineEdit* m_editInstrumentHeight;
    QLineEdit* m_editPrismHeight;

private:
    void FillSeries(const CString& brand);

    CFont m_font;
};
