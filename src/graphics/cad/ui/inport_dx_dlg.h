#pragma once
// "从CAD导入导线": the decimals and deviations of a traverse taken from a polyline drawn in CAD,
// and the picked polyline's vertices as traverse stations. The traverse view's command turns the
// records into input rows with simulated observations.

#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/dialog.h"

class QComboBox;
class QPushButton;

class CInportDxDlg : public CDialog {
public:
    enum {
        IDD = 566,
        IDC_COORD_DEVIATION = 1488,
        IDC_COORD_DECIMALS = 1489,
        IDC_ANGLE_DEVIATION = 1490,
        IDC_DISTANCE_DEVIATION = 1491,
        IDC_ANGLE_DECIMALS = 1492,
        IDC_DISTANCE_DECIMALS = 1493,
    };
    // The traverse type whose known coordinates get the coordinate deviation.
    enum { TYPE_COORDINATE_TRAVERSE = 4 };

    // One station: a polyline vertex in drawing order.
    class CDxUnit {
    public:
        double m_dX = 0.0;        // northing, the drawing's y
        double m_dY = 0.0;        // easting, the drawing's x
        double m_dZ = 0.0;        // the vertex z, 0 where the drawing has none
        double m_dAngle = 0.0;    // left angle in the direction of travel, radians; 0 at both ends
        double m_dDistance = 0.0; // the side to the next station, 0 at the last
    };

    // The deviations live as long as the program and are not saved: mm, seconds, mm.
    static double s_dCoordDeviation;
    static double s_dAngleDeviation;
    static double s_dDistanceDeviation;

    explicit CInportDxDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The stations of a traverse drawn through these vertices.
    static void MakeUnits(const CArray<CCadPt>& vertices, CArray<CDxUnit>& units);

    int m_nTraverseType = 0;
    int m_nCoordDecimals = 3;
    int m_nAngleDecimals = 0;
    int m_nDistanceDecimals = 3;
    CArray<CDxUnit> m_arUnits;
    QComboBox* m_cbCoordDeviation;

    QComboBox* m_cbCoordDecimals;
    QComboBox* m_cbAngleDecimals;
    QComboBox* m_cbDistanceDecimals;
    QComboBox* m_cbAngleDeviation;
    QComboBox* m_cbDistanceDeviation;
    QPushButton* m_btnImport;
    QPushButton* m_btnCancel;

private:
    // The vertices of a polyline picked in CAD; FALSE, told, when no usable one was picked.
    BOOL PickTraverse(CArray<CCadPt>& vertices);
};
