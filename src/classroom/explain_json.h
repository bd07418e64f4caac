#pragma once
// The worked solution's model as JSON, for programs rather than pupils: the exact discriminant,
// the roots as exact numbers beside the texts the document writes, the sign table, the sets of
// all four relations as intervals with open or closed ends, and the window's own lines. The
// format is described in the man page of quadrivia-cli (explain --format json).
#include "classroom/worked_solution.h"

#include <cstdint>
#include <string>

namespace quadrivia
{

// One JSON object on one line, ended by "\n"; its words are those of `language` (the window's
// lines, made in it). UTF-8.
std::string RenderJson(const WorkedSolution& solution, std::uint8_t language);

// "two-roots", "double-root", "no-real-roots", "first-degree", "constant".
const char* CaseName(QuadraticCase kind);

} // namespace quadrivia
