/*
 * Sets up a calculator key from its definition and paints it in two layers. The style draws an
 * empty button first; the picture or the caption then goes on top, inside a margin that spares the
 * frame. Font, colour and geometry are settled in the constructor, while the caption's fitted size
 * and the pressed and enabled looks are worked out at each painting.
 */
#include "calcolatrice/calc_key_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quadrivia
{

namespace
{
constexpr int kLargePixels = 16;
constexpr int kFaceMargin = 2; // room for the frame on each side
} // namespace

// Each style changes only what it names and keeps the rest of the base font, so the help mark
// stays at the base size.
QFont CalcKeyFont(CalcKeyStyle style, const QFont& base)
{
    QFont font = base;
    switch (style) {
    case CalcKeyStyle::Normal:
        break;
    case CalcKeyStyle::Large:
        font.setPixelSize(kLargePixels);
        break;
    case CalcKeyStyle::LargeBold:
        font.setPixelSize(kLargePixels);
        font.setBold(true);
        break;
    case CalcKeyStyle::LargeBoldSerif:
        font.setFamilies({ QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
            QStringLiteral("serif") });
        font.setPixelSize(kLargePixels);
        font.setBold(true);
        break;
    case CalcKeyStyle::HelpMark:
        font.setBold(true);
        break;
    }
    return font;
}

CalcKeyButton::CalcKeyButton(const CalcKeyDef& def, QWidget* parent)
    : QPushButton(parent)
    , m_id(def.id)
    , m_picture(def.picture)
{
    setObjectName(QString::fromLatin1(def.objectName));
    setText(QString::fromUtf8(def.caption));
    setFont(CalcKeyFont(def.style, parent ? parent->font() : font()));
    if (def.style == CalcKeyStyle::HelpMark) {
        QPalette pal = palette();
        // Without a colour group this sets the colour for all of them, so the mark is blue on a
        // disabled key too.
        pal.setColor(QPalette::ButtonText, Qt::blue);
        setPalette(pal);
    }
    // A null name leaves the property unset, and the key is then announced by its caption.
    if (def.accessibleName) {
        setAccessibleName(QString::fromLatin1(def.accessibleName));
    }
    // A click must give the key the focus on every desktop (some leave it where it was): the
    // click handler tells the keys apart by the focus.
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(def.left, def.top, def.width, kCalcKeySize);
}

QFont CalcKeyButton::captionFont() const
{
    QFont f = font();
    // A font sized in points reports -1 pixels, which would end the loop below before its first
    // step; the resolved size gives it a number to count down from.
    if (f.pixelSize() <= 0) {
        f.setPixelSize(QFontInfo(f).pixelSize());
    }
    const int room = width() - 2 * kFaceMargin;
    // Shrinks a pixel at a time and never enlarges: a key 24 wide leaves 20 for the caption. At 7
    // pixels it stops, even if the caption is still too wide.
    while (f.pixelSize() > 7 && QFontMetrics(f).horizontalAdvance(text()) > room) {
        f.setPixelSize(f.pixelSize() - 1);
    }
    return f;
}

void CalcKeyButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Emptied so that the style does not draw the caption or icon a second time under ours.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, option);

    const QRect face = rect().adjusted(kFaceMargin, kFaceMargin, -kFaceMargin, -kFaceMargin);
    if (m_picture != CalcPicture::None) {
        const QIcon icon = CalcPictureIcon(m_picture, devicePixelRatioF());
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        QRect square(0, 0, 16, 16);
        square.moveCenter(face.center());
        // The face moves one pixel right and down while the key is held, as the caption does
        // below.
        if (isDown()) {
            square.translate(1, 1);
        }
        icon.paint(&p, square, Qt::AlignCenter, mode);
        return;
    }
    p.setFont(captionFont());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(isDown() ? face.translated(1, 1) : face, Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace quadrivia
