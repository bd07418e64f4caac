/*
 * Builds the 11-pixel window font from a list of families, which Qt tries in order of preference.
 */
#include "platform/window_font.h"

#include <QStringList>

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

} // namespace quadrivia
