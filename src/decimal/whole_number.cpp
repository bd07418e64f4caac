/*
 * Builds an unsigned value digit by digit, giving up at the first bad character or overflow.
 */
#include "decimal/whole_number.h"

namespace quadrivia
{

std::optional<std::uint64_t> ParseWholeNumber(std::string_view text, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(ch - '0');
        // Checked before the multiplication, which would wrap silently: after 1844674407370955161
        // a 5 still fits, a 6 does not.
        if (value > (UINT64_MAX - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

} // namespace quadrivia
