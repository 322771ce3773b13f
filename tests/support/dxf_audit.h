#pragma once
// An independent DXF reader (python3-ezdxf) on a file: its audit, the view it opens in and its
// texts.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The interpreter of the Debian package, whatever python3 the PATH finds first.
inline const QString kDxfPython = "/usr/bin/python3";

inline bool HasEzdxf()
{
    return QProcess::execute(kDxfPython, {"-c", "import ezdxf"}) == 0;
}

// The errors the audit found, empty when none; nothing when python3-ezdxf is not installed.
inline std::optional<std::string> AuditDxfFile(const QString& path)
{
    if (!HasEzdxf())
        return std::nullopt;
    QProcess audit;
    audit.start(kDxfPython, {"-c",
                             "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "auditor = doc.audit()\n"
                             "for e in auditor.errors: print(e.message)\n"
                             "sys.exit(1 if auditor.has_errors else 0)\n",
                             path});
    if (!audit.waitForFinished(60000))
        return std::string("the audit did not finish");
    if (audit.exitCode() == 0)
        return std::string();
    return audit.readAllStandardOutput().toStdString() + audit.readAllStandardError().toStdString();
}

// What a script of the independent reader printed of the file, its one argument; empty, with a
// failure, when the script failed, and nothing when python3-ezdxf is not installed.
inline std::optional<QByteArray> EzdxfOutput(const char* script, const QString& path)
{
    if (!HasEzdxf())
        return std::nullopt;
    QProcess reader;
    reader.start(kDxfPython, {"-c", script, path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << reader.readAllStandardError().toStdString();
        return QByteArray();
    }
    return reader.readAllStandardOutput();
}

// The file's single-line texts as the independent reader gives them, each after its layer and a
// tab, read as a CAD program reads them: every "\\U+XXXX" escape a UTF-16 unit, and 0x80 the euro
// sign, as Windows' code page 936 has it (Python's gbk codec has no such byte, ezdxf keeps it as a
// surrogate). The file's other bytes must decode as its code page. Nothing when python3-ezdxf is
// not installed.
inline std::optional<QStringList> EzdxfTexts(const QString& path)
{
    const std::optional<QByteArray> output = EzdxfOutput(
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "if doc.encoding == 'gbk': open(sys.argv[1], 'rb').read().replace(b'\\x80', b'').decode('gbk')\n"
        "def read(t): return ezdxf.decode_dxf_unicode(t.replace('\\udc80', '\\u20ac'))"
        ".encode('utf-16', 'surrogatepass').decode('utf-16')\n"
        "for e in doc.modelspace().query('TEXT'):\n"
        "    sys.stdout.buffer.write((read(e.dxf.layer) + '\\t' + read(e.dxf.text) + '\\n').encode())\n",
        path);
    if (!output)
        return std::nullopt;
    return QString::fromUtf8(*output).split(u'\n', Qt::SkipEmptyParts);
}

// What the independent reader says of the view a file opens in: the header's $EXTMIN and $EXTMAX,
// the box of the entities the reader works out itself (texts by its own estimate of their size),
// and the active viewport's centre, height and aspect ratio: sixteen values. Nothing when
// python3-ezdxf is not installed.
inline std::optional<std::vector<double>> DxfViewOfFile(const QString& path)
{
    const std::optional<QByteArray> output =
        EzdxfOutput("import sys, ezdxf\n"
                    "from ezdxf import bbox\n"
                    "doc = ezdxf.readfile(sys.argv[1])\n"
                    "box = bbox.extents(doc.modelspace())\n"
                    "vport = doc.viewports.get('*Active')[0].dxf\n"
                    "values = [*doc.header['$EXTMIN'], *doc.header['$EXTMAX'], *box.extmin, *box.extmax,\n"
                    "          vport.center[0], vport.center[1], vport.height, vport.aspect_ratio]\n"
                    "print('\\n'.join(repr(float(v)) for v in values))\n",
                    path);
    if (!output)
        return std::nullopt;
    std::vector<double> values;
    for (const QByteArray& line : output->split('\n'))
        if (!line.isEmpty())
            values.push_back(line.toDouble());
    return values;
}

// Each text of a file as the independent reader reads it: text, horizontal and vertical
// justification, alignment point (CAD's x and y) and rotation in degrees. Nothing when
// python3-ezdxf is not installed.
struct DxfText {
    QString text;
    int horizontal = 0;
    int vertical = 0;
    double x = 0;
    double y = 0;
    double rotation = 0;
};

inline std::optional<std::vector<DxfText>> DxfTextsOfFile(const QString& path)
{
    const std::optional<QByteArray> output =
        EzdxfOutput("import sys, ezdxf\n"
                    "doc = ezdxf.readfile(sys.argv[1])\n"
                    "for t in doc.modelspace().query('TEXT'):\n"
                    "    d = t.dxf\n"
                    "    p = d.align_point if d.hasattr('align_point') else d.insert\n"
                    "    line = '\\t'.join([d.text, str(d.halign), str(d.valign), repr(p[0]), repr(p[1]),\n"
                    "                      repr(d.rotation)])\n"
                    "    sys.stdout.buffer.write((line + '\\n').encode('utf-8'))\n",
                    path);
    if (!output)
        return std::nullopt;
    std::vector<DxfText> texts;
    for (const QString& line : QString::fromUtf8(*output).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        if (f.size() == 6)
            texts.push_back({f[0], f[1].toInt(), f[2].toInt(), f[3].toDouble(), f[4].toDouble(), f[5].toDouble()});
    }
    return texts;
}
