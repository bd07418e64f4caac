"""Lays out the About text: 82 shown lines plus the closing "***" line.

Every language fills the same frame, so the headings, the blank lines and the separator sit on
the same line numbers in all of them: a translator can put two files side by side and compare
them line by line. The paragraphs are written as running text and wrapped here; a paragraph
that needs fewer lines than its section allows is followed by blank lines, one that needs more
is an error to fix by shortening the text.
"""

import re
import textwrap

# Longest line we write. The cells hold 65 characters, but the About window's text box shows
# about 60 of them in a bold font before it wraps a line on its own.
WRAP_WIDTH = 60
CAPACITY = 65
SEPARATOR = "-" * 60

# (kind, key, lines). Kinds: blank, heading (three spaces before it), text (two spaces before
# each line), separator.
FRAME = [
    ("blank", None, 1),
    ("heading", "title", 1),
    ("blank", None, 1),
    ("text", "intro", 5),
    ("blank", None, 1),
    ("heading", "main_head", 1),
    ("text", "main", 7),
    ("blank", None, 1),
    ("text", "plot", 5),
    ("separator", None, 1),  # line 23
    ("blank", None, 1),
    ("heading", "calc_head", 1),
    ("text", "calc", 9),
    ("blank", None, 1),
    ("heading", "lang_head", 1),
    ("text", "lang", 6),
    ("blank", None, 1),
    ("heading", "help_head", 1),
    ("text", "help", 4),
    ("blank", None, 1),
    ("heading", "students_head", 1),
    ("text", "students", 8),
    ("blank", None, 1),
    ("heading", "teachers_head", 1),
    ("text", "teachers", 6),
    ("blank", None, 1),
    ("heading", "credits_head", 1),
    ("text", "credits", 4),
    ("blank", None, 1),
    ("heading", "translate_head", 1),
    ("text", "translate", 6),
    ("blank", None, 1),  # line 81: always empty
]

SHOWN_LINES = 82
SEPARATOR_LINE = 23


def _keep_together(segment):
    # A formula or an assignment cut across two lines is hard to read: hold them together.
    segment = re.sub(r"ax² \+ bx \+ c( [<>] 0)?", lambda m: m.group(0).replace(" ", "~"), segment)
    return re.sub(r"\b([abc]) = (-?\d+)", r"\1~=~\2", segment)


def _wrap(segment):
    # "~" holds two words together (French puts a space before ":" and "?"); it becomes a
    # plain space once the line is cut.
    segment = _keep_together(segment)
    lines = textwrap.wrap(segment, width=WRAP_WIDTH - 2, break_long_words=False,
                          break_on_hyphens=False)
    return ["  " + line.replace("~", " ") for line in lines]


def layout(texts, language):
    """texts: key -> heading string, or a list of paragraph segments (each starts a new line)."""
    out = []
    for kind, key, count in FRAME:
        if kind == "blank":
            out.extend([""] * count)
        elif kind == "separator":
            out.append(SEPARATOR)
        elif kind == "heading":
            out.append("   " + texts[key].replace("~", " "))
        else:
            segments = texts[key]
            if isinstance(segments, str):
                segments = [segments]
            lines = []
            for segment in segments:
                lines.extend(_wrap(segment))
            if len(lines) > count:
                raise ValueError(f"{language}: paragraph '{key}' needs {len(lines)} lines, "
                                 f"has {count}:\n" + "\n".join(lines))
            out.extend(lines + [""] * (count - len(lines)))
    assert len(out) == SHOWN_LINES, len(out)
    assert out[SEPARATOR_LINE] == SEPARATOR
    for line in out:
        if len(line.encode("cp1252")) > CAPACITY:
            raise ValueError(f"{language}: line too long: {line!r}")
    return out
