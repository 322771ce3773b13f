#pragma once
// A device context that lists what is drawn on it (kind, logical points, text, font height and
// escapement, pen) and draws it too, into an image of its own, so that tests can check both the
// primitives and the pixels.

#include "platform/cdc.h"
#include "platform/cfont.h"

#include <QImage>

#include <vector>

// The image lives before the context that draws on it.
struct RecordingImage {
    QImage m_image;
};

class CRecordingDC : public RecordingImage, public CDC {
public:
    enum class Kind { Line, Polyline, Polygon, Ellipse, Bezier, Pixel, Text };

    struct Primitive {
        Kind kind = Kind::Line;
        std::vector<CPoint> points;
        CString text;
        int fontHeight = 0;
        int escapement = 0;
        int penStyle = 0;
        int penWidth = 0;
        COLORREF penColour = 0;
        COLORREF textColour = 0;
    };

    // An image of the size at the screen's 96 dots per inch, white.
    CRecordingDC(int width, int height)
        : RecordingImage{QImage(width, height, QImage::Format_RGB32)}, CDC(&m_image)
    {
        m_image.setDotsPerMeterX(3780);
        m_image.setDotsPerMeterY(3780);
        m_image.fill(Qt::white);
    }

    BOOL LineTo(int x, int y) override
    {
        Record(Kind::Line, {GetCurrentPosition(), CPoint(x, y)});
        return CDC::LineTo(x, y);
    }
    BOOL Polyline(const CPoint* points, int count) override
    {
        Record(Kind::Polyline, std::vector<CPoint>(points, points + count));
        return CDC::Polyline(points, count);
    }
    // Each part as a line or a polyline of its own.
    BOOL PolyPolyline(const CPoint* points, const DWORD* counts, int polylines) override
    {
        const CPoint* part = points;
        for (int i = 0; i < polylines; ++i) {
            Record(counts[i] == 2 ? Kind::Line : Kind::Polyline, std::vector<CPoint>(part, part + counts[i]));
            part += counts[i];
        }
        return CDC::PolyPolyline(points, counts, polylines);
    }
    BOOL Polygon(const CPoint* points, int count) override
    {
        Record(Kind::Polygon, std::vector<CPoint>(points, points + count));
        return CDC::Polygon(points, count);
    }
    BOOL Ellipse(int x1, int y1, int x2, int y2) override
    {
        Record(Kind::Ellipse, {CPoint(x1, y1), CPoint(x2, y2)});
        return CDC::Ellipse(x1, y1, x2, y2);
    }
    BOOL PolyBezier(const CPoint* points, int count) override
    {
        Record(Kind::Bezier, std::vector<CPoint>(points, points + count));
        return CDC::PolyBezier(points, count);
    }
    COLORREF SetPixel(int x, int y, COLORREF colour) override
    {
        Record(Kind::Pixel, {CPoint(x, y)});
        return CDC::SetPixel(x, y, colour);
    }
    BOOL TextOut(int x, int y, const CString& text) override
    {
        Record(Kind::Text, {CPoint(x, y)}, text);
        return CDC::TextOut(x, y, text);
    }
    int DrawText(const CString& text, CRect* rect, UINT format) override
    {
        if (!(format & DT_CALCRECT))
            Record(Kind::Text, {rect->TopLeft(), rect->BottomRight()}, text);
        return CDC::DrawText(text, rect, format);
    }

    std::vector<Primitive> Of(Kind kind) const
    {
        std::vector<Primitive> found;
        for (const Primitive& p : m_primitives)
            if (p.kind == kind)
                found.push_back(p);
        return found;
    }
    // The texts written, in order.
    std::vector<CString> Texts() const
    {
        std::vector<CString> texts;
        for (const Primitive& p : Of(Kind::Text))
            texts.push_back(p.text);
        return texts;
    }

    std::vector<Primitive> m_primitives;

private:
    void Record(Kind kind, std::vector<CPoint> points, const CString& text = CString())
    {
        Primitive p;
        p.kind = kind;
        p.points = std::move(points);
        p.text = text;
        LOGFONT font;
        if (GetCurrentFont() && GetCurrentFont()->GetLogFont(&font)) {
            p.fontHeight = font.lfHeight;
            p.escapement = font.lfEscapement;
        }
        if (const CPen* pen = GetCurrentPen()) {
            p.penStyle = pen->GetStyle();
            p.penWidth = pen->GetWidth();
            p.penColour = pen->GetColor();
        }
        p.textColour = GetTextColor();
        m_primitives.push_back(std::move(p));
    }
};
