/*
 * Holds the fixed table of push keys and draws the few pictures that captions cannot give.
 * CalcKeys and FindCalcKey hand out views into that one constant table, so their results stay
 * valid for the whole run and nobody owns or frees them. CalcPictureIcon prepares a transparent
 * pixmap and passes its painter to one of the drawing helpers, which all work in a square of 16 by
 * 16 logical units and know nothing of the screen's scale.
 */
#include "calcolatrice/calc_keys.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <cmath>

namespace quadrivia
{

namespace
{

using K = CalcKeyId;
using S = CalcKeyStyle;
using P = CalcPicture;

// The width of an ordinary key, shortened to keep the rows readable. The arcsin, arccos and arctan
// rows give 33, 35 and 33 instead, for their longer captions; the height is kCalcKeySize for every
// key.
constexpr int kW = kCalcKeySize;

// The degree and radian buttons sit in the first column of rows 112 and 144; they are not push
// keys and are built by the window itself.
constexpr std::array kKeys = {
    CalcKeyDef { "OKBtn", u"Off", P::None, nullptr, K::Off, 71, 112, kW, S::Normal, nullptr },
    CalcKeyDef { "BitBtn3", u"?", P::None, nullptr, K::Help, 128, 112, kW, S::HelpMark, nullptr },
    CalcKeyDef { "Button18", u"C", P::None, nullptr, K::Clear, 176, 112, kW, S::Normal, nullptr },
    CalcKeyDef { "BitBtn2", u"", P::Backspace, "backspace", K::Backspace, 232, 112, kW, S::Normal, nullptr },

    CalcKeyDef { "Button23", u"log", P::None, nullptr, K::Log, 72, 144, kW, S::Normal, "log" },
    CalcKeyDef { "Button24", u"ln", P::None, nullptr, K::Ln, 128, 144, kW, S::Normal, "ln" },
    CalcKeyDef { "Button27", u"exp", P::None, nullptr, K::Exp, 176, 144, kW, S::Normal, "exp" },
    CalcKeyDef { "Button22", u"^", P::None, nullptr, K::Power, 232, 144, kW, S::LargeBold, "^" },

    CalcKeyDef { "Button25", u"sin", P::None, nullptr, K::Sin, 24, 176, kW, S::Normal, "sin" },
    CalcKeyDef { "Button26", u"cos", P::None, nullptr, K::Cos, 72, 176, kW, S::Normal, "cos" },
    CalcKeyDef { "Button16", u"arcsin", P::None, nullptr, K::Arcsin, 120, 176, 33, S::Normal, "arcsin" },
    CalcKeyDef { "Button30", u"arccos", P::None, nullptr, K::Arccos, 176, 176, 35, S::Normal, "arccos" },
    CalcKeyDef { "Button31", u"arctan", P::None, nullptr, K::Arctan, 224, 176, 33, S::Normal, "arctan" },

    CalcKeyDef { "Button20", u"(", P::None, nullptr, K::OpenParen, 24, 208, kW, S::Normal, "(" },
    CalcKeyDef { "Button21", u")", P::None, nullptr, K::CloseParen, 72, 208, kW, S::Normal, ")" },
    CalcKeyDef { "Button19", u"\u03C0", P::None, nullptr, K::Pi, 128, 208, kW, S::Large, "pi" },
    CalcKeyDef { "Button28", u"e", P::None, nullptr, K::E, 176, 208, kW, S::Normal, "e" },
    CalcKeyDef { "BitBtn1", u"", P::SquareRoot, "square root", K::Sqrt, 232, 208, kW, S::Normal, "sqrt" },

    CalcKeyDef { "Button29", u"abs", P::None, nullptr, K::Abs, 24, 240, kW, S::Normal, "abs" },
    CalcKeyDef { "Button8", u"7", P::None, nullptr, K::Digit7, 72, 240, kW, S::Normal, "7" },
    CalcKeyDef { "Button9", u"8", P::None, nullptr, K::Digit8, 128, 240, kW, S::Normal, "8" },
    CalcKeyDef { "Button10", u"9", P::None, nullptr, K::Digit9, 176, 240, kW, S::Normal, "9" },
    CalcKeyDef { "Button11", u"\u00F7", P::None, nullptr, K::Divide, 232, 240, kW, S::LargeBold, "/" },

    CalcKeyDef { "Button33", u"M+", P::None, nullptr, K::MemoryPlus, 24, 272, kW, S::Normal, nullptr },
    CalcKeyDef { "Button5", u"4", P::None, nullptr, K::Digit4, 72, 272, kW, S::Normal, "4" },
    CalcKeyDef { "Button6", u"5", P::None, nullptr, K::Digit5, 128, 272, kW, S::Normal, "5" },
    CalcKeyDef { "Button7", u"6", P::None, nullptr, K::Digit6, 176, 272, kW, S::Normal, "6" },
    CalcKeyDef { "Button12", u"\u00D7", P::None, nullptr, K::Times, 232, 272, kW, S::Large, "*" },

    CalcKeyDef { "Button34", u"M-", P::None, nullptr, K::MemoryMinus, 24, 304, kW, S::Normal, nullptr },
    CalcKeyDef { "Button2", u"1", P::None, nullptr, K::Digit1, 72, 304, kW, S::Normal, "1" },
    CalcKeyDef { "Button3", u"2", P::None, nullptr, K::Digit2, 128, 304, kW, S::Normal, "2" },
    CalcKeyDef { "Button4", u"3", P::None, nullptr, K::Digit3, 176, 304, kW, S::Normal, "3" },
    CalcKeyDef { "Button13", u"-", P::None, nullptr, K::Minus, 232, 304, kW, S::LargeBold, "-" },

    CalcKeyDef { "Button35", u"CM", P::None, nullptr, K::MemoryClear, 24, 336, kW, S::Normal, nullptr },
    CalcKeyDef { "Button1", u"0", P::None, nullptr, K::Digit0, 72, 336, kW, S::Normal, "0" },
    CalcKeyDef { "Button17", u".", P::None, nullptr, K::Point, 128, 336, kW, S::LargeBoldSerif, "." },
    CalcKeyDef { "Button15", u"=", P::None, nullptr, K::Equals, 176, 336, kW, S::LargeBold, nullptr },
    CalcKeyDef { "Button14", u"+", P::None, nullptr, K::Plus, 232, 336, kW, S::Large, "+" },
};

// One unbroken path: a short lead-in, the stroke down to the foot at y 14, the long rise to y 2
// and the bar out to x 15. Being a single path, its corners are joined, and the miter join keeps
// them pointed.
void DrawSquareRoot(QPainter& p)
{
    QPen pen(Qt::black, 1.4);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    QPainterPath path;
    path.moveTo(1.5, 9.0);
    path.lineTo(3.5, 8.0);
    path.lineTo(6.5, 14.0);
    path.lineTo(10.0, 2.0);
    path.lineTo(15.0, 2.0);
    p.drawPath(path);
}

void DrawBackspace(QPainter& p)
{
    // An arrow pointing left: the key takes back the last character.
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap));
    // The shaft starts at x 6, one unit inside the head, whose base lies at x 7, so no gap shows
    // between them when the picture is scaled. The flat cap ends the shaft exactly at x 15.
    p.drawLine(QPointF(6.0, 8.0), QPointF(15.0, 8.0));
    // The head is filled without an outline; the 2-unit pen of the shaft would make it thicker all
    // round and blunt its size.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF head[] = { QPointF(1.0, 8.0), QPointF(7.0, 3.0), QPointF(7.0, 13.0) };
    p.drawPolygon(head, 3);
}

void DrawRadians(QPainter& p)
{
    // The angle letter with a small raised "r": the angle in radians.
    QFont alpha(QStringLiteral("DejaVu Sans"));
    // Sizes are in pixels, not points, so that the letters keep their proportion to the 16-unit
    // square whatever the screen's font resolution.
    alpha.setPixelSize(13);
    p.setFont(alpha);
    p.setPen(Qt::black);
    p.drawText(QRectF(0.0, 1.0, 11.0, 15.0), Qt::AlignCenter, QStringLiteral("\u03B1"));
    QFont mark = alpha;
    mark.setPixelSize(8);
    mark.setBold(true);
    p.setFont(mark);
    // This box begins at x 10 while the letter's box ends at x 11: they share one column, which
    // sets the mark close against the letter.
    p.drawText(QRectF(10.0, 0.0, 6.0, 8.0), Qt::AlignCenter, QStringLiteral("r"));
}

} // namespace

std::span<const CalcKeyDef> CalcKeys()
{
    return kKeys;
}

// Searches the table from the start and returns null for an id without a row. Each id of the enum
// has a row, and the click handler in the window uses the result without testing it, so a new id
// needs its row here too.
const CalcKeyDef* FindCalcKey(CalcKeyId id)
{
    for (const CalcKeyDef& key : kKeys) {
        if (key.id == id) {
            return &key;
        }
    }
    return nullptr;
}

QIcon CalcPictureIcon(CalcPicture picture, qreal devicePixelRatio)
{
    if (picture == CalcPicture::None) {
        return {};
    }
    // A ratio of zero or less would give a pixmap without any pixels, so it counts as 1.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounded up so that a fractional scale never cuts the last row or column: at 1.25 the side is
    // 20 pixels, at 1.1 it is 17.6 and becomes 18.
    QPixmap pixmap(int(std::ceil(16 * ratio)), int(std::ceil(16 * ratio)));
    // Must come before the painter is opened: it makes the painter count in logical units, so the
    // helpers' coordinates up to 16 span the whole pixmap at every scale.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined until it is filled; the transparent ground also lets the
    // key's face show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (picture) {
    case CalcPicture::SquareRoot:
        DrawSquareRoot(p);
        break;
    case CalcPicture::Backspace:
        DrawBackspace(p);
        break;
    case CalcPicture::Radians:
        DrawRadians(p);
        break;
    case CalcPicture::None:
        break;
    }
    // The painter is closed before the icon takes the pixmap, since a pixmap should not be copied
    // while it is still being painted on.
    p.end();
    return QIcon(pixmap);
}

} // namespace quadrivia
