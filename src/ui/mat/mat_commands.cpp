// The main window's menu and the commands behind it, except the language commands.
#include "calcolatrice/calcolatrice.h"
#include "cursors.h"
#include "localisation/localisation_state.h"
#include "localisation/project_info.h"
#include "mat/mat.h"
#include "platform/platform_services.h"
#include "riguardo/riguardo.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>

namespace quadrivia
{

void Tmatematica::buildMenu()
{
    m_menu = BuildMainMenu(menuBar(), *ImageList1);
    Ambiente1 = m_menu.Ambiente1;
    N1 = m_menu.N1;
    // Both menus stay hidden until the intro ends.
    Ambiente1->menuAction()->setVisible(false);
    N1->menuAction()->setVisible(false);
    menuBar()->hide();

    auto* helpKeys = new MenuHelpKeys(m_platform, menuBar());
    for (QMenu* menu : { m_menu.Ambiente1, m_menu.Lingua1, m_menu.N1 }) {
        helpKeys->watch(menu);
    }

    const std::pair<QAction*, void (Tmatematica::*)()> handlers[] = {
        { m_menu.Calcolatrice1, &Tmatematica::Calcolatrice1Click },
        { m_menu.Mostrasuggerimenti1, &Tmatematica::Mostrasuggerimenti1Click },
        { m_menu.Francese1, &Tmatematica::Francese1Click },
        { m_menu.Inglese1, &Tmatematica::Inglese1Click },
        { m_menu.Italiano1, &Tmatematica::Italiano1Click },
        { m_menu.altra, &Tmatematica::altraClick },
        { m_menu.Caricaunaltraversione1, &Tmatematica::Caricaunaltraversione1Click },
        { m_menu.Linguapredefinita1, &Tmatematica::Linguapredefinita1Click },
        { m_menu.Uscita1, &Tmatematica::Uscita1Click },
        { m_menu.Guida1, &Tmatematica::Guida1Click },
        { m_menu.email1, &Tmatematica::email1Click },
        { m_menu.Sito1, &Tmatematica::Sito1Click },
        { m_menu.Informazioni1, &Tmatematica::Informazioni1Click },
    };
    for (const auto& [item, handler] : handlers) {
        connect(item, &QAction::triggered, this, handler);
    }
}

void Tmatematica::Calcolatrice1Click()
{
    // A new window for each opening; what the calculator keeps between openings is ours.
    // Destroyed when it closes, also when its showing ends in an exception.
    const auto calculator
        = std::make_unique<TCalcola>(*m_evaluator, *m_calculatorMemory, m_localisation, m_platform, this);
    calculator->exec();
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
    const auto about = std::make_unique<Tinfo>(
        m_localisation, m_platform, [this] { showMinimized(); }, this);
    SetProgramCursor(about->okButton(), kHandCursor);
    about->exec();
}

} // namespace quadrivia
