#pragma once

#include <string>

namespace quadrivia
{
// The checkout the test programs were built from, for the shipped files they read (language
// files, help books, golden files). It lives in one small source of its own: as a compile
// definition on every test source it put the clone's absolute path into each of them, and a
// second clone then missed the compiler cache on all of them.
const std::string& TestSourceDir();
} // namespace quadrivia
