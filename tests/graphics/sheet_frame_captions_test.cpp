// The sign-off strip of a sheet frame: its captions and names stand in the middle of their cells
// on screen, on paper and in the DXF file, while the elevation labels' turned values keep their
// place below and left of their points.

#include "drawing_view_fixture.h"
#include "dxf_audit.h"
#include "pdf_words.h"
#include "recording_dc.h"
#include "scripted_interaction.h"
#include "text_boxes.h"

#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/file_paths.h"

#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace {

// A3 at 1:1000, so that a drawing metre is a millimetre of paper; 3.5 mm texts give the strip a
// width b of 11 mm and its captions a height of 5.5 mm.
constexpr double kB = 11.0;
constexpr double kStripMiddle = 30.0 - kB / 2; // east: the inner frame's left edge less b/2
constexpr double kInnerTop = 297.0 - 10.0;     // north

struct StripText {
    const char* text;
    double steps; // the cell's middle lies this many b below the inner frame's top
};

// Captions and names, from the bottom of the strip up.
const StripText kStrip[] = {{"设计", 11.25}, {"张三", 9.25}, {"复核", 7.25},
                            {"李四", 5.25},  {"审核", 3.25}, {"王五", 1.25}};

// An elevation label: its station and elevation turned, each below and left of its point.
constexpr double kLabelNorth = 150.0;
constexpr double kLabelEast = 200.0;
constexpr double kLabelHeight = 3.5; // the drawing's text height
struct LabelText {
    const char* text;
    double north;
    double east;
};
// Each value's point: half the tick (5 text heights) up and 0.6 text heights either side.
const LabelText kLabel[] = {{"12.346", kLabelNorth + 2.5 * kLabelHeight, kLabelEast - 0.6 * kLabelHeight},
                            {"67.891", kLabelNorth + 2.5 * kLabelHeight, kLabelEast + 0.6 * kLabelHeight}};

class SheetFrameCaptionsTest : public DrawingViewTest {
protected:
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        Plan().m_strDesigner = "张三";
        Plan().m_strChecker = "李四";
        Plan().m_strReviewer = "王五";
        Plan().m_bPrintNames = 1;
        Plan().m_nDistanceDecimals = 3;
        Plan().m_nElevationDecimals = 3;
        View().NewDrawing(10);
        View().m_dScale = 1000;
        View().m_dTextHeight = 35;
        double w, h, m;
        int blocks;
        View().GetSheetSize(0, 3, &w, &h, &m, &blocks);
        View().AddSheetFrame(0, 0, 0, w, h, m, 1, "工程", "图", "建设", "施工", "SV-2", "2026");
        View().AddElevationLabel("标高", kLabelNorth, kLabelEast, 12.3456, 67.891, 1);
    }

    QTemporaryDir m_folder;
};

TEST_F(SheetFrameCaptionsTest, OnScreenTheStripsTextsStandInTheirCellsAndTheLabelsBelowLeft)
{
    // The whole sheet on screen at its own scale: a drawing metre is 10 logical units.
    View().resize(1700, 1200);
    View().SetViewScale(1000);
    View().m_bFixedTextHeight = 0;
    View().m_nOriginX = 0;
    View().m_nOriginY = -3000;
    View().m_dMaxX = 0;
    View().m_dMinY = 0;
    CRecordingDC dc(1700, 1200);
    View().DrawEntities(&dc);
    const auto screen = [this](double north, double east) {
        CPtEx pt;
        pt.x = north;
        pt.y = east;
        const CPoint p = View().WorldToScreen(pt);
        return QPointF(p.x, p.y);
    };
    const auto printed = [&dc](const char* text) -> std::optional<CRecordingDC::Primitive> {
        for (const CRecordingDC::Primitive& t : dc.Of(CRecordingDC::Kind::Text))
            if (t.text == text)
                return t;
        ADD_FAILURE() << ToQString(CString(text)).toStdString() << " is not painted";
        return std::nullopt;
    };
    for (const StripText& t : kStrip) {
        const std::optional<CRecordingDC::Primitive> text = printed(t.text);
        if (!text)
            continue;
        const PageShape box = TextBoxOf(*text);
        const QPointF middle = (box[0] + box[2]) / 2;
        const QPointF cell = screen(kInnerTop - t.steps * kB, kStripMiddle);
        EXPECT_NEAR(middle.x(), cell.x(), kB) << GbkToUtf8(t.text); // a tenth of b
        EXPECT_NEAR(middle.y(), cell.y(), kB) << GbkToUtf8(t.text);
        EXPECT_EQ(text->escapement, 2700) << GbkToUtf8(t.text);
    }
    // A value of the label: its corner half a text height left of the point and a quarter of a
    // byte's count of heights below, the glyphs running down from there.
    for (const LabelText& t : kLabel) {
        const std::optional<CRecordingDC::Primitive> text = printed(t.text);
        if (!text)
            continue;
        const QPointF point = screen(t.north, t.east);
        const int s = 35;
        EXPECT_NEAR(text->points[0].x, point.x() - s / 2, 1) << GbkToUtf8(t.text);
        EXPECT_NEAR(text->points[0].y, point.y() - 6 * s / 4, 1) << GbkToUtf8(t.text);
        EXPECT_EQ(text->escapement, 2700) << GbkToUtf8(t.text);
    }
}

TEST_F(SheetFrameCaptionsTest, OnPaperTheStripsTextsStandInTheirCellsAndTheLabelsBelowLeft)
{
    CWinApp app("Tesselin");
    const QString path = m_folder.filePath(QStringLiteral("sheet.pdf"));
    Responder().AnswerPrinter(FromQtPath(path));
    ASSERT_TRUE(View().RunCommand(ID_FILE_PRINT));
    const PdfWords pdf = ReadPdfWords(path);
    ASSERT_EQ(pdf.pages.size(), 1u);
    // The sheet fills its A3 page: points from the page's top-left corner.
    constexpr double kPoint = 72.0 / 25.4;
    const auto middleOf = [&pdf](const char* text) -> std::optional<QPointF> {
        for (const PdfWord& word : pdf.words)
            if (word.text == ToQString(CString(text)))
                return QPointF((word.left + word.right) / 2, (word.top + word.bottom) / 2);
        ADD_FAILURE() << ToQString(CString(text)).toStdString() << " is not printed whole";
        return std::nullopt;
    };
    for (const StripText& t : kStrip) {
        const std::optional<QPointF> middle = middleOf(t.text);
        if (!middle)
            continue;
        EXPECT_NEAR(middle->x(), kStripMiddle * kPoint, 0.1 * kB * kPoint) << GbkToUtf8(t.text);
        EXPECT_NEAR(middle->y(), (297.0 - kInnerTop + t.steps * kB) * kPoint, 0.1 * kB * kPoint) << GbkToUtf8(t.text);
    }
    // The value's box: its glyphs one text height wide to the left of a line half a height left
    // of the point, and half a height a byte long down from a quarter of it below the point.
    for (const LabelText& t : kLabel) {
        const std::optional<QPointF> middle = middleOf(t.text);
        if (!middle)
            continue;
        EXPECT_NEAR(middle->x(), (t.east - kLabelHeight) * kPoint, 0.3 * kLabelHeight * kPoint) << GbkToUtf8(t.text);
        EXPECT_NEAR(middle->y(), (297.0 - t.north + 6 * kLabelHeight / 2) * kPoint, 0.3 * kLabelHeight * kPoint)
            << GbkToUtf8(t.text);
    }
}

TEST_F(SheetFrameCaptionsTest, InTheDxfTheStripsTextsAreCentredInTheirCellsAndTheLabelsWhereThePrintHasThem)
{
    const CString path = FromQtPath(m_folder.filePath(QStringLiteral("sheet.dxf")));
    ASSERT_TRUE(View().ExportToFile(path, nullptr));
    const std::optional<std::vector<DxfText>> texts = DxfTextsOfFile(ToQtPath(path));
    if (!texts)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const auto find = [&texts](const char* text) -> const DxfText* {
        for (const DxfText& t : *texts)
            if (t.text == ToQString(CString(text)))
                return &t;
        ADD_FAILURE() << ToQString(CString(text)).toStdString() << " is not in the file";
        return nullptr;
    };
    // Centred (1) in the middle (2) of the cell, running down the page.
    for (const StripText& t : kStrip) {
        const DxfText* text = find(t.text);
        if (!text)
            continue;
        EXPECT_EQ(std::make_pair(text->horizontal, text->vertical), std::make_pair(1, 2)) << GbkToUtf8(t.text);
        EXPECT_NEAR(text->x, kStripMiddle, 1e-9) << GbkToUtf8(t.text);
        EXPECT_NEAR(text->y, kInnerTop - t.steps * kB, 1e-9) << GbkToUtf8(t.text);
        EXPECT_NEAR(text->rotation, -90.0, 1e-9) << GbkToUtf8(t.text);
    }
    // Left (0) and top (3) at the corner the painter writes from, so that the characters' tops
    // face east half a height left of the point.
    for (const LabelText& t : kLabel) {
        const DxfText* text = find(t.text);
        if (!text)
            continue;
        EXPECT_EQ(std::make_pair(text->horizontal, text->vertical), std::make_pair(0, 3)) << GbkToUtf8(t.text);
        EXPECT_NEAR(text->x, t.east - kLabelHeight / 2, 1e-9) << GbkToUtf8(t.text);
        EXPECT_NEAR(text->y, t.north - 6 * kLabelHeight / 4, 1e-9) << GbkToUtf8(t.text);
        EXPECT_NEAR(text->rotation, -90.0, 1e-9) << GbkToUtf8(t.text);
    }
}

} // namespace
