#pragma once
// What the fuzz targets of the section readers share: the toolkit started offscreen, a private
// folder for their files, and the file a reader is fuzzed on. Each target includes it once.

#include "document/crypt_file.h"

#include <QApplication>

#include <cstdlib>
#include <string>

// The toolkit keeps its caches until the process ends; they are no leaks of the code under test.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\nleak:libfontconfig\n";
}

// The views are widgets: the application object comes first.
inline void StartOffscreenApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
}

inline std::string MakeFuzzFolder()
{
    char folder[] = "/tmp/tesselin_fuzz_XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    return folder;
}

// The section's marker line, then the fuzzer's body as it reaches the file in one of three
// modes: 0 plain, 1 every line enciphered as the writers would with the password, 2 the raw
// bytes read with the password (lines the cipher refuses).
inline std::string SectionInput(const char* marker, const std::string& body, int mode,
                                const CString& password)
{
    const CString key = CCryptFile::MakeKey(password);
    std::string bytes = CCryptFile::Encipher(marker, key).str() + "\r\n";
    if (mode != 1)
        return bytes + body;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos)
            end = body.size();
        bytes += CCryptFile::Encipher(CString(body.substr(start, end - start)), key).str();
        if (end < body.size())
            bytes += "\n";
        start = end + 1;
    }
    return bytes;
}
