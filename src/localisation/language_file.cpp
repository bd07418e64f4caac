/*
 * Brings a translator's file into the program's tables and works on the file names this needs.
 * LoadLanguageFile checks the name, reads the first candidate that opens and hands its text to
 * AcceptLanguageText, which splits and checks it. Only a text that passes reaches
 * AcceptLanguageLines, the one place here that writes to the state. AboutLine later reads the
 * About text from the lines kept there.
 */
#include "localisation/language_file.h"

#include <array>
#include <utility>

namespace quadrivia
{
namespace
{

constexpr std::size_t kSkippedPrefix = 3;
// These count from 0. Each start plus the rows of its table must stay within kLanguageFileLines,
// because AcceptLanguageLines indexes without a check of its own.
constexpr std::size_t kCaptionFirstLine = 83;
constexpr std::size_t kMenuFirstLine = 87;
constexpr std::size_t kCommonFirstLine = 103;

// In "C:\lang\a.lng" the last separator is at 7, so the file part starts at 8.
std::size_t FilePartStart(std::string_view name)
{
    const std::size_t separator = name.find_last_of("\\:/");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// Where the extension starts, or the end of the name when it has none.
std::size_t ExtensionStart(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    // A dot in a folder name is no extension: in "v1.2/readme" the dot is at 2 and the file part
    // starts at 5.
    if (dot == std::string_view::npos || dot < FilePartStart(name)) {
        return name.size();
    }
    return dot;
}

} // namespace

std::string_view FilePart(std::string_view name)
{
    return name.substr(FilePartStart(name));
}

std::string_view FileExtension(std::string_view name)
{
    return name.substr(ExtensionStart(name));
}

// `extension` brings its own dot. A name without an extension simply gets it added: "lang/es"
// becomes "lang/es.bmp".
std::string ChangeFileExtension(std::string_view name, std::string_view extension)
{
    std::string changed(name.substr(0, ExtensionStart(name)));
    changed += extension;
    return changed;
}

bool HasLanguageFileExtension(std::string_view name)
{
    return FileExtension(name) == kLanguageFileExtension;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one line end, so "a\r\n\r\nb" gives "a", an empty line and "b". Counting
        // it as two would spoil the exact line count.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

std::string_view LineText(std::string_view line)
{
    // The length test is needed because substr throws when it starts past the end of the text.
    return line.size() <= kSkippedPrefix ? std::string_view() : line.substr(kSkippedPrefix);
}

std::string_view AboutLine(const LocalisationState& state, std::size_t row)
{
    if (state.LanguageIndex != Loaded) {
        return state.tables.about(row, state.LanguageIndex);
    }
    // Covers a row beyond the kept lines, and also the case where no lines have been kept yet.
    return row < state.LanguageLines.size() ? LineText(state.LanguageLines[row]) : std::string_view();
}

std::string LanguageFileOutcome::reason() const
{
    switch (verdict) {
    case LanguageFileVerdict::Accepted:
        return "accepted";
    case LanguageFileVerdict::WrongExtension:
        return "the name does not end in \".lng\"";
    case LanguageFileVerdict::CannotOpen:
        return "the file cannot be opened";
    case LanguageFileVerdict::TooLarge:
        return "the file is larger than " + std::to_string(kMaxLanguageFileBytes / 1024)
            + " KiB, more than any language file can be";
    case LanguageFileVerdict::WrongLineCount:
        return "the file has " + std::to_string(lineCount) + " lines instead of 118";
    case LanguageFileVerdict::BadMarker:
        return "line 83 (the marker line) does not have \"m\" as its fifth character";
    }
    return {};
}

LanguageFileVerdict CheckLanguageLines(const std::vector<std::string>& lines)
{
    // The count comes first because it guarantees that the marker line exists.
    if (lines.size() != kLanguageFileLines) {
        return LanguageFileVerdict::WrongLineCount;
    }
    const std::string& marker = lines[kMarkerLine];
    if (marker.size() < 5 || marker[4] != 'm') {
        return LanguageFileVerdict::BadMarker;
    }
    return LanguageFileVerdict::Accepted;
}

// `lines` must have passed CheckLanguageLines. The texts are copied into arrays first, since
// LineText only gives views into `lines`, which is moved away at the end.
void AcceptLanguageLines(LocalisationState& state, std::vector<std::string> lines)
{
    std::array<std::string, kLanguageColumns> caption;
    for (std::size_t cell = 0; cell < caption.size(); ++cell) {
        caption[cell] = LineText(lines[kCaptionFirstLine + cell]);
    }
    std::array<std::string, kMenuRows> menu;
    for (std::size_t row = 0; row < menu.size(); ++row) {
        menu[row] = LineText(lines[kMenuFirstLine + row]);
    }
    std::array<std::string, kCommonRows> common;
    for (std::size_t row = 0; row < common.size(); ++row) {
        common[row] = LineText(lines[kCommonFirstLine + row]);
    }
    state.tables.storeLoadedLanguage(common, menu, caption);
    state.LanguageLines = std::move(lines);
}

LanguageFileOutcome AcceptLanguageText(LocalisationState& state, std::string_view text)
{
    LanguageFileOutcome outcome;
    // Comes before the split, so an oversized text is never cut into lines and its lineCount stays
    // 0.
    if (text.size() > kMaxLanguageFileBytes) {
        outcome.verdict = LanguageFileVerdict::TooLarge;
        return outcome;
    }
    std::vector<std::string> lines = SplitLines(text);
    outcome.lineCount = lines.size();
    outcome.verdict = CheckLanguageLines(lines);
    if (outcome.accepted()) {
        AcceptLanguageLines(state, std::move(lines));
    }
    return outcome;
}

LanguageFileOutcome LoadLanguageFile(
    LocalisationState& state, const std::filesystem::path& workingDir, const FileAccess& files)
{
    LanguageFileOutcome outcome;
    // A wrong extension is turned down before any file is read.
    if (!HasLanguageFileExtension(state.LanguageFileName)) {
        outcome.verdict = LanguageFileVerdict::WrongExtension;
        return outcome;
    }
    std::optional<std::string> text;
    // The first candidate that can be read decides: if its text is then rejected, the later ones
    // are not tried.
    for (const auto& candidate : DiskNamesFor(state.LanguageFileName, workingDir)) {
        // One byte past the bound tells a file that is too large from one that just fits.
        text = files.read(candidate, kMaxLanguageFileBytes + 1);
        if (text) {
            outcome.diskPath = candidate;
            break;
        }
    }
    if (!text) {
        outcome.verdict = LanguageFileVerdict::CannotOpen;
        return outcome;
    }
    // The outcome of AcceptLanguageText replaces the whole struct and has no path in it, so the
    // path is kept aside and put back, for a rejected file too.
    const std::filesystem::path diskPath = outcome.diskPath;
    outcome = AcceptLanguageText(state, *text);
    outcome.diskPath = diskPath;
    if (outcome.accepted()) {
        // The picture sits beside the file that was actually read, under the same spelling.
        outcome.picturePath = ChangeFileExtension(outcome.diskPath.string(), kLanguagePictureExtension);
    }
    return outcome;
}

} // namespace quadrivia
