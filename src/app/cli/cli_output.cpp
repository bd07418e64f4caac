/*
 * Reports output that could not be delivered, on standard error and under the command's name.
 * WriteOutputFile answers with a bool and leaves the exit status to its caller, while
 * FinishStandardOutput returns the status itself. The latter has to be called after the command's
 * last write, since it judges everything buffered until then.
 */
#include "cli_output.h"

#include "storage/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quadrivia::cli
{

bool WriteOutputFile(std::string_view command, const std::string& path, std::string_view bytes)
{
    const WholeFileResult result = WriteWholeFile(path, bytes);
    if (result.ok()) {
        return true;
    }
    // Copied because a string_view need not end in a null character, which %s relies on.
    const std::string name(command);
    std::fprintf(stderr, "quadrivia-cli %s: %s\n", name.c_str(), result.message.c_str());
    return false;
}

int FinishStandardOutput(std::string_view command, int status)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    // Both tests are needed: a flush can succeed with nothing left to write although an earlier
    // write failed, and only ferror still remembers that.
    if (flushed && !std::ferror(stdout)) {
        return status;
    }
    // A failure in an earlier buffered write has left no errno of its own behind.
    const int error = errno;
    const std::string name(command);
    std::fprintf(stderr, "quadrivia-cli %s: cannot write the standard output%s%s\n", name.c_str(),
        error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    return kOutputNotWritten;
}

} // namespace quadrivia::cli
