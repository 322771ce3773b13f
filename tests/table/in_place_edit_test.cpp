// The in-place edit as an owner sees it: what its input filter lets through, what it reports when
// it loses the focus, and how it writes a typed angle.

#include "recording_owner.h"
#include "scripted_interaction.h"

#include "app/data_view_font.h"
#include "platform/codepage.h"
#include "platform/window_styles.h"
#include "table/in_place_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// WS_VISIBLE is left out, so an edit made with this style waits for Start to show it.
constexpr DWORD kEditStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// sendEvent delivers the press before it returns, so a test can check the text on the next line.
// Just the press is sent, with no release. The key code and the text go separately, since a key
// such as Home has a code but no text.
void PressKey(QWidget* widget, int key, const QString& text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
}

// Sends one press per character, each judged against what the earlier ones left in the field. The
// key code comes from the upper-case letter, as Qt numbers its letter keys, while the text keeps
// its case; that is how "k" and "K" can fare differently.
void Type(QWidget* widget, const CString& text)
{
    for (const QChar ch : ToQString(text))
        PressKey(widget, ch.toUpper().unicode(), QString(ch));
}

// The owner stands in for the grid: it has the control id 7 that the reports must carry, and it is
// activated because Qt gives the keyboard focus to widgets of the active window. Tests end an edit
// by giving the focus to the owner.
class InPlaceEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDlgCtrlID(&m_owner, 7);
        m_owner.Activate();
    }

    // Begins an edit at row 2, column 3, the cell the reports must name. The window is made at the
    // first call and kept, so style counts for nothing on an edit that already has one. The events
    // are processed at the end so that showing and focusing are done before a test types.
    void Start(CInPlaceEdit& edit, const CString& text, int type, DWORD style = kEditStyle)
    {
        if (!edit.HasWindow())
            edit.Create(style, CRect(10, 10, 110, 30), &m_owner, 100);
        edit.BeginEdit(2, 3, text, type);
        edit.show();
        QApplication::processEvents();
    }

    CString Text(const CInPlaceEdit& edit) const { return FromQString(edit.text()); }

    // Declared before the edit and so destroyed after it: the edit goes first, while the window it
    // was created in still exists.
    CRecordingOwner m_owner;
    CInPlaceEdit m_edit;
};

TEST_F(InPlaceEditTest, FilterTakesOnlyWhatTheInputModeAllows)
{
    struct Case {
        int type;
        const char* text;
        int caret;          // -1: the whole text selected
        const char* typed;
        const char* after;
        // Every refused key beeps once. Typing "-0.06" behind "60" gives 5: the minus is refused,
        // and the four keys after it are refused with it.
        int beeps;
        // Counts when above 0 and then goes before the caret rule; the default lets the other rows
        // leave it out.
        int selected = 0;   // characters selected from the caret on
    };
    const Case cases[] = {
        {2, "12", 1, "-", "12", 1},           // a sign only before the first character
        {2, "12", 0, "-", "-12", 0},
        {2, "-12", 0, "-", "-12", 1},         // one sign only, wherever the caret stands
        {2, "-12", 3, "-", "-12", 1},
        {4, "+5", 0, "-", "+5", 1},           // a sign is already there
        {4, "", 0, "+1.5", "+1.5", 0},
        {5, "", 0, "K12+345.6", "K12+345.6", 0},
        {5, "K12+345.6", 9, "K", "K12+345.6", 1},
        {5, "K12+345.6", 9, "+", "K12+345.6", 1},
        {5, "K12+345.6", 9, ".", "K12+345.6", 1},
        {5, "12", 2, "k", "12", 1},           // lower-case k is no station letter
        {1, "", 0, "a1", "", 2},              // nothing after a refused key goes in
        {4, "60", 2, "-0.06", "60", 5},
        // A selection the key replaces is judged gone: every mode takes what it would take in
        // the text that remains.
        {1, "12", -1, "3", "3", 0},
        {2, "60", -1, "-6", "-6", 0},
        {3, "1.5", -1, ".5", ".5", 0},
        {4, "0.05", -1, "-0.04", "-0.04", 0},
        {4, "+5.5", 0, "-", "-5.5", 0, 1},    // the sign selected is replaced
        {5, "K1+2", -1, "K3+4", "K3+4", 0},
        {6, "30 00 00", -1, "1.5", "1.5", 0},
        {7, "30 00 00", -1, "-1", "-1", 0},
        {6, "30", 2, " 15.3", "30 15.3", 0},
        {6, "30", 2, "-", "30", 1},
        {7, "", 0, "-30", "-30", 0},
        {8, "", 0, "ab 中", "ab 中", 0},
    };
    // One edit serves all the rows, so a refusal in one row must not carry over into the next.
    for (const Case& c : cases) {
        Start(m_edit, c.text, c.type);
        if (c.selected > 0)
            m_edit.setSelection(c.caret, c.selected);
        else if (c.caret < 0)
            m_edit.selectAll();
        else
            m_edit.setCursorPosition(c.caret);
        // Cleared after the edit has started, so that the beeps counted come from the typing
        // alone.
        Responder().ClearEvents();
        Type(&m_edit, c.typed);
        EXPECT_EQ(Text(m_edit), CString(c.after)) << "type " << c.type << " text " << c.text;
        EXPECT_EQ(Responder().BeepCount(), c.beeps) << "type " << c.type << " text " << c.text;
    }
}

// A refusal holds only until the user mends the text: by Backspace or by moving the caret.
TEST_F(InPlaceEditTest, TypingGoesOnAfterTheTextIsMended)
{
    // Both ways start from "60" with a refused minus at its end. Backspace takes the 0 away and
    // the 5 makes "65"; Home moves the caret to the front and the 5 makes "560". Without the
    // mending the 5 would be refused too.
    for (const int mend : {int(Qt::Key_Backspace), int(Qt::Key_Home)}) {
        Start(m_edit, "60", 4);
        m_edit.setCursorPosition(2);
        Type(&m_edit, "-");
        PressKey(&m_edit, mend, mend == Qt::Key_Backspace ? QStringLiteral("\b") : QString());
        Type(&m_edit, "5");
        EXPECT_EQ(Text(m_edit), CString(mend == Qt::Key_Backspace ? "65" : "560"));
    }
}

TEST_F(InPlaceEditTest, CommaIsRefusedInEveryModeButControlKeysAreNotFiltered)
{
    for (int type = 0; type <= 8; ++type) {
        Start(m_edit, "1", type);
        m_edit.setCursorPosition(1);
        Responder().ClearEvents();
        Type(&m_edit, ",");
        EXPECT_EQ(Text(m_edit), CString("1")) << "type " << type;
        EXPECT_EQ(Responder().BeepCount(), 1) << "type " << type;
    }

    QGuiApplication::clipboard()->setText(QStringLiteral("2,a"));
    Start(m_edit, "1", 1);
    m_edit.setCursorPosition(1);
    // Ctrl+V carries a control character as its text, which the filter must let pass or the paste
    // would never happen. The pasted text goes in whole behind the 1, although type 1 refuses both
    // a comma and a letter when they are typed.
    PressKey(&m_edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(Text(m_edit), CString("12,a"));
}

TEST_F(InPlaceEditTest, ReadOnlyEditBeepsAtTyping)
{
    // Type 8 takes free text, so the beep and the unchanged text come from the read-only state and
    // not from the input mode.
    Start(m_edit, "abc", 8);
    m_edit.SetReadOnly(TRUE);
    Responder().ClearEvents();
    Type(&m_edit, "x");
    EXPECT_EQ(Text(m_edit), CString("abc"));
    EXPECT_EQ(Responder().BeepCount(), 1);
}

TEST_F(InPlaceEditTest, LosingTheFocusReportsTheCleanedText)
{
    Start(m_edit, "  old", 8);
    EXPECT_EQ(Text(m_edit), CString("old")) << "leading blanks go when the edit starts";
    // setText sends no key presses, so the key filter has no say here and the cleaning is left to
    // the commit: the blanks at both ends and the line break go, and ｜ ； ％ become plain.
    m_edit.setText(ToQString(CString(" a｜b；c％d，e\r\n ")));
    m_owner.setFocus();

    ASSERT_EQ(m_owner.edits.size(), 1u);
    const CRecordingOwner::EditEnd& end = m_owner.edits[0];
    EXPECT_EQ(end.message, WM_INPLACE_EDIT_END);
    EXPECT_EQ(end.ownerId, 7u);
    EXPECT_EQ(end.editorId, 100u);
    EXPECT_EQ(end.code, LVN_ENDLABELEDIT);
    EXPECT_EQ(end.row, 2);
    EXPECT_EQ(end.col, 3);
    // Only the three separators become plain; other full-width characters stay.
    EXPECT_EQ(end.text, CString("a|b;c%d，e"));
    EXPECT_EQ(end.length, end.text.GetLength());
    EXPECT_FALSE(end.cancelled);
    // The edit keeps the cleaned text as well, so its own member and the report agree.
    EXPECT_EQ(m_edit.m_strText, end.text);
}

TEST_F(InPlaceEditTest, EnterCommitsAndEscapeCancelsWithTheTextTheEditBeganWith)
{
    Start(m_edit, "12", 1);
    m_edit.setCursorPosition(2);
    Type(&m_edit, "3");
    // Enter reports at once, without the test moving the focus. The count of 2 further down shows
    // that starting the next edit does not report this one again.
    PressKey(&m_edit, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(m_owner.edits.size(), 1u);
    EXPECT_EQ(m_owner.edits[0].text, CString("123"));
    EXPECT_FALSE(m_owner.edits[0].cancelled);

    Start(m_edit, "old", 8);
    m_edit.selectAll();
    Type(&m_edit, "new");
    PressKey(&m_edit, Qt::Key_Escape, QStringLiteral("\x1b"));
    ASSERT_EQ(m_owner.edits.size(), 2u);
    EXPECT_TRUE(m_owner.edits[1].cancelled);
    // The field showed "new" by then; a cancelled edit hands back the text given to BeginEdit.
    EXPECT_EQ(m_owner.edits[1].text, CString("old"));
    EXPECT_EQ(m_owner.edits[1].length, 3);
}

TEST_F(InPlaceEditTest, HiddenEditCommitsNothing)
{
    Start(m_edit, "abc", 8);
    // Without the focus there would be nothing to lose, and the empty list below would prove
    // nothing.
    ASSERT_TRUE(m_edit.hasFocus());
    m_edit.hide();
    m_owner.setFocus();
    EXPECT_TRUE(m_owner.edits.empty());
}

TEST_F(InPlaceEditTest, AngleIsWrittenWhenTheEditEnds)
{
    Start(m_edit, "30.1530", 6);
    m_owner.setFocus();
    // The style is applied when the window is made, so the centred case needs an edit of its own.
    // There the degrees are padded to three places: "5" becomes "  5 00 00".
    CInPlaceEdit centred;
    Start(centred, "5", 7, kEditStyle | ES_CENTER);
    m_owner.setFocus();
    Start(m_edit, "", 7);
    m_owner.setFocus();

    ASSERT_EQ(m_owner.edits.size(), 3u);
    EXPECT_EQ(m_owner.edits[0].text, CString("30 15 30"));
    EXPECT_EQ(m_owner.edits[1].text, CString("  5 00 00"));
    EXPECT_EQ(m_owner.edits[2].text, CString("")) << "an empty angle stays empty";
}

// Calls the conversion directly, with no window, since the two angle types rely on it when an edit
// ends.
TEST(InPlaceEditAngle, TypedFormsBecomeDegreesMinutesSeconds)
{
    struct Case {
        const char* typed;
        const char* written;
    };
    // After the dot come two digits of minutes, two of seconds, then decimals of a second:
    // "30.15305" is 30, 15, 30.5. A missing digit counts as 0 on the right, so "123.4" has 40
    // minutes. Whole turns are dropped after the carry: "400.7000" is 400 degrees 70 minutes, then
    // 401 degrees 10 minutes, then "41 10 00".
    const Case cases[] = {
        {"30.1530", "30 15 30"},
        {"30.15305", "30 15 30.5"},
        {"123.4", "123 40 00"},
        {"5", "5 00 00"},
        {"1234", "123 00 00"},        // the fourth digit has no place
        {"30 5 7", "30 05 07"},
        {"30°15′30.5″", "30 15 30.5"},
        {"30°15'30\"", "30 15 30"},
        {"30:15:30", "30 15 30"},
        {"-30.1530", "-30 15 30"},
        {"-", "-0 00 00"},
        {"30 15 .5", "30 15 00.5"},
        {"361.0000", "1 00 00"},
        // Seconds and minutes of 60 or more carry into the next unit.
        {"400.7000", "41 10 00"},
        {"30.1575", "30 16 15"},
        {"30.5960", "31 00 00"},
        {"30.59605", "31 00 00.5"},
        {"359.5960", "0 00 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeAngleText(c.typed, false), CString(c.written)) << c.typed;
    EXPECT_EQ(NormalizeAngleText("5", true), CString("  5 00 00"));
}

TEST_F(InPlaceEditTest, TextStandsCentredInATallCellAndDoubleClickSelectsAll)
{
    // The margins expected below are worked out with a text height of 12, so another height ends
    // the test here.
    ASSERT_EQ(g_nTextHeight, 12);
    Start(m_edit, "abc", 8);
    EXPECT_EQ(m_edit.textMargins().top(), (20 - 12) / 2 - 2);
    m_edit.MoveWindow(CRect(10, 10, 110, 50));
    // The cell is now 40 high, so the margin grows from 2 to 12; MoveWindow alone must bring this
    // about, with no new BeginEdit.
    EXPECT_EQ(m_edit.textMargins().top(), (40 - 12) / 2 - 2);

    // Placing the caret drops any selection, so the one found below comes from the double click.
    m_edit.setCursorPosition(1);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_edit, &click);
    EXPECT_EQ(m_edit.selectedText(), QStringLiteral("abc"));
}

} // namespace
