// Paper sheets of a drawing: the size of a sheet at the drawing's scale, and the outer and inner
// frames with the sign-off strip and title block of the project settings' frame type. x is north
// (up the sheet), y east; a position at fraction f of a title block lies at Yi + f · Wi.

#include "graphics/draw_view.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes here are paper millimetres. GetSheetSize multiplies them by u before they reach the
// builder, whose width, height and margin are in drawing metres.
struct Paper {
    double width;
    double height;
    double margin;
};

// A0, A1, A2, A3, A4 landscape, A4 portrait, in millimetres.
constexpr Paper kPapers[] = {
    {1189, 841, 21.33333333334}, {841, 594, 20}, {594, 420, 15.66666666667},
    {420, 297, 10},              {297, 210, 10}, {210, 297, 10},
};

// The project's texts and flags that frames show.
struct FrameTexts {
    // These four captions stand only when there is no plan view. With one, ProjectFrameTexts
    // overwrites them with the project's texts, even empty ones.
    CString designerCaption = "设计";
    CString checkerCaption = "复核";
    CString reviewerCaption = "审核";
    CString supervisorCaption = "监理";
    CString designer;
    CString checker;
    CString reviewer;
    CString supervisor;
    CString supervisingUnit;
    int bPrintNames = 0;
    // How many times larger heights are drawn than lengths on a profile. BottomBlock divides by
    // it, so it has to stay above zero.
    double profileExaggeration = 10.0;
};

FrameTexts ProjectFrameTexts()
{
    FrameTexts texts;
    if (const CPmZdView* plan = g_pPmZdView) {
        texts.designerCaption = plan->m_strDesignerCaption;
        texts.checkerCaption = plan->m_strCheckerCaption;
        texts.reviewerCaption = plan->m_strReviewerCaption;
        texts.supervisorCaption = plan->m_strSupervisorCaption;
        texts.designer = plan->m_strDesigner;
        texts.checker = plan->m_strChecker;
        texts.reviewer = plan->m_strReviewer;
        texts.supervisor = plan->m_strSupervisor;
        texts.supervisingUnit = plan->m_strSupervisingUnit;
        texts.bPrintNames = plan->m_bPrintNames;
        // A zero or negative project value keeps the default of 10, which protects the division
        // for the vertical scale.
        if (plan->m_dProfileExaggeration > 0.0)
            texts.profileExaggeration = plan->m_dProfileExaggeration;
    }
    return texts;
}

// Draws one sheet; u is drawing metres per millimetre of paper, t the text height in millimetres.
class SheetFrameBuilder {
public:
    // x0, y0 is the sheet's south-west corner; width runs east along y and height north along x.
    // All lengths are in drawing metres except t, which stays in millimetres until a method
    // multiplies it by m_u.
    SheetFrameBuilder(CDrawView& view, double u, double t, double x0, double y0, double width, double height,
                      double margin)
        : m_view(view), m_u(u), m_t(t), m_x0(x0), m_y0(y0), m_w(width), m_h(height)
    {
        // The west side gets an extra strip for binding, 20 mm or, on paper narrower than 290 mm,
        // 10 mm. Portrait A4 (210) gets 10, landscape A4 (297) gets 20. Dividing by u brings the
        // width back to millimetres for the test.
        const double binding = (width / u < 290.0 ? 10.0 : 20.0) * u;
        m_yi = y0 + margin + binding;
        m_xb = x0 + margin;
        m_xt = x0 + height - margin;
        // This must equal m_yRight - m_yi, or fraction 1 would miss the inner frame's east edge.
        // For A3 at 1:1000, 420 - 20 - 20 = 380, with edges at 30 and 410.
        m_wi = width - 2.0 * margin - binding;
        m_yRight = y0 + width - margin;
    }

    void Frames()
    {
        // Both outlines repeat their first corner as the last vertex, which is what closes them.
        Polyline("图框", {{m_x0, m_y0}, {m_x0 + m_h, m_y0}, {m_x0 + m_h, m_y0 + m_w}, {m_x0, m_y0 + m_w}, {m_x0, m_y0}});
        Polyline("图内框", {{m_xb, m_yi}, {m_xt, m_yi}, {m_xt, m_yRight}, {m_xb, m_yRight}, {m_xb, m_yi}});
    }

    void SideStrip(const FrameTexts& texts)
    {
        // b is the strip's width and also its unit of length. With 2.5 mm text it is max(10, 9) =
        // 10 mm; it starts to grow once the text is higher than 3 mm.
        const double b = std::max(10.0, 2.0 * m_t + 4.0) * m_u;
        // The strip hangs from the inner frame's top corner into the binding margin and is 12b
        // long. Its dividers alternate name cells of 2.5b with caption cells of 1.5b, so from the
        // top the centres lie at 1.25b, 3.25b, 5.25b and so on. Moving a divider means moving the
        // text positions below too.
        Polyline("图框", {{m_xt, m_yi}, {m_xt, m_yi - b}, {m_xt - 12 * b, m_yi - b}, {m_xt - 12 * b, m_yi}});
        for (const double steps : {2.5, 4.0, 6.5, 8.0, 10.5})
            Line(m_xt - steps * b, m_yi, m_xt - steps * b, m_yi - b);
        // Each caption and name stands in the middle of its cell.
        const double y = m_yi - b / 2.0;
        const int centred = CDrawView::CText::TurnedCentred;
        Text(texts.designerCaption, m_xt - 11.25 * b, y, centred, 2);
        Text(texts.checkerCaption, m_xt - 7.25 * b, y, centred, 2);
        Text(texts.reviewerCaption, m_xt - 3.25 * b, y, centred, 2);
        if (texts.bPrintNames) {
            Text(texts.designer, m_xt - 9.25 * b, y, centred, 2);
            Text(texts.checker, m_xt - 5.25 * b, y, centred, 2);
            Text(texts.reviewer, m_xt - 1.25 * b, y, centred, 2);
        }
    }

    void BottomBlock(const FrameTexts& texts, bool profile, double scale, const CString& projectName,
                     const CString& drawingTitle, const CString& ownerUnit, const CString& unitName,
                     const CString& drawingNumber, const CString& date)
    {
        // r is a quarter of the block's height, so the block is 4r high and xm is its middle. Text
        // of 2.5 mm gives r = 3 mm and a block of 12 mm.
        const double r = 1.2 * m_t * m_u;
        const double xm = m_xb + 2 * r;
        AcrossAt(m_xb + 4 * r);
        CellLine(0.22, 4 * r);
        Text(ownerUnit, xm, Y(0.11), 3, Fit(ownerUnit, 0.22));
        CellLine(0.44, 4 * r);
        Text(projectName, xm, Y(0.33), 3, Fit(projectName, 0.22));
        CellLine(0.62, 4 * r);
        Text(drawingTitle, xm, Y(0.53), 3, Fit(drawingTitle, 0.18));
        CellLine(0.72, 4 * r);
        // Halves the cells from 0.62 on. A profile splits two cells, to hold two scales, number
        // and date; other drawings split just the first and leave the number the full height of
        // the second.
        Line(m_xb + 2 * r, Y(0.62), m_xb + 2 * r, Y(profile ? 0.82 : 0.72));
        const auto cellText = [&](const CString& text, double x, double f, int size) {
            Text(text, x, Y(f) + 0.5 * r, 1, size);
        };
        const CString number = CString("图号：") + drawingNumber;
        if (profile) {
            cellText(ScaleText("水平比例　1：%d", scale), m_xb + 3 * r, 0.62, 0);
            // With a scale of 1000 and an exaggeration of 10 this prints 1：100.
            cellText(ScaleText("垂直比例　1：%d", scale / texts.profileExaggeration), m_xb + r, 0.62, 0);
            cellText(number, m_xb + 3 * r, 0.72, 0);
            cellText(CString("日期：") + date, m_xb + r, 0.72, 0);
        } else {
            cellText(ScaleText("比例　1：%d", scale), m_xb + 3 * r, 0.62, 0);
            cellText(CString("日期：") + date, m_xb + r, 0.62, 0);
            cellText(number, m_xb + 2 * r, 0.72, Fit(number, 0.1));
        }
        CellLine(0.82, 4 * r);
        Text(unitName, xm, Y(0.91), 3, Fit(unitName, 0.18));
    }

    void SignOffBlock(const FrameTexts& texts, const CString& projectName, const CString& drawingTitle,
                      const CString& unitName, const CString& drawingNumber, const CString& date)
    {
        const double r = 1.2 * m_t * m_u;
        const double xm = m_xb + 2 * r;
        AcrossAt(m_xb + 4 * r);
        // Takes the east edges of cells. From 0.5 on, captions get 0.04 of the width and the
        // values after them 0.06; each text below is placed at the midpoint of two neighbouring
        // edges, such as 0.57 between 0.54 and 0.6.
        const auto cell = [&](std::initializer_list<double> lines) {
            for (const double f : lines)
                CellLine(f, 4 * r);
        };
        cell({0.17});
        Text(unitName, xm, Y(0.085), 3, Fit(unitName, 0.17));
        cell({0.34});
        Text(projectName, xm, Y(0.255), 3, Fit(projectName, 0.17));
        cell({0.5});
        Text(drawingTitle, xm, Y(0.42), 3, Fit(drawingTitle, 0.16));
        cell({0.54});
        Text(texts.designerCaption, xm, Y(0.52), 3, 2);
        cell({0.6, 0.64});
        Text(texts.checkerCaption, xm, Y(0.62), 3, 2);
        cell({0.7, 0.74});
        Text(texts.reviewerCaption, xm, Y(0.72), 3, 2);
        cell({0.8, 0.84});
        Text("图号", xm, Y(0.82), 3, 2);
        cell({0.9});
        Text(drawingNumber, xm, Y(0.87), 3, Fit(drawingNumber, 0.06));
        cell({0.94});
        Text("日期", xm, Y(0.92), 3, 2);
        Text(date, xm, Y(0.97), 3, Fit(date, 0.06));
        // Without the flag the name cells are still drawn but stay empty.
        if (texts.bPrintNames) {
            Text(texts.designer, xm, Y(0.57), 3, 2);
            Text(texts.checker, xm, Y(0.67), 3, 2);
            Text(texts.reviewer, xm, Y(0.77), 3, 2);
        }
    }

    void TableBlock(int frameType, const FrameTexts& texts, const CString& projectName, const CString& unitName,
                    const CString& date)
    {
        // Unlike m_t, this t is already in drawing metres. The table is built from the bottom in
        // three rows of 4t, with texts at 2t, 6t and 10t.
        const double t = m_t * m_u;
        // Type 102 names the reviewer in the third pair of cells, where the other types name the
        // supervisor, and gets an extra band above the table.
        const bool review = frameType == 102;
        AcrossAt(m_xb + 4 * t);
        for (const double f : {0.09, 0.25, 0.34, 0.5, 0.59, 0.75, 0.84})
            CellLine(f, 4 * t);
        const double row1 = m_xb + 2 * t;
        Text(texts.designerCaption, row1, Y(0.045), 3, 1);
        Text(texts.checkerCaption, row1, Y(0.295), 3, 1);
        Text(review ? texts.reviewerCaption : texts.supervisorCaption, row1, Y(0.545), 3, 1);
        Text("日期", row1, Y(0.795), 3, 1);
        Text(date, row1, Y(0.92), 3, 1);
        if (texts.bPrintNames) {
            Text(texts.designer, row1, Y(0.17), 3, 1);
            Text(texts.checker, row1, Y(0.42), 3, 1);
            Text(review ? texts.reviewer : texts.supervisor, row1, Y(0.67), 3, 1);
        }

        AcrossAt(m_xb + 8 * t);
        for (const double f : {0.125, 0.5, 0.625})
            Line(m_xb + 4 * t, Y(f), m_xb + 8 * t, Y(f));
        const double row2 = m_xb + 6 * t;
        Text("监理单位", row2, Y(0.0625), 3, 1);
        Text(texts.supervisingUnit, row2, Y(0.3125), 3, 1);
        Text("工程部位", row2, Y(0.5625), 3, 1);

        AcrossAt(m_xb + 12 * t);
        for (const double f : {0.125, 0.5, 0.625})
            Line(m_xb + 8 * t, Y(f), m_xb + 12 * t, Y(f));
        const double row3 = m_xb + 10 * t;
        Text("施工单位", row3, Y(0.0625), 3, 1);
        Text(unitName, row3, Y(0.3125), 3, 1);
        Text("工程名称", row3, Y(0.5625), 3, 1);
        Text(projectName, row3, Y(0.8125), 3, 1);

        if (review) {
            Text("签名：", m_xb + 22 * t, m_yi + 0.75 * m_wi + t, 3, 1);
            // Closes the band from 12t to 28t: the opinion label sits just under its top line and
            // the signature label lower down, towards the east.
            AcrossAt(m_xb + 28 * t);
            Text("监理意见：", m_xb + 26 * t, m_yi + 0.0625 * m_wi + t, 3, 1);
        }
    }

private:
    struct Vertex {
        double x;
        double y;
    };

    double Y(double f) const { return m_yi + f * m_wi; }
    void Line(double x1, double y1, double x2, double y2) { m_view.AddLine("图框", x1, y1, x2, y2); }
    // A line across the inner frame's width at x.
    void AcrossAt(double x) { Line(x, m_yi, x, m_yRight); }
    // A cell's edge at fraction f, from the block's bottom up by the block's height.
    void CellLine(double f, double blockHeight) { Line(m_xb, Y(f), m_xb + blockHeight, Y(f)); }
    void Text(const CString& text, double x, double y, int align, int size)
    {
        m_view.AddText("图框", text, x, y, align, 0.0, size);
    }
    void Polyline(const char* layer, std::initializer_list<Vertex> vertices)
    {
        // The returned index ties the vertices to this polyline, so it must be passed with each of
        // them.
        const int n = m_view.AddPolyLine(layer);
        for (const Vertex& v : vertices)
            m_view.AddPolyLineVertex(v.x, v.y, 0.0, n);
    }
    // The largest size class whose text, a byte half a text height wide, fits the cell.
    int Fit(const CString& text, double cellFraction) const
    {
        const double w = cellFraction * m_wi;
        // The extra half byte leaves some air at the cell's ends. In a 0.22 cell of an A3 sheet at
        // 1:1000 (83.6 m) with 2.5 mm text, class 2 takes 2.25 m a byte and holds 36 bytes, class
        // 1 takes 1.75 m and holds 47; longer text gets class 0.
        const double n = text.GetLength() + 0.5;
        if (w > n * (m_t + 2.0) / 2.0 * m_u)
            return 2;
        if (w > n * (m_t + 1.0) / 2.0 * m_u)
            return 1;
        return 0;
    }
    static CString ScaleText(const char* format, double scale)
    {
        CString text;
        // The cast cuts off decimals, so the small addend keeps a quotient such as 99.9999999 from
        // printing as 99.
        text.Format(format, static_cast<int>(scale + 0.000001));
        return text;
    }

    CDrawView& m_view;
    double m_u;
    double m_t;
    double m_x0;
    double m_y0;
    double m_w;
    double m_h;
    // Edges of the inner frame: m_yi west, m_yRight east, m_xb south, m_xt north. The constructor
    // derives them from the sheet's corner, and the drawing methods rely on them without changing
    // them.
    double m_yi = 0.0;
    double m_xb = 0.0;
    double m_xt = 0.0;
    double m_wi = 0.0;
    double m_yRight = 0.0;
};

} // namespace

// An empty string means the scale can be used; zero, negative, infinite and NaN values yield the
// message.
CString CDrawView::DrawingScaleProblem() const
{
    // A scale of 0 left by a generator or an old file would divide by zero.
    if (std::isfinite(m_dScale) && m_dScale > 0.0)
        return CString();
    return "图形比例无效，比例须为正数。请在图形设置中修改比例。";
}

BOOL CDrawView::CheckDrawingScale() const
{
    const CString problem = DrawingScaleProblem();
    if (problem.IsEmpty())
        return TRUE;
    AfxMessageBox(problem);
    return FALSE;
}

CString CDrawView::SheetUnitName()
{
    return g_pPmZdView ? g_pPmZdView->SheetUnitName() : CString();
}

// Writes all four results unconditionally, so no pointer may be null. Sizes come out in drawing
// metres: A3 at 1:500 has u = 0.5 and gives 210 by 148.5.
void CDrawView::GetSheetSize(int frameType, int paperIndex, double* width, double* height, double* margin,
                             int* blockCount) const
{
    Paper paper{420, 297, 10};
    // An index outside the table, such as -1 or 6, selects the project's own paper size, or A3
    // when there is no plan view.
    if (paperIndex >= 0 && paperIndex < static_cast<int>(std::size(kPapers)))
        paper = kPapers[paperIndex];
    else if (g_pPmZdView)
        paper = {g_pPmZdView->m_dPaperWidth, g_pPmZdView->m_dPaperHeight, g_pPmZdView->m_dPageMargin};
    const double u = m_dScale / 1000.0;
    *width = paper.width * u;
    *height = paper.height * u;
    *margin = paper.margin * u;
    *blockCount = frameType == 2 ? 6 : 1;
}

void CDrawView::AddSheetFrame(int frameType, double x0, double y0, double width, double height, double margin,
                              int sheetCount, CString projectName, CString drawingTitle, CString ownerUnit,
                              CString unitName, CString drawingNumber, CString date)
{
    if (!CheckDrawingScale())
        return;
    // Stored after the scale check, so a refused call leaves the previous sheet size and count in
    // place.
    m_dSheetWidth = width;
    m_dSheetHeight = height;
    m_nSheetCount = sheetCount;
    SetLayer("图内框", -1, -1, 16, 1);
    const double u = m_dScale / 1000.0;
    // The view keeps its text height in tenths of a millimetre: 25 becomes 2.5.
    const double t = m_dTextHeight / 10.0;
    const FrameTexts texts = ProjectFrameTexts();
    for (int p = 0; p < sheetCount; ++p) {
        // Sheets stand side by side towards the east with 100 mm of paper between them; A3 sheets
        // at 1:1000 start every 520 m.
        SheetFrameBuilder sheet(*this, u, t, x0, y0 + p * (width + 100.0 * u), width, height, margin);
        sheet.Frames();
        // Types 2 to 100 and negative ones match no branch and get the two frames alone.
        if (frameType == 0) {
            sheet.SideStrip(texts);
            sheet.BottomBlock(texts, m_nDrawingKind == 17, m_dScale, projectName, drawingTitle, ownerUnit,
                              unitName, drawingNumber, date);
        } else if (frameType == 1) {
            sheet.SignOffBlock(texts, projectName, drawingTitle, unitName, drawingNumber, date);
        } else if (frameType > 100) {
            sheet.TableBlock(frameType, texts, projectName, unitName, date);
        }
    }
}
