#include "cli_commands.h"

#include <array>

namespace quadrivia::cli
{

// Each defined in the command's own file.
int RunSolve(const Args& args);
int RunEval(const Args& args);
int RunPlot(const Args& args);
int RunExplain(const Args& args);
int RunWorksheet(const Args& args);
int RunCheck(const Args& args);

namespace
{

// In the order the usage text lists them.
constexpr std::array kCommands = {
    Command { .name = "solve",
        .arguments = "A B C [--lang it|en|fr] [--json]",
        .summary = "the main window's five solution texts",
        .run = RunSolve },
    Command { .name = "eval",
        .arguments = "[--radians] [EXPR ...]",
        .summary = "the calculator's result line for each expression",
        .run = RunEval },
    Command { .name = "plot",
        .arguments = "A B C [--size WxH] -o FILE.png",
        .summary = "the parabola plot as a PNG picture",
        .run = RunPlot },
    Command { .name = "explain",
        .arguments = "A B C [--lang L] [--format F] [--relations strict|all]",
        .summary = "the worked solution, as text, Markdown, HTML or its model in JSON",
        .run = RunExplain },
    Command { .name = "worksheet",
        .arguments = "--count N [--seed S] [--lang L] [--level easy|mixed|hard] -o FILE.html",
        .summary = "a printable exercise sheet with its answer key",
        .run = RunWorksheet },
    Command { .name = "check",
        .arguments = "A B C --relation R --answer TEXT [--lang L]",
        .summary = "a pupil's solution set checked, with the first mistake",
        .run = RunCheck },
};

// Where the summaries start; a call too long to leave room puts its summary on the next line.
constexpr std::size_t kSummaryColumn = 43;

} // namespace

const Command* FindCommand(std::string_view name)
{
    for (const Command& command : kCommands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

std::string UsageText()
{
    std::string text = "Usage: quadrivia-cli COMMAND [ARGS...]\n\nCommands:\n";
    for (const Command& command : kCommands) {
        std::string call = "  " + std::string(command.name) + " " + std::string(command.arguments);
        call += call.size() < kSummaryColumn ? std::string(kSummaryColumn - call.size(), ' ')
                                             : "\n" + std::string(kSummaryColumn, ' ');
        text += call + std::string(command.summary) + "\n";
    }
    return text
        + "\n'quadrivia-cli COMMAND --help' tells more about one command;\n"
          "'quadrivia-cli --version' names the program and its version.\n";
}

} // namespace quadrivia::cli
