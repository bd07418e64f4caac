// Forced into every C++ source of the web build (cmake/Web.cmake): what Emscripten 3.1.6's
// libc++ lacks of the C++20 library the core uses, from the compiler's own built-ins, so the
// core's sources stay the same for every platform. Each piece steps aside once the library has it.
#pragma once
#if defined(__cplusplus)
#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>
namespace std
{
template <class To, class From>
requires(
    sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif

#if !defined(__cpp_lib_to_chars)
// Reading a decimal number into a floating type (the evaluator's tokens), with from_chars's
// rules: no leading blank or "+", the whole number or nothing, out-of-range reported.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
namespace std
{
inline from_chars_result from_chars(const char* first, const char* last, long double& value)
{
    if (first == last || *first == ' ' || *first == '\t' || *first == '+' || *first == '\n') {
        return { first, errc::invalid_argument };
    }
    const string text(first, last);
    char* end = nullptr;
    errno = 0;
    const long double parsed = strtold(text.c_str(), &end);
    if (end == text.c_str()) {
        return { first, errc::invalid_argument };
    }
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) {
        return { stop, errc::result_out_of_range };
    }
    value = parsed;
    return { stop, errc() };
}
} // namespace std
#endif

#endif
