#pragma once
// A whole-line model with the document, bridge and cross-section models it writes to, and helpers
// that pass the whole-line section through a real project file on disk, as the document does:
// written through CCryptFile, read back by scanning for the section marker first.

#include "alignment/file/whole_line_section_format.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class WholeLineSectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pView = std::make_unique<CPmZdView>();
        g_pPmZdView = m_pView.get();
        g_pDoc = &m_doc;
        g_pBridge = &m_bridge;
        g_pHdm = &m_hdm;
    }

    void TearDown() override
    {
        g_pPmZdView = nullptr;
        g_pDoc = nullptr;
        g_pBridge = nullptr;
        g_pHdm = nullptr;
        m_doc.m_nFileVersion = CVazaDoc::CurrentFileVersion;
    }

    CPmZdView& View() { return *m_pView; }

    CString Path() const { return FromQtPath(m_dir.path()) + "\\section.kvf"; }

    std::string DiskBytes() const
    {
        QFile file(ToQtPath(Path()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    void PutOnDisk(const std::string& bytes) const
    {
        QFile file(ToQtPath(Path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // The section as the writer leaves it on disk.
    std::string Write(CPmZdView& view, const CString& password = CString())
    {
        CCryptFile file;
        EXPECT_TRUE(file.Open(Path(), CFile::modeCreate | CFile::modeWrite));
        file.SetKey(password);
        EXPECT_EQ(view.WriteProjectSection(&file), TRUE);
        file.Close();
        return DiskBytes();
    }

    // Reads a file's whole-line section the way the document finds it: lines before the marker
    // are passed over. `next` receives the line the document would read after the section,
    // `status` what the reader found missing.
    int ReadBytes(CPmZdView& view, const std::string& bytes, int version,
                  const CString& password = CString(), CString* next = nullptr,
                  CSectionReadStatus* status = nullptr)
    {
        PutOnDisk(bytes);
        m_doc.m_nFileVersion = version;
        CCryptFile file;
        EXPECT_TRUE(file.Open(Path(), CFile::modeRead));
        file.SetKey(password);
        CString line;
        bool found = false;
        while (file.ReadString(line, TRUE) || file.IsLastLineDamaged()) {
            if (line == kWholeLineSectionMarker) {
                found = true;
                break;
            }
        }
        EXPECT_TRUE(found) << "no section marker";
        const int result = view.ReadProjectSection(&file, status);
        if (next) {
            next->Empty();
            file.ReadString(*next, TRUE);
        }
        file.Close();
        return result;
    }

    // A section body (the lines after the marker) in a file of the given version.
    int ReadSection(const CString& body, int version = CVazaDoc::CurrentFileVersion,
                    CString* next = nullptr, CSectionReadStatus* status = nullptr)
    {
        // Appended piece by piece: GCC 12 takes the concatenation of temporaries for an overflow.
        std::string bytes = kWholeLineSectionMarker;
        bytes += '\n';
        bytes += body.str();
        return ReadBytes(View(), bytes, version, CString(), next, status);
    }

    std::unique_ptr<CPmZdView> m_pView;
    CVazaDoc m_doc;
    CBridge m_bridge;
    CHdm m_hdm;
    QTemporaryDir m_dir;
};

// The lines of a text file's bytes, line ends (CR LF or LF) removed.
inline std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}
