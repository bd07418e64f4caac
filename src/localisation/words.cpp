/*
 * Holds the built-in Italian, English and French words as UTF-8 constants and fills the loaded
 * language's column of the interface words. A WordTable sends its non-null cells through
 * BuiltInWord, which converts them to Windows-1252 and then cuts them with CutToCapacity. Row
 * position is what ties an enum key to its three texts and, for an interface word, to its name in
 * a help book. InterfaceWords starts with English in the loaded column; storeLoaded then decides
 * row by row between the book's word and the English one, using Markers and ShowsNothing.
 */
#include "localisation/words.h"

#include "localisation/cp1252.h"

#include <string_view>

namespace quadrivia
{
namespace
{

// Some of these texts look odd ("toujour", "connot", the French calculator caption's
// leading blank, the captions without an access key): they are the texts our users and
// translators know, kept exactly as they have always been.
constexpr WordSource<Common, kCommonRows> kCommonSource { kCommonCapacity,
    { {
        { "aiuto|", "help|", "aide|" },
        { "per", "for", "pour" },
        { "sempre", "always", "toujour" },
        { "mai", "never", "jamais" },
        { "QUADRIVIA", "QUADRIWAY", "QUADRIVOIE" },
        { "Quadrivia", "Quadriway", "Quadrivoie" },
        { "Q U A D R I V I A", "Q U A D R I W A Y", "Q U A D R I V O I E" },
        { "Calcolatrice", "Calculator", " Calculatrice" },
        { "", "English version: the Quadrivia team", "Version française: l'équipe Quadrivia" },
        { "Gradi", "Degrees", "Degrés" },
        { "Radianti", "Radians", "Radians" },
        { "Il programma non può aprire il file", "The program connot open file",
            "Le programme ne peut pas ouvrir le fichier" },
        { "Visitate il sito:", "Visit the site:", "Visitez le site:" },
        { "Il sito di Quadrivia", "The Quadrivia website", "Le site de Quadrivia" },
        { "Programmi, schede ed esercizi di matematica per la scuola",
            "Programs, worksheets and maths exercises for the classroom",
            "Logiciels, fiches et exercices de mathématiques au lycée" },
    } } };

// Row order must follow the Menu enum, since nothing but the position links a text to its key. The
// null row has to stay for the same reason: without it the text for Caricaunaltraversione1, key
// 13, would land in row 12, which belongs to Sito1. WordTable turns the null cells into empty
// strings instead of passing them to BuiltInWord.
constexpr WordSource<Menu, kMenuRows> kMenuSource { kMenuCapacity,
    { {
        { "&Archivio", "&File", "&Fichier" },
        { "&Funzione dei pulsanti", "&Hints", "Bulles d'aide" },
        { "&Calcolatrice", "&Calculator", "&Calculatrice" },
        { "&Lingua", "&Language", "Langue" },
        { "&Francese", "&French", "Française" },
        { "&Inglese", "&English", "Anglaise" },
        { "&I&taliana", "&Italian", "&Italienne" },
        { "&Esci", "E&xit", "&Quitter" },
        { "   ?   ", "   ?   ", "   ?   " },
        { "&Guida", "&Help", "&Aide" },
        { "&Informazioni", "&About", "&A propos" },
        { "&e-mail", "&e-mail", "&e-mail" },
        { nullptr, nullptr, nullptr }, // Sito1: the text tables make it from the authors' initials
        { "&Caricare un'altra versione", "&L&oad another version", "Charger un autre version" },
        { "L&ingua predefinita", "Default language", "L&angue de defaut" },
    } } };

// They came after the language-file format was fixed: a loaded language shows the English ones.
constexpr WordSource<PictureText, kPictureTextRows> kPictureSource { kPictureTextCapacity,
    { {
        { "&Copia immagine", "&Copy picture", "&Copier l'image" },
        { "&Salva immagine…", "&Save picture…", "&Enregistrer l'image…" },
    } } };

// The help viewer's own words and our messages. A book of a loaded language names them as in
// kInterfaceWordNames; the English cells are the texts the windows showed before they spoke
// every language, so a loaded language without them reads exactly as before.
constexpr WordSource<InterfaceWord, kInterfaceWordRows> kInterfaceSource { kInterfaceWordCapacity,
    { {
        { "Sommario", "Contents", "Sommaire" },
        { "Indice", "Index", "Index" },
        { "&Visualizza", "&Display", "&Afficher" },
        { "&Parola da cercare nell'indice:", "&Word to find in the index:",
            "&Mot à chercher dans l'index :" },
        { "Sommario e indice", "Contents and index", "Sommaire et index" },
        { "Argomento della guida", "Help topic", "Rubrique d'aide" },
        { "Guida", "Help", "Aide" },
        { "Non è stato scelto alcun file della guida.", "No help file has been chosen.",
            "Aucun fichier d'aide n'a été choisi." },
        { "Il nome di file della guida “%1” è rifiutato: si può chiedere solo il nome di un file, senza "
          "cartella.",
            "The help file name “%1” is refused: only the name of a file, without a folder, can be asked "
            "for.",
            "Le nom de fichier d'aide « %1 » est refusé : on ne peut demander que le nom d'un fichier, sans "
            "dossier." },
        { "Il file della guida “%1” non può essere aperto.", "The help file “%1” cannot be opened.",
            "Le fichier d'aide « %1 » ne peut pas être ouvert." },
        { "Il file della guida “%1” non è stato trovato.", "The help file “%1” cannot be found.",
            "Le fichier d'aide « %1 » est introuvable." },
        { "È stato cercato nella cartella di lavoro %1 e tra i libri della guida forniti con il programma.",
            "It was looked for in the working folder %1 and among the help books that come with the program.",
            "Il a été cherché dans le dossier de travail %1 et parmi les livres d'aide fournis avec le "
            "programme." },
        { "Il file della guida “%1” è troppo grande per essere un libro della guida.",
            "The help file “%1” is too large to be a help book.",
            "Le fichier d'aide « %1 » est trop grand pour être un livre d'aide." },
        { "Il file della guida “%1” è danneggiato e non può essere mostrato.",
            "The help file “%1” is damaged and cannot be shown.",
            "Le fichier d'aide « %1 » est endommagé et ne peut pas être affiché." },
        { "riga %1", "line %1", "ligne %1" },
        { "Il comando della guida %1 è sconosciuto.", "The help command %1 is not known.",
            "La commande d'aide %1 est inconnue." },
        { "Il file della guida “%1” non ha l'argomento %2.", "The help file “%1” has no topic %2.",
            "Le fichier d'aide « %1 » n'a pas de rubrique %2." },
        { "Impossibile scrivere l'immagine \"%1\": %2", "Cannot write the picture \"%1\": %2",
            "Impossible d'écrire l'image « %1 » : %2" },
        { "Impossibile scrivere il file delle impostazioni \"%1\": %2",
            "Cannot write the settings file \"%1\": %2",
            "Impossible d'écrire le fichier des réglages « %1 » : %2" },
        { "Impossibile aprire il file \"%1\". %2", "Cannot open file \"%1\". %2",
            "Impossible d'ouvrir le fichier « %1 ». %2" },
        { "Il file non esiste.", "The file does not exist.", "Le fichier n'existe pas." },
        { "È una cartella, non un file.", "It is a folder, not a file.",
            "C'est un dossier, pas un fichier." },
        { "Non si ha il permesso di leggerlo.", "Permission to read it is denied.",
            "L'autorisation de le lire est refusée." },
        { "Non può essere letto.", "It cannot be read.", "Il ne peut pas être lu." },
        { "Esercizi", "Practice", "Exercices" },
        { "E&sercizi", "&Practice", "&Exercices" },
        { "&Livello:", "&Level:", "&Niveau :" },
        { "facile", "easy", "facile" },
        { "misto", "mixed", "mixte" },
        { "difficile", "hard", "difficile" },
        { "&Segno:", "&Sign:", "&Signe :" },
        { "uno qualsiasi", "any", "n'importe lequel" },
        { "Risolvi %1", "Solve %1", "Résoudre %1" },
        { "&Risposta:", "&Answer:", "&Réponse :" },
        { "&Verifica", "&Check", "&Vérifier" },
        { "&Mostra lo svolgimento", "Show the &worked solution", "Afficher la solution &détaillée" },
        { "&Prossimo esercizio", "&Next exercise", "Exercice s&uivant" },
        { "Giuste di fila: %1", "Right in a row: %1", "Justes d'affilée : %1" },
        { "Svolgimento", "Worked solution", "Solution détaillée" },
        { "&Chiudi", "Cl&ose", "&Fermer" },
    } } };

// Entry i is the name of the InterfaceWord with value i, so a new key needs an entry here and a
// row in kInterfaceSource at the same position. An initializer that is too short still compiles
// and leaves null pointers at the end, which the comparison in InterfaceWordNamed would then read
// as strings.
constexpr std::array<const char*, kInterfaceWordRows> kInterfaceWordNames = {
    "contents",
    "index",
    "display",
    "find",
    "contents-and-index",
    "topic",
    "help",
    "no-help-file",
    "name-refused",
    "cannot-open-book",
    "book-not-found",
    "looked-in",
    "too-large",
    "damaged",
    "damaged-line",
    "unknown-command",
    "no-topic",
    "cannot-write-picture",
    "cannot-write-settings",
    "cannot-open-file",
    "file-missing",
    "file-is-folder",
    "file-not-permitted",
    "file-unreadable",
    "practice-title",
    "practice-menu",
    "practice-level",
    "level-easy",
    "level-mixed",
    "level-hard",
    "practice-sign",
    "any-sign",
    "practice-solve",
    "practice-answer",
    "practice-check",
    "practice-show-solution",
    "practice-next",
    "practice-streak",
    "practice-solution",
    "practice-close",
};

// The markers %1..%9 a text holds, as a set of digits: a translation must keep the English
// text's markers, or the window would show a stray "%2" or lose the file name.
unsigned Markers(std::string_view text)
{
    // Bit d stands for the marker %d: a text with %1 and %2 gives binary 110, which is 6, and a
    // text without markers gives 0. Being a set, it ignores order and repetition, so a translation
    // may put %2 before %1.
    unsigned set = 0;
    // Writing the test as i + 1 < size keeps the look at the next character inside the text and
    // also holds for an empty text, where size() - 1 would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            set |= 1u << (text[i + 1] - '0');
        }
    }
    return set;
}

// Nothing but blanks and access-key marks would leave an empty button.
bool ShowsNothing(std::string_view text)
{
    // An empty text gives npos too, so it counts as showing nothing, just as "& " does.
    return text.find_first_not_of(" &\t") == std::string_view::npos;
}

} // namespace

// Expects Windows-1252, where one byte is one character, so a cut at any byte leaves whole
// characters. UTF-8 text could be split in the middle of a character here.
std::string CutToCapacity(std::string text, std::size_t capacity)
{
    if (text.size() > capacity) {
        text.resize(capacity);
    }
    return text;
}

// Converts first and cuts afterwards, because the capacity counts Windows-1252 bytes: "Degrés" is
// 7 bytes in the source but takes 6 in its cell. The pointer must not be null; WordTable checks
// for that before calling.
std::string BuiltInWord(const char* utf8, std::size_t capacity)
{
    auto bytes = Utf8ToCp1252(utf8);
    if (!bytes) {
        // Only a slip in the built-in texts can get here; better loud than a blank.
        throw std::logic_error(std::string("built-in text has no Windows-1252 form: ") + utf8);
    }
    return CutToCapacity(std::move(*bytes), capacity);
}

// The reference stays good for the whole run, as do those of the other table getters here. The
// tables are constants fixed at compile time, so they can also be read while other static objects
// are being built.
const WordSource<Common, kCommonRows>& CommonWords()
{
    return kCommonSource;
}

const WordSource<Menu, kMenuRows>& MenuWords()
{
    return kMenuSource;
}

const WordSource<PictureText, kPictureTextRows>& PictureWords()
{
    return kPictureSource;
}

} // namespace quadrivia

namespace quadrivia
{

const WordSource<InterfaceWord, kInterfaceWordRows>& InterfaceWordSource()
{
    return kInterfaceSource;
}

// A value outside the enum's rows makes at() throw std::out_of_range.
const char* InterfaceWordName(InterfaceWord key)
{
    return kInterfaceWordNames.at(static_cast<std::size_t>(key));
}

// The comparison is exact, so "Contents" does not find "contents". The row found is itself the
// key's value, because the enum counts from 0 in the order of the names.
std::optional<InterfaceWord> InterfaceWordNamed(std::string_view name)
{
    for (std::size_t row = 0; row < kInterfaceWordRows; ++row) {
        if (name == kInterfaceWordNames[row]) {
            return static_cast<InterfaceWord>(row);
        }
    }
    return std::nullopt;
}

// Filling the loaded column with English here means get() has a text to show for language 3 even
// before any book has been stored.
InterfaceWords::InterfaceWords()
    : m_table(kInterfaceSource, LoadedColumn::English)
{
}

// Walks the program's own rows, not the book's entries, so names in the map that match no row are
// ignored. Since each row is written again, words of an earlier book do not linger, and an empty
// map brings the whole column back to English.
void InterfaceWords::storeLoaded(const std::map<std::string, std::string>& bookWords)
{
    for (std::size_t row = 0; row < kInterfaceWordRows; ++row) {
        const auto key = static_cast<InterfaceWord>(row);
        // The reference stays valid through the store at the end of the round, which writes the
        // Loaded cell and not the English one.
        const std::string& english = m_table.get(key, English);
        // English is the starting choice, so a word that is missing or fails a check below needs
        // no branch of its own.
        std::string chosen = english;
        const auto found = bookWords.find(kInterfaceWordNames[row]);
        if (found != bookWords.end()) {
            // Conversion comes before the checks because the capacity, the blank test and the
            // marker comparison all work on the bytes that will be stored. The English cell is
            // already in that form.
            auto bytes = Utf8ToCp1252(found->second);
            // A word longer than the capacity is turned down instead of being left for store() to
            // cut, since a cut could remove a marker after the comparison had passed: 250 bytes
            // are accepted, 251 keep the English text. For "Cannot open file \"%1\". %2" the
            // marker set is 6, so a translation holding just %1, with set 2, is turned down as
            // well.
            if (bytes && bytes->size() <= m_table.capacity() && !ShowsNothing(*bytes)
                && Markers(*bytes) == Markers(english)) {
                chosen = std::move(*bytes);
            }
        }
        m_table.store(key, Loaded, std::move(chosen));
    }
}

} // namespace quadrivia
