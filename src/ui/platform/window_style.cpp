/*
 * Builds fonts sized in pixels rather than points, and centres windows by their outer frame.
 */
#include "platform/window_style.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace quadrivia
{

QFont WindowFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif") });
    font.setPixelSize(11);
    return font;
}

QFont FamilyFont(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void CentreOnScreen(QWidget* window, ScreenArea area)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // move() places the frame's corner, not the client area's, so the frame is what gets centred:
    // one of 400 by 300 in a 1920 by 1040 area at the origin lands at (760, 370).
    QRect frame = window->frameGeometry();
    frame.moveCenter(
        area == ScreenArea::Whole ? screen->geometry().center() : screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace quadrivia
