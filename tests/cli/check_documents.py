#!/usr/bin/env python3
"""Checks the documents quadrivia-cli writes, for the CLI tests.

  check_documents.py html FILE            a whole, well-formed, self-contained HTML page
  check_documents.py markdown FILE        Markdown whose code spans, fences and tables close
  check_documents.py worksheet FILE N [K] a worksheet page of N exercises, K answers and plots (K = N)

Prints what is wrong and exits 1, or exits 0 silently.
"""
import base64
import html.parser
import re
import struct
import sys
import zlib

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
PROBLEMS = []


def problem(text):
    PROBLEMS.append(text)


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.lang = None
        self.charset = None
        self.classes = []
        self.images = []
        self.style = ""
        self.in_style = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag == "meta" and "charset" in attrs:
            self.charset = attrs["charset"].lower()
        for name in ("src", "href", "action", "data"):
            value = attrs.get(name)
            # A link the reader may follow is no fetch: a sheet's QR codes link to the web page.
            followed = tag == "a" and name == "href" and value is not None and value.startswith("https://")
            if value is not None and not value.startswith(("data:", "#")) and not followed:
                problem(f"<{tag} {name}={value[:60]!r}> reaches outside the file")
        if tag == "img":
            self.images.append(attrs)
            if not attrs.get("alt"):
                problem("an image without alt text")
        for c in (attrs.get("class") or "").split():
            self.classes.append((tag, c))
        if tag == "style":
            self.in_style = True
        if tag not in VOID:
            self.stack.append((tag, self.getpos()))

    def handle_startendtag(self, tag, attrs):
        if tag not in VOID:
            problem(f"self-closed <{tag}/> at line {self.getpos()[0]}")
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.stack.pop()

    def handle_endtag(self, tag):
        if tag == "style":
            self.in_style = False
        if tag in VOID:
            problem(f"end tag for void <{tag}> at line {self.getpos()[0]}")
            return
        if not self.stack or self.stack[-1][0] != tag:
            open_tag = self.stack[-1] if self.stack else ("nothing", (0, 0))
            problem(f"</{tag}> at line {self.getpos()[0]} closes <{open_tag[0]}> of line {open_tag[1][0]}")
            return
        self.stack.pop()

    def handle_data(self, data):
        if self.in_style:
            self.style += data


def check_html(path):
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        problem(f"not UTF-8: {e}")
        return None
    if not text.startswith("<!DOCTYPE html>"):
        problem("no <!DOCTYPE html> at the start")
    page = Page()
    page.feed(text)
    page.close()
    for tag, (line, _) in page.stack:
        problem(f"<{tag}> of line {line} is never closed")
    if page.lang not in ("it", "en", "fr", "es", "pt", "de"):
        problem(f"<html> has lang {page.lang!r}")
    if page.charset != "utf-8":
        problem(f"character set {page.charset!r}")
    if re.search(r"url\(|@import", page.style):
        problem("the style sheet reaches outside the file")
    return page


def check_markdown(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    fenced = False
    columns = None
    for number, line in enumerate(lines, 1):
        if line.startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            continue
        unescaped = re.sub(r"\\.", "", line)
        if unescaped.count("`") % 2:
            problem(f"line {number}: a code span left open: {line}")
        if line.startswith("|"):
            cells = len(re.findall(r"(?<!\\)\|", unescaped)) - 1
            if columns is None:
                columns = cells
            elif cells != columns:
                problem(f"line {number}: {cells} table cells instead of {columns}")
        else:
            columns = None
    if fenced:
        problem("a code fence is never closed")


def png_pixels(data):
    """The RGB triples of an 8-bit RGB PNG, whatever its filters and deflate blocks."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if zlib.crc32(kind + body) != struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]:
            raise ValueError(f"bad CRC in {kind!r}")
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 2):
                raise ValueError(f"depth {depth}, colour type {colour}")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = 3 * width
    previous = bytearray(stride)
    pixels = set()
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride if kind else 0):
            left = row[x - 3] if x >= 3 else 0
            up = previous[x]
            corner = previous[x - 3] if x >= 3 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[x] = (row[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        pixels.update(bytes(row[x:x + 3]) for x in range(0, stride, 3))
        previous = row
    return width, height, pixels


WINDOW_COLOURS = {b"\x00\x00\x00", b"\xff\xff\xff", b"\x00\xff\xff", b"\xff\xff\x00"}


def check_worksheet(path, count, answer_count=None):
    page = check_html(path)
    if page is None:
        return
    answer_count = count if answer_count is None else answer_count
    exercises = sum(1 for tag, c in page.classes if c == "exercise")
    answers = sum(1 for tag, c in page.classes if c == "answer")
    if exercises != count or answers != answer_count:
        problem(f"{exercises} exercises and {answers} answers instead of {count} and {answer_count}")
    if len(page.images) != answer_count:
        problem(f"{len(page.images)} pictures instead of {answer_count}")
    if answer_count and not re.search(r"\.key\s*\{[^}]*break-before:\s*page", page.style):
        problem("the answer key does not start a new page")
    if not re.search(r"@page\s*\{[^}]*size:\s*A4", page.style):
        problem("the page is not A4")
    for number, image in enumerate(page.images, 1):
        prefix = "data:image/png;base64,"
        src = image.get("src", "")
        if not src.startswith(prefix):
            problem(f"picture {number} is not an embedded PNG")
            continue
        try:
            width, height, colours = png_pixels(base64.b64decode(src[len(prefix):], validate=True))
        except (ValueError, zlib.error, struct.error) as e:
            problem(f"picture {number}: {e}")
            continue
        if (width, height) != (int(image.get("width", 0)), int(image.get("height", 0))):
            problem(f"picture {number} is {width}x{height}, its tag says {image.get('width')}x{image.get('height')}")
        # A curve may lie wholly off the picture, as it may in the window: only the colours bind.
        if not colours <= WINDOW_COLOURS:
            problem(f"picture {number} has colours {sorted(c.hex() for c in colours)}, not the window's")


def main():
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "html":
        check_html(path)
    elif mode == "markdown":
        check_markdown(path)
    elif mode == "worksheet":
        check_worksheet(path, *(int(n) for n in sys.argv[3:5]))
    else:
        sys.exit(f"unknown mode {mode}")
    for text in PROBLEMS:
        print(f"{path}: {text}")
    sys.exit(1 if PROBLEMS else 0)


if __name__ == "__main__":
    main()
