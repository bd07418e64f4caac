#pragma once
// What the main window's menu is made of: the picture list the menu and the tool strip take
// their pictures from, the pieces an item is built from (its caption's source, its help context,
// its picture), and F1 on a highlighted item. Which items there are, in which order, and what
// each one does is the window's table (Tmatematica::MainMenuTable).
#include "localisation/picture_texts.h"
#include "localisation/text_tables.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QVector>
#include <cstdint>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quadrivia
{

class PlatformServices;

// `ImageList1`: the menu's pictures of 16 x 16 pixels, numbered from 1: the numbers the menu
// table gives its items and the constants below. The first 27 are ours; the pictures the menus and the tool
// strip show are 1 (the help button's question mark), 12 (a question mark on a diamond sign) and 24, 25, 26
// (the flags of France, the United Kingdom and Italy). The numbers no item uses keep their places empty, so a
// picture appended for a loaded language is always number 28 or above.
class ImageList
{
public:
    static constexpr int kBuiltInCount = 27;
    static constexpr int kHelpButton = 1;
    static constexpr int kHelpSign = 12;
    static constexpr int kFrench = 24;
    static constexpr int kBritish = 25;
    static constexpr int kItalian = 26;
    static constexpr int kPictureSize = 16;

    ImageList();

    int Count() const { return static_cast<int>(m_pictures.size()); }
    // The picture of that number; a null icon for an empty place or a number out of range.
    QIcon icon(int number) const;
    // Appends a picture, brought to 16 x 16 pixels, and returns its number.
    int Add(const QImage& picture);

private:
    QVector<QIcon> m_pictures;
};

// Where an item's caption comes from at every change of language: nowhere (a separator), a row
// of the menu texts, the caption a language file gave its language, a row of the plot menu's
// captions (which language files do not carry), or one of the windows' own words (a loaded
// language's from its help book).
struct MenuCaption {
    enum class From : std::uint8_t { None, Row, OtherLanguage, Picture, Interface };
    From from = From::None;
    Menu row = Menu::Ambiente1;
    PictureText pictureRow = PictureText::CopyPicture;
    InterfaceWord wordRow = InterfaceWord::ContentsTab;
};
constexpr MenuCaption CaptionRow(Menu row)
{
    return { MenuCaption::From::Row, row };
}
constexpr MenuCaption CaptionRow(PictureText row)
{
    return { MenuCaption::From::Picture, Menu::Ambiente1, row };
}
constexpr MenuCaption CaptionRow(InterfaceWord row)
{
    return { MenuCaption::From::Interface, Menu::Ambiente1, PictureText::CopyPicture, row };
}
inline constexpr MenuCaption kOtherLanguageCaption { MenuCaption::From::OtherLanguage, Menu::Ambiente1 };

// The built items the window's code speaks to by name; the menu table fills them. Separators
// are actions too, so that every item of the menus can be found by its name. The names are the
// items' object names: Italian words run together with a number ("Calcolatrice1", calculator),
// and `N` and a number for a separator; each item's command is its name and "Click".
struct MainMenu {
    QMenuBar* MainMenu1 = nullptr; // the menu bar
    QMenu* Ambiente1 = nullptr; // the program's menu ("File")
    QAction* Calcolatrice1 = nullptr; // opens the calculator
    QAction* N11 = nullptr;
    QAction* Mostrasuggerimenti1 = nullptr; // hints on or off, a check item
    QAction* N12 = nullptr;
    QMenu* Lingua1 = nullptr; // the language submenu, wearing the current language's flag
    QAction* Francese1 = nullptr; // French
    QAction* Inglese1 = nullptr; // English
    QAction* Italiano1 = nullptr; // Italian
    QAction* altra = nullptr; // the language a file brought, hidden until one is loaded
    QAction* Caricaunaltraversione1 = nullptr; // loads a language file ("load another version")
    QAction* Linguapredefinita1 = nullptr; // "default language", a check item read at close
    QAction* N2 = nullptr;
    QAction* Uscita1 = nullptr; // exit
    QMenu* N1 = nullptr; // the help menu ("?")
    QAction* Guida1 = nullptr; // the help's contents
    QAction* N10 = nullptr;
    QAction* email1 = nullptr; // a mail to the program's contact address
    QAction* N4 = nullptr;
    QAction* Sito1 = nullptr; // the program's home page
    QAction* N3 = nullptr;
    QAction* Informazioni1 = nullptr; // the About window
    // The plot's context menu and the items that copy and save its picture.
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiaimmagine1 = nullptr;
    QAction* Salvaimmagine1 = nullptr;
};

// The pieces the menu table is built from. Captions are left empty: they come from the language.
// A menu of the bar; its item has no name of its own.
QMenu* AddBarMenu(QMenuBar* bar, const char* name);
// A context menu, not on the bar.
QMenu* AddPopupMenu(QWidget* owner, const char* name);
// A submenu; the item that opens it answers to the same name and carries the help context.
QMenu* AddSubmenu(QMenu* parent, const char* name, int helpContext);
// An item, with its help context (0 for none).
QAction* AddMenuItem(QMenu* menu, const char* name, int helpContext);
QAction* AddMenuSeparator(QMenu* menu, const char* name);

// The help topic F1 opens while the item is highlighted; 0 for none.
int HelpContextOf(const QAction* item);

// The number of the item's picture in ImageList1, -1 for none. It is kept on the item, so that
// the language submenu can wear the loaded language's flag by reading it from `altra`. Setting
// it also sets the icon.
int ImageIndexOf(const QAction* item);
void SetImageIndex(QAction* item, const ImageList& pictures, int number);

// F1 pressed in an open menu asks the help engine for the highlighted item's topic. The menus are
// closed first: the help window must not open under a menu that holds the keyboard.
class MenuHelpKeys : public QObject
{
public:
    MenuHelpKeys(PlatformServices& platform, QMenuBar* bar);
    // Watches `menu` (and nothing else); call for every menu and submenu.
    void watch(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlatformServices& m_platform;
    QMenuBar* m_bar;
};

} // namespace quadrivia
