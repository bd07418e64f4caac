/*
 * Looks each caption up in a word table built on the first call and kept afterwards.
 */
#include "localisation/picture_texts.h"

namespace quadrivia
{

const std::string& PictureCaption(PictureText row, std::uint8_t language)
{
    static const WordTable<PictureText, kPictureTextRows> table(PictureWords(), LoadedColumn::English);
    return table.get(row, language);
}

} // namespace quadrivia
