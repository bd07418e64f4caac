#pragma once
// Where every command's output goes, and the one exit status that says it did not get there.
#include <string>
#include <string_view>

namespace quadrivia::cli
{

// The exit status of every command whose output (a file, or standard output) could not be
// written; used for nothing else.
inline constexpr int kOutputNotWritten = 3;

// What the help of every command that writes a file says about -o FILE (a macro, so that it
// joins the help's other string literals).
#define QUADRIVIA_CLI_OUTPUT_FILE_RULE                                                                       \
    "The file is written whole or not at all: a new file beside it, flushed to the disk, then\n"             \
    "renamed over it. If FILE is a symbolic link, the file it names is replaced and the link\n"              \
    "stays, but only when you own the link or nobody else may write to its folder; a link\n"                 \
    "someone else put in a shared folder is refused. A FILE that is not a regular file (a\n"                 \
    "folder, a device) is refused.\n"

// Writes `bytes` as the file `path` through the core's whole-file writer; when it cannot, says
// why on standard error and returns false.
bool WriteOutputFile(std::string_view command, const std::string& path, std::string_view bytes);

// Flushes standard output. When anything written there was lost (a full disk, /dev/full),
// says so on standard error and returns kOutputNotWritten; else `status`.
int FinishStandardOutput(std::string_view command, int status);

} // namespace quadrivia::cli
