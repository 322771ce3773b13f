#pragma once
// The program's command line read the class library's way: a file name opens that file; the
// flags "-p" (print) and "-pt" (print to a printer, driver and port) print it. Flags begin with
// '-' only, because on Linux a '/' begins an absolute path; any other argument beginning with '-'
// is a file's name when such a file exists, else it is not understood.

#include "platform/cstring.h"
#include "platform/types.h"

#include <QStringList>

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileNothing };

    // The arguments after the program name.
    void Parse(const QStringList& arguments);

    int m_nShellCommand = FileNew;
    CString m_strFileName;   // in the system's path form
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;
    // Why the command line cannot be followed, naming the first argument not understood or the
    // file that cannot be reached; empty when every argument was understood.
    CString m_strRefusal;

private:
    void Refuse(const CString& message);
};
