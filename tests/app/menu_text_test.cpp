// The menus carry the program's texts through the code-page boundary unchanged, and a picture of
// the started frame shows them as real characters, not as boxes.

#include "started_program_fixture.h"

#include "app/command_ids.h"
#include "app/data_view_font.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolBar>

namespace {

// True when every character of the text is drawn with a real glyph of some font.
bool DrawnWithRealGlyphs(const QString& text, const QFont& font, QString& missing)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool real = true;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) {
                missing = text + QStringLiteral(" in ") + run.rawFont().familyName();
                real = false;
            }
        }
    }
    return real;
}

// Pixels clearly darker than the background: text was drawn.
int DarkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
    return dark;
}

} // namespace

TEST_F(StartedProgramTest, MenuTextsRoundTripThroughTheCodePage)
{
    ASSERT_TRUE(Start());
    QStringList titles;
    for (QAction* menu : Frame()->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({QStringLiteral("文件(&F)"), QStringLiteral("编辑(&E)"),
                                   QStringLiteral("视图(&V)"), QStringLiteral("窗口(&W)"),
                                   QStringLiteral("帮助(&H)")}));
    const struct {
        UINT id;
        const char* text;
    } items[] = {
        {ID_FILE_NEW, "新建(&N)"},             {ID_FILE_OPEN, "打开...(&O)"},
        {ID_EDIT_UNDO, "撤消(&U)"},            {ID_LAYOUT_RESTORE_RIGHT, "右侧上下窗口恢复默认"},
        {ID_MODE_CROSS_SECTION, "横断工程"},   {ID_SOFTWARE_UPDATE, "软件升级"},
        {ID_APP_ABOUT, "关于 Tesselin(&A)..."}, {ID_FONT_HEIGHT_9, "9（标准）"},
    };
    for (const auto& item : items) {
        const std::vector<QAction*> actions = Frame()->ActionsOf(item.id);
        ASSERT_FALSE(actions.empty()) << item.id;
        EXPECT_EQ(FromQString(actions.front()->text()), CString(item.text)) << item.id;
    }
    // Command 34 is both "软件帮助" in the Window menu and "帮助主题" in the Help menu.
    EXPECT_EQ(Frame()->ActionsOf(ID_HELP_TOPICS).size(), 2u);
    QAction* help = Frame()->ToolbarItem(22);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(FromQString(help->toolTip()), CString("软件帮助"));
    EXPECT_EQ(Frame()->ToolbarItem(5)->isSeparator(), true);
    EXPECT_FALSE(Frame()->ToolbarItem(0)->icon().isNull());
}

// The shortcut column shows the key the item was labelled with, which is the key that works; the
// access key stays in the text. Alternative keys of the edit items work as well.
TEST_F(StartedProgramTest, MenuItemsRegisterTheKeysTheyAreLabelledWith)
{
    ASSERT_TRUE(Start());
    const struct {
        UINT id;
        const char16_t* text;
        const char* keys; // the first is the one shown
    } items[] = {
        {ID_FILE_NEW, u"新建(&N)", "Ctrl+N"},
        {ID_FILE_OPEN, u"打开...(&O)", "Ctrl+O"},
        {ID_FILE_SAVE, u"保存(&S)", "Ctrl+S"},
        {ID_FILE_SAVE_AS, u"另存为(&A)...", ""},
        {ID_FILE_PRINT, u"打印...(&P)", "Ctrl+P"},
        {ID_EDIT_UNDO, u"撤消(&U)", "Ctrl+Z, Alt+Backspace"},
        {ID_EDIT_CUT, u"剪切(&T)", "Ctrl+X, Shift+Del"},
        {ID_EDIT_COPY, u"复制(&C)", "Ctrl+C, Ctrl+Ins"},
        {ID_EDIT_PASTE, u"粘贴(&P)", "Ctrl+V, Shift+Ins"},
        {ID_SOFTWARE_UPDATE, u"软件升级", "F3"},
        {ID_CONTACT_SUPPORT, u"联系技术支持", "F6"},
        {ID_APP_EXIT, u"退出(&X)", ""},
    };
    for (const auto& item : items) {
        const std::vector<QAction*> actions = Frame()->ActionsOf(item.id);
        ASSERT_EQ(actions.size(), 1u) << item.keys;
        const QAction* action = actions.front();
        EXPECT_EQ(action->text(), QString::fromUtf16(item.text));
        EXPECT_FALSE(action->text().contains(u'\t'));
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        EXPECT_EQ(keys.join(QStringLiteral(", ")), QString::fromLatin1(item.keys)) << item.keys;
    }
    // Help topics stand twice; the Help menu's item carries F1.
    EXPECT_EQ(Frame()->ActionsOf(ID_HELP_TOPICS).back()->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(StartedProgramTest, PictureOfTheFrameShowsTheMenuTextsAsCharacters)
{
    ASSERT_TRUE(Start());
    QMenuBar* bar = Frame()->menuBar();
    QString missing;
    for (QAction* menu : bar->actions()) {
        QString title = menu->text();
        title.remove(QLatin1Char('&'));
        EXPECT_TRUE(DrawnWithRealGlyphs(title, bar->font(), missing)) << missing.toStdString();
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            EXPECT_TRUE(DrawnWithRealGlyphs(item->text().remove(QLatin1Char('&')),
                                            menu->menu()->font(), missing))
                << missing.toStdString();
        }
    }

    // The picture itself: the menu bar holds drawn text wherever a title stands.
    const QImage picture = Frame()->grab().toImage();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("frame.png"));
    ASSERT_TRUE(picture.save(file));
    EXPECT_GT(QFileInfo(file).size(), 0);
    const QImage loaded(file);
    for (QAction* menu : bar->actions()) {
        const QRect area = bar->actionGeometry(menu).translated(bar->mapTo(Frame(), QPoint(0, 0)));
        EXPECT_GT(DarkPixels(loaded.copy(area)), 10) << menu->text().toStdString();
    }

    // The data-view font's face ("宋体", or the CJK face standing in for it) has the characters
    // itself, not only through a fallback.
    const QFont data = g_Font.ToQFont();
    const QRawFont face = QRawFont::fromFont(data);
    const QFontMetrics metrics(data);
    for (QChar c : QStringLiteral("全线测设横断面桩号")) {
        EXPECT_TRUE(face.supportsCharacter(c)) << face.familyName().toStdString();
        EXPECT_TRUE(metrics.inFont(c));
    }
}
