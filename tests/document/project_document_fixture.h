/*
 * Builds a view and a document for each test and points the global pointers at them and at the
 * fixture's own bridge, cross-section and tunnel objects, so code that works through those globals
 * meets the test's models. Tests change the models through View() and the globals, save or open
 * through Doc(), and compare the files with the static helpers, which work on raw bytes. Restart()
 * replaces only the document and the view; the other three objects live on.
 */
#pragma once
// A project document with the whole-line model it frames, and no window: project files live in a
// private folder, and the user's data folder (the backups) is a private one as well.

#include "alignment/jd_row.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "tunnel/sui_dao.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ProjectDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pBridge = &m_bridge;
        g_pHdm = &m_hdm;
        g_pSuiDao = &m_tunnel;
        m_pView = std::make_unique<CPmZdView>();
        g_pPmZdView = m_pView.get();
        m_pDoc = std::make_unique<CVazaDoc>();
        m_pDoc->SetTitle("无标题");
    }

    void TearDown() override
    {
        // The document goes first, while every global still points to a live object; the view goes
        // last, when none points to it.
        m_pDoc.reset();
        g_pPmZdView = nullptr;
        g_pBridge = nullptr;
        g_pHdm = nullptr;
        g_pSuiDao = nullptr;
        m_pView.reset();
    }

    CVazaDoc& Doc() { return *m_pDoc; }
    CPmZdView& View() { return *m_pView; }

    // A fresh document and whole-line model, as after starting the program again.
    void Restart()
    {
        m_pDoc.reset();
        m_pView = std::make_unique<CPmZdView>();
        g_pPmZdView = m_pView.get();
        m_pDoc = std::make_unique<CVazaDoc>();
        m_pDoc->SetTitle("无标题");
    }

    CString PathOf(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

public:
    // A file that cannot be opened gives the same empty string as an empty one.
    static std::string Bytes(const CString& path)
    {
        QFile file(ToQtPath(path));
        if (!file.open(QIODevice::ReadOnly))
            return std::string();
        return file.readAll().toStdString();
    }

    static void Put(const CString& path, const std::string& bytes)
    {
        QFile file(ToQtPath(path));
        // A failed ASSERT returns from Put only; the calling test runs on, marked as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // The lines of a file, line ends removed.
    static std::vector<std::string> Lines(const std::string& bytes)
    {
        // A final line end adds no empty line, but blank lines between others are kept: a, CRLF,
        // CRLF, b gives three lines. A CR not followed by LF stays in its line.
        std::vector<std::string> lines;
        std::string line;
        for (const char c : bytes) {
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

protected:
    // A few whole-line tables typed in.
    static void FillWholeLine(CPmZdView& view)
    {
        view.m_strProjectName = "东塊公路改建";
        const char* const rows[][5] = {
            {"QD", "K0+000", "1000", "2000", ""},
            {"JD1", "", "1300", "2400", "500"},
            {"ZD", "", "1500", "3100", ""},
        };
        for (const auto& row : rows) {
            CPmZdView::CJd jd;
            jd.m_strName = row[0];
            jd.m_strStation = row[1];
            jd.m_strX = row[2];
            jd.m_strY = row[3];
            jd.m_strRadius = row[4];
            view.m_arrJd.Add(jd);
        }
    }

    // Declared first, so it is in place before the models are built and is destroyed after them.
    DataHomeScope m_dataHome;
    QTemporaryDir m_dir;
    CBridge m_bridge;
    CHdm m_hdm;
    CSuiDao m_tunnel;
    std::unique_ptr<CPmZdView> m_pView;
    std::unique_ptr<CVazaDoc> m_pDoc;
};
