#pragma once
// How many pages a PDF file holds, -1 when it cannot be read; and the text a PDF written by Qt
// shows, read back through its fonts' maps to Unicode.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <zlib.h>

inline int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

namespace pdf_text_detail {

// The data of a stream object, inflated when it is compressed; empty when it cannot be read.
inline QByteArray StreamData(const QByteArray& object)
{
    const qsizetype keyword = object.indexOf("stream");
    if (keyword < 0)
        return {};
    qsizetype start = keyword + 6;
    if (object.mid(start, 2) == "\r\n")
        start += 2;
    else if (object.mid(start, 1) == "\n")
        start += 1;
    const QByteArray raw = object.mid(start, object.lastIndexOf("endstream") - start);
    if (!object.left(keyword).contains("/FlateDecode"))
        return raw;
    QByteArray data;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    stream.avail_in = static_cast<uInt>(raw.size());
    char buffer[16384];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        data.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? data : QByteArray();
}

// A font's map from glyph codes to text, from the ranges of its ToUnicode map.
inline QHash<uint, QString> GlyphTexts(const QByteArray& toUnicode)
{
    const auto text = [](const QString& hex) {
        QString decoded;
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
            decoded += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
        return decoded;
    };
    QHash<uint, QString> texts;
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
    static const QRegularExpression element(QStringLiteral("<([0-9A-Fa-f]+)>"));
    const QString map = QString::fromLatin1(toUnicode);
    const qsizetype from = map.indexOf(QLatin1String("beginbfrange"));
    for (auto match = range.globalMatch(map, from < 0 ? map.size() : from); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const uint first = found.captured(1).toUInt(nullptr, 16);
        const uint last = found.captured(2).toUInt(nullptr, 16);
        if (found.hasCaptured(3)) {
            QString next = text(found.captured(3));
            for (uint code = first; code <= last && !next.isEmpty(); ++code) {
                texts[code] = next;
                next.back() = QChar(static_cast<char16_t>(next.back().unicode() + 1));
            }
            continue;
        }
        uint code = first;
        for (auto each = element.globalMatch(found.captured(4)); each.hasNext() && code <= last; ++code)
            texts[code] = text(each.next().captured(1));
    }
    return texts;
}

} // namespace pdf_text_detail

// The text shown on every page, in the order it is drawn, NFKC-normalised: a font's map may name
// an ideograph by a compatibility character (a Kangxi radical) drawn with the same glyph. Only
// what Qt's PDF engine writes is understood: page contents showing hex strings, each font named
// /F<object number>. Empty when the file cannot be read.
inline QString PdfText(const QString& path)
{
    using namespace pdf_text_detail;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    QHash<int, QByteArray> objects;
    static const QRegularExpression objectStart(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\b"));
    for (auto match = objectStart.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const qsizetype end = pdf.indexOf("endobj", found.capturedEnd());
        objects.insert(found.captured(1).toInt(), pdf.mid(found.capturedEnd(), end - found.capturedEnd()));
    }
    const auto reference = [&objects](const QByteArray& object, const char* key) {
        const QRegularExpression pattern(QLatin1String(key) + QStringLiteral("\\s+(\\d+) 0 R"));
        const QRegularExpressionMatch found = pattern.match(QString::fromLatin1(object));
        return found.hasMatch() ? objects.value(found.captured(1).toInt()) : QByteArray();
    };

    QString text;
    QHash<int, QHash<uint, QString>> fonts;
    static const QRegularExpression kid(QStringLiteral("(\\d+) 0 R"));
    static const QRegularExpression kids(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression shown(
        QStringLiteral("/F(\\d+)\\s+[-\\d.]+\\s+Tf|<([0-9A-Fa-f]*)>\\s*Tj"));
    const QString pages = QString::fromLatin1(reference(reference(pdf, "/Root"), "/Pages"));
    for (auto page = kid.globalMatch(kids.match(pages).captured(1)); page.hasNext();) {
        const QByteArray pageObject = objects.value(page.next().captured(1).toInt());
        const QByteArray contents = StreamData(reference(pageObject, "/Contents"));
        QHash<uint, QString> glyphs;
        for (auto match = shown.globalMatch(QString::fromLatin1(contents)); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            if (found.hasCaptured(1)) {
                const int font = found.captured(1).toInt();
                if (!fonts.contains(font))
                    fonts.insert(font, GlyphTexts(StreamData(reference(objects.value(font), "/ToUnicode"))));
                glyphs = fonts.value(font);
                continue;
            }
            const QString codes = found.captured(2);
            for (qsizetype i = 0; i + 4 <= codes.size(); i += 4)
                text += glyphs.value(codes.mid(i, 4).toUInt(nullptr, 16));
        }
    }
    return text.normalized(QString::NormalizationForm_KC);
}
