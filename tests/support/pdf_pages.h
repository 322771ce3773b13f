#pragma once
// How many pages a PDF file holds, -1 when it cannot be read.

#include <QFile>
#include <QRegularExpression>
#include <QString>

inline int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}
