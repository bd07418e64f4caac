#include "localisation/access_key.h"

namespace quadrivia
{
namespace
{

template <typename Char> std::basic_string<Char> Shown(std::basic_string_view<Char> caption)
{
    std::basic_string<Char> text;
    text.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == Char('&')) {
            if (i + 1 >= caption.size()) {
                break;
            }
            ++i; // the character after a mark is shown, whether a letter or a second "&"
        }
        text += caption[i];
    }
    return text;
}

} // namespace

std::string WithoutAccessKey(std::string_view caption)
{
    return Shown(caption);
}

std::u16string WithoutAccessKey(std::u16string_view caption)
{
    return Shown(caption);
}

} // namespace quadrivia
