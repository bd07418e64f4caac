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
    if (utf8 != name1252) {
        names.push_back(workingDir / std::filesystem::path(std::string(name1252)));
    }
    return names;
}

namespace
{

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (next & 0x3F);
        }
        const char32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (point < shortest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

std::string DiskSpelling(std::string_view name1252)
{
    if (!Utf8ToCp1252(name1252) && IsValidUtf8(name1252)) {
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
