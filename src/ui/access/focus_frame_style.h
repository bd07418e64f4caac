#pragma once
// A style that draws what the application's style draws, and on top of its focus frame a dotted
// rectangle in the control's text colour: some styles mark the focus of a default button or of
// small arrow buttons with a tint so faint that the keyboard user cannot see where they are.
// Sizes and everything else are the application style's own.
#include <QProxyStyle>

namespace quadrivia::access
{

class FocusFrameStyle : public QProxyStyle
{
public:
    // One instance for the whole program, owned by the application object.
    static FocusFrameStyle* instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;
    // Push buttons: some styles draw their focus into the button's frame and never ask for a
    // focus frame at all.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;

private:
    FocusFrameStyle() = default;
    static void drawDottedFrame(const QStyleOption* option, const QRect& rect, QPainter* painter);

    mutable bool m_drawingButton = false; // painting is on the one interface thread
};

} // namespace quadrivia::access
