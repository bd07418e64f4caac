#pragma once
// The calculator's keypad in the window: the keys themselves, their captions, places and
// meanings are the core's table (generale/calc_keypad.h); the window adds only the drawings of
// the picture keys.
#include "generale/calc_keypad.h"

#include <QIcon>

namespace quadrivia
{

// Our own drawings for the picture keys, at 16 x 16 logical pixels and sharp at any scale.
QIcon CalcPictureIcon(CalcPicture picture, qreal devicePixelRatio);

} // namespace quadrivia
