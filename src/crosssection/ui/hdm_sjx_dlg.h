#pragma once
// " 输入或导入横断面设计线" (template 552): one cell of the design-line table edited as a grid of
// one row per "|" piece and one column per ";" field, or the current row's lines imported from
// polylines drawn in CAD. Both write straight into the data-input grid's current row.

#include "app/cell_text_dlg.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "table/list_ex.h"

class CZh;
class QPlainTextEdit;

class CHdmSjxDlg : public CCellTextDlg {
public:
    enum { IDD = 552, IDC_IMPORT = 4, IDC_GRID = 1011, IDC_CLEAR = 1079, IDC_HINT = 1115, IDC_HELP = 1206 };

    explicit CHdmSjxDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // The default button and Enter write the cell as 确定 does.
    void OnOK() override { OnClickedOk(); }

    void OnClickedOk();
    void OnImportFromCad();
    void OnClear();
    void FillGridFromText();
    // 1 when the polyline was taken, 0 after a message; shifts the points into section
    // coordinates first.
    int ImportPolyline(CZh& station, CArray<CCadPt>& points, CString layer);
    // A ditch beyond the slope edge appended to its side's design line; 1 when appended (the
    // dialog has ended with OK), 0 after a message.
    int ImportDitch(CZh& station, CArray<CCadPt>& points);

    BOOL m_bDesignLine = 0;     // slope, height or width and type; else offset and elevation
    double m_dShiftX = 1e20;    // CAD x to offset; above 1e15 until a reference point is picked
    double m_dShiftY = 1e20;    // CAD y to elevation
    CListEx m_grid;
    QPlainTextEdit* m_editHint;

private:
    void WriteCell(int col, const CString& text);
    void ImportDesignLine(CZh& station, BOOL left, const CArray<CCadPt>& points);
};
