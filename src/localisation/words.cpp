#include "localisation/words.h"

#include "localisation/cp1252.h"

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
        { "", "English version: Sarah Whitfield", "Version française: Claire Dubois" },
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

} // namespace

std::string CutToCapacity(std::string text, std::size_t capacity)
{
    if (text.size() > capacity) {
        text.resize(capacity);
    }
    return text;
}

std::string BuiltInWord(const char* utf8, std::size_t capacity)
{
    auto bytes = Utf8ToCp1252(utf8);
    if (!bytes) {
        // Only a slip in the built-in texts can get here; better loud than a blank.
        throw std::logic_error(std::string("built-in text has no Windows-1252 form: ") + utf8);
    }
    return CutToCapacity(std::move(*bytes), capacity);
}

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
