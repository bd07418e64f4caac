#pragma once
// The program's own pictures are PNG files in its resources. Asked for a picture without a
// format, Qt's reader loads every image-format plugin it finds (JPEG, GIF, icon, SVG with its
// library) to ask each whether it can read the file; naming PNG and turning the guessing off
// leaves the work to the PNG reader built into Qt, so none of those libraries is loaded at start.
#include <QImage>
#include <QPixmap>
#include <QString>

namespace quadrivia
{

// The PNG picture at `path` (a resource or a file); a null image when it cannot be read.
QImage ReadPngPicture(const QString& path);
QPixmap PngPixmap(const QString& path);

// Every tool strip builds, hidden, the button that would show the controls it has no room for;
// the built-in styles give that button pictures from Qt's own PNG resources, read by the
// guessing reader. From this call on, the application's style reads those few pictures with
// the PNG reader and leaves everything else to the style it would have had. Call it once, after
// the application object and before the first window; later calls do nothing.
void UseBuiltInPngForStyleIcons();

} // namespace quadrivia
