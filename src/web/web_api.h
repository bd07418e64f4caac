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
//       before, as the window has one extra language at a time.
//   qv_languages()
//       a JSON list of the languages available now, each {"code": "it", "name": "Italiana"}
//       with the language's name in itself as the program's language menu writes it.
//   qv_language_table()
//       a JSON list of every language the program knows, loaded or not, in the order of its
//       table of languages, each {"code": "es", "name": "Español", "file": "qdvespañol.lng"}:
//       its name in itself as a menu of languages shows it, and the language file we ship for
//       it (what qv_add_language takes), "" for a built-in one. The same every call.

#ifdef __cplusplus
extern "C" {
#endif

const char* qv_solve(const char* a, const char* b, const char* c, const char* lang);
const char* qv_explain(const char* a, const char* b, const char* c, const char* lang, const char* format);
const char* qv_worksheet(int count, const char* level, const char* seed, const char* lang);
const char* qv_eval(const char* expression, int radians);
int qv_plot(const char* a, const char* b, const char* c, int width, int height);
const char* qv_add_language(const char* fileName, const unsigned char* bytes, int size);
const char* qv_languages(void);
const char* qv_language_table(void);

#ifdef __cplusplus
}
#endif
