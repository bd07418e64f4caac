#include "localisation/spoken_words.h"

#include "localisation/cp1252.h"

#include <array>

namespace quadrivia
{
namespace
{

// The English cells are the words the windows gave screen readers before they spoke every
// language, so a loaded language without them is read exactly as before. Words come without
// blanks at their ends, as a help book's do; whoever puts them into a text adds the blanks.
constexpr WordSource<SpokenWord, kSpokenWordRows> kSpokenSource { kSpokenWordCapacity,
    { {
        { "espressione", "expression", "expression" },
        { "risultato", "result", "résultat" },
        { "memoria", "memory", "mémoire" },
        { "gradi", "degrees", "degrés" },
        { "radianti", "radians", "radians" },
        { "cancella l'ultimo carattere", "backspace", "effacer le dernier caractère" },
        { "radice quadrata", "square root", "racine carrée" },
        { "x al quadrato", "x squared", "x au carré" },
        { "al quadrato", "squared", "au carré" },
        { "D (delta)", "D (delta)", "D (delta)" },
        { "diverso da", "different from", "différent de" },
        { "grafico della parabola", "graph of the parabola", "graphique de la parabole" },
        { "ascolta la curva", "play the curve as sound", "écouter la courbe" },
        { "nessuna uscita audio", "no sound output", "aucune sortie audio" },
    } } };

constexpr std::array<const char*, kSpokenWordRows> kSpokenWordNames = {
    "spoken-expression",
    "spoken-result",
    "spoken-memory",
    "spoken-degrees",
    "spoken-radians",
    "spoken-backspace",
    "spoken-square-root",
    "spoken-x-squared",
    "spoken-squared",
    "spoken-delta",
    "spoken-not-equal",
    "spoken-plot",
    "spoken-play-curve",
    "spoken-no-sound",
};

} // namespace

const WordSource<SpokenWord, kSpokenWordRows>& SpokenWordSource()
{
    return kSpokenSource;
}

const char* SpokenWordName(SpokenWord key)
{
    return kSpokenWordNames.at(static_cast<std::size_t>(key));
}

std::optional<SpokenWord> SpokenWordNamed(std::string_view name)
{
    for (std::size_t row = 0; row < kSpokenWordRows; ++row) {
        if (name == kSpokenWordNames[row]) {
            return static_cast<SpokenWord>(row);
        }
    }
    return std::nullopt;
}

SpokenWords::SpokenWords()
    : m_table(kSpokenSource, LoadedColumn::English)
{
}

void SpokenWords::storeLoaded(const std::map<std::string, std::string>& bookWords)
{
    for (std::size_t row = 0; row < kSpokenWordRows; ++row) {
        const auto key = static_cast<SpokenWord>(row);
        std::string chosen = m_table.get(key, English);
        const auto found = bookWords.find(kSpokenWordNames[row]);
        if (found != bookWords.end()) {
            auto bytes = Utf8ToCp1252(found->second);
            // A word of nothing but blanks would leave a control a screen reader cannot name.
            if (bytes && bytes->size() <= m_table.capacity()
                && bytes->find_first_not_of(" \t") != std::string::npos) {
                chosen = std::move(*bytes);
            }
        }
        m_table.store(key, Loaded, std::move(chosen));
    }
}

} // namespace quadrivia
