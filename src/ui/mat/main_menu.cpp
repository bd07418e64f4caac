#include "mat/main_menu.h"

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

constexpr const char* kHelpContextProperty = "HelpContext";
constexpr const char* kImageIndexProperty = "ImageIndex";

// Help topics of the items.
constexpr int kTopicLanguages = 4;
constexpr int kTopicCalculator = 101;
constexpr int kTopicExit = 102;
constexpr int kTopicHints = 103;

QAction* Item(QMenu* menu, const char* name, int helpContext = 0)
{
    auto* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    if (helpContext != 0) {
        item->setProperty(kHelpContextProperty, helpContext);
    }
    return item;
}

QAction* Separator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

QMenu* Submenu(QMenu* parent, const char* name, int helpContext)
{
    QMenu* menu = parent->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    // The item that opens it answers to the same name, so both can be found.
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setProperty(kHelpContextProperty, helpContext);
    return menu;
}

QIcon Picture(const char* resource)
{
    return QIcon(QPixmap(QLatin1String(resource)));
}

} // namespace

ImageList::ImageList()
{
    InitMenuResourceFile();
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
    const QVariant number = item ? item->property(kImageIndexProperty) : QVariant();
    return number.isValid() ? number.toInt() : -1;
}

void SetImageIndex(QAction* item, const ImageList& pictures, int number)
{
    item->setProperty(kImageIndexProperty, number);
    item->setIcon(pictures.icon(number));
}

MainMenu BuildMainMenu(QMenuBar* bar, const ImageList& pictures)
{
    MainMenu m;
    m.MainMenu1 = bar;
    bar->setObjectName(QStringLiteral("MainMenu1"));

    m.Ambiente1 = bar->addMenu(QString());
    m.Ambiente1->setObjectName(QStringLiteral("Ambiente1"));
    m.Calcolatrice1 = Item(m.Ambiente1, "Calcolatrice1", kTopicCalculator);
    m.N11 = Separator(m.Ambiente1, "N11");
    m.Mostrasuggerimenti1 = Item(m.Ambiente1, "Mostrasuggerimenti1", kTopicHints);
    m.Mostrasuggerimenti1->setCheckable(true);
    m.Mostrasuggerimenti1->setChecked(true);
    m.N12 = Separator(m.Ambiente1, "N12");
    m.Lingua1 = Submenu(m.Ambiente1, "Lingua1", kTopicLanguages);
    m.Francese1 = Item(m.Lingua1, "Francese1");
    SetImageIndex(m.Francese1, pictures, ImageList::kFrench);
    m.Inglese1 = Item(m.Lingua1, "Inglese1");
    SetImageIndex(m.Inglese1, pictures, ImageList::kBritish);
    m.Italiano1 = Item(m.Lingua1, "Italiano1");
    SetImageIndex(m.Italiano1, pictures, ImageList::kItalian);
    m.altra = Item(m.Lingua1, "altra");
    m.altra->setVisible(false); // until a language file has been accepted
    m.Caricaunaltraversione1 = Item(m.Ambiente1, "Caricaunaltraversione1", kTopicLanguages);
    m.Linguapredefinita1 = Item(m.Ambiente1, "Linguapredefinita1", kTopicLanguages);
    m.Linguapredefinita1->setCheckable(true);
    m.N2 = Separator(m.Ambiente1, "N2");
    m.Uscita1 = Item(m.Ambiente1, "Uscita1", kTopicExit);

    m.N1 = bar->addMenu(QString());
    m.N1->setObjectName(QStringLiteral("N1"));
    m.Guida1 = Item(m.N1, "Guida1");
    SetImageIndex(m.Guida1, pictures, ImageList::kHelpSign);
    m.N10 = Separator(m.N1, "N10");
    m.email1 = Item(m.N1, "email1");
    m.N4 = Separator(m.N1, "N4");
    m.Sito1 = Item(m.N1, "Sito1");
    m.N3 = Separator(m.N1, "N3");
    m.Informazioni1 = Item(m.N1, "Informazioni1");
    return m;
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
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
        return false;
    }
    auto* menu = qobject_cast<QMenu*>(watched);
    const int topic = menu ? HelpContextOf(menu->activeAction()) : 0;
    if (topic == 0) {
        return true; // an item without a topic: F1 does nothing, and nothing else sees it
    }
    for (QMenu* open : m_bar->findChildren<QMenu*>()) {
        open->hide();
    }
    m_platform.HelpContext(topic);
    return true;
}

} // namespace quadrivia
