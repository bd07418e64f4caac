#pragma once
// The one crossing between the program's Windows-1252 texts and Qt's strings. Every window shows
// table and file texts through FromCp1252 and hands typed text to the core through ToCp1252.
#include <QString>
#include <string>
#include <string_view>

namespace quadrivia
{

QString FromCp1252(std::string_view bytes);

// A character that Windows-1252 cannot hold becomes one "?", the usual stand-in of a one-byte
// code page: the text keeps its length in characters, and the core then treats the "?" like any
// other foreign character.
std::string ToCp1252(const QString& text);

} // namespace quadrivia
