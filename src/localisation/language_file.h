#pragma once
// Language files: a translator's plain 8-bit text of exactly 118 lines that gives the program
// one further language. Lines 0..81 are the About text, line 82 is a marker, 83..86 the
// language's name for the menus, 87..101 the menu captions, 103..117 the window texts; every
// text line begins with three characters that are not part of the text.
#include "localisation/localisation_state.h"
#include "localisation/startup_files.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia
{

inline constexpr std::size_t kLanguageFileLines = 118;
inline constexpr std::size_t kMarkerLine = 82;
inline constexpr std::size_t kLanguageFileNameCapacity = 250;
inline constexpr std::string_view kLanguageFileExtension = ".lng";
inline constexpr std::string_view kLanguagePictureExtension = ".bmp";
// No language file is larger: 118 lines, of which the program keeps at most 60 characters of a
// window text and 32 of a caption, and the About window shows 82 short lines. The files we ship
// are under 10 KiB; a translator's longest About line of a few thousand characters still fits
// many times over. Anything larger is not a language file and is not read whole.
inline constexpr std::size_t kMaxLanguageFileBytes = 1024 * 1024;

// File-name helpers on 8-bit names. Directories end at "\", ":" and, on our platforms, "/".
std::string_view FilePart(std::string_view name);
// From the last "." of the file part to the end; empty when the file part has none.
std::string_view FileExtension(std::string_view name);
std::string ChangeFileExtension(std::string_view name, std::string_view extension);
// Exactly ".lng": a name in capitals is not a language file.
bool HasLanguageFileExtension(std::string_view name);

// The lines of a text: CR LF, CR and LF each end a line, a line end after the last line starts
// no further line, and a NUL ends the text. Bytes are kept as they are.
std::vector<std::string> SplitLines(std::string_view text);

// A line's text: everything after its first three characters.
std::string_view LineText(std::string_view line);

// Row `row` (0..81) of the About text in the current language: the built-in row, or for an
// accepted language file the text of its line (empty when the file has no such line). The view
// lives as long as `state` is left unchanged.
std::string_view AboutLine(const LocalisationState& state, std::size_t row);

enum class LanguageFileVerdict {
    Accepted,
    WrongExtension, // the name does not end in ".lng"
    CannotOpen, // no such file, or it cannot be read
    TooLarge, // larger than any language file can be; only the first bytes past the bound were read
    WrongLineCount, // not exactly 118 lines
    BadMarker, // the marker line has no "m" as its fifth character
};

struct LanguageFileOutcome {
    LanguageFileVerdict verdict = LanguageFileVerdict::CannotOpen;
    std::size_t lineCount = 0; // lines read, when the file could be read
    std::filesystem::path diskPath; // the file that was read
    std::filesystem::path picturePath; // where its flag picture would be, for an accepted file

    bool accepted() const { return verdict == LanguageFileVerdict::Accepted; }
    // Only a file that was read and turned down earns the notice window; a wrong extension
    // is passed over in silence and an unopenable file gets the platform's own error report.
    bool showsNotice() const
    {
        return verdict == LanguageFileVerdict::WrongLineCount || verdict == LanguageFileVerdict::BadMarker
            || verdict == LanguageFileVerdict::TooLarge;
    }
    // One line of plain English for logs and error reports.
    std::string reason() const;
};

// The line-count and marker checks of a file that has been read.
LanguageFileVerdict CheckLanguageLines(const std::vector<std::string>& lines);

// Copies the texts of accepted lines into the tables (each cut to its cell) and keeps the
// lines in LanguageLines. LanguageIndex is the caller's business.
void AcceptLanguageLines(LocalisationState& state, std::vector<std::string> lines);

// The checks and the acceptance of a language file's whole text, however it was read (from the
// disk, or handed over by the web page that fetched it). A rejected text changes nothing in
// `state`. The outcome names no file: that is the reader's business.
LanguageFileOutcome AcceptLanguageText(LocalisationState& state, std::string_view text);

// `LoadLanguageFile`: checks the file named by state.LanguageFileName and, when it passes,
// accepts it. A rejected file changes nothing in `state`; LanguageIndex is never touched.
LanguageFileOutcome LoadLanguageFile(
    LocalisationState& state, const std::filesystem::path& workingDir, const FileAccess& files);

} // namespace quadrivia
