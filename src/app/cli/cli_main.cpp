// quadrivia-cli: the program's core without a window, for worksheets and black-box checks.
#include "cli_commands.h"

#include <cstdio>
#include <string_view>

namespace
{

constexpr const char* kUsage
    = "Usage: quadrivia-cli COMMAND [ARGS...]\n"
      "\n"
      "Commands:\n"
      "  solve A B C [--lang it|en|fr] [--json]   the main window's five solution texts\n"
      "  eval [--radians] [EXPR ...]              the calculator's result line for each expression\n"
      "  plot A B C [--size WxH] -o FILE.png      the parabola plot as a PNG picture\n"
      "\n"
      "'quadrivia-cli COMMAND --help' tells more about one command.\n";

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string_view command = argv[1];
    const quadrivia::cli::Args rest(argv + 2, argv + argc);
    if (command == "solve") {
        return quadrivia::cli::RunSolve(rest);
    }
    if (command == "eval") {
        return quadrivia::cli::RunEval(rest);
    }
    if (command == "plot") {
        return quadrivia::cli::RunPlot(rest);
    }
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fprintf(stderr, "quadrivia-cli: unknown command '%s'\n\n%s", argv[1], kUsage);
    return 2;
}
