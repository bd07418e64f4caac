#!/usr/bin/env python3
"""Writes the small seed files of the language-file, settings and answer-check fuzzers, and
copies the help books we ship as the seeds of the help-book fuzzer.

Run from anywhere: python3 fuzz/corpus/make_seeds.py. The files are kept in the repository;
this is how they were made, and how to make them again after a change of format.
"""
import pathlib
import shutil

here = pathlib.Path(__file__).resolve().parent
root = here.parent.parent
lang_dir = here / "language_file"
cfg_dir = here / "settings"
help_dir = here / "help_book"
answer_dir = here / "answer_check"

# The shipped books under plain ASCII names, by language.
help_books = {
    "it.hlp": "Quadrivia.hlp",
    "en.hlp": "Quadriway.hlp",
    "fr.hlp": "Quadrivoie.hlp",
    "es.hlp": "Cuadriv\u00eda.hlp",
    "pt.hlp": "Quadr\u00edvio.hlp",
    "de.hlp": "Quadriweg.hlp",
}


def language_lines(tag="xx"):
    lines = [f"{i:03d} {tag} about line {i}".encode() for i in range(82)]
    lines.append(b"### m")
    lines += [f"{i:03d}{tag} caption {i}".encode() for i in range(83, 87)]
    lines += [f"{i:03d}&{tag} menu {i}".encode() for i in range(87, 102)]
    lines.append(b"### separator")
    lines += [f"{i:03d}{tag} window text {i}".encode() for i in range(103, 118)]
    return lines


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def language_seeds():
    lines = language_lines()
    write(lang_dir, "valid_crlf", b"\r\n".join(lines) + b"\r\n")
    write(lang_dir, "valid_lf_no_final_end", b"\n".join(lines))
    write(lang_dir, "valid_cr", b"\r".join(lines) + b"\r")
    mixed = b"".join(line + (b"\r\n", b"\n", b"\r")[i % 3] for i, line in enumerate(lines))
    write(lang_dir, "valid_mixed_ends", mixed)
    accented = [line.replace(b"line", "ligne à ç é ñ ü ß".encode("cp1252")) for line in lines]
    accented[90] = b"090" + b"L" * 80  # longer than any menu cell
    accented[110] = b"110" + b"W" * 200  # longer than any window text cell
    accented[84] = b"08"  # shorter than the three skipped characters
    write(lang_dir, "valid_accents_long_short", b"\r\n".join(accented) + b"\r\n")
    write(lang_dir, "lines_117", b"\r\n".join(lines[:117]) + b"\r\n")
    write(lang_dir, "lines_119", b"\r\n".join(lines + [b"extra"]) + b"\r\n")
    bad = list(lines)
    bad[82] = b"### M"
    write(lang_dir, "bad_marker", b"\r\n".join(bad) + b"\r\n")
    short_marker = list(lines)
    short_marker[82] = b"###"
    write(lang_dir, "short_marker", b"\r\n".join(short_marker) + b"\r\n")
    nul = b"\r\n".join(lines) + b"\r\n"
    write(lang_dir, "nul_in_line_50", nul.replace(b"about line 50", b"about\0line 50"))
    write(lang_dir, "empty", b"")
    write(lang_dir, "one_line", b"000 only one line")
    write(lang_dir, "blank_lines_118", b"\r\n" * 118)
    # The files we ship, as translators receive them.
    for shipped in sorted((root / "lang").glob("*.lng")):
        stem = shipped.stem.encode("utf-8").decode("ascii", "ignore")
        shutil.copyfile(shipped, lang_dir / f"shipped_{stem}")


def record(hints, language, name, length=None, trailing=b""):
    name = name.encode("cp1252") if isinstance(name, str) else name
    length = len(name) if length is None else length
    body = bytes([hints, language, length]) + name[:200]
    return body + b"\0" * (203 - len(body)) + trailing


def settings_seeds():
    write(cfg_dir, "english_hints_on", record(1, 1, ""))
    write(cfg_dir, "italian_hints_off", record(0, 0, ""))
    write(cfg_dir, "french_hints_odd", record(7, 2, ""))
    write(cfg_dir, "loaded_file", record(1, 3, "qdvdeutsch.lng", trailing=b"\x01\x00"))
    write(cfg_dir, "loaded_file_absent", record(1, 3, "C:\\lingue\\mio.lng", trailing=b"\x00\x03"))
    write(cfg_dir, "spanish_request", record(1, 4, "", trailing=b"\x01\x04"))
    write(cfg_dir, "portuguese_request", record(0, 5, "altro.lng", trailing=b"\x01\x04"))
    write(cfg_dir, "german_request", record(1, 6, "", trailing=b"\x00\x05"))
    write(cfg_dir, "language_255", record(1, 255, "x.lng", trailing=b"\x01\x06"))
    write(cfg_dir, "name_200", record(1, 3, "n" * 196 + ".lng", trailing=b"\x01\x01"))
    write(cfg_dir, "name_length_201", record(1, 3, "n" * 200, length=201))
    write(cfg_dir, "name_length_255", record(1, 3, "n" * 200, length=255))
    write(cfg_dir, "name_accented", record(1, 3, "qdvespañol.lng", trailing=b"\x01\x03"))
    write(cfg_dir, "garbage_after_name", record(1, 3, "a.lng")[:8] + b"\xff" * 195)
    write(cfg_dir, "short_202", record(1, 1, "")[:202])
    write(cfg_dir, "short_3", b"\x01\x01\x00")
    write(cfg_dir, "empty", b"")
    write(cfg_dir, "long_file", record(1, 0, "") * 3)


def help_book_seeds():
    for seed, book in help_books.items():
        write(help_dir, seed, (root / "resources" / "help" / book).read_bytes())


def trinomial(a, b, c, relation):
    """The seven bytes before the answer: A, B, C in hundredths, then >, >=, < or <=."""
    out = b""
    for value in (a, b, c):
        out += (value + 600).to_bytes(2, "big")
    return out + bytes([[">", ">=", "<", "<="].index(relation)])


def answer_check_seeds():
    seeds = {
        "or_words": (trinomial(100, -100, -600, ">"), "x < -2 or x > 3"),
        "logic_signs": (trinomial(100, -100, -600, ">"), "x<\u22122 \u2228 x>3"),
        "chain": (trinomial(100, -100, -600, "<"), "-2 < x < 3"),
        "intervals": (trinomial(100, -100, -600, ">="), "(-\u221e, -2] \u222a [3, +\u221e)"),
        "reversed_brackets": (trinomial(100, -300, 100, ">"), "]\u2212\u221e ; 0,382[ \u222a ]2,618 ; +\u221e["),
        "surds": (trinomial(100, -300, 100, "<="), "[(3 - \u221a5)/2, (3 + sqrt(5))/2]"),
        "conjugate": (trinomial(200, 0, -100, "<"), "-1/\u221a2 < x < 2/(2\u221a2)"),
        "double_root": (trinomial(100, -400, 400, ">"), "\u211d \\ {2}"),
        "not_equal": (trinomial(100, -400, 400, ">"), "per x <> 2.0000"),
        "set_builder": (trinomial(100, -100, -600, ">"), "S = {x \u2208 \u211d : x < -2 oder x > 3}"),
        "whole_words": (trinomial(100, 0, 100, ">"), "tous les r\u00e9els"),
        "empty_words": (trinomial(100, 0, 100, "<"), "keine L\u00f6sung"),
        "linear": (trinomial(0, 200, -300, ">="), "x \u2265 3/2"),
        "and_words": (trinomial(-200, 200, 400, ">"), "x > -1 e x < 2"),
        "close_roots": (trinomial(600, 49, 1, "<"), "-0.04 < x < -0.04"),
        "unreadable": (trinomial(100, -100, -600, ">"), "x < 3 foo"),
        "deep": (trinomial(100, -100, -600, ">"), "x < " + "(" * 70 + "1" + ")" * 70),
    }
    for name, (head, answer) in seeds.items():
        write(answer_dir, name, head + answer.encode("utf-8"))
    write(answer_dir, "not_utf8", trinomial(1, 2, 3, "<") + b"x < \xff\xfe")


if __name__ == "__main__":
    language_seeds()
    settings_seeds()
    help_book_seeds()
    answer_check_seeds()
