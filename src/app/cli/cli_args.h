#pragma once
// What the commands that take the coefficients A B C (solve, explain, plot) read from their arguments
// the same way, with the same messages.
#include "cli_commands.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia::cli
{

// Says "quadrivia-cli COMMAND: MESSAGE" and where to find help on standard error; returns the
// usage-error status, 2.
int UsageError(std::string_view command, const std::string& message);

// Without --lang the language follows the locale variables, the first of LC_ALL, LC_MESSAGES
// and LANG that is set: Italian, French, anything else English.
std::uint8_t LanguageFromEnvironment();

// Reads the --lang option found at args[i] (see IsValueOption) into `language`; the usage error
// when its value is missing or names no language we have.
std::optional<std::string> ReadLanguageOption(
    const Args& args, std::size_t& i, std::optional<std::uint8_t>& language);

// A whole number written in at most `maxDigits` decimal digits and nothing else, that fits in 64
// bits; std::nullopt otherwise.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text, std::size_t maxDigits);

// Whether `arg` is the option `name` with its value, written "NAME VALUE" or "NAME=VALUE".
bool IsValueOption(std::string_view arg, std::string_view name);

// The value of the option IsValueOption found at args[i]: what follows "=", else the next
// argument (and i moves past it); std::nullopt when the next argument is missing.
std::optional<std::string> OptionValue(const Args& args, std::size_t& i, std::string_view name);

// The three coefficients A B C among the positional arguments, as a person types them.
class CoefficientArgs
{
public:
    // An argument the command did not take as one of its options: the error for an unknown
    // option or a fourth coefficient; otherwise it is kept as the next coefficient.
    std::optional<std::string> Add(std::string_view arg);

    // The error when fewer than three were given.
    std::optional<std::string> MissingError() const;

    // The spin-button positions of A, B and C into `positions`; the error when fewer than three
    // were given, else for the first text that is not a multiple of 0.01 between -6 and 6.
    std::optional<std::string> Positions(std::array<int, 3>& positions) const;

private:
    std::array<std::string, 3> m_texts;
    std::size_t m_given = 0;
};

} // namespace quadrivia::cli
