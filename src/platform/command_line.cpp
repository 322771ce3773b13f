#include "platform/command_line.h"

#include "platform/codepage.h"
#include "platform/file_paths.h"

void CCommandLineInfo::Parse(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            const QString flag = argument.mid(1);
            if (flag.compare(QLatin1String("pt"), Qt::CaseInsensitive) == 0)
                m_nShellCommand = FilePrintTo;
            else if (flag.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0)
                m_nShellCommand = FilePrint;
            continue;
        }
        if (m_strFileName.IsEmpty()) {
            m_strFileName = FullPath(FromQtPath(argument));
            if (m_nShellCommand == FileNew)
                m_nShellCommand = FileOpen;
        } else if (m_nShellCommand == FilePrintTo) {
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
