// The plot out of the window, driven for real on the offscreen platform: the picture on the
// clipboard and in a saved file is the raster as the client area shows it, pixel for pixel, and
// the file the command-line tool writes for that client area byte for byte; a save that fails
// says so and leaves an existing file whole; the context menu speaks the window's language and
// opens only over the plot; its keys belong to the main window alone.
#include "calcolatrice/calcolatrice.h"
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "mat/up_down.h"
#include "platform/fake_platform_services.h"
#include "solver/plot.h"
#include "solver/png_writer.h"
#include "source_dir.h"
#include "uitest.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quadrivia;

namespace
{

// The plot as quadrivia-cli draws it for a client area of that size.
PlotState CliPlot(QSize client, float a, float b, float c)
{
    PlotState plot;
    SetUpPlot(plot, client.width(), client.height());
    DrawPlot(plot, a, b, c);
    return plot;
}

QByteArray CliPng(QSize client, float a, float b, float c)
{
    const PlotState plot = CliPlot(client, a, b, c);
    const std::string png = EncodePng(plot.PlotBitmap);
    return QByteArray(png.data(), qsizetype(png.size()));
}

// The first pixel where `image` and the raster's top rows differ, as a message; empty when all
// agree. The alpha byte is not part of the picture.
QString FirstDifference(const QImage& image, const Raster& raster)
{
    if (image.width() != raster.width() || image.height() > raster.height()) {
        return QStringLiteral("picture %1x%2, raster %3x%4")
            .arg(image.width())
            .arg(image.height())
            .arg(raster.width())
            .arg(raster.height());
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb seen = image.pixel(x, y) & 0xFFFFFFu;
            const QRgb expected = raster.pixel(x, y) & 0xFFFFFFu;
            if (seen != expected) {
                return QStringLiteral("pixel (%1, %2) is %3, the raster has %4")
                    .arg(x)
                    .arg(y)
                    .arg(seen, 6, 16, QLatin1Char('0'))
                    .arg(expected, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

QImage Decode(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes every write past `bytes` into any file fail for its lifetime, as a full disk would:
// the one refusal that holds for root as well.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a refused write, not a killed process
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_active = false;
};

// A folder that takes no new file while this lives: read-only, and for root, who ignores that,
// immutable where the file system and the user allow it.
class LockedFolder
{
public:
    explicit LockedFolder(const QString& folder)
        : m_folder(QFile::encodeName(folder))
    {
        ::chmod(m_folder.constData(), 0555);
        if (::access(m_folder.constData(), W_OK) != 0) {
            m_locked = true;
            return;
        }
        m_fd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            m_flags = flags;
            flags |= FS_IMMUTABLE_FL;
            m_immutable = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
            m_locked = m_immutable;
        }
    }
    ~LockedFolder()
    {
        if (m_immutable) {
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        ::chmod(m_folder.constData(), 0700);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool locked() const { return m_locked; }

private:
    QByteArray m_folder;
    int m_fd = -1;
    int m_flags = 0;
    bool m_immutable = false;
    bool m_locked = false;
};

} // namespace

class TestPlotMenu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalisationState> m_localisation;
    std::unique_ptr<FakePlatformServices> m_platform;
    std::unique_ptr<Tmatematica> m_window;
    // What the save command asked its dialog, and what the dialog answers.
    struct SaveAsked {
        int times = 0;
        QString title;
        QString proposed;
    } m_asked;
    std::optional<QString> m_answer;

    Tmatematica& working(const char* locale = "en_GB")
    {
        m_platform->localeName = QLatin1String(locale);
        m_window = uitest::WorkingWindow(*m_localisation, *m_platform);
        m_window->setSaveDialog([this](QWidget*, const QString& title, const QString& proposed) {
            ++m_asked.times;
            m_asked.title = title;
            m_asked.proposed = proposed;
            return m_answer;
        });
        return *m_window;
    }
    QAction* item(const char* name) const { return uitest::Find<QAction>(m_window.get(), name); }
    QMenu* popup() const { return uitest::Find<QMenu>(m_window.get(), "PopupMenu1"); }

    // Moves a spinner to `position` hundredths with its keys, as a user would.
    void stepTo(const char* spinner, Coefficient which, int position)
    {
        auto* s = uitest::Find<UpDown>(m_window.get(), spinner);
        while (m_window->stepper().Position(which) != position) {
            const int gap = position - m_window->stepper().Position(which);
            const bool page = gap >= 5 || gap <= -5;
            QTest::keyClick(
                s, gap > 0 ? (page ? Qt::Key_PageUp : Qt::Key_Up) : (page ? Qt::Key_PageDown : Qt::Key_Down));
        }
    }
    float coefficient(Coefficient which) const { return m_window->stepper().Value(which); }
    // The client area the plot was set up for, as far as the picture shows it: its width made
    // the raster half as wide and put the origin at a quarter, its height put the origin half-way
    // down and is the picture's height. The client area may change later; the plot does not.
    QSize client() const
    {
        const QSize picture = m_window->plotPicture().size();
        const int originY = m_window->plot().OriginY;
        if (picture.height() / 2 != originY) {
            qWarning() << "picture" << picture << "for an origin at row" << originY;
            return {};
        }
        return { 2 * picture.width(), picture.height() };
    }

    // Right click at `at` of `widget`, the way the platform delivers it.
    static void rightClick(QWidget* widget, QPoint at)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    }

private slots:
    void init()
    {
        m_localisation = std::make_unique<LocalisationState>();
        m_platform = std::make_unique<FakePlatformServices>();
        m_asked = {};
        m_answer.reset();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup()
    {
        if (QMenu* menu = m_window ? m_window->findChild<QMenu*>(QStringLiteral("PopupMenu1")) : nullptr) {
            menu->hide();
        }
        m_window.reset();
    }

    // The clipboard's picture is the part of the raster the client area shows (the menu bar
    // took the raster's last rows), the plot quadrivia-cli draws for the client area's size, and
    // its PNG is that tool's file byte for byte.
    void copyGivesTheRasterAsShown_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::newRow("start: 1, -2, -3") << 100 << -200 << -300;
        QTest::newRow("steep, clipped at the foot") << 600 << 0 << -600;
        QTest::newRow("all zero: the axis in yellow") << 0 << 0 << 0;
        QTest::newRow("downward") << -150 << 125 << 275;
    }
    void copyGivesTheRasterAsShown()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        Tmatematica& w = working();
        stepTo("pa", Coefficient::A, a);
        stepTo("pb", Coefficient::B, b);
        stepTo("pc", Coefficient::C, c);
        w.UpdateSolution();
        QVERIFY(client().isValid());
        QVERIFY2(
            w.plotImage().height() > client().height(), "the menu bar should take the raster's last rows");

        item("Copiaimmagine1")->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        const QImage copied = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(copied.size(), w.plotPicture().size());
        QString difference = FirstDifference(copied, w.plot().PlotBitmap);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        const float A = coefficient(Coefficient::A), B = coefficient(Coefficient::B),
                    C = coefficient(Coefficient::C);
        difference = FirstDifference(copied, CliPlot(client(), A, B, C).PlotBitmap);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(data->hasFormat(QStringLiteral("image/png")));
        QVERIFY(data->data(QStringLiteral("image/png")) == CliPng(client(), A, B, C));
    }

    // The save command proposes the coefficients as the edits show them, writes our PNG and
    // next time starts where the last picture went.
    void saveWritesThePicture()
    {
        Tmatematica& w = working();
        stepTo("pb", Coefficient::B, -5);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("parabola.png"));
        m_answer = path;
        item("Salvaimmagine1")->trigger();

        QCOMPARE(m_asked.times, 1);
        QCOMPARE(m_asked.title, QStringLiteral("Save picture"));
        const QFileInfo proposed(m_asked.proposed);
        QCOMPARE(proposed.fileName(), QStringLiteral("quadrivia_1.00_-0.05_-3.00.png"));
        QVERIFY2(proposed.dir().exists(), qPrintable(m_asked.proposed));
        QVERIFY(m_platform->errors.isEmpty());

        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes == CliPng(client(), 1.0f, coefficient(Coefficient::B), -3.0f));
        const QImage read = Decode(bytes);
        QVERIFY(!read.isNull());
        const QString difference = FirstDifference(read, w.plot().PlotBitmap);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(read.height(), client().height());

        m_answer.reset(); // cancelled: nothing written, nothing said
        item("Salvaimmagine1")->trigger();
        QCOMPARE(QFileInfo(m_asked.proposed).absolutePath(), QFileInfo(path).absolutePath());
        QVERIFY(m_platform->errors.isEmpty());
    }

    // Without a dialog of the test's, the file dialog comes up with the proposed name.
    void theFileDialogProposesTheName()
    {
        Tmatematica& w = working("it_IT");
        w.setSaveDialog(nullptr);
        bool seen = false;
        uitest::ExpectModal([&seen](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            seen = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Salva immagine"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                QStringLiteral("quadrivia_1.00_-2.00_-3.00.png"));
            dialog->reject();
        });
        item("Salvaimmagine1")->trigger();
        uitest::ExpectModal(nullptr);
        QVERIFY(seen);
        QVERIFY(m_platform->errors.isEmpty());
    }

    // A save that cannot be written is reported with the file and the reason, and loses
    // nothing: the old picture stays whole and no half-written file is left behind.
    void failedSaveReportsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("folder takes no new file") << QStringLiteral("read-only folder");
        QTest::newRow("disk takes no more bytes") << QStringLiteral("full disk");
        QTest::newRow("no such folder") << QStringLiteral("missing folder");
    }
    void failedSaveReportsAndKeepsTheOldFile()
    {
        QFETCH(QString, how);
        working();
        QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("old.png"));
        const QByteArray old = "an older picture, which must survive";
        QVERIFY(WriteFile(path, old));
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<LockedFolder> locked;
        if (how == QLatin1String("read-only folder")) {
            locked = std::make_unique<LockedFolder>(folder.path());
            if (!locked->locked()) {
                QSKIP("this file system and user leave no folder locked against new files");
            }
        } else if (how == QLatin1String("full disk")) {
            limit = std::make_unique<FileSizeLimit>(old.size());
            QVERIFY(limit->active());
        } else {
            path = folder.filePath(QStringLiteral("gone/new.png"));
        }
        const QStringList before
            = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        m_answer = path;
        item("Salvaimmagine1")->trigger();
        limit.reset();
        locked.reset();

        QCOMPARE(m_platform->errors.size(), 1);
        const QString message = m_platform->errors.constFirst();
        const QString start = QStringLiteral("Cannot write the picture \"%1\": ").arg(path);
        QVERIFY2(message.startsWith(start) && message.size() > start.size(), qPrintable(message));
        QCOMPARE(ReadAll(folder.filePath(QStringLiteral("old.png"))), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
        // The next save does not start in a folder that failed.
        m_answer.reset();
        item("Salvaimmagine1")->trigger();
        QVERIFY(QFileInfo(m_asked.proposed).absolutePath() != QFileInfo(path).absolutePath());
    }

    // A folder link planted by another user in a folder others may write, on the way to the
    // user's own folder: the save is refused with the link named, and the user's picture stays.
    void aPlantedFolderLinkIsNotFollowed()
    {
        if (::geteuid() != 0) {
            QSKIP("planting a link of another user (uid 65534) needs root");
        }
        working();
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("mine")));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("shared")));
        const QByteArray old = "the user's own picture";
        QVERIFY(WriteFile(folder.filePath(QStringLiteral("mine/plot.png")), old));
        const QByteArray shared = QFile::encodeName(folder.filePath(QStringLiteral("shared")));
        const QByteArray link = shared + "/sub";
        QCOMPARE(::symlink("../mine", link.constData()), 0);
        QCOMPARE(::lchown(link.constData(), 65534, 65534), 0);
        QCOMPARE(::chown(shared.constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(shared.constData(), 0777), 0);

        m_answer = folder.filePath(QStringLiteral("shared/sub/plot.png"));
        item("Salvaimmagine1")->trigger();
        QCOMPARE(m_platform->errors.size(), 1);
        QCOMPARE(m_platform->errors.constFirst(),
            QStringLiteral("Cannot write the picture \"%1\": it leads through the symbolic link \"%2\" that "
                           "belongs to another user, in a folder others may write to; it is left as it is")
                .arg(*m_answer, QFile::decodeName(link)));
        QCOMPARE(ReadAll(folder.filePath(QStringLiteral("mine/plot.png"))), old);
        QCOMPARE(QDir(folder.filePath(QStringLiteral("mine")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("plot.png") });
    }

    // The failed save speaks the interface language; a loaded language takes the words of its
    // help book, and English where the book has none.
    void failedSaveSpeaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("loadGerman");
        QTest::addColumn<bool>("bookHasTheWord");
        QTest::addColumn<QString>("start");
        QTest::newRow("Italian") << QStringLiteral("it_IT") << false << false
                                 << QStringLiteral("Impossibile scrivere l'immagine \"%1\": ");
        QTest::newRow("French") << QStringLiteral("fr_FR") << false << false
                                << QStringLiteral("Impossible d'\u00E9crire l'image \u00AB %1 \u00BB : ");
        QTest::newRow("German from its book")
            << QStringLiteral("en_GB") << true << true
            << QStringLiteral("Das Bild \u201E%1\u201C kann nicht geschrieben werden: ");
        QTest::newRow("German, book without the word") << QStringLiteral("en_GB") << true << false
                                                       << QStringLiteral("Cannot write the picture \"%1\": ");
    }
    void failedSaveSpeaksTheInterfaceLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(bool, loadGerman);
        QFETCH(bool, bookHasTheWord);
        QFETCH(QString, start);
        if (bookHasTheWord) {
            m_platform->bookWords = { { "cannot-write-picture",
                "Das Bild \xE2\x80\x9E%1\xE2\x80\x9C kann nicht geschrieben werden: %2" } };
        }
        const QByteArray localeName = locale.toLatin1();
        working(localeName.constData());
        if (loadGerman) {
            m_window->setOpenDialog([](QWidget*, const QString&) {
                return QString::fromStdString(quadrivia::TestSourceDir())
                    + QStringLiteral("/lang/qdvdeutsch.lng");
            });
            item("Caricaunaltraversione1")->trigger();
            QCOMPARE(m_localisation->LanguageIndex, std::uint8_t(Loaded));
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("gone/new.png"));
        m_answer = path;
        item("Salvaimmagine1")->trigger();
        QCOMPARE(m_platform->errors.size(), 1);
        const QString message = m_platform->errors.constFirst();
        QVERIFY2(message.startsWith(start.arg(path)) && message.size() > start.arg(path).size(),
            qPrintable(message));
    }

    // The captions follow the language; a loaded language, whose file has no lines for them,
    // shows the English ones. The keys are the same everywhere.
    void captionsInEveryLanguage()
    {
        working("it_IT");
        const auto captions = [this] {
            return QStringList { item("Copiaimmagine1")->text(), item("Salvaimmagine1")->text() };
        };
        QCOMPARE(captions(),
            QStringList({ QStringLiteral("&Copia immagine"), QStringLiteral("&Salva immagine\u2026") }));
        item("Inglese1")->trigger();
        QCOMPARE(captions(),
            QStringList({ QStringLiteral("&Copy picture"), QStringLiteral("&Save picture\u2026") }));
        item("Francese1")->trigger();
        QCOMPARE(captions(),
            QStringList({ QStringLiteral("&Copier l'image"), QStringLiteral("&Enregistrer l'image\u2026") }));
        m_window->setOpenDialog([](QWidget*, const QString&) {
            return QString::fromStdString(quadrivia::TestSourceDir())
                + QStringLiteral("/lang/qdvdeutsch.lng");
        });
        item("Caricaunaltraversione1")->trigger();
        QCOMPARE(m_localisation->LanguageIndex, std::uint8_t(Loaded));
        QCOMPARE(captions(),
            QStringList({ QStringLiteral("&Copy picture"), QStringLiteral("&Save picture\u2026") }));
        QCOMPARE(item("Copiaimmagine1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(item("Salvaimmagine1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(popup()->actions(), QList<QAction*>({ item("Copiaimmagine1"), item("Salvaimmagine1") }));
    }

    // A right click opens the menu over the plot and nowhere else; it moves no coefficient and
    // leaves a spinner's run of steps as it was.
    void rightClickOpensTheMenuOverThePlotOnly()
    {
        Tmatematica& w = working();
        auto* pa = uitest::Find<UpDown>(&w, "pa");
        QTest::mousePress(pa, Qt::LeftButton, {}, QPoint(8, 4));
        for (int i = 0; i < 11; ++i) {
            pa->repeatStep();
        }
        const int clicks = w.stepper().ClickCount();
        const int increment = w.stepper().Increment(Coefficient::A);
        QVERIFY(increment > 1);
        const int runs = w.updateSolutionRuns();
        QWidget* area = w.centralWidget();

        rightClick(area, QPoint(200, 300)); // on the plot
        QVERIFY(popup()->isVisible());
        QCOMPARE(w.stepper().ClickCount(), clicks);
        QCOMPARE(w.stepper().Increment(Coefficient::A), increment);
        QCOMPARE(w.updateSolutionRuns(), runs);
        popup()->hide();
        QTest::mouseRelease(pa, Qt::LeftButton, {}, QPoint(8, 4));

        rightClick(area, QPoint(w.plotImage().width() + 40, 300)); // the texts' half
        QVERIFY(!popup()->isVisible());
        rightClick(area, QPoint(200, w.plotPicture().height() + 5)); // raster rows never shown
        QVERIFY(!popup()->isVisible());
        const QString a = uitest::Find<QLineEdit>(&w, "a")->text();
        rightClick(pa, QPoint(8, 4)); // a spinner over the plot's top rows
        QVERIFY(!popup()->isVisible());
        rightClick(uitest::Find<QWidget>(&w, "ControlBar1"), QPoint(400, 10)); // the strip itself
        QVERIFY(!popup()->isVisible());
        QCOMPARE(uitest::Find<QLineEdit>(&w, "a")->text(), a);
    }

    // The keys work while the main window is active, whichever of its controls has the focus,
    // and nowhere else: in the calculator Ctrl+C and Ctrl+S are the calculator's.
    void keysBelongToTheMainWindow()
    {
        Tmatematica& w = working();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* pb = uitest::Find<UpDown>(&w, "pb");
        pb->setFocus();

        QTest::keyClick(pb, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(QGuiApplication::clipboard()->image(), w.plotPicture());
        QTest::keyClick(pb, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_asked.times, 1);
        QTest::keyClick(pb, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(popup()->isVisible());
        popup()->hide();
        QTest::keyClick(pb, Qt::Key_Menu);
        QVERIFY(popup()->isVisible());
        popup()->hide();
        QCOMPARE(w.stepper().Position(Coefficient::B), -200);

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        bool shown = false;
        uitest::ExpectModal([&](QWidget* modal) {
            shown = true;
            QVERIFY(QTest::qWaitForWindowActive(modal));
            auto* entry = modal->findChild<QLineEdit*>(QStringLiteral("nome"));
            QVERIFY(entry);
            entry->setFocus();
            QTest::keyClicks(entry, QStringLiteral("2+3"));
            entry->selectAll();
            QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_S, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_F10, Qt::ShiftModifier);
            modal->close();
        });
        w.Calcolatrice1Click();
        uitest::ExpectModal(nullptr);
        QVERIFY(shown);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2+3"));
        QCOMPARE(m_asked.times, 1);
        QVERIFY(!popup()->isVisible());

        // Another window of the program that is not modal (the help window is one): active, it
        // hears none of the main window's keys.
        QWidget other;
        other.setFocusPolicy(Qt::StrongFocus);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(&other, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&other, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&other, Qt::Key_Menu);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(m_asked.times, 1);
        QVERIFY(!popup()->isVisible());
    }

    // Before the intro ends there is no plot: the commands do nothing.
    void nothingBeforeThePlot()
    {
        MatOptions options;
        options.screenSize = QSize(1024, 768);
        options.manualTimers = true;
        m_window = std::make_unique<Tmatematica>(*m_localisation, *m_platform, options);
        m_window->show();
        m_window->setSaveDialog([this](QWidget*, const QString&, const QString&) {
            ++m_asked.times;
            return std::optional<QString>();
        });
        QVERIFY(m_window->plotPicture().isNull());
        item("Copiaimmagine1")->trigger();
        item("Salvaimmagine1")->trigger();
        m_window->PopupMenu1Popup();
        QVERIFY(!QGuiApplication::clipboard()->mimeData()
            || !QGuiApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(m_asked.times, 0);
        QVERIFY(!popup()->isVisible());
    }
};

UITEST_MAIN(TestPlotMenu)
#include "tst_plot_menu.moc"
