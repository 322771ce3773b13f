#pragma once
// The table view that every result view derives from, a widget of the main frame. So far it holds
// the number-format, page and title-block settings that its owners keep with their projects, the
// texts shown in place of a table, and its fonts; the table itself, its painting and its buttons
// join it later. A view can be made without a frame, as tests do.

#include "app/progress_dlg.h"
#include "platform/cfont.h"
#include "platform/cstring.h"

#include <QWidget>

class CTableView : public QWidget {
public:
    enum { HeaderTextCount = 12 };

    explicit CTableView(QWidget* parent = nullptr);
    virtual ~CTableView();
    CTableView(const CTableView&) = delete;
    CTableView& operator=(const CTableView&) = delete;

    // Title-block text 0..11: three per line, lines 0-2 above the table, line 3 below it.
    void SetHeaderText(int index, CString text);
    CString GetHeaderText(int index) const;
    // While not empty the view shows it instead of its table.
    void SetErrorText(CString text);
    // Rebuilds the fonts for a display text height in pixels and a print text height in mm, and
    // the row heights from them; returns the previous display height.
    int SetFontHeight(int textHeight, double printTextHeightMm);

    int m_nAngleUnit = 1;            // 0 ddd.mmss, 1 blanks, 2 symbols, 3 colons, 4 degrees, 5 radians
    double m_dPrintTextHeight = 3.0; // mm
    int m_bFitPaperWidth = 1;
    int m_bFitPaperHeight = 1;
    int m_nMarginTop = 20;           // mm
    int m_nMarginBottom = 20;
    int m_nMarginLeft = 20;
    int m_nMarginRight = 20;
    int m_nHeaderLines = 1;          // title-block lines above the table, 0..3
    int m_nFooterLines = 1;          // below it, 0 or 1
    int m_nAngleDecimals = 1;        // of the seconds
    int m_nDistanceDecimals = 3;
    int m_nHeightDiffDecimals = 3;
    int m_nCoordDecimals = 3;
    int m_nElevationDecimals = 3;
    int m_nStationDecimals = 3;
    int m_nSlopeDecimals = 3;
    int m_nLatLonDecimals = 4;
    int m_bStripStationZeros = 0;

    CString m_strTitle;
    CString m_strErrorText;
    CString m_strHeaderTexts[HeaderTextCount];

    int m_nTextHeight = 12;          // display text height, pixels
    int m_nRowHeight = 20;           // 1.5 × text height + 2
    int m_nHeaderHeight = 20;        // the column header's row
    CFont m_fontRegular;
    CFont m_fontTitle;               // bold, for the title block
    CProgressDlg m_dlgProgress;      // shown while a table is exported
};
