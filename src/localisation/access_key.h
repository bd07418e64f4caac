#pragma once
// The access keys of our captions: every menu caption, in the tables and in language files,
// marks the letter that opens it from the keyboard with an "&" before it ("&Copy picture"), and
// writes a "&" it means as "&&". Wherever a caption is shown without a menu (a screen reader's
// name, a dialog's title, the web page's language menu) the marks come out by this one rule.
#include <string>
#include <string_view>

namespace quadrivia
{

// A caption as it reads: each "&" dropped and the character after it kept as it stands, so
// "&&" reads as one "&"; a lone "&" at the end is dropped. The marks are the one byte "&",
// so the rule is the same on Windows-1252 bytes, on UTF-8 and on UTF-16.
std::string WithoutAccessKey(std::string_view caption);
std::u16string WithoutAccessKey(std::u16string_view caption);

} // namespace quadrivia
