#pragma once
// Shared set-up of the Qt Test programs. Use UITEST_MAIN(TestClass) instead of QTEST_MAIN: it
// - puts Qt on the offscreen platform unless the caller chose one (QT_QPA_PLATFORM),
// - runs the whole program in a fresh temporary working directory, so a settings file or a
//   language file written by one test never meets another test or the developer's own,
// - fails the running test at once when a modal dialog appears that the test did not announce
//   with uitest::ExpectModal, and closes it: a forgotten message box must fail, not hang the
//   suite until its timeout,
// - finds widgets by name so that a missing one fails the test with its name (uitest::Find),
// - makes the main window as the user first meets it, its intro run by hand (uitest::WorkingWindow,
//   and uitest::MainWindowTest for a test class that holds one).
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "platform/fake_platform_services.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace uitest
{

inline void ForceOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Makes a temporary directory the working directory for its lifetime.
class TemporaryWorkingDirectory
{
public:
    TemporaryWorkingDirectory()
        : m_previous(QDir::currentPath())
    {
        if (m_dir.isValid()) {
            QDir::setCurrent(m_dir.path());
        }
    }
    ~TemporaryWorkingDirectory() { QDir::setCurrent(m_previous); }
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    QString path() const { return m_dir.path(); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// Watches for modal windows while the tests run. A modal that a test announced goes to the
// test's handler; any other fails the current test and is closed.
class ModalDialogGuard : public QObject
{
public:
    using Handler = std::function<void(QWidget* modal)>;

    ModalDialogGuard()
    {
        s_instance = this;
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
        m_timer.start();
    }
    ~ModalDialogGuard() override { s_instance = nullptr; }

    static ModalDialogGuard* instance() { return s_instance; }

    // The next modal window goes to `handler`, which must close it.
    void expect(Handler handler) { m_expected = std::move(handler); }
    int unexpectedCount() const { return m_unexpected; }

private:
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_handled) {
            return;
        }
        m_handled = modal;
        if (m_expected) {
            Handler handler = std::exchange(m_expected, nullptr);
            handler(modal);
            // A failed check in the handler returned from the handler alone, before it closed
            // the window; closed here, the test goes on to its next check instead of waiting.
            if (modal && modal->isVisible() && QTest::currentTestFailed()) {
                close(modal);
            }
            return;
        }
        ++m_unexpected;
        const QByteArray what = "unexpected modal window: " + QByteArray(modal->metaObject()->className())
            + " \"" + modal->windowTitle().toUtf8() + "\" (" + modal->objectName().toUtf8() + ")";
        QTest::qFail(what.constData(), __FILE__, __LINE__);
        close(modal);
    }

    static void close(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    inline static ModalDialogGuard* s_instance = nullptr;
    QTimer m_timer;
    Handler m_expected;
    QPointer<QWidget> m_handled;
    int m_unexpected = 0;
};

// The stand-ins Find hands out for missing children; they live until the tests have run.
inline std::vector<std::unique_ptr<QObject>>& StandIns()
{
    static std::vector<std::unique_ptr<QObject>> standIns;
    return standIns;
}

// The child of `parent` of type T named `name`. A missing one fails the running test, naming
// it. The caller then gets a stand-in of the same type, without a parent and never shown, so the
// lines after the call end in their own failed checks instead of in a null pointer; QtTest keeps
// the first failure, the missing name. Use this in every helper that finds a widget or an item.
template <typename T> T* Find(const QObject* parent, const QString& name)
{
    static_assert(std::is_default_constructible_v<T>, "a stand-in must be constructible");
    T* child = parent ? parent->findChild<T*>(name) : nullptr;
    if (child) {
        return child;
    }
    const QByteArray what = "no " + QByteArray(T::staticMetaObject.className()) + " named \"" + name.toUtf8()
        + "\" in "
        + (parent
                ? QByteArray(parent->metaObject()->className()) + " \"" + parent->objectName().toUtf8() + "\""
                : QByteArray("no window"));
    QTest::qFail(what.constData(), __FILE__, __LINE__);
    auto* standIn = new T;
    standIn->setObjectName(name + QStringLiteral(" (missing)"));
    StandIns().emplace_back(standIn);
    return standIn;
}
template <typename T> T* Find(const QObject* parent, const char* name)
{
    return Find<T>(parent, QString::fromLatin1(name));
}

// The main window taken through its whole intro by hand (MatOptions::manualTimers): the first
// timer's 41 ticks, the second's 25, then the one-shot that runs UpdateSolution for the first
// time.
inline void RunIntro(quadrivia::Tmatematica& window)
{
    for (int i = 0; i < 41; ++i) {
        window.Timer3Timer();
    }
    for (int i = 0; i < 25; ++i) {
        window.Timer1Timer();
    }
    window.Timer5Timer();
}

// The working window as the user first meets it: made on a screen of `screen` with the timers
// left to the test, shown, and taken through its intro.
inline std::unique_ptr<quadrivia::Tmatematica> WorkingWindow(quadrivia::LocalisationState& localisation,
    quadrivia::PlatformServices& platform, QSize screen = QSize(1024, 768))
{
    quadrivia::MatOptions options;
    options.screenSize = screen;
    options.manualTimers = true;
    auto window = std::make_unique<quadrivia::Tmatematica>(localisation, platform, options);
    window->show();
    RunIntro(*window);
    return window;
}

// What a test class of the main window holds: fresh localisation tables and a fake platform for
// each test function (freshWorld, from its init()), and the working window made from them.
class MainWindowTest : public QObject
{
protected:
    std::unique_ptr<quadrivia::LocalisationState> m_localisation;
    std::unique_ptr<quadrivia::FakePlatformServices> m_platform;
    std::unique_ptr<quadrivia::Tmatematica> m_window;

    void freshWorld()
    {
        m_localisation = std::make_unique<quadrivia::LocalisationState>();
        m_platform = std::make_unique<quadrivia::FakePlatformServices>();
    }
    // The main window after its intro, with the timers ticked by hand.
    quadrivia::Tmatematica& working()
    {
        m_window = WorkingWindow(*m_localisation, *m_platform);
        return *m_window;
    }
};

// Announces the next modal window; `handler` gets it (and closes it).
inline void ExpectModal(ModalDialogGuard::Handler handler)
{
    if (ModalDialogGuard* guard = ModalDialogGuard::instance()) {
        guard->expect(std::move(handler));
    }
}

} // namespace uitest

#define UITEST_MAIN(TestObject)                                                                              \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        uitest::ForceOffscreenUnlessSet();                                                                   \
        QApplication app(argc, argv);                                                                        \
        uitest::TemporaryWorkingDirectory workingDirectory;                                                  \
        uitest::ModalDialogGuard modalGuard;                                                                 \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        const int failed = QTest::qExec(&tc, argc, argv);                                                    \
        uitest::StandIns().clear();                                                                          \
        return failed != 0 ? failed : modalGuard.unexpectedCount();                                          \
    }
