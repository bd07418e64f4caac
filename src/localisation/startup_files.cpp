/*
 * Reads files from disk up to a byte limit and turns names held as Windows-1252 bytes into paths
 * and back. DiskNamesFor builds its first candidate with Cp1252ToUtf8; FileNameFromDisk goes the
 * other way and keeps the bytes of a name it cannot convert, and DiskSpelling recognises such a
 * name by the same failed conversion.
 */
#include "localisation/startup_files.h"

#include "localisation/cp1252.h"
#include "storage/whole_file.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace quadrivia
{

std::optional<std::string> DiskFiles::read(const std::filesystem::path& path, std::size_t maxBytes) const
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    // A limit of 5000 takes two rounds, 4096 bytes and then 904. A shorter file ends the loop
    // because a partial read sets the stream's fail state, while gcount still gives the bytes that
    // arrived.
    while (bytes.size() < maxBytes && in) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes - bytes.size());
        in.read(buffer, static_cast<std::streamsize>(wanted));
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> DiskFiles::readShared(
    const std::filesystem::path& path, std::size_t maxBytes) const
{
    return ReadWholeFile(path, maxBytes);
}

std::vector<std::filesystem::path> DiskNamesFor(
    std::string_view name1252, const std::filesystem::path& workingDir)
{
    std::vector<std::filesystem::path> names;
    // A NUL cannot be part of a name on disk; cut there, the name would open another file.
    if (name1252.find('\0') != std::string_view::npos) {
        return names;
    }
    const std::string utf8 = Cp1252ToUtf8(name1252);
    names.push_back(workingDir / std::filesystem::path(utf8));
    // A pure ASCII name has the same bytes in both forms and yields one path.
    if (utf8 != name1252) {
        names.push_back(workingDir / std::filesystem::path(std::string(name1252)));
    }
    return names;
}

std::string DiskSpelling(std::string_view name1252)
{
    if (!Utf8ToCp1252(name1252) && Utf8CodePoints(name1252).has_value()) {
        return std::string(name1252);
    }
    return Cp1252ToUtf8(name1252);
}

std::string FileNameFromDisk(std::string_view diskName)
{
    if (auto bytes = Utf8ToCp1252(diskName)) {
        return *std::move(bytes);
    }
    return std::string(diskName);
}

} // namespace quadrivia
