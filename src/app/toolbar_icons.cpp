/*
 * Finds a command's picture name by a linear table search and renders the SVG resource of that
 * name into an icon. The two functions chain: a null name from the first gives an empty icon in
 * the second.
 */
#include "app/toolbar_icons.h"

#include "app/command_ids.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

struct IconName {
    UINT id;
    const char* name;
};

// The first match wins, so an id may stand here only once to be useful.
const IconName kIconNames[] = {
    {ID_FILE_NEW, "file_new"},
    {ID_FILE_OPEN, "file_open"},
    {ID_FILE_SAVE, "file_save"},
    {ID_EXPORT_ANDROID, "export_mobile"},
    {ID_TOGGLE_LOCK, "lock"},
    {ID_EDIT_CUT, "cut"},
    {ID_EDIT_COPY, "copy"},
    {ID_EDIT_PASTE, "paste"},
    {ID_FILE_PRINT_SETUP, "print_setup"},
    {ID_FILE_PRINT_PREVIEW, "print_preview"},
    {ID_FILE_PRINT, "print"},
    {ID_FONT_HEIGHT_BOX, "font_height"},
    {ID_LAYOUT_DEFAULT, "layout_default"},
    {ID_LAYOUT_AUTO_HIDE_LEFT, "layout_auto_hide"},
    {ID_LAYOUT_MAXIMIZE_DATA, "layout_maximize_data"},
    {ID_LAYOUT_MAXIMIZE_RESULT, "layout_maximize_result"},
    {ID_LAYOUT_RESTORE_RIGHT, "layout_restore_right"},
    {ID_HELP_TOPICS, "help"},
    {ID_CONTACT_SUPPORT, "support"},
};

} // namespace

const char* ToolbarIconName(UINT id)
{
    for (const IconName& entry : kIconNames)
        if (entry.id == id)
            return entry.name;
    return nullptr;
}

QIcon ToolbarIcon(const char* name, int size)
{
    if (!name)
        return QIcon();
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(name)));
    if (!renderer.isValid())
        return QIcon();
    QPixmap picture(size, size);
    // A new pixmap has undefined contents, which would show through the drawing's gaps.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(picture);
}
