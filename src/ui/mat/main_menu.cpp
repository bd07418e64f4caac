#include "mat/main_menu.h"

#include "builtin_png.h"
#include "platform/platform_services.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

// The resource file of the menu's pictures lives in the static UI library; a program that links
// it must bring the file in by name, outside any namespace.
static void InitMenuResourceFile()
{
    Q_INIT_RESOURCE(menu);
}

namespace quadrivia
{

namespace
{

// What an item carries besides Qt's own: its help topic and its picture's number in ImageList1,
// as properties named like the program's other properties of its own.
constexpr const char* kHelpContextProperty = "quadriviaHelpContext";
constexpr const char* kImageIndexProperty = "quadriviaPicture";

QIcon Picture(const char* resource)
{
    return QIcon(PngPixmap(QLatin1String(resource)));
}

} // namespace

ImageList::ImageList()
{
    InitMenuResourceFile();
    // Picture n sits at index n - 1; places not filled below stay null icons but still count, so
    // the first added picture gets number 28.
    m_pictures.resize(kBuiltInCount);
    m_pictures[kHelpButton - 1] = Picture(":/pictures/aiuto.png");
    m_pictures[kHelpSign - 1] = Picture(":/pictures/menu_help_sign.png");
    m_pictures[kFrench - 1] = Picture(":/pictures/flag_france.png");
    m_pictures[kBritish - 1] = Picture(":/pictures/flag_united_kingdom.png");
    m_pictures[kItalian - 1] = Picture(":/pictures/flag_italy.png");
}

QIcon ImageList::icon(int number) const
{
    if (number < 1 || number > Count()) {
        return {};
    }
    return m_pictures[number - 1];
}

int ImageList::Add(const QImage& picture)
{
    // A translator's flag of another size is fitted into the square, keeping its proportions.
    QImage square(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the margins around a non-square picture are never
    // painted over: a 32 x 16 flag becomes 16 x 8, drawn at (0, 4).
    square.fill(Qt::transparent);
    const QImage fitted = picture.size() == square.size()
        ? picture
        : picture.scaled(square.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.drawImage((kPictureSize - fitted.width()) / 2, (kPictureSize - fitted.height()) / 2, fitted);
    painter.end();
    m_pictures.append(QIcon(QPixmap::fromImage(square)));
    return Count();
}

int HelpContextOf(const QAction* item)
{
    return item ? item->property(kHelpContextProperty).toInt() : 0;
}

int ImageIndexOf(const QAction* item)
{
    // An unset property gives an invalid QVariant, whose toInt() would be 0; the check turns it
    // into -1 instead.
    const QVariant number = item ? item->property(kImageIndexProperty) : QVariant();
    return number.isValid() ? number.toInt() : -1;
}

void SetImageIndex(QAction* item, const ImageList& pictures, int number)
{
    item->setProperty(kImageIndexProperty, number);
    item->setIcon(pictures.icon(number));
}

QMenu* AddBarMenu(QMenuBar* bar, const char* name)
{
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QMenu* AddPopupMenu(QWidget* owner, const char* name)
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QMenu* AddSubmenu(QMenu* parent, const char* name, int helpContext)
{
    QMenu* menu = parent->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    // The item that opens it answers to the same name, so both can be found.
    menu->menuAction()->setObjectName(QLatin1String(name));
    // While a submenu's entry is highlighted, the parent's activeAction() is this menuAction, so
    // the topic must be stored here for F1 to find it.
    menu->menuAction()->setProperty(kHelpContextProperty, helpContext);
    return menu;
}

QAction* AddMenuItem(QMenu* menu, const char* name, int helpContext)
{
    auto* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    // Without the property HelpContextOf still reads 0, because an invalid QVariant converts to 0.
    if (helpContext != 0) {
        item->setProperty(kHelpContextProperty, helpContext);
    }
    return item;
}

QAction* AddMenuSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

MenuHelpKeys::MenuHelpKeys(PlatformServices& platform, QMenuBar* bar)
    : QObject(bar)
    , m_platform(platform)
    , m_bar(bar)
{
}

void MenuHelpKeys::watch(QMenu* menu)
{
    menu->installEventFilter(this);
}

bool MenuHelpKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must come first: the cast is valid only for key events. Everything but an F1
    // press goes on to the menu.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
        return false;
    }
    auto* menu = qobject_cast<QMenu*>(watched);
    const int topic = menu ? HelpContextOf(menu->activeAction()) : 0;
    if (topic == 0) {
        return true; // an item without a topic: F1 does nothing, and nothing else sees it
    }
    // The topic is already in a local by now, since hiding a menu clears its active action. The
    // search is recursive, so nested submenus close too.
    for (QMenu* open : m_bar->findChildren<QMenu*>()) {
        open->hide();
    }
    m_platform.HelpContext(topic);
    return true;
}

} // namespace quadrivia
