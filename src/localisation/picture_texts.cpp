#include "localisation/picture_texts.h"

#include "localisation/cp1252.h"

#include <array>
#include <stdexcept>

namespace quadrivia
{
namespace
{

// Italian, English, French, as readable UTF-8 source text.
constexpr std::array<std::array<const char*, 3>, kPictureTextRows> kSource = { {
    { "&Copia immagine", "&Copy picture", "&Copier l'image" },
    { "&Salva immagine…", "&Save picture…", "&Enregistrer l'image…" },
} };

using Table = std::array<std::array<std::string, kLanguageColumns>, kPictureTextRows>;

Table BuildTable()
{
    Table table;
    for (std::size_t row = 0; row < kPictureTextRows; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            auto bytes = Utf8ToCp1252(kSource[row][col]);
            if (!bytes) {
                throw std::logic_error(
                    std::string("built-in text has no Windows-1252 form: ") + kSource[row][col]);
            }
            table[row][col] = CutToCapacity(std::move(*bytes), kPictureTextCapacity);
        }
        table[row][Loaded] = table[row][English];
    }
    return table;
}

} // namespace

const std::string& PictureCaption(PictureText row, std::uint8_t language)
{
    static const Table table = BuildTable();
    if (language >= kLanguageColumns) {
        throw std::out_of_range("language column out of range");
    }
    return table.at(static_cast<std::size_t>(row))[language];
}

} // namespace quadrivia
