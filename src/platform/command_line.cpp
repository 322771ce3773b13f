/*
 * Sorts the arguments in one pass into a command, a file name and up to three printer fields.
 * Arguments are told apart by their order, so what one means depends on those before it. A refused
 * argument is noted and the pass goes on.
 */
#include "platform/command_line.h"

#include "platform/codepage.h"
#include "platform/file_paths.h"

#include <QFileInfo>

namespace {

// Drops the leading "-" and ignores case, so "-PT" is taken too.
bool IsFlag(const QString& argument, const char* flag)
{
    return argument.mid(1).compare(QLatin1String(flag), Qt::CaseInsensitive) == 0;
}

} // namespace

void CCommandLineInfo::Refuse(const CString& message)
{
    // Later refusals are dropped, so the message names the first problem.
    if (m_strRefusal.IsEmpty())
        m_strRefusal = message;
}

void CCommandLineInfo::Parse(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (IsFlag(argument, "pt")) {
                m_nShellCommand = FilePrintTo;
                continue;
            }
            if (IsFlag(argument, "p")) {
                m_nShellCommand = FilePrint;
                continue;
            }
            // A file's name may begin with '-' as well.
            if (!QFileInfo::exists(argument)) {
                Refuse("无法识别命令行参数“" + FromQString(argument) +
                       "”：它既不是本软件的选项，也不是一个存在的文件。");
                continue;
            }
        }
        if (m_strFileName.IsEmpty()) {
            const QString path = QFileInfo(argument).absoluteFilePath();
            if (!HasSystemForm(path)) {
                Refuse(NoSystemFormMessage(path));
                continue;
            }
            m_strFileName = FullPath(FromQtPath(path));
            // Only the default command changes to opening; after "-p" or "-pt" the file is still
            // printed.
            if (m_nShellCommand == FileNew)
                m_nShellCommand = FileOpen;
        } else if (m_nShellCommand == FilePrintTo) {
            // Printer, driver and port are filled in that order, and only once "-pt" and a file
            // name have been read. Further arguments are ignored.
            const CString text = FromQString(argument);
            if (m_strPrinterName.IsEmpty())
                m_strPrinterName = text;
            else if (m_strDriverName.IsEmpty())
                m_strDriverName = text;
            else if (m_strPortName.IsEmpty())
                m_strPortName = text;
        }
    }
}
