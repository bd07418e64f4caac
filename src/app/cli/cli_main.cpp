// quadrivia-cli: the program's core without a window, for worksheets and black-box checks.
#include "cli_commands.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace quadrivia::cli;
    if (argc < 2) {
        // A missing command is a usage error, so the text goes to standard error; help that was
        // asked for goes to standard output with status 0.
        std::fputs(UsageText().c_str(), stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (const Command* command = FindCommand(name)) {
        // Skips the program and command names: "solve 1 2 3" passes "1", "2" and "3".
        return command->run(Args(argv + 2, argv + argc));
    }
    if (name == "--version") {
        std::printf("quadrivia-cli %s\n", QUADRIVIA_VERSION);
        return 0;
    }
    if (name == "--help" || name == "-h" || name == "help") {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "quadrivia-cli: unknown command '%s'\n\n%s", argv[1], UsageText().c_str());
    return 2;
}
