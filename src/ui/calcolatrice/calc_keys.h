#pragma once
// The calculator's keypad as data: which key sits where, what it shows and what it does. The
// window builds its keys from this table and the click handler asks it what a key means, so
// no caption is ever compared to find out which key was pressed.
#include <QIcon>
#include <QString>
#include <span>

namespace quadrivia
{

enum class CalcKeyId {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Point,
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    OpenParen,
    CloseParen,
    Pi,
    E,
    Log,
    Ln,
    Exp,
    Sin,
    Cos,
    Arcsin,
    Arccos,
    Arctan,
    Abs,
    Sqrt,
    Equals,
    Clear,
    Backspace,
    MemoryPlus,
    MemoryMinus,
    MemoryClear,
    Off,
    Help,
};

// How a caption is drawn: the window's font, a larger one, and the few keys set apart.
enum class CalcKeyStyle {
    Normal,
    Large,
    LargeBold,
    LargeBoldSerif, // the decimal point, which must stand out from a speck of dust
    HelpMark, // the blue "?"
};

enum class CalcPicture { None, SquareRoot, Backspace, Radians };

struct CalcKeyDef {
    const char* objectName;
    const char16_t* caption; // empty for a picture key
    CalcPicture picture;
    const char* accessibleName; // for keys whose caption is a picture; otherwise null
    CalcKeyId id;
    int left;
    int top;
    int width;
    CalcKeyStyle style;
    const char* appends; // the text the key appends to the entry line; null for the others
};

inline constexpr int kCalcKeySize = 25;

// Every push key of the keypad, in tab order: row by row from the top, left to right.
std::span<const CalcKeyDef> CalcKeys();

const CalcKeyDef* FindCalcKey(CalcKeyId id);

// Our own drawings for the picture keys, at 16 x 16 logical pixels and sharp at any scale.
QIcon CalcPictureIcon(CalcPicture picture, qreal devicePixelRatio);

} // namespace quadrivia
