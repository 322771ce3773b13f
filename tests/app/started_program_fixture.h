#pragma once
// The program started in this process, offscreen, the way main() starts it: the process-wide
// objects, then the application's start-up with a command line. The profile is emptied first, so
// every test starts as on a fresh machine.

#include "app/main_frame.h"
#include "app/startup_objects.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

class StartedProgramTest : public ::testing::Test {
protected:
    void SetUp() override { QSettings("Orvane", "Tesselin").clear(); }

    void TearDown() override
    {
        if (m_objects) {
            m_objects->theApp.ExitInstance();
            m_objects.reset();
        }
    }

    // Builds the process-wide objects and runs the start-up; FALSE when it failed.
    BOOL Start(const QStringList& arguments = {})
    {
        m_objects = std::make_unique<CProcessObjects>();
        m_objects->theApp.m_arguments = arguments;
        const BOOL started = m_objects->theApp.InitInstance();
        QApplication::processEvents();
        return started;
    }

    // Starts, then lets the navigation panel's refresh, which runs after the first paint, happen.
    BOOL StartAndRefresh()
    {
        if (!Start())
            return FALSE;
        QApplication::processEvents();
        QApplication::processEvents();
        return TRUE;
    }

    CVazaApp& App() { return m_objects->theApp; }
    CMainFrame* Frame() { return m_objects->theApp.m_pMainWnd; }
    // The title as shown: the modified mark's place holder left out.
    CString Title() { return FromQString(Frame()->windowTitle().remove(QStringLiteral("[*]"))); }

    std::unique_ptr<CProcessObjects> m_objects;
};
