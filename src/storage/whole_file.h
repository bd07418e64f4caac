#pragma once
// The one way we write a file: the settings record, a saved picture, a worksheet. The bytes go
// into a new file beside the old one, reach the disk, and only then take the old one's name, so
// a crash, a full disk or a refusing folder leaves either the old file or the new one, whole.
//
// Links. Our files live in folders others may share (a class folder, a USB stick), where anyone
// who may write the folder can plant a link named like our file or like a folder on its path.
// Every link along the path, the folders' as well as the file's own, is followed only under the
// one link rule of path_walk.h: the running user owns it, or nobody else may write the folder
// holding it. The path is walked part by part from held folders, and the file is made, renamed
// and read relative to the folder reached, so no link swapped in meanwhile redirects the write.
// A link someone else planted is neither followed nor removed: the write is refused with a
// message that names the link. Through a followed link the link stays and the file it names is
// replaced, as a shell redirection does.
//
// Temporary files are named ".NAME.HOST.PID.RANDOM.tmp" beside the target and made with
// O_EXCL, so two processes, or two machines sharing home folders over the network, never
// write the same one. A leftover of a write cut short is removed only when it is certainly
// dead: its host name is ours, its process id names no process here, and the file is ours.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quadrivia
{

struct WholeFileOptions {
    // How the message names the file: "the settings file", "the picture".
    std::string_view what = "the file";
    // When the folder takes no new file, or the disk has no room for one, write the bytes over
    // the existing file instead. Only for a small record whose torn state the reader copes with:
    // only the bytes that differ are written, and only when that needs no new space.
    bool inPlaceWhenStuck = false;
    // Through a link, the file it names is replaced only when it is missing, empty or exactly
    // this long: a link must not turn our save into the loss of some other file.
    std::optional<std::uintmax_t> linkedFileSize;
};

struct WholeFileResult {
    std::error_code error;
    // UTF-8: "Cannot write the picture "/home/x/a.png": No space left on device". Empty when
    // the write succeeded.
    std::string message;
    // The reason alone ("No space left on device"), for a caller that words the message itself.
    std::string reason;
    bool ok() const { return message.empty(); }
};

WholeFileResult WriteWholeFile(
    const std::filesystem::path& path, std::string_view bytes, const WholeFileOptions& options = {});

// At most `maxBytes` bytes of a regular file, following every link along the path under the
// same rule as the writer; std::nullopt when there is no such file, it cannot be read, or a link is not
// trusted.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// The temporary name of ours beside `path` for process `pid` on this machine.
std::string TemporaryFileName(const std::filesystem::path& path, long pid, std::uint32_t random);

} // namespace quadrivia
