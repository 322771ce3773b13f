// The choices of "从数字地形生成地面线": which controls each station source enables, the profile
// switch that only the ground lines take, a remembered target that no longer exists, and the
// ranges OK checks.

#include "crosssection/ui/tin_to_dmx_dlg.h"
#include "scripted_interaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TinToDmxDlg : public ::testing::Test {
protected:
    CTinToDmxDlg::CWindow& Open(int lines)
    {
        CStringArray names;
        for (int i = 0; i < lines; ++i)
            names.Add(i == 0 ? "一期" : "二期");
        m_window = std::make_unique<CTinToDmxDlg::CWindow>(m_choices, names);
        m_window->BeginModalSession();
        return *m_window;
    }

    CTinToDmxDlg m_choices;
    std::unique_ptr<CTinToDmxDlg::CWindow> m_window;
};

TEST_F(TinToDmxDlg, EachSourceEnablesItsOwnOptions)
{
    CTinToDmxDlg::CWindow& window = Open(2);
    EXPECT_TRUE(window.m_chkLimitRange->isEnabled());
    EXPECT_FALSE(window.m_editRangeStart->isEnabled());
    EXPECT_FALSE(window.m_chkSkipComplete->isEnabled());
    window.m_chkLimitRange->click();
    EXPECT_TRUE(window.m_editRangeStart->isEnabled());
    EXPECT_TRUE(window.m_editRangeEnd->isEnabled());
    window.m_rbCustom->click();
    EXPECT_TRUE(window.m_chkSkipComplete->isEnabled());
    for (QWidget* off : std::initializer_list<QWidget*>{window.m_chkLimitRange, window.m_editRangeStart,
                                                        window.m_editRangeEnd, window.m_chkWholeStations,
                                                        window.m_chkAddDeductions})
        EXPECT_FALSE(off->isEnabled());
    // Ticking the filter changes nothing else.
    window.m_chkFilter->click();
    EXPECT_TRUE(window.m_chkSkipComplete->isEnabled());
}

TEST_F(TinToDmxDlg, TargetsAndTheProfileSwitch)
{
    m_choices.m_nTarget = 2;
    CTinToDmxDlg::CWindow& window = Open(2);
    EXPECT_EQ(window.m_cbTarget->count(), 3);
    EXPECT_EQ(window.m_cbTarget->currentIndex(), 2);
    EXPECT_FALSE(window.m_chkProfileGround->isEnabled());
    window.m_cbTarget->setCurrentIndex(0);
    EXPECT_TRUE(window.m_chkProfileGround->isEnabled());

    // The second line was deleted since: the ground lines are the target.
    m_choices.m_nTarget = 2;
    CTinToDmxDlg::CWindow& fewer = Open(1);
    EXPECT_EQ(fewer.m_cbTarget->currentIndex(), 0);
    fewer.OnOK();
    EXPECT_TRUE(fewer.IsModalSessionEnded());
    EXPECT_EQ(m_choices.m_nTarget, 0);
}

TEST_F(TinToDmxDlg, OkRefusesValuesOutOfRange)
{
    struct Case {
        QLineEdit* CTinToDmxDlg::CWindow::*field;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {&CTinToDmxDlg::CWindow::m_editWidth, "10", true},   {&CTinToDmxDlg::CWindow::m_editWidth, "9.99", false},
        {&CTinToDmxDlg::CWindow::m_editWidth, "1000", true}, {&CTinToDmxDlg::CWindow::m_editWidth, "1000.1", false},
        {&CTinToDmxDlg::CWindow::m_editFilterDistance, "5", true},
        {&CTinToDmxDlg::CWindow::m_editFilterDistance, "5.01", false},
        {&CTinToDmxDlg::CWindow::m_editFilterHeight, "0", true},
        {&CTinToDmxDlg::CWindow::m_editFilterHeight, "1.5", false},
        {&CTinToDmxDlg::CWindow::m_editFilterHeight, "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A refused value stays in the choices, as the exchange leaves it.
        m_choices = CTinToDmxDlg();
        CTinToDmxDlg::CWindow& window = Open(0);
        (window.*c.field)->setText(c.text);
        Responder().ClearEvents();
        window.OnOK();
        EXPECT_EQ(window.IsModalSessionEnded(), c.accepted);
        EXPECT_EQ(Responder().Messages().empty(), c.accepted);
        if (!window.IsModalSessionEnded())
            window.EndDialog(IDCANCEL);
    }
}

} // namespace
