// The main window's menus: their table, built, captioned and connected from that table, and the
// commands behind them except the language commands and the plot's picture commands.
#include "calcolatrice/calcolatrice.h"
#include "cursors.h"
#include "esercizio/esercizio.h"
#include "localisation/localisation_state.h"
#include "localisation/project_info.h"
#include "mat/mat.h"
#include "platform/platform_services.h"
#include "platform/text_bridge.h"
#include "riguardo/riguardo.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>

namespace quadrivia
{

namespace
{

// Help topics of the items.
constexpr int kTopicLanguages = 4;
constexpr int kTopicCalculator = 101;
constexpr int kTopicExit = 102;
constexpr int kTopicHints = 103;

using Entry = Tmatematica::MenuEntry;
using Kind = Entry::Kind;
using Check = Entry::Check;

// The menus, in the order their items appear: the file menu with the calculator, the hints, the
// languages and the exit, the "?" menu with help, e-mail, home page and About, and the plot's
// context menu with the copy and save commands of its picture.
constexpr Entry kMainMenu[] = {
    { .name = "Ambiente1",
        .kind = Kind::Menu,
        .caption = CaptionRow(Menu::Ambiente1),
        .menu = &MainMenu::Ambiente1 },
    { .name = "Calcolatrice1",
        .in = "Ambiente1",
        .caption = CaptionRow(Menu::Calcolatrice1),
        .helpContext = kTopicCalculator,
        .handler = &Tmatematica::Calcolatrice1Click,
        .item = &MainMenu::Calcolatrice1 },
    { .name = "Esercizio1",
        .in = "Ambiente1",
        .caption = CaptionRow(InterfaceWord::PracticeMenu),
        .handler = &Tmatematica::Esercizio1Click },
    { .name = "N11", .kind = Kind::Separator, .in = "Ambiente1", .item = &MainMenu::N11 },
    { .name = "Mostrasuggerimenti1",
        .in = "Ambiente1",
        .caption = CaptionRow(Menu::Mostrasuggerimenti1),
        .helpContext = kTopicHints,
        .check = Check::On,
        .handler = &Tmatematica::Mostrasuggerimenti1Click,
        .item = &MainMenu::Mostrasuggerimenti1 },
    { .name = "N12", .kind = Kind::Separator, .in = "Ambiente1", .item = &MainMenu::N12 },
    // Its picture is the language in use's flag (SetLanguagePicture).
    { .name = "Lingua1",
        .kind = Kind::Submenu,
        .in = "Ambiente1",
        .caption = CaptionRow(Menu::Lingua1),
        .helpContext = kTopicLanguages,
        .menu = &MainMenu::Lingua1 },
    { .name = "Francese1",
        .in = "Lingua1",
        .caption = CaptionRow(Menu::Francese1),
        .picture = ImageList::kFrench,
        .handler = &Tmatematica::Francese1Click,
        .item = &MainMenu::Francese1 },
    { .name = "Inglese1",
        .in = "Lingua1",
        .caption = CaptionRow(Menu::Inglese1),
        .picture = ImageList::kBritish,
        .handler = &Tmatematica::Inglese1Click,
        .item = &MainMenu::Inglese1 },
    { .name = "Italiano1",
        .in = "Lingua1",
        .caption = CaptionRow(Menu::Italiano1),
        .picture = ImageList::kItalian,
        .handler = &Tmatematica::Italiano1Click,
        .item = &MainMenu::Italiano1 },
    // The loaded language: hidden until a language file has been accepted; captioned also
    // while hidden, when the cell is still empty.
    { .name = "altra",
        .in = "Lingua1",
        .caption = kOtherLanguageCaption,
        .hiddenAtStart = true,
        .handler = &Tmatematica::altraClick,
        .item = &MainMenu::altra },
    { .name = "Caricaunaltraversione1",
        .in = "Ambiente1",
        .caption = CaptionRow(Menu::Caricaunaltraversione1),
        .helpContext = kTopicLanguages,
        .handler = &Tmatematica::Caricaunaltraversione1Click,
        .item = &MainMenu::Caricaunaltraversione1 },
    { .name = "Linguapredefinita1",
        .in = "Ambiente1",
        .caption = CaptionRow(Menu::Linguapredefinita1),
        .helpContext = kTopicLanguages,
        .check = Check::Off,
        .handler = &Tmatematica::Linguapredefinita1Click,
        .item = &MainMenu::Linguapredefinita1 },
    { .name = "N2", .kind = Kind::Separator, .in = "Ambiente1", .item = &MainMenu::N2 },
    { .name = "Uscita1",
        .in = "Ambiente1",
        .caption = CaptionRow(Menu::Uscita1),
        .helpContext = kTopicExit,
        .handler = &Tmatematica::Uscita1Click,
        .item = &MainMenu::Uscita1 },

    { .name = "N1", .kind = Kind::Menu, .caption = CaptionRow(Menu::N1), .menu = &MainMenu::N1 },
    { .name = "Guida1",
        .in = "N1",
        .caption = CaptionRow(Menu::Guida1),
        .picture = ImageList::kHelpSign,
        .handler = &Tmatematica::Guida1Click,
        .item = &MainMenu::Guida1 },
    { .name = "N10", .kind = Kind::Separator, .in = "N1", .item = &MainMenu::N10 },
    { .name = "email1",
        .in = "N1",
        .caption = CaptionRow(Menu::email1),
        .handler = &Tmatematica::email1Click,
        .item = &MainMenu::email1 },
    { .name = "N4", .kind = Kind::Separator, .in = "N1", .item = &MainMenu::N4 },
    { .name = "Sito1",
        .in = "N1",
        .caption = CaptionRow(Menu::Sito1),
        .handler = &Tmatematica::Sito1Click,
        .item = &MainMenu::Sito1 },
    { .name = "N3", .kind = Kind::Separator, .in = "N1", .item = &MainMenu::N3 },
    { .name = "Informazioni1",
        .in = "N1",
        .caption = CaptionRow(Menu::Informazioni1),
        .handler = &Tmatematica::Informazioni1Click,
        .item = &MainMenu::Informazioni1 },

    { .name = "PopupMenu1",
        .kind = Kind::Popup,
        .handler = &Tmatematica::PopupMenu1Popup,
        .menu = &MainMenu::PopupMenu1 },
    { .name = "Copiaimmagine1",
        .in = "PopupMenu1",
        .caption = CaptionRow(PictureText::CopyPicture),
        .handler = &Tmatematica::Copiaimmagine1Click,
        .item = &MainMenu::Copiaimmagine1,
        .shortcut = Qt::CTRL | Qt::Key_C },
    { .name = "Salvaimmagine1",
        .in = "PopupMenu1",
        .caption = CaptionRow(PictureText::SavePicture),
        .handler = &Tmatematica::Salvaimmagine1Click,
        .item = &MainMenu::Salvaimmagine1,
        .shortcut = Qt::CTRL | Qt::Key_S },
};

// The keys that open a context menu from the keyboard on every desktop.
const QList<QKeySequence> kContextMenuKeys
    = { QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu) };

// A key of the window, heard while the window is active whether or not a menu shows the item:
// the calculator and the About window are windows of their own and keep their own keys.
void AddWindowKeys(QWidget* window, QAction* action, const QList<QKeySequence>& keys)
{
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
}

// A caption "-" makes an item a separator, the built-in separators' caption; any other caption
// makes it an item again. A menu on the bar or a submenu is never made a separator: a separator
// cannot be opened, so a language file's "-" there (kept as the default language, at every start)
// would hide every item inside it, Exit among them. Such a menu shows "-" as its text, as every
// caption of a file is shown as written: the menu stays usable, and the translator sees the slip
// where it is instead of a built-in word that the file never said.
void SetCaption(QAction* item, const QString& caption)
{
    item->setSeparator(item->menu() == nullptr && caption == QLatin1String("-"));
    item->setText(caption);
}

} // namespace

std::span<const Tmatematica::MenuEntry> Tmatematica::MainMenuTable()
{
    return kMainMenu;
}

void Tmatematica::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    m_menu.MainMenu1 = bar;
    std::vector<QMenu*> menus;
    for (const MenuEntry& entry : MainMenuTable()) {
        // A row names the menu that holds it; that menu's row comes earlier in the table.
        QMenu* in = entry.in ? findChild<QMenu*>(QLatin1String(entry.in)) : nullptr;
        Q_ASSERT_X(in || entry.kind == MenuEntry::Kind::Menu || entry.kind == MenuEntry::Kind::Popup,
            "buildMenu", entry.name);
        QMenu* menu = nullptr;
        QAction* action = nullptr;
        switch (entry.kind) {
        case MenuEntry::Kind::Menu:
            menu = AddBarMenu(bar, entry.name);
            break;
        case MenuEntry::Kind::Popup:
            menu = AddPopupMenu(this, entry.name);
            break;
        case MenuEntry::Kind::Submenu:
            menu = AddSubmenu(in, entry.name, entry.helpContext);
            break;
        case MenuEntry::Kind::Item:
            action = AddMenuItem(in, entry.name, entry.helpContext);
            break;
        case MenuEntry::Kind::Separator:
            action = AddMenuSeparator(in, entry.name);
            break;
        }
        if (menu) {
            action = menu->menuAction();
            menus.push_back(menu);
            if (entry.menu) {
                m_menu.*entry.menu = menu;
            }
        }
        if (entry.kind == MenuEntry::Kind::Popup) {
            // A context menu has no item that opens it; its handler runs on the keys.
            action = new QAction(this);
            action->setObjectName(QLatin1String(entry.name) + QLatin1String("Keys"));
            AddWindowKeys(this, action, kContextMenuKeys);
        }
        if (entry.item) {
            m_menu.*entry.item = action;
        }
        if (entry.shortcut.key() != Qt::Key_unknown) {
            AddWindowKeys(this, action, { QKeySequence(entry.shortcut) });
        }
        if (entry.check != MenuEntry::Check::None) {
            action->setCheckable(true);
            action->setChecked(entry.check == MenuEntry::Check::On);
        }
        if (entry.picture >= 0) {
            SetImageIndex(action, *ImageList1, entry.picture);
        }
        if (entry.hiddenAtStart) {
            action->setVisible(false);
        }
        if (entry.handler) {
            connect(action, &QAction::triggered, this, entry.handler);
        }
        m_menuItems.emplace_back(action, &entry);
    }
    auto* helpKeys = new MenuHelpKeys(m_platform, bar);
    for (QMenu* menu : menus) {
        helpKeys->watch(menu);
    }
    Ambiente1 = m_menu.Ambiente1;
    N1 = m_menu.N1;
    // Both menus stay hidden until the intro ends.
    Ambiente1->menuAction()->setVisible(false);
    N1->menuAction()->setVisible(false);
    bar->hide();
}

void Tmatematica::applyMenuCaptions()
{
    for (const auto& [action, entry] : m_menuItems) {
        switch (entry->caption.from) {
        case MenuCaption::From::None:
            break;
        case MenuCaption::From::Row:
            SetCaption(action, FromCp1252(m_localisation.menu(entry->caption.row)));
            break;
        case MenuCaption::From::OtherLanguage:
            SetCaption(
                action, FromCp1252(m_localisation.tables.otherLanguageCaption(m_localisation.LanguageIndex)));
            break;
        case MenuCaption::From::Picture:
            SetCaption(
                action, FromCp1252(PictureCaption(entry->caption.pictureRow, m_localisation.LanguageIndex)));
            break;
        case MenuCaption::From::Interface:
            SetCaption(action, FromCp1252(m_localisation.word(entry->caption.wordRow)));
            break;
        }
    }
}

void Tmatematica::Calcolatrice1Click()
{
    // A new window for each opening; what the calculator keeps between openings is ours.
    TCalcola::Execute(*m_evaluator, *m_calculatorMemory, m_localisation, m_platform, this);
}

void Tmatematica::Esercizio1Click()
{
    // A new window, and a new session, for each opening: nothing of the pupil's work is kept.
    TEsercizio::Execute(m_localisation, this);
}

void Tmatematica::Mostrasuggerimenti1Click()
{
    m_localisation.ShowHintsFlag = !m_localisation.ShowHintsFlag;
    m_menu.Mostrasuggerimenti1->setChecked(m_localisation.ShowHintsFlag);
    if (!m_localisation.ShowHintsFlag) {
        QToolTip::hideText();
    }
}

bool Tmatematica::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && watched == centralWidget()) {
        return plotContextMenu(static_cast<QContextMenuEvent*>(event));
    }
    if (event->type() == QEvent::ToolTip && !m_localisation.ShowHintsFlag) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tmatematica::Uscita1Click()
{
    close();
}

void Tmatematica::Guida1Click()
{
    m_platform.HelpCommand(kHelpFinder, 0);
}

void Tmatematica::email1Click()
{
    // Whether a mail program took the link is not known; the user is off to write either way.
    m_platform.OpenLink(QLatin1String(project::kMailtoLink));
    showMinimized();
}

void Tmatematica::Sito1Click()
{
    m_platform.OpenLink(QLatin1String(project::kHomePage));
    showMinimized();
}

void Tmatematica::Informazioni1Click()
{
    Tinfo::Execute(
        m_localisation, m_platform, [this] { showMinimized(); }, ProgramCursor(kHandCursor), this);
}

} // namespace quadrivia
