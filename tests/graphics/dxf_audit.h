#pragma once
// The audit of an independent DXF reader (python3-ezdxf) on a file.

#include <QProcess>
#include <QString>

#include <optional>
#include <string>

// The errors the audit found, empty when none; nothing when python3-ezdxf is not installed.
inline std::optional<std::string> AuditDxfFile(const QString& path)
{
    // The interpreter of the Debian package, whatever python3 the PATH finds first.
    const QString python = "/usr/bin/python3";
    if (QProcess::execute(python, {"-c", "import ezdxf"}) != 0)
        return std::nullopt;
    QProcess audit;
    audit.start(python, {"-c",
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
