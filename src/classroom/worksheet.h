#pragma once
// A printable worksheet: exercises drawn from a seed, and an answer key with each exercise's
// worked solution and its plot, as one self-contained HTML page in UTF-8.
#include "classroom/worksheet_exercises.h"
#include "localisation/text_tables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quadrivia
{

// How a teacher wants the answer key.
enum class AnswerKey {
    Included, // on its own pages after the exercises
    Omitted, // no key at all
    Separate, // in a file of its own (WorksheetFiles::key), the sheet without it
};

// What a sheet holds beyond its exercises.
struct WorksheetOptions {
    int count = 1; // kMinExercises..kMaxExercises
    std::uint64_t seed = 1;
    WorksheetLevel level = WorksheetLevel::Mixed;
    std::uint8_t language = 1; // a classroom language (sentences.h)
    int versions = 1; // kMinVersions..kMaxVersions, lettered A, B, ... when more than one
    std::string title; // the teacher's own title (IsSheetTitle); empty for the sheet's usual one
    AnswerKey key = AnswerKey::Included;
    // The web page's address; each exercise gets a QR code of that page opened on it, so a pupil
    // can check the exercise at home. Empty: no codes. A plain http(s) address (IsPageAddress).
    std::string pageAddress;
};

struct WorksheetFiles {
    std::string sheet;
    std::string key; // only with AnswerKey::Separate
};

// The sheet, and its key where it has a file of its own. The same options give the same bytes on
// every machine. The window's words are quoted from `tables` (see WorksheetPage below).
WorksheetFiles MakeWorksheet(const WorksheetOptions& options, const TextTables& tables);

// Whether `address` may become the base of the sheets' QR codes and links: http or https, the
// characters of an address and no others (no quote, space or angle bracket that could end an
// attribute), no fragment (the exercise's query is appended), at most kMaxPageAddress bytes.
inline constexpr std::size_t kMaxPageAddress = 256;
bool IsPageAddress(std::string_view address);

// The page's address opened on one exercise: the base with a, b and c as the page writes them
// in its own address ("1.5", "-2", "0.25") and the sheet's language.
std::string ExerciseAddress(std::string_view base, const ExercisePositions& e, std::uint8_t language);

// A title a teacher may give: 1 to kMaxSheetTitle bytes of valid UTF-8 without control
// characters (it is printed as it is given, escaped).
inline constexpr std::size_t kMaxSheetTitle = 120;
bool IsSheetTitle(std::string_view text);

// The whole page for `count` exercises (kMinExercises..kMaxExercises) in the classroom language
// `language` (see sentences.h), the window's words quoted from `tables`: for Spanish, Portuguese
// and German their loaded column must hold that language's file. The same arguments give the
// same bytes on every machine. One version, the key included, no QR codes.
std::string WorksheetPage(
    int count, std::uint64_t seed, WorksheetLevel level, std::uint8_t language, const TextTables& tables);

// The same in Italian, English or French, whose window words are built in.
std::string WorksheetPage(int count, std::uint64_t seed, WorksheetLevel level, std::uint8_t language);

// Bytes as standard base64 with padding, for the pictures inside the page.
std::string Base64(const std::string& bytes);

} // namespace quadrivia
