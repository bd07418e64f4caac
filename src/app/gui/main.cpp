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

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace
{

// Where the language command's open dialog starts: the language files installed beside the
// program, or, for a program run from its build tree, the source tree's own lang/.
std::vector<std::filesystem::path> LanguageFolderCandidates()
{
    const QByteArray programDir = QFile::encodeName(QCoreApplication::applicationDirPath());
    std::vector<std::filesystem::path> candidates { quadrivia::InstalledLanguageFolder(
        std::filesystem::path(programDir.toStdString())) };
#ifdef QUADRIVIA_SOURCE_DIR
    candidates.push_back(std::filesystem::path(QUADRIVIA_SOURCE_DIR) / "lang");
#endif
    return candidates;
}

// The help books of the language files we ship: installed in the data folder beside the
// language files, or, run from the build tree, the source tree's resources/help.
std::vector<std::filesystem::path> HelpFolderCandidates()
{
    const QByteArray programDir = QFile::encodeName(QCoreApplication::applicationDirPath());
    std::vector<std::filesystem::path> candidates { quadrivia::InstalledHelpFolder(
        std::filesystem::path(programDir.toStdString())) };
#ifdef QUADRIVIA_SOURCE_DIR
    candidates.push_back(std::filesystem::path(QUADRIVIA_SOURCE_DIR) / "resources" / "help");
#endif
    return candidates;
}

constexpr const char* kUsage
    = "Usage: quadrivia [--help | --version]\n"
      "\n"
      "Quadrivia, the second-degree inequality for students: set a, b and c of ax\xC2\xB2 + bx + c and\n"
      "read the discriminant, the solution sets of > 0 and < 0 and the parabola; with a scientific\n"
      "calculator, help, and an interface in Italian, English, French or a translator's language.\n"
      "\n"
      "  --help      show this text and stop\n"
      "  --version   show the program's name and version and stop\n"
      "\n"
      "Qt's own options, such as -platform NAME, are understood as well. The program keeps its\n"
      "settings in Quadrivia.cfg in the folder it is started in. See quadrivia(1).\n";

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

} // namespace

int main(int argc, char** argv)
{
    if (const int answered = AnswerInformationOption(argc, argv); answered >= 0)
        return answered;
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
