// The main window's languages: the start-up choice, the texts of the window and its menu, the
// language commands, a translator's language file chosen from the menu, and the settings saved
// when the window closes.
#include "access/access.h"
#include "avviso/avviso.h"
#include "localisation/lang_dirs.h"
#include "localisation/locale_table.h"
#include "localisation/localisation_state.h"
#include "localisation/startup.h"
#include "localisation/startup_files.h"
#include "mat/mat.h"
#include "mat/plot_explorer.h"
#include "platform/platform_services.h"
#include "platform/text_bridge.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QTextDocument>
#include <QToolButton>

namespace quadrivia
{

namespace
{

// A flag picture is a few hundred bytes; anything far bigger is not one, and is not read whole.
constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

std::optional<QString> ShowOpenDialog(QWidget* parent, const QString& folder)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Textfile (*.lng)"));
    dialog.setDefaultSuffix(QStringLiteral("lng"));
    if (!folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

// A small file may still claim a huge picture; a flag is drawn 16 pixels square, so a picture
// far larger is refused before its pixels are decoded.
constexpr int kMaxPictureSide = 1024;

QImage ReadFlagPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        return {};
    }
    return reader.read();
}

// Why a chosen file could not be read, in the words of an error report.
InterfaceWord CannotOpenReason(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        return InterfaceWord::FileMissing;
    }
    if (file.isDir()) {
        return InterfaceWord::FileIsFolder;
    }
    if (!file.isReadable()) {
        return InterfaceWord::FileNotPermitted;
    }
    return InterfaceWord::FileUnreadable;
}

// Tooltips take anything that looks like markup for markup; a translator's hint is shown as
// written, so such a text is escaped inside a paragraph that keeps its spaces.
QString PlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

std::filesystem::path Tmatematica::workingDirectory() const
{
    // Names without a folder are the working directory's. When even that cannot be named (it
    // was removed under us), the names stay relative and the system answers for them.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path() : folder;
}

QString Tmatematica::languageFolder() const
{
    return QString::fromStdString(LanguageFolder(m_options.languageFolders).string());
}

void Tmatematica::StartLanguage()
{
    m_menu.Linguapredefinita1->setIcon(QIcon());
    // The locale, then the settings file, which wins over it, then the language file either of
    // them asks for (a locale's file also among the shipped ones when the working folder has
    // none); every failure there falls back to English in silence.
    const StartupOutcome outcome = StartLocalisation(
        m_localisation, m_platform.LocaleName().toStdString(), workingDirectory(), m_options.languageFolders);
    if (outcome.loadedLanguage()) {
        ShowOtherLanguage();
        LoadLanguagePicture(*outcome.languageFile);
        RememberLoadedLanguage(*outcome.languageFile);
    }
    m_menu.Mostrasuggerimenti1->setChecked(m_localisation.ShowHintsFlag);
    SetLanguagePicture();
    ApplyLanguage();
}

void Tmatematica::ApplyLanguage()
{
    const std::string& title = m_localisation.common(Common::WindowTitle);
    setWindowTitle(FromCp1252(title));
    // The application's title is the text of its task-bar button. Qt has no title of the
    // application apart from its windows' (its display name would be appended to every caption),
    // so we keep it here and give it to the main window as the text the desktop shows for it
    // when it is minimised.
    m_applicationTitle = FromCp1252(m_localisation.common(Common::SpacedTitle));
    setWindowIconText(m_applicationTitle);
    m_platform.SetHelpFile(FromCp1252(title + ".hlp"), m_localisation.LanguageIndex);
    // A loaded language's own words come with its help book; English where it has none.
    m_localisation.words = InterfaceWords();
    m_localisation.spoken = SpokenWords();
    if (m_localisation.LanguageIndex == Loaded) {
        const std::map<std::string, std::string> bookWords
            = m_platform.HelpBookWords(FromCp1252(title + ".hlp"));
        m_localisation.words.storeLoaded(bookWords);
        m_localisation.spoken.storeLoaded(bookWords);
    }
    // The result texts' signs said in the new language's words.
    const auto spoken = [this](SpokenWord key) { return FromCp1252(m_localisation.spokenWord(key)); };
    const access::Vocabulary vocabulary { spoken(SpokenWord::XSquared), spoken(SpokenWord::Squared),
        spoken(SpokenWord::Delta), spoken(SpokenWord::NotEqual) };
    for (QLabel* label : std::initializer_list<QLabel*> { Label6, Panel1, Label7, Label4, Label5 }) {
        access::SetVocabulary(label, vocabulary);
    }
    // Until the first solution tells what the plot shows, it is named for what it is.
    if (!PlotReady) {
        m_plotFocus->setDescription(spoken(SpokenWord::Plot));
    }

    applyMenuCaptions();

    // The hint is the part before the "|"; the rest would be the long hint.
    const std::string& hint = m_localisation.common(Common::HelpHint);
    const QString shortHint = FromCp1252(hint.substr(0, hint.find('|')));
    aiuto->setToolTip(PlainToolTip(shortHint));
    access::SetName(aiuto, shortHint); // the button shows only a picture
    const QString playCurve = FromCp1252(m_localisation.spokenWord(SpokenWord::PlayCurve));
    m_soundButton->setToolTip(PlainToolTip(playCurve));
    access::SetName(m_soundButton, playCurve);
}

void Tmatematica::SetLanguagePicture()
{
    int picture = -1;
    switch (m_localisation.LanguageIndex) {
    case Italian:
        picture = ImageList::kItalian;
        break;
    case English:
        picture = ImageList::kBritish;
        break;
    case French:
        picture = ImageList::kFrench;
        break;
    default:
        picture = ImageIndexOf(m_menu.altra); // none when the file came without one
        break;
    }
    SetImageIndex(m_menu.Lingua1->menuAction(), *ImageList1, picture);
}

void Tmatematica::SwitchLanguage(std::uint8_t language)
{
    m_localisation.LanguageIndex = language;
    SetLanguagePicture();
    ApplyLanguage();
    // The solution texts take the new words when they are next recomputed, at the next paint;
    // ask for that paint, since the menu closing over the window does not always cause one (a
    // compositing desktop keeps the window's pixels under the menu).
    centralWidget()->update();
}

void Tmatematica::Italiano1Click()
{
    SwitchLanguage(Italian);
}

void Tmatematica::Inglese1Click()
{
    SwitchLanguage(English);
}

void Tmatematica::Francese1Click()
{
    SwitchLanguage(French);
}

void Tmatematica::altraClick()
{
    SwitchLanguage(Loaded);
}

void Tmatematica::ShowOtherLanguage()
{
    // Once shown, the loaded language stays in the menu for the rest of the run.
    m_menu.altra->setVisible(true);
}

void Tmatematica::RememberLoadedLanguage(const LanguageFileOutcome& outcome)
{
    // The plot is told in the classroom's own sentences, which know the languages of the files
    // we ship; a file of any other language hears it in English.
    m_loadedPlotLanguage = English;
    const std::string name = outcome.diskPath.filename().string();
    for (const std::uint8_t request : { SpanishRequest, PortugueseRequest, GermanRequest }) {
        if (const std::optional<std::string_view> shipped = LocaleLanguageFileName(request);
            shipped && DiskSpelling(*shipped) == name) {
            m_loadedPlotLanguage = request;
        }
    }
}

void Tmatematica::LoadLanguagePicture(const LanguageFileOutcome& outcome)
{
    // A picture that cannot be opened or read as an image is no picture, also when an earlier
    // file gave one; pictures appended earlier stay in the list.
    // A file too large to be a flag is no picture at all, not the picture of its first bytes.
    int picture = -1;
    const auto bytes = DiskFiles().read(outcome.picturePath, kMaxPictureBytes + 1);
    if (bytes && bytes->size() <= kMaxPictureBytes) {
        const QImage image = ReadFlagPicture(QByteArray::fromStdString(*bytes));
        if (!image.isNull()) {
            picture = ImageList1->Add(image);
        }
    }
    SetImageIndex(m_menu.altra, *ImageList1, picture);
}

void Tmatematica::Caricaunaltraversione1Click()
{
    const std::optional<QString> chosen
        = OpenDialog1 ? OpenDialog1(this, languageFolder()) : ShowOpenDialog(this, languageFolder());
    if (!chosen || chosen->isEmpty()) {
        return;
    }
    // Our names are Windows-1252 bytes; the disk's are the platform's (see FileNameFromDisk).
    const std::string name = FileNameFromDisk(QFile::encodeName(*chosen).toStdString());
    const LanguageFileOutcome outcome = LoadChosenLanguageFile(m_localisation, name, workingDirectory());
    switch (outcome.verdict) {
    case LanguageFileVerdict::WrongExtension:
        return; // not a language file: passed over in silence
    case LanguageFileVerdict::CannotOpen:
        m_platform.ReportError(this,
            FromCp1252(m_localisation.word(InterfaceWord::CannotOpenFile))
                .arg(*chosen, FromCp1252(m_localisation.word(CannotOpenReason(*chosen)))));
        return;
    case LanguageFileVerdict::TooLarge:
    case LanguageFileVerdict::WrongLineCount:
    case LanguageFileVerdict::BadMarker:
        Tversione::ShowRejected(m_localisation, m_platform, this);
        return;
    case LanguageFileVerdict::Accepted:
        ShowOtherLanguage();
        LoadLanguagePicture(outcome);
        RememberLoadedLanguage(outcome);
        altraClick();
        return;
    }
}

void Tmatematica::Linguapredefinita1Click()
{
    // The item's check mark is the option, and Qt has already turned it: closing the window
    // reads it (FormClose). It is off at every start and is not stored itself.
}

void Tmatematica::FormClose()
{
    const SettingsSaveOutcome outcome
        = SaveSettingsOnClose(m_localisation, m_menu.Linguapredefinita1->isChecked(), workingDirectory());
    if (outcome.failed()) {
        // Said, not swallowed; but the window closes all the same: a user whose folder cannot be
        // written to must still be able to leave.
        m_platform.ReportError(this,
            FromCp1252(m_localisation.word(InterfaceWord::CannotWriteSettings))
                .arg(QDir::toNativeSeparators(QFile::decodeName(outcome.file.string().c_str())),
                    QString::fromStdString(outcome.reason)));
    }
}

void Tmatematica::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

} // namespace quadrivia
