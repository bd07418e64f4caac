#pragma once
// The C functions the web page calls (ccall/cwrap on the module made by createQuadrivia). Each
// gives exactly what the matching quadrivia-cli command writes, so the page can be checked
// against the command-line tool byte for byte.
//
// Strings go in and out as UTF-8. A returned string lives in a buffer of the module that stays
// valid until the next call of the same function; copy it (UTF8ToString) before calling again.
// Languages are the codes "it", "en", "fr" (always there) and the code qv_add_language returned
// for the one extra language loaded now ("es", "pt" or "de").
//
//   qv_solve(a, b, c, lang)
//       the standard output of `quadrivia-cli solve A B C --lang L --json`: one JSON object and
//       "\n"; a coefficient that is not a multiple of 0.01 in -6..6, or a language not
//       available, gives {"error":"..."} and "\n" instead.
//   qv_explain(a, b, c, lang, format)
//       the standard output of `quadrivia-cli explain A B C --lang L --format F` (F text,
//       markdown, html or json); "" on a bad argument.
//   qv_worksheet(count, level, seed, lang)
//       the bytes `quadrivia-cli worksheet --count N --level L --seed S --lang L -o FILE`
//       writes to FILE (count 1..100, level easy|mixed|hard, seed a whole number in decimal
//       digits, 0..18446744073709551615); "" on a bad argument.
//   qv_class_worksheet(count, level, seed, lang, versions, title, key, pageAddress, part)
//       the same with the options for a class: `--versions V` (1..10), `--title T` ("" for
//       none), key "on", "off" or "separate" (`--key on|off`, or `--key-file`), pageAddress
//       `--page-address URL` ("" for `--qr off`); part "sheet" gives the bytes of FILE, "key"
//       those of the key file (with key "separate"); "" on a bad argument.
//   qv_eval(expression, radians)
//       the one result line `quadrivia-cli eval [--radians] EXPR` prints, without its "\n",
//       from a fresh calculator state each call.
//   qv_plot(a, b, c, width, height)
//       the address in the module's memory of width*height*4 bytes: a picture of width x height
//       pixels as RGBA, row by row, the pixels of `quadrivia-cli plot A B C --size (2*width)xheight
//       -o F.png` (the tool's picture is half its client area wide, so a canvas of width x height
//       is the plot of a client area twice as wide); 0 on a bad argument. width 1..4096, height
//       2..8192. Valid until the next qv_plot.
//   qv_add_language(fileName, bytes, size)
//       takes one of the language files we ship (qdvespañol.lng, qdvportuguês.lng,
//       qdvdeutsch.lng; a folder before the name is ignored) from its bytes, as the desktop
//       window takes its fourth language, and returns its code ("es", "pt", "de"); "" when the
//       name is none of those or the file is refused. It replaces the extra language loaded
//       before, as the window has one extra language at a time. For a refused file,
//       qv_language_check gives the desktop's verdict and the notice window's words.
//   qv_languages()
//       a JSON list of the languages available now, each {"code": "it", "name": "Italiana"}
//       with the language's name in itself as the program's language menu writes it.
//   qv_language_table()
//       a JSON list of every language the program knows, loaded or not, in the order of its
//       table of languages, each {"code": "es", "name": "Español", "file": "qdvespañol.lng"}:
//       its name in itself as a menu of languages shows it, and the language file we ship for
//       it (what qv_add_language takes), "" for a built-in one. The same every call.
//
// The desktop's other windows (web_windows.cpp). `lang` is a language code as above; a code not
// available now gives "" (or the error object where one is named).
//
//   qv_calc_keys()
//       the calculator's keypad as the desktop window lays it out, in JSON: {"keys": [...],
//       "units": [...], "typed": [...]}. Each key, in tab order: {"name": "Button8" (the
//       window's object name, what qv_calc_key takes), "caption": "7" ("" for a picture key),
//       "picture": "" | "square-root" | "backspace" | "radians", "label": the spoken name of a
//       picture key ("" for the others), "left", "top", "width", "height" (pixels of the
//       281 x 404 window), "style": "normal" | "large" | "large-bold" | "large-bold-serif" |
//       "help-mark", "appends": the text the key appends ("" for the keys that act)}. The two
//       unit keys: {"name", "caption", "picture", "hint", "label", "radians", "left", "top",
//       "width", "height"}. "typed": the symbols a pupil may type for keys, {"typed": "π",
//       "appends": "pi"}, which the functions below read as those keys. The same every call.
//   qv_calc_open(lang)
//       a new opening of the window: empty lines, an empty memory display, degrees; the memory's
//       value and the last result stay, as on the desktop. Returns the calculator's state:
//       {"entry", "result", "memory" (the memory display), "radians", "unit" (DegreesText or
//       RadiansText in lang), "beep" (the desktop sounds its beep: an empty text or a failure
//       of the first phase), "fault" (a fault of the machine arithmetic the desktop reports in
//       an error box, leaving the lines; "" for none), "action": "none" | "close" (Off) |
//       "help" (the "?" key: help topic "helpTopic"), "helpTopic": 101}.
//   qv_calc_key(name, entry, lang)
//       presses the key `name` with the entry line reading `entry` (the page's edit, which the
//       pupil may have typed into), exactly as the desktop's key does; returns the state, whose
//       "entry" is the line after the key. The line is read as the desktop's edit hands it on:
//       the typed symbols become what their keys append, any other character with no
//       Windows-1252 form a "?". "" for a name that is no push key.
//   qv_calc_enter(entry, lang)
//       the "=" typed into the entry line: evaluates the whole line and returns the state with
//       "entry" as given; the page then inserts the "=" at its caret, as the desktop's edit does,
//       unless "fault" is set.
//   qv_calc_unit(radians, lang)
//       a unit key (1 radians, 0 degrees); returns the state, its "entry" the line as the module
//       last read it (the page keeps its own line: a unit key leaves it as it is).
//   qv_help_file(lang)
//       the file name of the language's help book, as the desktop looks it up (the window title
//       and ".hlp": "Quadriway.hlp"); the site holds the books under help/.
//   qv_help_add(lang, bytes, size)
//       reads the book from its bytes with the desktop's help reader and keeps it as the book
//       of lang; returns its contents (as qv_help_contents), or {"error": "...", "line": N}
//       (N 0 when the fault is not on one line) for a book the reader refuses.
//   qv_help_contents(lang)
//       {"title", "topics": [{"number", "title"}], "words": the help viewer's own words in the
//       language ({"contents", "index", "display", "find", ...} by the names a book's "#word"
//       lines use)}; "" before qv_help_add gave a book for lang.
//   qv_help_index(lang)
//       the index entries in the book's order: [{"keyword", "text", "topic"}], "text" being
//       what the viewer lists: the keyword, and " – " and the topic's title when the keyword
//       belongs to more than one topic. The viewer lists them in dictionary order: by the
//       keyword without accents (NFKD, marks dropped) and case-folded, then by the keyword
//       itself; the page sorts them so (String.prototype.normalize), the core having no
//       Unicode tables.
//   qv_help_topic(lang, number)
//       {"number", "title", "paragraphs": [...]} (a paragraph's lines joined by "\n", shown as
//       plain text with its line breaks and leading blanks kept); "" for no such topic.
//   qv_about(lang)
//       the About window's texts: {"title", "caption" (the About command without its access
//       key), "authors", "translator", "lines": the 82 lines of the About text, "visitSite",
//       "siteName", "siteDescription", "site", "homePage", "email", "mailto" (the addresses of
//       the build options), "version"}.
//   qv_language_check(fileName, bytes, size, lang)
//       the desktop's checks of a language file chosen by the pupil: {"verdict": "accepted" |
//       "wrong-extension" | "too-large" | "wrong-line-count" | "bad-marker", "notice": null or
//       the notice window's words in lang, {"title", "message", "file" (the name without its
//       folder)}}. A wrong extension is passed over in silence, as on the desktop: no notice.
//   qv_plot_png(a, b, c, width, height), qv_plot_png_size()
//       the bytes `quadrivia-cli plot A B C --size WIDTHxHEIGHT -o F.png` writes to F.png (the
//       picture half as wide as the client area), at the address returned, qv_plot_png_size()
//       of them; 0 (and size 0) on a bad argument; sides 2..8192. Valid until the next call.
//
// The plot for a pupil who cannot see it (appended together, after the functions above):
//   qv_describe(a, b, c, lang)
//       the standard output of `quadrivia-cli describe A B C --lang L`: the plot told in one
//       sentence and "\n"; any of the six codes (the words are the core's own, no language file
//       needed); "" on a bad argument.
//   qv_plot_words(a, b, c, lang)
//       one JSON object with what the page needs to tell and walk the plot: "description" (the
//       sentence of qv_describe without its "\n"), "aqua" and "yellow" (the words that say which
//       sign each colour of the curve means), "roots" (the abscissas where the curve meets the
//       x-axis, left to right, as single-precision numbers written to round-trip), "signs" (the
//       description's second half alone: where the curve lies above and below the x-axis, what
//       is said after a step), "vertex" (its
//       abscissa, or null for a line), "noRoot" and "noVertex" (what is said when there is none
//       to go to); "" on a bad argument.
//   qv_plot_point(a, b, c, x, lang)
//       the point of the curve at abscissa x (taken in single precision), as one JSON object:
//       "x", "y" (single-precision numbers), "sign" (1 above, -1 below, 0 on the axis as the
//       words read it), "words" ("x = 2, y = −3, below the axis, negative"); "" on a bad argument.
//   qv_plot_step(x, direction, hundredths)
//       the next abscissa of a grid of `hundredths` hundredths beyond x, to the right (direction
//       > 0) or to the left: the desktop's fine (10) and coarse (100) steps along the curve.
//   qv_sound(a, b, c, width, height)
//       the address of the bytes of a WAV file (RIFF, 16-bit mono PCM; its length in the header)
//       of the curve heard across a canvas of width x height pixels, as qv_plot draws it; for
//       512 x 700, the bytes `quadrivia-cli sound A B C -o FILE.wav` writes. 0 on a bad
//       argument. Valid until the next qv_sound.
//   qv_page_address()
//       the page's address the build gives worksheets' QR codes by default (--page-address).
//
// Practice (web_practice.cpp): one practice session at a time, the desktop practice window's.
// A state is {"a", "b", "c" (the coefficients as quadrivia-cli takes them), "relation": ">" |
// ">=" | "<" | "<=", "inequality" ("2x² − 3x + 1 ≥ 0"), "level": "easy" | "mixed" | "hard",
// "chosenRelation" ("" for any of the four), "rightInARow", "settled"}; "" on a bad argument or
// before qv_practice_start.
//
//   qv_practice_start(seed, level, relation)
//       a new session (seed in decimal digits, 0..18446744073709551615; relation "" for any, or
//       ">", ">=", "<", "<="), its first exercise; the same seed and choices give the same
//       exercises. Returns the state.
//   qv_practice_level(level), qv_practice_relation(relation), qv_practice_next(), qv_practice_state()
//       as the window's level and sign choices (a new exercise at once, the count going on) and
//       its Next exercise; the state.
//   qv_practice_check(answer, lang)
//       checks the typed answer (UTF-8) against the exercise as the window's Check does:
//       {"verdict": "right" | "wrong" | "unreadable", "text", "hint" (the lines `quadrivia-cli
//       check A B C --relation R --answer TEXT --lang L` prints, "" for no hint), "rightInARow",
//       "settled"}. lang is any of the six codes: the checker's sentences are built in.
//   qv_practice_solution(lang)
//       the worked solution as the window shows it, {"solution", "rightInARow"} (asking before
//       answering ends the run of right answers, as in the window).
//   qv_practice_words(lang, book, size)
//       the practice window's words without access keys: {"title", "level", "easy", "mixed",
//       "hard", "sign", "anySign", "solve" ("%1" the inequality), "answer", "check",
//       "showSolution", "next", "streak" ("%1" the count), "solution", "close", "menu", "book",
//       "fromBook"}. For a loaded language the words come from its help book's "#word" lines,
//       given as bytes (book, size; null and 0 for none), English where it has none; "book" names
//       the help book the desktop reads them from ("" for a built-in language), "fromBook"
//       whether the given book was read.
//   qv_picture_words(lang)
//       the plot's context menu: {"copy": {"caption": "Copy picture", "accessKey": "C"},
//       "save": {"caption": "Save picture…", "accessKey": "S"}}, the captions without their "&"
//       (a loaded language has the English ones, as on the desktop).

#ifdef __cplusplus
extern "C" {
#endif

const char* qv_solve(const char* a, const char* b, const char* c, const char* lang);
const char* qv_explain(const char* a, const char* b, const char* c, const char* lang, const char* format);
const char* qv_worksheet(int count, const char* level, const char* seed, const char* lang);
const char* qv_class_worksheet(int count, const char* level, const char* seed, const char* lang, int versions,
    const char* title, const char* key, const char* pageAddress, const char* part);
const char* qv_eval(const char* expression, int radians);
int qv_plot(const char* a, const char* b, const char* c, int width, int height);
const char* qv_add_language(const char* fileName, const unsigned char* bytes, int size);
const char* qv_languages(void);
const char* qv_language_table(void);

const char* qv_calc_keys(void);
const char* qv_calc_open(const char* lang);
const char* qv_calc_key(const char* name, const char* entry, const char* lang);
const char* qv_calc_enter(const char* entry, const char* lang);
const char* qv_calc_unit(int radians, const char* lang);
const char* qv_help_file(const char* lang);
const char* qv_help_add(const char* lang, const unsigned char* bytes, int size);
const char* qv_help_contents(const char* lang);
const char* qv_help_index(const char* lang);
const char* qv_help_topic(const char* lang, int number);
const char* qv_about(const char* lang);
const char* qv_language_check(const char* fileName, const unsigned char* bytes, int size, const char* lang);
int qv_plot_png(const char* a, const char* b, const char* c, int width, int height);
int qv_plot_png_size(void);
//
const char* qv_describe(const char* a, const char* b, const char* c, const char* lang);
const char* qv_plot_words(const char* a, const char* b, const char* c, const char* lang);
const char* qv_plot_point(const char* a, const char* b, const char* c, double x, const char* lang);
double qv_plot_step(double x, int direction, int hundredths);
int qv_sound(const char* a, const char* b, const char* c, int width, int height);

const char* qv_page_address(void);
const char* qv_practice_start(const char* seed, const char* level, const char* relation);
const char* qv_practice_level(const char* level);
const char* qv_practice_relation(const char* relation);
const char* qv_practice_next(void);
const char* qv_practice_state(void);
const char* qv_practice_check(const char* answer, const char* lang);
const char* qv_practice_solution(const char* lang);
const char* qv_practice_words(const char* lang, const unsigned char* book, int size);
const char* qv_picture_words(const char* lang);

#ifdef __cplusplus
}
#endif
