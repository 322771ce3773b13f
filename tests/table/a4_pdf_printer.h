#pragma once
// A printer writing A4 pages at 1200 dpi into a PDF file, as the print tests use it.

#include <QPageSize>
#include <QPrinter>
#include <QString>

class A4PdfPrinter : public QPrinter {
public:
    explicit A4PdfPrinter(const QString& path) : QPrinter(QPrinter::HighResolution)
    {
        setPageSize(QPageSize(QPageSize::A4));
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(path);
    }
};
