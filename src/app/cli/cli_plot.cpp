#include "cli_commands.h"

#include <cstdio>

namespace quadrivia::cli {

// Not built yet: replaced by the real command.
int RunPlot(const Args&)
{
    std::fputs("quadrivia-cli: 'plot' is not available in this build\n", stderr);
    return 2;
}

} // namespace quadrivia::cli
