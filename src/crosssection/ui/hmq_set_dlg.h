#pragma once
// "护面墙设置" (template 344): one face wall of the face-wall library, its sizes typed at the
// dimension lines of a sketch of the wall on its slope. The opener sets the members before the
// run and takes them back after OK; the library's own check judges the sizes.

#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/geometry_types.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class CHmqSetDlg : public CDialog {
public:
    enum {
        IDD = 344,
        IDC_HEIGHT_MODE = 1042,
        IDC_EAR_SPACING = 1151,
        IDC_EAR_WIDTH = 1152,
        IDC_BASE_WIDTH = 1153,
        IDC_TOP_WIDTH = 1154,
        IDC_WALL_HEIGHT = 1155,
        IDC_FOUNDATION_DEPTH = 1156,
        IDC_NAME = 1157,
        IDC_PICTURE = 1158,
        IDC_BASE_SLOPE = 1159,
        IDC_HELP = 1206,
    };

    explicit CHmqSetDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelchangeHeightMode();
    void OnHelp();
    // Where the sketch is drawn: the top-left of the picture control, its width, and 3/2 of it
    // down.
    CRect SketchRect() const;

    QWidget* m_picture;
    CString m_strName;
    CString m_strHeightMode;
    double m_dTopWidth = 0.0;
    double m_dWallHeight = 0.0;
    double m_dEarSpacing = 0.0;         // 0: no ear walls
    double m_dEarWidth = 0.0;
    double m_dFoundationDepth = 0.0;
    double m_dBaseWidth = 0.0;
    double m_dBaseSlope = 0.0;          // m of 1:m
    QLineEdit* m_editBaseWidth;

    QLineEdit* m_editName;
    QComboBox* m_cbHeightMode;
    QLineEdit* m_editTopWidth;
    QLineEdit* m_editWallHeight;
    QLineEdit* m_editEarSpacing;
    QLineEdit* m_editEarWidth;
    QLineEdit* m_editFoundationDepth;
    QLineEdit* m_editBaseSlope;
    QPushButton* m_btnHelp;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // An equal-thickness wall has no base of its own: its base width is 0 and not editable.
    void ApplyBaseWidthRule();

    CFont m_font;
};
