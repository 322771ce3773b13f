// The in-place drop-down as an owner sees it: which choice it selects for a cell's text, the
// commas it refuses, and what it reports when it loses the focus or is cancelled.

#include "recording_owner.h"
#include "scripted_interaction.h"

#include "platform/cfont.h"
#include "platform/codepage.h"
#include "platform/window_styles.h"
#include "table/in_place_combo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

constexpr DWORD kComboStyle = WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL;

CStringArray Choices(std::initializer_list<const char*> texts)
{
    CStringArray choices;
    for (const char* text : texts)
        choices.Add(text);
    return choices;
}

class InPlaceComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDlgCtrlID(&m_owner, 9);
        m_owner.Activate();
    }

    // The combo made anew for an edit, as the grid does it.
    void Recreate(DWORD kind)
    {
        m_combo.DestroyWindow();
        m_combo.Create(kComboStyle | kind, CRect(10, 10, 110, 210), &m_owner, 101);
        m_combo.show();
    }

    CRecordingOwner m_owner;
    CInPlaceCombo m_combo;
};

TEST_F(InPlaceComboTest, DropListSelectsTheChoiceTheTextNames)
{
    struct Case {
        std::initializer_list<const char*> choices;
        const char* text;
        int selected;
    };
    const Case cases[] = {
        {{"A1", "B2"}, "B2", 1},
        {{"A1", "B2"}, "B", 1},     // the choice begins with the text
        {{"A1", "B2"}, "B23", 1},   // the text begins with the choice
        {{"A1", "B2"}, "C", -1},
        {{"A1", "B2"}, "", -1},
        {{"", "A1", "B2"}, "C", 0}, // every text begins with the empty choice
        {{"A1", "", "B2"}, "", 1},
        {{"B2", "B2"}, "B2", 1},    // the last equal choice
    };
    for (const Case& c : cases) {
        Recreate(CBS_DROPDOWNLIST);
        m_combo.BeginEditList(1, 2, c.text, Choices(c.choices));
        EXPECT_EQ(m_combo.GetCurSel(), c.selected) << "text " << c.text;
        EXPECT_EQ(m_combo.count(), static_cast<int>(c.choices.size()));
    }
}

TEST_F(InPlaceComboTest, AListBegunAgainShowsOnlyTheNewTextAndChoices)
{
    const auto items = [this] {
        QStringList texts;
        for (int i = 0; i < m_combo.count(); ++i)
            texts.append(m_combo.itemText(i));
        return texts;
    };
    Recreate(CBS_DROPDOWNLIST);
    m_combo.BeginEditList(1, 2, "B2", Choices({"A1", "B2"}));
    ASSERT_EQ(m_combo.GetCurSel(), 1);
    // The same choices again, for a text none of them names.
    m_combo.BeginEditList(3, 4, "C", Choices({"A1", "B2"}));
    EXPECT_EQ(m_combo.GetCurSel(), -1);
    EXPECT_EQ(items(), QStringList({"A1", "B2"}));
    // Other choices, as many as before.
    m_combo.BeginEditList(3, 4, "C", Choices({"A1", "C3"}));
    EXPECT_EQ(m_combo.GetCurSel(), 1);
    EXPECT_EQ(items(), QStringList({"A1", "C3"}));

    Recreate(CBS_DROPDOWN);
    m_combo.BeginEditList(1, 2, "", Choices({"A1", "B2"}));
    m_combo.setCurrentIndex(1);
    ASSERT_EQ(m_combo.currentText(), QStringLiteral("B2"));
    m_combo.BeginEditList(-1, -10, "", Choices({"A1", "B2"}));
    EXPECT_EQ(m_combo.GetCurSel(), -1);
    EXPECT_EQ(m_combo.currentText(), QString());
    EXPECT_EQ(items(), QStringList({"A1", "B2"}));
}

TEST_F(InPlaceComboTest, DropDownShowsTheTextAsTypedAndSizesItsItemsByTheParentFont)
{
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    SetWindowFont(&m_owner, &font);
    Recreate(CBS_DROPDOWN);
    m_combo.BeginEditList(1, 2, "B", Choices({"A1", "B2"}));
    EXPECT_EQ(m_combo.GetCurSel(), -1) << "the choice found is not applied to a drop-down";
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("B"));
    EXPECT_EQ(m_combo.GetItemHeight(-1), 14);
    EXPECT_EQ(m_combo.GetItemHeight(0), 14);
    EXPECT_EQ(m_combo.height(), 14 + 6) << "the dropped list's room is not part of the closed box";

    // BeginEdit keeps the list and makes its items taller.
    m_combo.BeginEdit(3, 4, "x");
    EXPECT_EQ(m_combo.count(), 2);
    EXPECT_EQ(m_combo.GetItemHeight(0), static_cast<int>(14 * 1.25 + 2));
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("x"));
}

TEST_F(InPlaceComboTest, TypedCommasAreRemovedAndTheCommitKeepsThePartBeforeOne)
{
    Recreate(CBS_DROPDOWN);
    m_combo.BeginEditList(1, 2, "ab", Choices({"A1"}));
    QLineEdit* edit = m_combo.lineEdit();
    edit->setCursorPosition(2);
    Responder().ClearEvents();
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    QCoreApplication::sendEvent(edit, &comma);
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    EXPECT_EQ(Responder().BeepCount(), 1);

    // A comma set by other means (a paste of a whole text) still ends the committed text.
    m_combo.setEditText(ToQString(CString(" x；y,z ")));
    m_owner.setFocus();
    ASSERT_EQ(m_owner.edits.size(), 1u);
    const CRecordingOwner::EditEnd& end = m_owner.edits[0];
    EXPECT_EQ(end.message, WM_INPLACE_COMBO_END);
    EXPECT_EQ(end.ownerId, 9u);
    EXPECT_EQ(end.editorId, 101u);
    EXPECT_EQ(end.row, 1);
    EXPECT_EQ(end.col, 2);
    EXPECT_EQ(end.text, CString("x;y"));
    EXPECT_EQ(end.length, 3);
    EXPECT_FALSE(end.cancelled);
}

TEST_F(InPlaceComboTest, DropListReportsTheChoiceAndEscapeCancels)
{
    Recreate(CBS_DROPDOWNLIST);
    m_combo.BeginEditList(1, 2, "A", Choices({"A1", "B2"}));
    m_combo.setCurrentIndex(1);
    m_owner.setFocus();
    ASSERT_EQ(m_owner.edits.size(), 1u);
    EXPECT_EQ(m_owner.edits[0].text, CString("B2"));

    Recreate(CBS_DROPDOWN);
    m_combo.BeginEditList(1, 2, "old", Choices({"A1"}));
    m_combo.setEditText(QStringLiteral("new"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(m_combo.lineEdit(), &escape);
    ASSERT_EQ(m_owner.edits.size(), 2u);
    EXPECT_TRUE(m_owner.edits[1].cancelled);
    EXPECT_EQ(m_owner.edits[1].text, CString("old"));
}

TEST_F(InPlaceComboTest, HiddenComboCommitsNothing)
{
    Recreate(CBS_DROPDOWN);
    m_combo.BeginEditList(1, 2, "a", Choices({"A1"}));
    m_combo.hide();
    m_owner.setFocus();
    EXPECT_TRUE(m_owner.edits.empty());
}

} // namespace
