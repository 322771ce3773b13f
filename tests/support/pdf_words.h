#pragma once
// The pages of a PDF file and the words on them with their boxes, as poppler's pdftotext -bbox
// reads them (poppler-utils). Lengths are in points from the page's top-left corner.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

struct PdfWord {
    int page = 0; // from 1
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct PdfPage {
    double width = 0, height = 0;
};

struct PdfWords {
    std::vector<PdfPage> pages;
    std::vector<PdfWord> words;
};

inline PdfWords ReadPdfWords(const QString& path)
{
    PdfWords result;
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << path.toStdString()
                      << " (apt-get install poppler-utils): " << reader.errorString().toStdString();
        return result;
    }
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    static const QRegularExpression element(QString::fromLatin1(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto match = element.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.hasCaptured(1)) {
            result.pages.push_back({found.captured(1).toDouble(), found.captured(2).toDouble()});
            continue;
        }
        QString text = found.captured(7);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        result.words.push_back({static_cast<int>(result.pages.size()), text,
                                found.captured(3).toDouble(), found.captured(4).toDouble(),
                                found.captured(5).toDouble(), found.captured(6).toDouble()});
    }
    return result;
}

// Each text, drawn in its box (points from the page's corner), reads whole on one of the pages
// and keeps inside the box: a text the box cuts would still be whole in the text layer.
struct PdfBoxedText {
    QString text;
    QRectF box;
};

inline void ExpectTextsWholeInTheirBoxes(const PdfWords& pdf, const std::vector<PdfBoxedText>& texts)
{
    constexpr double kTolerance = 0.2; // points
    for (const PdfBoxedText& t : texts) {
        const PdfWord* printed = nullptr;
        for (const PdfWord& word : pdf.words)
            if (word.text == t.text &&
                t.box.contains(QPointF((word.left + word.right) / 2, (word.top + word.bottom) / 2)))
                printed = &word;
        if (!printed) {
            ADD_FAILURE() << t.text.toStdString() << " is not printed whole in its box";
            continue;
        }
        EXPECT_GE(printed->left, t.box.left() - kTolerance) << t.text.toStdString();
        EXPECT_LE(printed->right, t.box.right() + kTolerance) << t.text.toStdString();
    }
}
