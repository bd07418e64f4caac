/*
 * Wraps the application style so that keyboard focus gets a dotted outline. Painting enters
 * through the two overrides, which let the proxied style draw first and then share one helper for
 * the dots. A button's own drawing can come back into the primitive override, so a flag links the
 * two and keeps the outline from being drawn twice.
 */
#include "access/focus_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace quadrivia::access
{

FocusFrameStyle* FocusFrameStyle::instance()
{
    static QPointer<FocusFrameStyle> style;
    // The pointer clears itself when the application object deletes the style, so a later call
    // never returns a dangling one.
    if (!style) {
        style = new FocusFrameStyle;
        style->setParent(qApp);
    }
    return style;
}

void FocusFrameStyle::drawDottedFrame(const QStyleOption* option, const QRect& rect, QPainter* painter)
{
    if (rect.width() < 4 || rect.height() < 4) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen covers one pixel more than the rectangle's size: 20 wide becomes 17 and
    // paints columns 1 to 18, one clear each side.
    painter->drawRect(rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

void FocusFrameStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameFocusRect && !m_drawingButton) {
        drawDottedFrame(option, option->rect, painter);
    }
}

void FocusFrameStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_PushButton || !(option->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The button's own drawing may or may not ask for a focus frame; it gets exactly one.
    m_drawingButton = true;
    QProxyStyle::drawControl(element, option, painter, widget);
    m_drawingButton = false;
    drawDottedFrame(option, subElementRect(SE_PushButtonFocusRect, option, widget), painter);
}

} // namespace quadrivia::access
