#pragma once
// Each sub-command of quadrivia-cli lives in its own file and is handed the arguments that
// follow its name. Exit status: 0 success, 1 a computed failure, 2 a usage error, 3 output that
// could not be written (cli_output.h).
#include <string>
#include <vector>

namespace quadrivia::cli
{

using Args = std::vector<std::string>;

int RunSolve(const Args& args);
int RunEval(const Args& args);
int RunPlot(const Args& args);
int RunExplain(const Args& args);
int RunWorksheet(const Args& args);

} // namespace quadrivia::cli
