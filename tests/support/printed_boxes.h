#pragma once
// A printer context that keeps every text it draws with its box, for reading the printed PDF back
// (pdf_words.h): the box goes from device pixels to points from the page's corner.

#include "pdf_words.h"

#include "platform/cdc.h"
#include "platform/codepage.h"

#include <QPrinter>

#include <algorithm>
#include <vector>

class CTextBoxRecorder : public CDC {
public:
    explicit CTextBoxRecorder(QPrinter* printer) : CDC(printer, TRUE), m_printer(*printer) {}

    int DrawText(const CString& text, CRect* rect, UINT format) override
    {
        CRect device = *rect;
        LPtoDP(&device);
        const QRectF paint = m_printer.pageLayout().paintRectPoints();
        const double point = 72.0 / m_printer.resolution();
        // Texts of one word: the text layer parts words at blanks.
        const QString line = ToQString(text);
        if (!line.isEmpty() && std::none_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); }))
            m_texts.push_back({line, QRectF(paint.left() + device.left * point, paint.top() + device.top * point,
                                            device.Width() * point, device.Height() * point)});
        return CDC::DrawText(text, rect, format);
    }

    std::vector<PdfBoxedText> m_texts;

private:
    const QPrinter& m_printer;
};
