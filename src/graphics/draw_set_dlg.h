#pragma once
// The modal dialog "图形设置": the text heights on screen and on paper, fixed screen texts, the
// scale (a profile's horizontal and vertical scale), the point symbols, the error-ellipse scale,
// and the switch, colour and line style of each layer the drawing uses. The drawing view's
// settings command fills it, runs it and stores what OK leaves; the layer rows are written back
// into the view's layer table by OK itself.

#include "platform/dialog.h"
#include "platform/types.h"
#include "table/layer_list.h"

class CDrawView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDrawSetDlg : public CDialog {
public:
    enum {
        IDD = 168,
        IDC_LAYERS = 1010,
        IDC_FIXED_TEXT_HEIGHT = 1041,
        IDC_SCALE = 1058,
        IDC_KNOWN_POINT_TYPE = 1061,
        IDC_DISPLAY_TEXT_HEIGHT = 1073,
        IDC_TEXT_HEIGHT = 1074,
        IDC_ELLIPSE_SCALE = 1076,
        IDC_OTHER_POINT_TYPE = 1086,
        IDC_SCALE_LABEL = 1120,
        IDC_ELLIPSE_LABEL = 1121,
        IDC_ALL_LAYERS_ON = 1207,
    };

    explicit CDrawSetDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFixedTextHeight();
    void OnAllLayersOn();

    CDrawView* m_pView = nullptr;
    int m_nDisplayTextHeight = 4;
    double m_dTextHeight = 3.0;
    CLayerList m_listLayers;
    int m_nKnownPointType = 0;
    int m_nOtherPointType = 0;
    double m_dScale = 0.0;
    double m_dEllipseScale = 0.0;
    QCheckBox* m_chkFixedTextHeight;
    BOOL m_bFixedTextHeight = 1;
    QLabel* m_stScale;
    QLabel* m_stEllipse;
    QComboBox* m_cbKnownPointType;
    QComboBox* m_cbOtherPointType;
    QLineEdit* m_edEllipseScale;
    QLineEdit* m_edDisplayTextHeight;
    QLineEdit* m_edTextHeight;
    QLineEdit* m_edScale;
    QPushButton* m_btnAllLayersOn;

private:
    // Shows the tip over the control; null or empty removes it.
    static void SetTip(QWidget* control, const char* tip);
    // Step 4 of the initialisation: the controls the drawing kind offers.
    void AdaptToKind(int kind);
};
