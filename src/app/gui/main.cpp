// Quadrivia: the program's start. One window is created at start, the main window; it runs the
// intro and then stays until it is closed, which ends the program.
#include "calcolatrice/calcolatrice_state.h"
#include "generale/evaluator.h"
#include "localisation/lang_dirs.h"
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "platform/qt_platform_services.h"

#include <QApplication>
#include <QFile>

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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quadrivia::QtPlatformServices platform;
    platform.SetHelpFile(QString()); // each language names its own help file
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
