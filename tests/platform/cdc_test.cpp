// The device context on an image: pixels land where the class library puts them (right and
// bottom edges outside, lines without their end point), the mapping and the clipping hold, and
// the memory context copies its area back to its own place.

#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/my_mem_dc.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

// Draws through the device context into small in-memory images and judges the result by its
// pixels, as bounding boxes, counts or whole-image comparisons. DrawingSurface owns an image and
// reads it back in the context's colour type. The turned-text tests draw the same text by two
// routes, through the context and with the toolkit's painter directly, and demand identical
// images. A context is ended, by leaving its scope or by DeleteDC, before the finished picture is
// compared.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A white image to draw on. Contexts are given a pointer to the member image, so a surface is
// declared before its context and outlives it.
class DrawingSurface {
public:
    DrawingSurface(int width = 40, int height = 30) : m_image(width, height, QImage::Format_RGB32)
    {
        m_image.fill(Qt::white);
    }

    QImage& Image() { return m_image; }
    // QRgb keeps red in the high colour byte and COLORREF keeps it in the low one, so the channels
    // are repacked; comparing the raw numbers would swap red and blue.
    COLORREF At(int x, int y) const
    {
        const QRgb pixel = m_image.pixel(x, y);
        return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
    // The pixels of one colour as a bounding rectangle, right and bottom outside.
    CRect BoundsOf(COLORREF colour) const
    {
        // Starts inside out, so the first match sets all four edges: a single pixel at (3, 4)
        // gives (3, 4, 4, 5). A colour that never occurs leaves the inverted rectangle, which no
        // expected box equals.
        CRect bounds(m_image.width(), m_image.height(), -1, -1);
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = 0; x < m_image.width(); ++x)
                if (At(x, y) == colour) {
                    bounds.left = std::min(bounds.left, x);
                    bounds.top = std::min(bounds.top, y);
                    bounds.right = std::max(bounds.right, x + 1);
                    bounds.bottom = std::max(bounds.bottom, y + 1);
                }
        return bounds;
    }
    // Counts exact matches only; a smoothed pixel blended with its background belongs to neither
    // colour.
    int Count(COLORREF colour) const
    {
        int count = 0;
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = 0; x < m_image.width(); ++x)
                count += At(x, y) == colour ? 1 : 0;
        return count;
    }

private:
    QImage m_image;
};

TEST(CDC, ShapesCoverTheClassLibrarysPixels)
{
    DrawingSurface surface;
    {
        CDC dc(&surface.Image());
        dc.FillSolidRect(CRect(2, 3, 6, 5), kRed);
        EXPECT_EQ(dc.GetBkColor(), kRed) << "a solid fill leaves its colour as the background";

        CPen blue(PS_SOLID, 1, kBlue);
        dc.SelectObject(&blue);
        dc.MoveTo(10, 1);
        dc.LineTo(20, 1);
        EXPECT_EQ(dc.GetCurrentPosition(), CPoint(20, 1));
    }
    EXPECT_EQ(surface.BoundsOf(kRed), CRect(2, 3, 6, 5));
    // From x = 10 to 20 the line covers pixels 10 to 19 in row 1, which gives the exclusive edges
    // 20 and 2.
    EXPECT_EQ(surface.BoundsOf(kBlue), CRect(10, 1, 20, 2)) << "the end point is left out";

    DrawingSurface framed;
    {
        CDC dc(&framed.Image());
        CPen blue(PS_SOLID, 1, kBlue);
        CBrush red(kRed);
        dc.SelectObject(&blue);
        dc.SelectObject(&red);
        dc.Rectangle(CRect(5, 5, 15, 12));
    }
    EXPECT_EQ(framed.BoundsOf(kBlue), CRect(5, 5, 15, 12)) << "the frame runs inside the rectangle";
    EXPECT_EQ(framed.BoundsOf(kRed), CRect(6, 6, 14, 11));
    // Two full rows of 10, and two columns of 5 because the height of 7 loses the rows already
    // counted; each corner counts once.
    EXPECT_EQ(framed.Count(kBlue), 2 * 10 + 2 * 5);

    DrawingSurface triangle;
    {
        CDC dc(&triangle.Image());
        CPen blue(PS_SOLID, 1, kBlue);
        CBrush red(kRed);
        dc.SelectObject(&blue);
        dc.SelectObject(&red);
        // The slanted side lies on x + y = 30, so (8, 8) with sum 16 is inside and (20, 20) with
        // sum 40 is outside.
        const CPoint corners[] = {CPoint(5, 5), CPoint(25, 5), CPoint(5, 25)};
        EXPECT_TRUE(dc.Polygon(corners, 3));
    }
    EXPECT_EQ(triangle.At(5, 5), kBlue);
    EXPECT_EQ(triangle.At(8, 8), kRed) << "filled with the brush";
    EXPECT_EQ(triangle.At(20, 20), kWhite);
}

TEST(CDC, RaisedEdgeHasItsTwoColours)
{
    DrawingSurface surface;
    {
        CDC dc(&surface.Image());
        dc.Draw3dRect(CRect(2, 2, 12, 8), kRed, kBlue);
    }
    EXPECT_EQ(surface.At(2, 2), kRed);
    // The area spans x 2 to 11, so this is the last red pixel of the top edge; x = 11 belongs to
    // the right edge.
    EXPECT_EQ(surface.At(10, 2), kRed);
    EXPECT_EQ(surface.At(2, 6), kRed);
    EXPECT_EQ(surface.At(11, 2), kBlue) << "the right edge takes the corner";
    EXPECT_EQ(surface.At(2, 7), kBlue) << "the bottom edge takes the corner";
    EXPECT_EQ(surface.At(11, 7), kBlue);
    EXPECT_EQ(surface.At(5, 5), kWhite);
    // The border of a 10 by 6 area: the edge lengths add up to 32, and the four corners counted
    // twice come off, leaving 28 pixels.
    EXPECT_EQ(surface.Count(kRed) + surface.Count(kBlue), 2 * 10 + 2 * 6 - 4);
}

TEST(CDC, AnisotropicMappingScalesAndMovesTheDrawing)
{
    DrawingSurface surface(60, 60);
    CDC dc(&surface.Image());
    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    dc.SetWindowOrg(100, 100);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportOrg(10, 5);
    // The ratio of viewport to window extent sets the scale, here 2 across and 3 down. A logical x
    // of 110 becomes (110 - 100) * 2 + 10 = 30, and a y of 104 becomes (104 - 100) * 3 + 5 = 17.
    dc.SetViewportExt(2000, 3000);

    CPoint point(110, 104);
    dc.LPtoDP(&point);
    EXPECT_EQ(point, CPoint(10 + 20, 5 + 12));
    dc.DPtoLP(&point);
    EXPECT_EQ(point, CPoint(110, 104));

    dc.FillSolidRect(CRect(100, 100, 105, 110), kRed);
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1)) << "text mapping is one to one again";
    dc.DeleteDC();
    // The fill was 5 by 10 logical units, so it covers 10 by 30 pixels from (10, 5). The later
    // change of mapping mode must not affect what is already drawn.
    EXPECT_EQ(surface.BoundsOf(kRed), CRect(10, 5, 20, 35));
}

// A mapping that shrinks across more than down narrows the text with it: the text measured for
// its box keeps inside the box, as the box shrinks.
TEST(CDC, AnisotropicMappingNarrowsTextWithTheBox)
{
    CFont font;
    font.CreateFont(20, 10, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "");
    const CString text("K0+000.000");
    // Ink widths in pixels: the first at full scale, the second with the across scale halved.
    int widths[2] = {};
    for (int i = 0; i < 2; ++i) {
        const int across = i == 0 ? 1000 : 500;
        DrawingSurface surface(400, 60);
        CDC dc(&surface.Image());
        dc.SelectObject(&font);
        dc.SetTextColor(kRed);
        dc.SetBkMode(TRANSPARENT);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportExt(across, 1000);
        // The extent is measured under the mapping and used as a logical width, so the box shrinks
        // on the image together with the scale.
        CRect box(0, 0, dc.GetTextExtent(text).cx, 40);
        dc.DrawText(text, &box, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
        dc.DeleteDC();
        // Smoothed edges count: the glyphs' ink, not only their pure colour.
        CRect inked(surface.Image().width(), 0, -1, 0);
        for (int y = 0; y < surface.Image().height(); ++y)
            for (int x = 0; x < surface.Image().width(); ++x)
                if (surface.At(x, y) != kWhite) {
                    inked.left = std::min(inked.left, x);
                    inked.right = std::max(inked.right, x + 1);
                }
        widths[i] = inked.Width();
        // Converts the logical edge to pixels: at half scale a box 200 units wide ends at pixel
        // 100. Two pixels of slack are allowed.
        EXPECT_LE(inked.right, box.right * across / 1000 + 2) << across; // a smoothed edge
    }
    // The tolerance is 6 percent of the full width: for 100 pixels of ink at full scale, the
    // narrowed text may measure 44 to 56.
    EXPECT_NEAR(widths[1], widths[0] / 2.0, 0.06 * widths[0]);
}

TEST(CDC, ClippingKeepsDrawingInsideAndSavedStatesComeBack)
{
    DrawingSurface surface;
    {
        CDC dc(&surface.Image());
        // The returned level is what RestoreDC takes below. Both the clipping and the text colour
        // are changed after this point, so both must come back.
        const int level = dc.SaveDC();
        EXPECT_EQ(dc.IntersectClipRect(CRect(5, 5, 25, 20)), SIMPLEREGION);
        // The hole lies wholly inside the first rectangle, so what remains is no longer one
        // rectangle, while its bounding box stays the same.
        EXPECT_EQ(dc.ExcludeClipRect(CRect(10, 10, 15, 15)), COMPLEXREGION);
        CRect box;
        dc.GetClipBox(&box);
        EXPECT_EQ(box, CRect(5, 5, 25, 20));
        dc.SetTextColor(kBlue);
        // The fill covers the whole image, so just the clipping can limit the red pixels: 20 * 15
        // less the 5 * 5 hole is 275.
        dc.FillSolidRect(CRect(0, 0, 40, 30), kRed);
        EXPECT_TRUE(dc.RestoreDC(level));
        EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
        dc.GetClipBox(&box);
        EXPECT_EQ(box, CRect(0, 0, 40, 30));
        // A negative level counts back from the newest saved state; the restore above has already
        // used up the only one.
        EXPECT_FALSE(dc.RestoreDC(-1)) << "nothing is left to restore";
    }
    EXPECT_EQ(surface.BoundsOf(kRed), CRect(5, 5, 25, 20));
    EXPECT_EQ(surface.Count(kRed), 20 * 15 - 5 * 5);
}

TEST(CDC, SelectingReturnsWhatWasSelectedBefore)
{
    DrawingSurface surface;
    CDC dc(&surface.Image());
    // This pen is declared after the context and so is destroyed before it. Selecting the stock
    // pen again further down means the context no longer has this one selected by then.
    CPen blue(PS_SOLID, 0, kBlue);
    CPen* stock = dc.SelectObject(&blue);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->GetColor(), RGB(0, 0, 0)) << "a context starts with the black pen";
    EXPECT_EQ(dc.SelectObject(stock), &blue);
    // The call returns the brush it replaces, which shows that a new context starts with the white
    // one.
    EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.SelectStockObject(99), nullptr);
}

TEST(CDC, TextIsMeasuredAndBoxedByItsFormat)
{
    DrawingSurface surface(200, 60);
    CDC dc(&surface.Image());
    CFont font;
    // A negative height asks for the size of the characters rather than of the whole line cell, so
    // the measured line is at least 12 high.
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    dc.SelectObject(&font);
    const CSize extent = dc.GetTextExtent("路线 K12+345");
    EXPECT_GT(extent.cx, 0);
    EXPECT_GE(extent.cy, 12);

    CRect single(5, 5, 6, 6);
    // With DT_CALCRECT the text is measured and the rectangle resized, which is why a box of one
    // pixel is enough to start with.
    const int height = dc.DrawText("路线 K12+345", &single, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(single.Width(), extent.cx);
    EXPECT_EQ(height, extent.cy);

    // Half the width of one copy of the text, while two copies are written, so at least two lines
    // are needed.
    CRect wrapped(0, 0, extent.cx / 2, 10);
    dc.DrawText("路线 K12+345 路线 K12+345", &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(wrapped.Height(), 2 * extent.cy) << "a text wider than its box breaks into lines";

    // Opaque text fills its own box in the background colour; transparent text does not.
    dc.SetBkColor(kRed);
    CRect box(0, 20, 200, 60);
    dc.DrawText("K1", &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.DeleteDC();
    const CRect back = surface.BoundsOf(kRed);
    EXPECT_LT(back.Width(), box.Width() / 2);
    EXPECT_LT(back.Height(), box.Height());
    // The box runs from 0 to 200 across and from 20 to 60 down, so its middle is (100, 40).
    EXPECT_NEAR((back.left + back.right) / 2, 100, 2) << "centred";
    EXPECT_NEAR((back.top + back.bottom) / 2, 40, 2) << "vertically centred";

    DrawingSurface clear(200, 60);
    CDC transparent(&clear.Image());
    transparent.SetBkMode(TRANSPARENT);
    transparent.SetBkColor(kRed);
    transparent.DrawText("K1", &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    transparent.DeleteDC();
    EXPECT_EQ(clear.Count(kRed), 0);
}

// Turned text as the toolkit draws it straight onto the image, for comparing.
QImage ToolkitTurnedText(QImage image, const CFont& font, int escapement, QRgb colour, QPoint corner, const QString& text)
{
    const QFont face = font.ToQFont();
    QPainter painter(&image);
    // The move comes before the rotation so that the text turns about its own corner and not about
    // the image's origin.
    QTransform place = QTransform::fromTranslate(corner.x(), corner.y());
    // Escapement counts tenths of a degree counter-clockwise, while the painter's positive angles
    // turn clockwise on screen: 300 becomes -30 degrees.
    place.rotate(-escapement / 10.0);
    painter.setWorldTransform(place);
    painter.setFont(face);
    painter.setPen(QColor(colour));
    // The painter places text by its baseline and TextOut by its top left corner, so the ascent
    // moves the baseline down, along the turned axis.
    painter.drawText(QPoint(0, QFontMetrics(face).ascent()), text);
    return image;
}

// The image is taken and returned by value, so one background can serve many calls and stay
// unchanged. Transparent mode keeps the background box from being filled, as the toolkit's drawing
// has none.
QImage TurnedTextThroughDC(QImage image, const CFont& font, COLORREF colour, QPoint corner, const CString& text)
{
    CDC dc(&image);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    dc.SelectObject(const_cast<CFont*>(&font));
    dc.TextOut(corner.x(), corner.y(), text);
    // Ends the drawing before the image is handed back.
    dc.DeleteDC();
    return image;
}

TEST(CDC, TurnedTextDrawnAgainGivesTheToolkitsOwnPixels)
{
    // A speckled background, so that every smoothed edge pixel blends with its own colour.
    QImage speckled(160, 160, QImage::Format_RGB32);
    // A fixed seed gives the same speckle on each run, so a mismatch can be repeated.
    std::mt19937 random(5);
    for (int y = 0; y < speckled.height(); ++y)
        for (int x = 0; x < speckled.width(); ++x)
            speckled.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    struct Case {
        int escapement;
        COLORREF colour;
        const char* text;
    } cases[] = {{300, kRed, "K12+340"}, {-1237, RGB(20, 160, 90), "路线起点"}, {2700, kBlue, "ZH 1+005.2"}};
    for (const Case& c : cases) {
        CFont font;
        // The angle is given twice, for the line and for the characters, so that the letters turn
        // with their line.
        font.CreateFont(-16, 0, c.escapement, c.escapement, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
        const QPoint corner(60, 70);
        const QRgb colour = qRgb(GetRValue(c.colour), GetGValue(c.colour), GetBValue(c.colour));
        const QImage expected = ToolkitTurnedText(speckled, font, c.escapement, colour, corner, ToQString(c.text));
        // Makes sure the reference shows some text; two blank results would otherwise count as
        // equal.
        ASSERT_NE(expected, speckled);
        // The first drawing is the toolkit's; the second is written back from the first.
        EXPECT_EQ(TurnedTextThroughDC(speckled, font, c.colour, corner, c.text), expected) << c.text;
        EXPECT_EQ(TurnedTextThroughDC(speckled, font, c.colour, corner, c.text), expected) << c.text;
        // Something drawn under the text since: blended with what lies there now.
        QImage crossed = speckled;
        // The temporary painter is gone at the end of this statement, before a context opens on a
        // copy of the image. The white band covers rows 60 to 89 and so crosses the text's corner
        // at (60, 70).
        QPainter(&crossed).fillRect(QRect(0, 60, 160, 30), Qt::white);
        EXPECT_EQ(TurnedTextThroughDC(crossed, font, c.colour, corner, c.text),
                  ToolkitTurnedText(crossed, font, c.escapement, colour, corner, ToQString(c.text)))
            << c.text;
    }
}

TEST(CDC, TurnedTextMovedByAPanIsWrittenBackAtItsNewPlace)
{
    CFont font;
    font.CreateFont(-16, 0, 450, 450, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    QImage white(200, 160, QImage::Format_RGB32);
    white.fill(Qt::white);
    // This first drawing is the one the moved texts below can be written back from.
    const QImage first = TurnedTextThroughDC(white, font, kBlue, QPoint(60, 90), "K7+125.5");
    ASSERT_NE(first, white);
    // Over the same background at every place the pan takes it to, the one remembered drawing
    // gives the toolkit's pixels there, reaching out of the image or not.
    for (const QPoint moved : {QPoint(97, 61), QPoint(13, 144), QPoint(180, 20)}) {
        EXPECT_EQ(TurnedTextThroughDC(white, font, kBlue, moved, "K7+125.5"),
                  ToolkitTurnedText(white, font, 450, qRgb(0, 0, 255), moved, "K7+125.5"))
            << moved.x() << "," << moved.y();
    }
}

// A band of the picture whose clipping leaves the text out draws nothing of it, and what is
// remembered of that drawing never stands for the text where it shows.
TEST(CDC, TurnedTextClippedAwayDrawsNothingAndDrawsWhereItShows)
{
    CFont font;
    font.CreateFont(-16, 0, 1200, 1200, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    QImage white(200, 160, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QPoint corner(90, 120);
    // The second pass meets whatever the first has left remembered, and must draw nothing either.
    for (int pass = 0; pass < 2; ++pass) {
        QImage band = white;
        CDC dc(&band);
        // Only rows 0 to 19 are open, while the text starts at y = 120 and is too short to climb
        // that far.
        dc.IntersectClipRect(CRect(0, 0, 200, 20));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kBlue);
        dc.SelectObject(&font);
        dc.TextOut(corner.x(), corner.y(), "K3+210");
        dc.DeleteDC();
        EXPECT_EQ(band, white) << "pass " << pass;
    }
    // The same font, colour, text and corner as in the clipped passes, now unclipped: a blank
    // result remembered from them would show up here as missing text.
    EXPECT_EQ(TurnedTextThroughDC(white, font, kBlue, corner, "K3+210"),
              ToolkitTurnedText(white, font, 1200, qRgb(0, 0, 255), corner, "K3+210"));
}

TEST(CDC, TurnedTextWithItsCornerOutsideIsDrawnWhereItReachesIn)
{
    DrawingSurface surface(120, 80);
    CFont font;
    // Turned a quarter counter-clockwise, it runs up from a corner below the image.
    font.CreateFont(-16, 0, 900, 900, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    // The image is 80 rows high, so the corner lies below it; judging by the corner alone would
    // wrongly drop the whole text.
    const QPoint corner(50, 100);
    const QImage expected = ToolkitTurnedText(surface.Image(), font, 900, qRgb(0, 0, 0), corner, "K123+456.78");
    const QImage drawn = TurnedTextThroughDC(surface.Image(), font, RGB(0, 0, 0), corner, "K123+456.78");
    EXPECT_NE(drawn, surface.Image()) << "the characters reaching into the image are drawn";
    EXPECT_EQ(drawn, expected);
}

TEST(CDC, SystemColoursAreFixed)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_3DLIGHT), RGB(227, 227, 227));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(105, 105, 105));
    EXPECT_EQ(GetSysColor(5), 0u);
    // RGB(1, 2, 3) is the number 0x00030201; passed on as a QRgb it would come out with red 3 and
    // blue 1.
    EXPECT_EQ(ToQColor(RGB(1, 2, 3)), QColor(1, 2, 3)) << "colours are 0x00BBGGRR";
}

TEST(CMyMemDC, AreaAwayFromTheOriginLandsAtItsOwnPlace)
{
    DrawingSurface surface;
    CDC target(&surface.Image());
    {
        // The memory context collects the drawing over a red ground and copies it to the target
        // when this scope ends.
        CMyMemDC memory(&target, CRect(10, 5, 30, 25), kRed);
        EXPECT_FALSE(memory.IsPrinting());
        // Coordinates stay those of the target: this mark sits 2 pixels inside the area's corner
        // and must still land at (12, 7).
        memory.FillSolidRect(CRect(12, 7, 14, 9), kBlue);
        // Drawing outside the area is lost, as on a bitmap of the area's size.
        memory.FillSolidRect(CRect(0, 0, 5, 5), kBlue);
        EXPECT_EQ(surface.Count(kRed), 0) << "nothing reaches the target before the end";
    }
    target.DeleteDC();
    EXPECT_EQ(surface.BoundsOf(kRed), CRect(10, 5, 30, 25));
    // Had the fill at the origin leaked through, this box would start at (0, 0).
    EXPECT_EQ(surface.BoundsOf(kBlue), CRect(12, 7, 14, 9));
}

TEST(CMyMemDC, PrintingTargetIsDrawnStraightThroughWithoutFilling)
{
    DrawingSurface surface;
    // The second argument marks the context as printing, which makes the memory context pass
    // drawing through instead of collecting it.
    CDC target(&surface.Image(), TRUE);
    target.SetTextColor(kBlue);
    {
        CMyMemDC memory(&target, CRect(10, 5, 30, 25), kRed);
        EXPECT_TRUE(memory.IsPrinting());
        EXPECT_EQ(memory.GetTextColor(), kBlue) << "the printer's state is shared";
        memory.FillSolidRect(CRect(12, 7, 14, 9), kBlue);
        // Set through the memory context and still in force on the target after it is gone, so the
        // state is shared in both directions.
        memory.SetTextColor(kRed);
    }
    EXPECT_EQ(target.GetTextColor(), kRed);
    target.DeleteDC();
    EXPECT_EQ(surface.Count(kRed), 0) << "no background on paper";
    EXPECT_EQ(surface.BoundsOf(kBlue), CRect(12, 7, 14, 9));
}

TEST(CDC, PrinterReportsItsPageAndResolution)
{
    // Declared first and so destroyed last: the context and the printer are gone before the folder
    // and its page are removed.
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    printer.setResolution(600);
    CDC dc(&printer, TRUE);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), printer.width());
    // The physical width is that of the whole sheet and HORZRES that of the printable part, so the
    // sheet can be equal or wider but not narrower.
    EXPECT_GE(dc.GetDeviceCaps(PHYSICALWIDTH), dc.GetDeviceCaps(HORZRES));
    EXPECT_GE(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
}

} // namespace
