#pragma once
// Shared set-up of the Qt Test programs. Use UITEST_MAIN(TestClass) instead of QTEST_MAIN: it
// - puts Qt on the offscreen platform unless the caller chose one (QT_QPA_PLATFORM),
// - runs the whole program in a fresh temporary working directory, so a settings file or a
//   language file written by one test never meets another test or the developer's own,
// - fails the running test at once when a modal dialog appears that the test did not announce
//   with uitest::ExpectModal, and closes it: a forgotten message box must fail, not hang the
//   suite until its timeout.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <utility>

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
            return;
        }
        ++m_unexpected;
        const QByteArray what = "unexpected modal window: " + QByteArray(modal->metaObject()->className())
            + " \"" + modal->windowTitle().toUtf8() + "\" (" + modal->objectName().toUtf8() + ")";
        QTest::qFail(what.constData(), __FILE__, __LINE__);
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
        return failed != 0 ? failed : modalGuard.unexpectedCount();                                          \
    }
