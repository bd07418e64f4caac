#include "builtin_png.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QProxyStyle>
#include <QResource>
#include <QStyleOption>
#include <algorithm>
#include <utility>
#include <vector>

namespace quadrivia
{

namespace
{

// Where the built-in styles keep the pictures of the tool strip's extension button, one file
// per size: "toolbar-ext-h-16.png", "toolbar-ext-h-rtl-16.png", "toolbar-ext-v-10.png".
const QLatin1String kStyleImages(":/qt-project.org/styles/commonstyle/images");

// A folder of the resources, read as such: its entries' names come straight from the resource
// tree. Listing it as a folder of files would make a file information for every one of its
// entries (over 160 with Qt 6.4), some 2 ms at the program's start.
class ResourceFolder : public QResource
{
public:
    using QResource::children;
    using QResource::isDir;
    using QResource::QResource;
};

// The icon made of every size of one of those pictures, smallest first as the style adds them;
// a null icon when Qt carries none, so the caller can leave the picture to the style.
QIcon ExtensionButtonIcon(const QString& stem)
{
    std::vector<std::pair<int, QString>> sizes;
    // Matched by hand: a name filter would compile a regular expression, and bring in its library.
    const QStringList names = ResourceFolder(kStyleImages).children();
    for (const QString& name : names) {
        if (!name.startsWith(stem) || !name.endsWith(QLatin1String(".png"))
            || ResourceFolder(kStyleImages + QLatin1Char('/') + name).isDir()) {
            continue;
        }
        bool isNumber = false;
        const int size = QStringView(name).sliced(stem.size()).chopped(4).toInt(&isNumber);
        if (isNumber) {
            sizes.emplace_back(size, name);
        }
    }
    std::sort(sizes.begin(), sizes.end());
    QIcon icon;
    for (const auto& [size, name] : sizes) {
        const QPixmap picture = PngPixmap(kStyleImages + QLatin1Char('/') + name);
        if (picture.isNull()) {
            return {};
        }
        icon.addPixmap(picture);
    }
    return icon;
}

class BuiltInPngStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
            // Only the styles built into Qt take these pictures from its resources; a desktop's
            // own style may draw another.
            const QString base = baseStyle()->name();
            if (base == QLatin1String("fusion") || base == QLatin1String("windows")) {
                const bool rightToLeft
                    = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
                const QString stem = which == SP_ToolBarVerticalExtensionButton
                    ? QStringLiteral("toolbar-ext-v-")
                    : rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-")
                                  : QStringLiteral("toolbar-ext-h-");
                // Every tool strip asks for its extension button's icon: read the pictures once.
                auto known = m_extensionIcons.constFind(stem);
                if (known == m_extensionIcons.constEnd()) {
                    known = m_extensionIcons.insert(stem, ExtensionButtonIcon(stem));
                }
                if (!known->isNull()) {
                    return *known;
                }
            }
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    // Kept by the style, which the application deletes while pictures can still be freed.
    mutable QHash<QString, QIcon> m_extensionIcons;
};

} // namespace

QImage ReadPngPicture(const QString& path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap PngPixmap(const QString& path)
{
    return QPixmap::fromImage(ReadPngPicture(path));
}

void UseBuiltInPngForStyleIcons()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Without a base style of its own the proxy takes the one the application would have
    // chosen: the -style option, QT_STYLE_OVERRIDE, or the desktop's.
    QApplication::setStyle(new BuiltInPngStyle);
}

} // namespace quadrivia
