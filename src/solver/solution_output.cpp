/*
 * Turns solution texts into program output, either plain lines or a one-line JSON object, and
 * reads coefficient texts into positions. Both outputs take their five strings from SolutionLines,
 * which fixes their order and converts them to UTF-8.
 */
#include "solver/solution_output.h"

#include "localisation/cp1252.h"

#include <cstdio>

namespace quadrivia
{

std::string JsonString(std::string_view utf8)
{
    std::string out = "\"";
    for (const char ch : utf8) {
        // Where char is signed, bytes of multi-byte UTF-8 characters are negative and would pass
        // the test for control characters.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += ch; // UTF-8 passes through as it is
        }
    }
    return out + "\"";
}

// The order must match kKeys in SolutionJsonOutput, which pairs keys and texts by index.
std::array<std::string, 5> SolutionLines(const SolutionTexts& texts)
{
    return {
        Cp1252ToUtf8(texts.valueOfA),
        Cp1252ToUtf8(texts.equation),
        Cp1252ToUtf8(texts.discriminantText),
        Cp1252ToUtf8(texts.positiveSet),
        Cp1252ToUtf8(texts.negativeSet),
    };
}

std::string SolutionTextOutput(const SolutionTexts& texts)
{
    std::string out;
    for (const std::string& line : SolutionLines(texts)) {
        out += line + '\n';
    }
    return out;
}

std::string SolutionJsonOutput(const SolutionTexts& texts)
{
    constexpr std::array<const char*, 5> kKeys = { "value_a", "equation", "discriminant", "greater", "less" };
    const std::array<std::string, 5> lines = SolutionLines(texts);
    std::string out = "{";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        out += (k == 0 ? "" : ", ") + JsonString(kKeys[k]) + ": " + JsonString(lines[k]);
    }
    return out + "}\n";
}

// Returns nullopt on success, otherwise a message about the first text refused. Positions before
// it are already overwritten by then: if the second fails, positions[0] is new and the other two
// are unchanged.
std::optional<std::string> PositionsFromTexts(
    const std::array<std::string_view, 3>& texts, std::array<int, 3>& positions)
{
    constexpr std::array<const char*, 3> kNames = { "A", "B", "C" };
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::optional<int> position = PositionFromText(texts[k]);
        if (!position) {
            return "coefficient " + std::string(kNames[k]) + " '" + std::string(texts[k])
                + "' is not a multiple of 0.01 between -6 and 6";
        }
        positions[k] = *position;
    }
    return std::nullopt;
}

} // namespace quadrivia
