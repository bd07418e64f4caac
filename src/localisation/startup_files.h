#pragma once
// How the localisation start-up reaches the disk, behind a seam so that the start-up can be
// tested without touching the working directory, and the one place that says how our 8-bit
// file names become names on disk.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia
{

class FileAccess
{
public:
    virtual ~FileAccess() = default;
    // At most `maxBytes` bytes from the start of the file, or std::nullopt when it cannot be
    // opened for reading (absent, no permission, not a regular file, a read error).
    virtual std::optional<std::string> read(const std::filesystem::path& path,
        std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const = 0;
    // The same for a file of ours in a folder others may share (the settings file): a link
    // planted there by someone else is not followed, and the file counts as absent.
    virtual std::optional<std::string> readShared(
        const std::filesystem::path& path, std::size_t maxBytes) const
    {
        return read(path, maxBytes);
    }
};

// The real file system. Only regular files are read: a device or a pipe chosen by mistake
// would otherwise be read for ever.
class DiskFiles final : public FileAccess
{
public:
    std::optional<std::string> read(const std::filesystem::path& path,
        std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const override;
    std::optional<std::string> readShared(
        const std::filesystem::path& path, std::size_t maxBytes) const override;
};

// The names on disk to try, in order, for a file name held as Windows-1252 bytes (our
// LanguageFileName, the name in the settings file, the fixed locale file names): first the
// name as UTF-8, which is how the desktop writes "qdvespañol.lng", then, when they differ, the
// very same bytes, which is how a file copied from an 8-bit system keeps its name. A relative
// name is taken in `workingDir`. A name holding a NUL names no file: no names at all.
std::vector<std::filesystem::path> DiskNamesFor(
    std::string_view name1252, const std::filesystem::path& workingDir);

// The other way: a name as the desktop gives it (UTF-8 bytes) held as Windows-1252 bytes. A
// name with characters Windows-1252 lacks keeps its bytes as they are, so that the second
// chance of DiskNamesFor still opens it.
std::string FileNameFromDisk(std::string_view diskName);

// Back again, for showing a name to the user: the name on disk as the file system spells it
// (UTF-8). A name that FileNameFromDisk kept as its own bytes (valid UTF-8 with characters
// Windows-1252 lacks, such as "Ελληνικά.lng") is given back as it is; any other name is read
// as Windows-1252.
std::string DiskSpelling(std::string_view name1252);

} // namespace quadrivia
