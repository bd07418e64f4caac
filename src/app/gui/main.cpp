// The program's window comes with the main-window work; until then this build has only the
// command-line tool.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}
