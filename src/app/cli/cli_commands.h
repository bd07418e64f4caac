#pragma once
// The sub-commands of quadrivia-cli, one row each in one table from which both the dispatch and
// the usage text are made. Each command lives in its own file and is handed the arguments that
// follow its name. Exit status: 0 success, 1 a computed failure, 2 a usage error, 3 output that
// could not be written (cli_output.h).
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia::cli
{

using Args = std::vector<std::string>;

struct Command {
    std::string_view name;
    std::string_view arguments; // as the usage text shows them after the name
    std::string_view summary; // one line of the usage text
    int (*run)(const Args& args);
};

// The command called `name`; nullptr when there is none.
const Command* FindCommand(std::string_view name);

// The usage text of `quadrivia-cli --help`, one line a command.
std::string UsageText();

} // namespace quadrivia::cli
