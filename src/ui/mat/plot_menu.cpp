// The plot out of the window: its context menu, the copy of its picture to the clipboard and the
// save of it as a PNG file. The picture is the raster as the client area shows it, so it is the
// picture `quadrivia-cli plot A B C --size WxH` draws for a client area of W x H pixels.
#include "localisation/access_key.h"
#include "localisation/localisation_state.h"
#include "localisation/picture_texts.h"
#include "mat/mat.h"
#include "mat/plot_view.h"
#include "platform/platform_services.h"
#include "platform/text_bridge.h"
#include "solver/png_writer.h"
#include "storage/whole_file.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <exception>

namespace quadrivia
{

namespace
{

// The context-menu keys open the menu just inside the plot's corner under the tool strip.
constexpr int kKeyboardMenuInset = 8;

// A caption as a dialog's title: without its access-key marks and its "…".
QString AsTitle(const QString& caption)
{
    QString title = QString::fromStdU16String(WithoutAccessKey(caption.toStdU16String()));
    if (title.endsWith(QChar(0x2026))) {
        title.chop(1);
    }
    return title.trimmed();
}

std::optional<QString> ShowSaveDialog(QWidget* parent, const QString& title, const QString& proposed)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PNG (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    const QFileInfo file(proposed);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::string EncodePicture(const QImage& picture)
{
    // RGB32 rows are whole 32-bit pixels with no padding: the layout the encoder reads.
    return EncodePng(
        reinterpret_cast<const std::uint32_t*>(picture.constBits()), picture.width(), picture.height());
}

} // namespace

QImage Tmatematica::plotPicture() const
{
    if (!PlotReady || m_client->shownRows() <= 0) {
        return {};
    }
    // Drawn afresh from the window's plot state and coefficients, the drawing the screen shows,
    // so the picture never depends on whether the last paint has happened yet.
    PlotState drawn = m_plot;
    DrawPlot(drawn, m_stepper.CoeffA(), m_stepper.CoeffB(), m_stepper.CoeffC());
    return m_client->picture(drawn.PlotBitmap);
}

QString Tmatematica::proposedPicturePath() const
{
    QString folder = m_pictureFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const QString name = QStringLiteral("quadrivia_%1_%2_%3.png").arg(a->text(), b->text(), c->text());
    return QDir(folder).filePath(name);
}

bool Tmatematica::plotContextMenu(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        PopupMenu1Popup();
        return true;
    }
    // Only the plot itself: the tool strip over its top rows and the texts keep their own menus
    // (or none), and a click on a spinner stays the spinner's.
    if (!PlotReady || !m_client->plotAt(event->pos())) {
        return false;
    }
    m_menu.PopupMenu1->popup(event->globalPos());
    return true;
}

void Tmatematica::PopupMenu1Popup()
{
    if (!PlotReady) {
        return;
    }
    QWidget* client = centralWidget();
    const int top = ControlBar1 && ControlBar1->isVisible() ? ControlBar1->geometry().bottom() + 1 : 0;
    m_menu.PopupMenu1->popup(client->mapToGlobal(QPoint(kKeyboardMenuInset, top + kKeyboardMenuInset)));
}

void Tmatematica::Copiaimmagine1Click()
{
    const QImage picture = plotPicture();
    if (picture.isNull()) {
        return;
    }
    auto data = std::make_unique<QMimeData>();
    data->setImageData(picture); // the platform's bitmap formats
    try {
        // Our own PNG, byte for byte the file the save command and quadrivia-cli write.
        const std::string png = EncodePicture(picture);
        data->setData(
            QStringLiteral("image/png"), QByteArray(png.data(), static_cast<qsizetype>(png.size())));
    } catch (const std::exception&) {
        // Without our PNG the platform still makes one from the image itself.
    }
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void Tmatematica::Salvaimmagine1Click()
{
    if (!PlotReady) {
        return;
    }
    const QString title
        = AsTitle(FromCp1252(PictureCaption(PictureText::SavePicture, m_localisation.LanguageIndex)));
    const QString proposed = proposedPicturePath();
    const std::optional<QString> chosen
        = m_saveDialog ? m_saveDialog(this, title, proposed) : ShowSaveDialog(this, title, proposed);
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    if (writePicture(*chosen)) {
        m_pictureFolder = QFileInfo(*chosen).absolutePath();
    }
}

bool Tmatematica::writePicture(const QString& path)
{
    QString reason;
    try {
        const std::string png = EncodePicture(plotPicture());
        // Through the core's one writer: written beside the old file and renamed over it only
        // when whole, so a full disk or a refusing folder leaves an existing picture as it was.
        // (Qt's QSaveFile takes a short write on a full disk for success, so it is not used.)
        WholeFileOptions options;
        options.what = "the picture";
        const WholeFileResult result
            = WriteWholeFile(std::filesystem::path(QFile::encodeName(path).toStdString()), png, options);
        if (result.ok()) {
            return true;
        }
        reason = QString::fromStdString(result.reason);
    } catch (const std::exception& error) {
        reason = QString::fromLocal8Bit(error.what());
    }
    m_platform.ReportError(this,
        FromCp1252(m_localisation.word(InterfaceWord::CannotWritePicture))
            .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

} // namespace quadrivia
