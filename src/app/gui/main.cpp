// Quadrivia: the program's start. One window is created at start, the main window; it runs the
// intro and then stays until it is closed, which ends the program.
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "platform/qt_platform_services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quadrivia::QtPlatformServices platform;
    platform.SetHelpFile(QString()); // each language names its own help file
    QApplication::setApplicationName(QStringLiteral("Quadrivia"));

    // The program's localisation globals: English until the start-up has chosen.
    quadrivia::LocalisationState localisation;
    quadrivia::Tmatematica matematica(localisation, platform);
    matematica.show();
    return app.exec();
}
