#pragma once
// The pages of a PDF file and the words on them with their boxes, as poppler's pdftotext -bbox
// reads them (poppler-utils). Lengths are in points from the page's top-left corner.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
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
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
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

// The texts that do not stand whole on one line of the pages, each as often as it falls short.
// pdftotext parts a line into words at blanks and where the script changes ("K0+700.000", "左",
// "4m"), so a text stands on a line as a run of its words in order, joined with no more room
// between them than its blanks take, and clear of the words beside it; every word serves one
// text. Texts are matched longest first, so that a short one cannot take a word of a longer one.
inline std::vector<QString> TextsNotOnOneLine(const PdfWords& pdf, const std::vector<QString>& texts)
{
    // Words closer than this, in heights of a line, are parts of one text.
    constexpr double kJoined = 0.35;
    struct Line {
        std::vector<const PdfWord*> words;
        std::vector<bool> used;
    };
    std::map<std::pair<int, long>, Line> lines;
    for (const PdfWord& word : pdf.words)
        lines[{word.page, std::lround(word.top * 10)}].words.push_back(&word);
    std::map<QString, std::vector<std::pair<Line*, std::size_t>>> starts;
    for (auto& [key, line] : lines) {
        std::sort(line.words.begin(), line.words.end(),
                  [](const PdfWord* a, const PdfWord* b) { return a->left < b->left; });
        line.used.assign(line.words.size(), false);
        for (std::size_t i = 0; i < line.words.size(); ++i)
            starts[line.words[i]->text].emplace_back(&line, i);
    }
    const auto joined = [](const PdfWord& left, const PdfWord& right, double room) {
        return right.left - left.right < room * (right.bottom - right.top);
    };

    std::map<QString, int> counts;
    for (const QString& text : texts)
        if (!text.simplified().isEmpty())
            ++counts[text];
    std::vector<std::pair<QString, int>> wanted(counts.begin(), counts.end());
    const auto compactLength = [](const QString& text) { return text.simplified().remove(QLatin1Char(' ')).size(); };
    std::stable_sort(wanted.begin(), wanted.end(),
                     [&](const auto& a, const auto& b) { return compactLength(a.first) > compactLength(b.first); });

    std::vector<QString> unmatched;
    for (const auto& [text, count] : wanted) {
        // The text without its blanks, and the room its blanks allow before a position of it.
        QString compact;
        std::map<int, double> room;
        int blanks = 0;
        int wide = 0;
        for (const QChar ch : text) {
            if (ch.isSpace()) {
                ++(ch == QChar(0x3000) ? wide : blanks);
                continue;
            }
            if (!compact.isEmpty() && blanks + wide > 0)
                room[static_cast<int>(compact.size())] = kJoined + 0.3 * blanks + 0.9 * wide;
            blanks = wide = 0;
            compact += ch;
        }
        const auto roomAt = [&](int position) {
            const auto found = room.find(position);
            return found == room.end() ? kJoined : found->second;
        };
        int found = 0;
        for (int length = 1; length <= compact.size() && found < count; ++length) {
            const auto first = starts.find(compact.left(length));
            if (first == starts.end())
                continue;
            for (auto [line, i] : first->second) {
                if (found == count)
                    break;
                const std::vector<const PdfWord*>& words = line->words;
                if (line->used[i] || (i > 0 && joined(*words[i - 1], *words[i], kJoined)))
                    continue;
                int position = length;
                std::size_t last = i;
                while (position < compact.size() && last + 1 < words.size() && !line->used[last + 1]
                       && joined(*words[last], *words[last + 1], roomAt(position))
                       && compact.mid(position).startsWith(words[last + 1]->text)) {
                    position += static_cast<int>(words[last + 1]->text.size());
                    ++last;
                }
                if (position < compact.size()
                    || (last + 1 < words.size() && joined(*words[last], *words[last + 1], kJoined)))
                    continue;
                for (std::size_t k = i; k <= last; ++k)
                    line->used[k] = true;
                ++found;
            }
        }
        for (; found < count; ++found)
            unmatched.push_back(text);
    }
    return unmatched;
}
