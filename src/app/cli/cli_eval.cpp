#include "cli_commands.h"

#include <cstdio>

namespace quadrivia::cli {

// Not built yet: replaced by the real command.
int RunEval(const Args&)
{
    std::fputs("quadrivia-cli: 'eval' is not available in this build\n", stderr);
    return 2;
}

} // namespace quadrivia::cli
