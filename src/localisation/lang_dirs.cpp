/*
 * Finds the folders of the language files and help books from the program's own folder. The
 * installed paths are worked out from their text alone; LanguageFolder is what asks the disk.
 */
#include "localisation/lang_dirs.h"

#include <system_error>

namespace quadrivia
{

std::filesystem::path InstalledLanguageFolder(
    const std::filesystem::path& executableDir, std::string_view binDir, std::string_view dataDir)
{
    // From the program's folder up to the installation prefix: one step per part of binDir.
    std::filesystem::path prefix = executableDir;
    // With "bin" and "share", /opt/q/bin gives /opt/q/share/quadrivia/lang. The empty part a
    // trailing slash leaves is no step.
    for (const auto& part : std::filesystem::path(binDir).relative_path()) {
        if (!part.empty()) {
            prefix = prefix / "..";
        }
    }
    return (prefix / std::filesystem::path(dataDir) / "quadrivia" / "lang").lexically_normal();
}

std::filesystem::path InstalledHelpFolder(
    const std::filesystem::path& executableDir, std::string_view binDir, std::string_view dataDir)
{
    return InstalledLanguageFolder(executableDir, binDir, dataDir).parent_path() / "help";
}

std::filesystem::path LanguageFolder(const std::vector<std::filesystem::path>& candidates)
{
    for (const auto& candidate : candidates) {
        // With an error code, a candidate that cannot be examined is passed over instead of
        // throwing.
        std::error_code error;
        if (!candidate.empty() && std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

} // namespace quadrivia
