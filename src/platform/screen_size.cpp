/*
 * Takes the width from a file-wide override while that is above 0, and otherwise asks Qt's primary
 * screen afresh each call.
 */
#include "platform/screen_size.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

int g_nScreenWidthForTest = 0;

} // namespace

int GetScreenWidth()
{
    if (g_nScreenWidthForTest > 0)
        return g_nScreenWidthForTest;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

void SetScreenWidthForTest(int width)
{
    g_nScreenWidthForTest = width;
}
