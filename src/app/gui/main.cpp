// Quadrivia: the program's start. One window is created at start, the main window; it runs the
// intro and then stays until it is closed, which ends the program.
#include "builtin_png.h"
#include "calcolatrice/calcolatrice_state.h"
#include "generale/evaluator.h"
#include "help/help_engine.h"
#include "localisation/lang_dirs.h"
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "platform/qt_platform_services.h"
#include "storage/config_folder.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// The program's own folder, as the file system spells it.
std::filesystem::path ProgramFolder()
{
    const QByteArray programDir = QFile::encodeName(QCoreApplication::applicationDirPath());
    return std::filesystem::path(programDir.toStdString());
}

// The language files we ship and their help books are found from the program's own folder, as
// the installation lays them out (bin/ beside share/quadrivia/). The build lays out a copy the
// same way beside the program in its build tree, so no folder of the build is written into the
// program, and an installed program never looks into a build tree.
std::vector<std::filesystem::path> LanguageFolderCandidates()
{
    return { quadrivia::InstalledLanguageFolder(ProgramFolder()) };
}

std::vector<std::filesystem::path> HelpFolderCandidates()
{
    return { quadrivia::InstalledHelpFolder(ProgramFolder()) };
}

constexpr const char* kUsage
    = "Usage: quadrivia [--config-folder]\n"
      "       quadrivia --help | --version\n"
      "\n"
      "Quadrivia, the second-degree inequality for students: set a, b and c of ax\xC2\xB2 + bx + c and\n"
      "read the discriminant, the solution sets of > 0 and < 0 and the parabola; with a scientific\n"
      "calculator, help, and an interface in Italian, English, French or a translator's language.\n"
      "\n"
      "  --config-folder  work in $XDG_CONFIG_HOME/quadrivia (by default ~/.config/quadrivia),\n"
      "                   made on the first start; the desktop menu starts the program so\n"
      "  --help           show this text and stop\n"
      "  --version        show the program's name and version and stop\n"
      "\n"
      "Qt's own options, such as -platform NAME, are understood as well. The program keeps its\n"
      "settings in Quadrivia.cfg in the folder it works in: the folder it is started in, or with\n"
      "--config-folder its own configuration folder. See quadrivia(1).\n";

// Answered before anything of Qt starts, so that both work without a display.
int AnswerInformationOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quadrivia %s\n", QUADRIVIA_VERSION);
            return 0;
        }
    }
    return -1;
}

// The desktop entry passes --config-folder, so that the settings file is written into a folder
// of the program's own and not into the home folder it would be started in. Started from a
// terminal without it, the program keeps the folder it was started in, as it always has. A
// folder that cannot be used safely is reported and the working folder stays as it is: the
// program still starts, as it did before there was such a folder.
void EnterConfigFolderWhenAsked(int argc, char** argv)
{
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        asked = asked || std::strcmp(argv[i], "--config-folder") == 0;
    }
    if (!asked) {
        return;
    }
    const std::filesystem::path folder
        = quadrivia::ConfigFolderFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (const std::string problem = quadrivia::EnterConfigFolder(folder); !problem.empty()) {
        std::fprintf(stderr, "quadrivia: %s; working in the folder it was started in\n", problem.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (const int answered = AnswerInformationOption(argc, argv); answered >= 0) {
        return answered;
    }
    EnterConfigFolderWhenAsked(argc, argv);
    QApplication app(argc, argv);
    quadrivia::UseBuiltInPngForStyleIcons();
    quadrivia::QtPlatformServices platform;
    platform.SetHelpFile(QString(), quadrivia::English); // each language names its own help file
    platform.helpEngine().setBookFolders({ quadrivia::LanguageFolder(HelpFolderCandidates()) });
    QApplication::setApplicationName(QStringLiteral("Quadrivia"));

    // The program's globals, for the whole run: the localisation (English until the start-up
    // has chosen), and the evaluator and memory the calculator windows share.
    quadrivia::LocalisationState localisation;
    quadrivia::EvaluatorState evaluator;
    quadrivia::CalcolatriceState calculatorMemory;
    quadrivia::MatOptions options;
    options.evaluator = &evaluator;
    options.calculatorMemory = &calculatorMemory;
    options.languageFolders = LanguageFolderCandidates();
    quadrivia::Tmatematica matematica(localisation, platform, options);
    matematica.show();
    return app.exec();
}
