#pragma once
// The captions of the plot's context menu: copy the picture, save it to a file. They came after
// the language-file format was fixed, so a language file has no lines for them and a loaded
// language shows the English ones.
#include "localisation/text_tables.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quadrivia
{

enum class PictureText : std::size_t {
    CopyPicture,
    SavePicture,
};
inline constexpr std::size_t kPictureTextRows = 2;
inline constexpr std::size_t kPictureTextCapacity = kMenuCapacity;

// Windows-1252 bytes, "&" marking the access key as in every caption. `language` must be 0..3.
const std::string& PictureCaption(PictureText row, std::uint8_t language);

} // namespace quadrivia
