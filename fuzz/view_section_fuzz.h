#pragma once
// What the fuzz targets of a view's own project-file section share: the view reads the section
// after its marker line, with the next section's marker behind it in the file, and whatever it read
// is saved and opened again. Beyond memory errors and hangs a run fails when the next marker is no
// longer found after the read, when a saved section does not read back whole, or when, once saved,
// it no longer saves to the same bytes.

#include "fuzz_support.h"

#include "app/process_objects.h"
#include "document/project_file_format.h"
#include "document/vaza_doc.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

template <class View>
class ViewSectionFuzzer {
public:
    ViewSectionFuzzer(int* argc, char*** argv, ProjectSection section, ProjectSection next)
        : m_section(section), m_next(next)
    {
        StartOffscreenApplication(argc, argv);
        SetUserInteraction(&m_interaction);
        m_view = new View;
        m_folder = MakeFuzzFolder();
        g_pDoc = &m_doc;
    }

    // byte 0 of the input picks one of `versions`, byte 1 how the lines reach the file; the rest is
    // the section's text.
    template <size_t N>
    int Run(const uint8_t* data, size_t size, const int (&versions)[N])
    {
        SectionFuzzCase fuzzCase;
        if (!DecodeSectionCase(data, size, versions, fuzzCase))
            return 0;
        const auto& [version, mode, password, body] = fuzzCase;
        const std::string input = m_folder + "/input.kvf";
        PutBytes(input, SectionInputBefore(ProjectSectionMarker(m_section), body, mode, password,
                                           ProjectSectionMarker(m_next)));
        CSectionReadStatus read;
        if (!ReadFile(input, password, version, &read))
            Fail("the marker after the section is not found");

        // The first save may still settle what the input held (texts made safe, short rows padded,
        // IDs given, rows and values of older files in today's form); from then on saving and
        // opening must change nothing.
        WriteFile(m_folder + "/first.kvf");
        CheckReadBack(m_folder + "/first.kvf");
        const std::string second = WriteFile(m_folder + "/second.kvf");
        CheckReadBack(m_folder + "/second.kvf");
        const std::string third = WriteFile(m_folder + "/third.kvf");
        FailIfSaveChanged("saving the opened section changed it", second, third);
        return 0;
    }

private:
    // True when the next section's marker is found behind the section.
    bool ReadFile(const std::string& path, const CString& password, int version,
                  CSectionReadStatus* status)
    {
        m_doc.m_nFileVersion = version;
        CCryptFile file;
        OpenAfterMarker(file, path, password);
        m_view->ReadData(file, status);
        CString line;
        bool found = false;
        while (!found) {
            if (!file.ReadString(line, TRUE)) {
                if (file.IsLastLineDamaged())
                    continue;
                break;
            }
            found = line == ProjectSectionMarker(m_next);
        }
        file.Close();
        return found;
    }

    std::string WriteFile(const std::string& path)
    {
        CCryptFile file;
        if (!file.Open(FromLinuxPath(path), CFile::modeCreate | CFile::modeWrite))
            std::abort();
        m_view->WriteData(file);
        file.WriteString(CString(ProjectSectionMarker(m_next)) + "\n", TRUE);
        file.Close();
        return FileBytes(path);
    }

    void CheckReadBack(const std::string& path)
    {
        CSectionReadStatus status;
        if (!ReadFile(path, CString(), CVazaDoc::CurrentFileVersion, &status))
            Fail("the marker after a saved section is not found");
        if (!ReadsBackAsSaved(status))
            Fail("a saved section does not read back whole");
    }

    ProjectSection m_section;
    ProjectSection m_next;
    CVazaDoc m_doc;
    SilentInteraction m_interaction;
    View* m_view = nullptr;
    std::string m_folder;
};
