#pragma once
#include <QFont>

namespace quadrivia
{

// The secondary windows' 11-pixel font: the family of the original design first; where it is
// missing, a font of the same build keeps the captions as narrow as they were drawn.
QFont WindowFont();

} // namespace quadrivia
