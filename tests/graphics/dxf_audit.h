#pragma once
// An independent DXF reader (python3-ezdxf) on a file: its audit, and the view it opens in.

#include <QProcess>
#include <QString>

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

// What the independent reader says of the view a file opens in: the header's $EXTMIN and $EXTMAX,
// the box of the entities the reader works out itself (texts by its own estimate of their size),
// and the active viewport's centre, height and aspect ratio: sixteen values. Nothing when
// python3-ezdxf is not installed.
inline std::optional<std::vector<double>> DxfViewOfFile(const QString& path)
{
    if (!HasEzdxf())
        return std::nullopt;
    QProcess reader;
    reader.start(kDxfPython, {"-c",
                              "import sys, ezdxf\n"
                              "from ezdxf import bbox\n"
                              "doc = ezdxf.readfile(sys.argv[1])\n"
                              "box = bbox.extents(doc.modelspace())\n"
                              "vport = doc.viewports.get('*Active')[0].dxf\n"
                              "values = [*doc.header['$EXTMIN'], *doc.header['$EXTMAX'], *box.extmin, *box.extmax,\n"
                              "          vport.center[0], vport.center[1], vport.height, vport.aspect_ratio]\n"
                              "print('\\n'.join(repr(float(v)) for v in values))\n",
                              path});
    std::vector<double> values;
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << reader.readAllStandardError().toStdString();
        return values;
    }
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            values.push_back(line.toDouble());
    return values;
}
