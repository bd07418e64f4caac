#pragma once
// The captions of the plot's context menu, read from the words table (localisation/words.h).
#include "localisation/words.h"

#include <cstdint>
#include <string>

namespace quadrivia
{

// Windows-1252 bytes, "&" marking the access key as in every caption. `language` must be 0..3.
const std::string& PictureCaption(PictureText row, std::uint8_t language);

} // namespace quadrivia
