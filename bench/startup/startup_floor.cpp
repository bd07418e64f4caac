// The floor of the start-up benchmark: the least a Qt Widgets program can do to show a window
// as large as ours, one label in a top-level window covering the available screen. Nothing of
// Quadrivia is linked, so the difference to it is what our own start-up costs.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    auto* label = new QLabel(QStringLiteral("QUADRIVIA"), &window);
    label->move(20, 20);
    const QScreen* screen = QGuiApplication::primaryScreen();
    window.setGeometry(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
    window.show();
    return app.exec();
}
