#pragma once
// A printable worksheet: exercises drawn from a seed, and an answer key with each exercise's
// worked solution and its plot, as one self-contained HTML page in UTF-8.
#include "classroom/worksheet_exercises.h"
#include "localisation/text_tables.h"

#include <cstdint>
#include <string>

namespace quadrivia
{

// The whole page for `count` exercises (kMinExercises..kMaxExercises) in the classroom language
// `language` (see sentences.h), the window's words quoted from `tables`: for Spanish, Portuguese
// and German their loaded column must hold that language's file. The same arguments give the
// same bytes on every machine.
std::string WorksheetPage(
    int count, std::uint64_t seed, WorksheetLevel level, std::uint8_t language, const TextTables& tables);

// The same in Italian, English or French, whose window words are built in.
std::string WorksheetPage(int count, std::uint64_t seed, WorksheetLevel level, std::uint8_t language);

// Bytes as standard base64 with padding, for the pictures inside the page.
std::string Base64(const std::string& bytes);

} // namespace quadrivia
