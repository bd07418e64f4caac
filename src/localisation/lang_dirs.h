#pragma once
// Where the language files and help books we ship are: the open dialog starts among the
// language files, the help looks among the books.
#include <filesystem>
#include <string_view>
#include <vector>

namespace quadrivia
{

// The folder an installed program finds its language files in: `dataDir`/quadrivia/lang
// taken from the program's own folder, as the install put them ("bin" beside "share"), so an
// installation moved as a whole still finds them.
std::filesystem::path InstalledLanguageFolder(const std::filesystem::path& executableDir,
    std::string_view binDir = "bin", std::string_view dataDir = "share");

// The folder an installed program finds the help books of the language files we ship in:
// `dataDir`/quadrivia/help, found the same way.
std::filesystem::path InstalledHelpFolder(const std::filesystem::path& executableDir,
    std::string_view binDir = "bin", std::string_view dataDir = "share");

// The first of the candidates that is an existing folder, in the caller's order of preference
// (the installed folder, then the source tree's lang/ for a program run from its build tree);
// empty when none is, and the dialog then starts wherever it likes.
std::filesystem::path LanguageFolder(const std::vector<std::filesystem::path>& candidates);

} // namespace quadrivia
