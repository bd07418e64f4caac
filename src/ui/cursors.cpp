#include "cursors.h"

#include "builtin_png.h"

#include <QApplication>
#include <QHash>
#include <QPixmap>
#include <QWidget>

// The pictures live in a static library: their resource must be brought in by name, from
// outside any namespace.
static void InitMainResourceFile()
{
    Q_INIT_RESOURCE(main);
}

namespace quadrivia
{

namespace
{

constexpr const char* kCursorProperty = "quadriviaCursor";

QHash<int, QCursor>& Registry()
{
    static QHash<int, QCursor> cursors;
    return cursors;
}

} // namespace

void RegisterCursor(int number, const QCursor& cursor)
{
    Registry().insert(number, cursor);
    for (QWidget* widget : QApplication::allWidgets()) {
        bool wears = false;
        if (widget->property(kCursorProperty).toInt(&wears) == number && wears) {
            widget->setCursor(cursor);
        }
    }
}

QCursor ProgramCursor(int number)
{
    return Registry().value(number, QCursor(Qt::ArrowCursor));
}

bool IsCursorRegistered(int number)
{
    return Registry().contains(number);
}

void SetProgramCursor(QWidget* widget, int number)
{
    widget->setProperty(kCursorProperty, number);
    if (IsCursorRegistered(number)) {
        widget->setCursor(ProgramCursor(number));
    }
}

void InitMainResources()
{
    InitMainResourceFile();
}

void RegisterHandCursor()
{
    InitMainResources();
    // The fingertip is the hot spot, in the picture's top-left corner.
    const QPixmap hand = PngPixmap(QStringLiteral(":/cursors/destra.png"));
    RegisterCursor(kHandCursor, hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 0, 0));
}

} // namespace quadrivia
