#!/usr/bin/env python3
"""Writes the language files we ship: Spanish, Portuguese and German, with their flags.

    python3 lang/tools/make_lang_files.py [output folder, default: lang/]

The texts below are UTF-8; the files are written the way the program reads them: Windows-1252
bytes, CR LF after every line, exactly 118 lines. Each line begins with three characters that
the program skips; we put the line number there (000..117) so that a translator always knows
where they are. A text that does not fit its cell, or a character that Windows-1252 lacks,
stops the script instead of writing a file the program would cut or garble.

Each language also gets its flag, 16 x 16 pixels, as a 24-bit Windows bitmap of the same name.
"""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from about_layout import layout  # noqa: E402

LINE_COUNT = 118
ABOUT_LINES = 82
MARKER = " menu"  # line 82: the program checks that its fifth character is "m"
UNREAD = " texts"  # line 102: not read by the program; it only marks where the texts begin
CAPTION_CAPACITY = 32
MENU_CAPACITY = 32
COMMON_CAPACITY = 60

# The menu items in the order of lines 87..101, and the window texts of lines 103..117.
MENU_KEYS = ["file", "hints", "calculator", "language", "french", "english", "italian", "exit",
             "help_menu", "help", "about", "email", "home_page", "load", "default_language"]
COMMON_KEYS = ["help_hint", "for", "always", "never", "intro_title", "window_title",
               "spaced_title", "calculator_title", "translator_credit", "degrees", "radians",
               "cannot_open", "visit_site", "site_name", "site_description"]
# Items of one menu (or submenu) must not share an access key.
MENU_GROUPS = [["calculator", "hints", "language", "load", "default_language", "exit"],
               ["french", "english", "italian"],
               ["help", "email", "home_page", "about"]]
# The caption of "altra" in the language submenu, per column (Italian, English, French, own),
# next to the three built-in captions of that column.
BUILT_IN_LANGUAGE_CAPTIONS = [["&Francese", "&Inglese", "&I&taliana"],
                              ["&French", "&English", "&Italian"],
                              ["Française", "Anglaise", "&Italienne"]]

SPANISH = {
    "file_name": "qdvespañol",
    "about": {
        "title": "CUADRIVÍA: la inecuación de segundo grado",
        "intro": "Cuadrivía es un pequeño programa para la clase de matemáticas: muestra cómo el "
                 "signo del trinomio ax² + bx + c depende de sus tres coeficientes a, b y c, y "
                 "tiene a mano una calculadora científica.",
        "main_head": "La ventana principal",
        "main": "Ajuste a, b y c con los botones de flecha junto a sus casillas: cada clic cambia "
                "el valor en 0.01, de -6 a 6, y si mantiene pulsado un botón avanza más deprisa. "
                "La ventana responde al instante con el valor de a, el discriminante, la ecuación "
                "de la parábola y los conjuntos solución de ax² + bx + c > 0 y de "
                "ax² + bx + c < 0.",
        "plot": "La parábola de la izquierda se dibuja en dos colores: azul claro donde el "
                "trinomio es positivo, amarillo donde es cero o negativo, como las dos líneas de "
                "soluciones; así cada conjunto solución se lee directamente en el dibujo.",
        "calc_head": "La calculadora",
        "calc": "Se abre desde el menú Archivo. Escriba una expresión o fórmela con las teclas: "
                "las cuatro operaciones, las potencias (^), log, ln, exp, sin, cos, arcsin, "
                "arccos, arctan, la raíz cuadrada, abs y las constantes pi y e; la tecla = da el "
                "resultado. Los dos botones de arriba a la izquierda eligen grados o radianes. "
                "M+ y M- suman el resultado a la memoria o lo restan, CM borra la memoria, C "
                "vacía las dos líneas y la flecha borra el último carácter.",
        "lang_head": "Los idiomas",
        "lang": "Cuadrivía habla italiano, inglés y francés, y este archivo le añade el español: "
                "elija el idioma en el menú Archivo, en Idioma. El mismo menú carga el archivo "
                "de un traductor (.lng) con su bandera y puede conservar el idioma en uso como "
                "predeterminado para el próximo inicio.",
        "help_head": "La ayuda",
        "help": "El menú ? abre la ayuda, un correo a los autores y la página "
                "principal; en un elemento de menú resaltado, F1 muestra su explicación. La "
                "ayuda en español viene con el programa: el libro Cuadrivía.hlp.",
        "students_head": "Para los estudiantes",
        "students": "Resuelva primero el ejercicio en el cuaderno: discriminante, raíces, signo "
                    "del trinomio. Después ajuste a, b y c y compare (los valores iniciales "
                    "a = 1, b = -2, c = -3 dan las raíces -1 y 3). Cambie un solo coeficiente "
                    "cada vez y observe la parábola: el signo de a la abre hacia arriba o hacia "
                    "abajo, c mueve el punto donde corta el eje y, y el discriminante dice si "
                    "corta el eje x en dos puntos, en uno o en ninguno.",
        "teachers_head": "Para los profesores",
        "teachers": ["El programa de línea de comandos quadrivia-cli escribe los textos de las "
                     "soluciones para cualquier a, b y c (en italiano, inglés o francés), calcula "
                     "expresiones como la calculadora y guarda la parábola como imagen PNG: útil "
                     "para fichas de ejercicios y sus soluciones. Por ejemplo:",
                     "quadrivia-cli~solve~1~-2~-3~--lang~en"],
        "credits_head": "Créditos",
        "credits": ["Cuadrivía es obra del equipo de Quadrivia, para la escuela.",
                    "Todas sus versiones, también esta en español, son del equipo de Quadrivia."],
        "translate_head": "Traduzca Cuadrivía",
        "translate": "¿Le gustaría tener Cuadrivía en su idioma? Copie uno de los archivos .lng "
                     "de la carpeta lang, traduzca sus 118 líneas (lang/README.md las explica una "
                     "a una) y envíelo con su bandera a la dirección de «?»~>~«e-mail». Lo distribuiremos con "
                     "gusto en la próxima versión, con su nombre en los créditos.",
    },
    # For the Italian, English and French menus, then in Spanish.
    "captions": ["&Spagnolo", "&Spanish", "&Espagnole", "&Español"],
    "menu": {
        "file": "&Archivo",
        "hints": "Su&gerencias",
        "calculator": "&Calculadora",
        "language": "&Idioma",
        "french": "&Francés",
        "english": "&Inglés",
        "italian": "I&taliano",
        "exit": "&Salir",
        "help_menu": "   ?   ",
        "help": "&Ayuda",
        "about": "Acerca &de",
        "email": "&e-mail",
        "home_page": "&T. && Q. Página principal",
        "load": "Cargar &otra versión",
        "default_language": "Idioma &predeterminado",
    },
    "common": {
        "help_hint": "ayuda|",
        "for": "para",
        "always": "siempre",
        "never": "nunca",
        "intro_title": "CUADRIVÍA",
        "window_title": "Cuadrivía",
        "spaced_title": "C U A D R I V Í A",
        "calculator_title": "Calculadora",
        "translator_credit": "Versión española: el equipo de Quadrivia",
        "degrees": "Grados",
        "radians": "Radianes",
        "cannot_open": "El programa no puede abrir el archivo",
        "visit_site": "Visite el sitio:",
        "site_name": "El sitio de Quadrivia",
        "site_description": "Programas, fichas y ejercicios de matemáticas para clase",
    },
    # Red, yellow (twice as high), red.
    "flag": "spain",
}

PORTUGUESE = {
    "file_name": "qdvportuguês",
    "about": {
        "title": "QUADRÍVIO: a inequação do segundo grau",
        "intro": "O Quadrívio é um pequeno programa para a aula de matemática: mostra como o "
                 "sinal do trinômio ax² + bx + c depende dos seus três coeficientes a, b e c, e "
                 "deixa à mão uma calculadora científica.",
        "main_head": "A janela principal",
        "main": "Ajuste a, b e c com os botões de seta ao lado das caixas: cada clique muda o "
                "valor em 0.01, de -6 a 6, e mantendo um botão pressionado ele muda mais "
                "depressa. A janela responde na hora com o valor de a, o discriminante, a "
                "equação da parábola e os conjuntos solução de ax² + bx + c > 0 e de "
                "ax² + bx + c < 0.",
        "plot": "A parábola à esquerda é desenhada em duas cores: azul-claro onde o trinômio é "
                "positivo, amarelo onde é zero ou negativo, como as duas linhas das soluções; "
                "assim cada conjunto solução se lê diretamente no desenho.",
        "calc_head": "A calculadora",
        "calc": "Ela se abre pelo menu Arquivo. Digite uma expressão ou monte-a com as teclas: "
                "as quatro operações, as potências (^), log, ln, exp, sin, cos, arcsin, arccos, "
                "arctan, a raiz quadrada, abs e as constantes pi e e; a tecla = dá o resultado. "
                "Os dois botões no alto, à esquerda, escolhem graus ou radianos. M+ e M- somam "
                "o resultado à memória ou o subtraem, CM apaga a memória, C limpa as duas "
                "linhas e a seta apaga o último caractere.",
        "lang_head": "Os idiomas",
        "lang": "O Quadrívio fala italiano, inglês e francês, e este arquivo acrescenta o "
                "português: escolha o idioma no menu Arquivo, em Idioma. O mesmo menu carrega o "
                "arquivo de um tradutor (.lng) com a sua bandeira e pode manter o idioma em uso "
                "como padrão na próxima vez que o programa for aberto.",
        "help_head": "A ajuda",
        "help": "O menu ? abre a ajuda, um e-mail para os autores e a página inicial; em um item "
                "de menu destacado, F1 mostra a sua explicação. A ajuda em português vem com o "
                "programa: o livro Quadrívio.hlp.",
        "students_head": "Para os alunos",
        "students": "Resolva primeiro o exercício no caderno: discriminante, raízes, sinal do "
                    "trinômio. Depois ajuste a, b e c e compare (os valores iniciais a = 1, "
                    "b = -2, c = -3 dão as raízes -1 e 3). Mude um só coeficiente de cada vez e "
                    "observe a parábola: o sinal de a decide se ela se abre para cima ou para "
                    "baixo, c move o ponto onde ela corta o eixo y, e o discriminante diz se ela "
                    "corta o eixo x em dois pontos, em um ou em nenhum.",
        "teachers_head": "Para os professores",
        "teachers": ["O programa de linha de comando quadrivia-cli escreve os textos das "
                     "soluções para quaisquer a, b e c (em italiano, inglês ou francês), calcula "
                     "expressões como a calculadora e salva a parábola como imagem PNG: prático "
                     "para listas de exercícios e seus gabaritos. Por exemplo:",
                     "quadrivia-cli~solve~1~-2~-3~--lang~en"],
        "credits_head": "Créditos",
        "credits": ["O Quadrívio é obra da equipe do Quadrivia, para a escola.",
                    "Todas as suas versões, também esta em português, são da equipe do "
                    "Quadrivia."],
        "translate_head": "Traduza o Quadrívio",
        "translate": "Gostaria de ter o Quadrívio no seu idioma? Copie um dos arquivos .lng da "
                     "pasta lang, traduza as suas 118 linhas (o lang/README.md explica cada uma) "
                     "e envie-o com a sua bandeira para o endereço de “?”~>~“e-mail”. Teremos prazer em "
                     "distribuí-lo na próxima versão, com o seu nome nos créditos.",
    },
    "captions": ["&Portoghese", "&Portuguese", "&Portugaise", "&Português"],
    "menu": {
        "file": "&Arquivo",
        "hints": "&Dicas",
        "calculator": "&Calculadora",
        "language": "&Idioma",
        "french": "&Francês",
        "english": "&Inglês",
        "italian": "I&taliano",
        "exit": "&Sair",
        "help_menu": "   ?   ",
        "help": "&Ajuda",
        "about": "&Sobre",
        "email": "&e-mail",
        "home_page": "&T. && Q. Página inicial",
        "load": "Carregar &outra versão",
        "default_language": "Idioma &padrão",
    },
    "common": {
        "help_hint": "ajuda|",
        "for": "para",
        "always": "sempre",
        "never": "nunca",
        "intro_title": "QUADRÍVIO",
        "window_title": "Quadrívio",
        "spaced_title": "Q U A D R Í V I O",
        "calculator_title": "Calculadora",
        "translator_credit": "Versão em português: a equipe do Quadrivia",
        "degrees": "Graus",
        "radians": "Radianos",
        "cannot_open": "O programa não pode abrir o arquivo",
        "visit_site": "Visite o site:",
        "site_name": "O site do Quadrivia",
        "site_description": "Programas, fichas e exercícios de matemática para a escola",
    },
    "flag": "portugal",
}

GERMAN = {
    "file_name": "qdvdeutsch",
    "about": {
        "title": "QUADRIWEG: die quadratische Ungleichung",
        "intro": "Quadriweg ist ein kleines Programm für den Mathematikunterricht: Es zeigt, wie "
                 "das Vorzeichen des Terms ax² + bx + c von seinen drei Koeffizienten a, b und c "
                 "abhängt, und hält einen wissenschaftlichen Taschenrechner bereit.",
        "main_head": "Das Hauptfenster",
        "main": "Stellen Sie a, b und c mit den Pfeilknöpfen neben ihren Feldern ein: Jeder "
                "Klick ändert den Wert um 0.01, von -6 bis 6; halten Sie einen Knopf gedrückt, "
                "geht es schneller. Das Fenster zeigt sofort den Wert von a, die Diskriminante, "
                "die Gleichung der Parabel und die Lösungsmengen von ax² + bx + c > 0 und von "
                "ax² + bx + c < 0.",
        "plot": "Die Parabel links wird in zwei Farben gezeichnet: hellblau, wo der Term positiv "
                "ist, gelb, wo er null oder negativ ist, wie die beiden Lösungszeilen; so lässt "
                "sich jede Lösungsmenge direkt am Bild ablesen.",
        "calc_head": "Der Rechner",
        "calc": "Sie öffnen ihn im Menü Datei. Tippen Sie einen Ausdruck ein oder setzen Sie ihn "
                "mit den Tasten zusammen: die vier Grundrechenarten, Potenzen (^), log, ln, exp, "
                "sin, cos, arcsin, arccos, arctan, Quadratwurzel, abs und die Konstanten pi und "
                "e; die Taste = liefert das Ergebnis. Die zwei Knöpfe oben links wählen Grad oder "
                "Bogenmaß. M+ und M- addieren das Ergebnis zum Speicher oder ziehen es ab, CM "
                "löscht den Speicher, C leert beide Zeilen, der Pfeil das letzte Zeichen.",
        "lang_head": "Die Sprachen",
        "lang": "Quadriweg spricht Italienisch, Englisch und Französisch, und diese Datei fügt "
                "Deutsch hinzu: Wählen Sie die Sprache im Menü Datei unter Sprache. Dasselbe "
                "Menü lädt die Datei eines Übersetzers (.lng) mit ihrer Flagge und kann die "
                "aktuelle Sprache als Standard für den nächsten Start behalten.",
        "help_head": "Die Hilfe",
        "help": "Das Menü ? öffnet die Hilfe, eine E-Mail an die Autoren und die Startseite; auf "
                "einem markierten Menüeintrag zeigt F1 dessen Erklärung. Die deutsche Hilfe liegt "
                "dem Programm bei: das Buch Quadriweg.hlp.",
        "students_head": "Für Schülerinnen und Schüler",
        "students": "Lösen Sie die Aufgabe zuerst im Heft: Diskriminante, Nullstellen, "
                    "Vorzeichen. Stellen Sie dann a, b und c ein und vergleichen Sie "
                    "(Startwerte a = 1, b = -2, c = -3: Nullstellen -1 und 3). Ändern Sie nur "
                    "einen Koeffizienten auf einmal und beobachten Sie die Parabel: Das "
                    "Vorzeichen von a öffnet sie nach oben oder unten, c verschiebt ihren "
                    "Schnittpunkt mit der y-Achse, die Diskriminante zeigt, ob sie die x-Achse "
                    "zweimal, einmal oder nie schneidet.",
        "teachers_head": "Für Lehrkräfte",
        "teachers": ["Das Kommandozeilenprogramm quadrivia-cli schreibt die Lösungstexte für "
                     "beliebige a, b und c (italienisch, englisch oder französisch), rechnet "
                     "Ausdrücke wie der Rechner aus und speichert die Parabel als PNG-Bild: "
                     "praktisch für Arbeitsblätter mit Lösungen. Zum Beispiel:",
                     "quadrivia-cli~solve~1~-2~-3~--lang~en"],
        "credits_head": "Mitwirkende",
        "credits": ["Quadriweg ist ein Werk des Quadrivia-Teams, für die Schule.",
                    "Alle seine Fassungen, auch diese deutsche, stammen vom Quadrivia-Team."],
        "translate_head": "Übersetzen Sie Quadriweg",
        "translate": "Möchten Sie Quadriweg in Ihrer Sprache? Kopieren Sie eine der .lng-Dateien "
                     "aus dem Ordner lang, übersetzen Sie ihre 118 Zeilen (lang/README.md erklärt "
                     "jede einzelne) und schicken Sie sie mit ihrer Flagge an die Adresse unter „?“~>~"
                     "„E-Mail“. "
                     "Wir liefern sie gern mit der nächsten Version aus, mit Ihrem Namen.",
    },
    "captions": ["Te&desco", "&German", "&Allemande", "&Deutsch"],
    "menu": {
        "file": "&Datei",
        "hints": "&Hinweise",
        "calculator": "&Rechner",
        "language": "&Sprache",
        "french": "&Französisch",
        "english": "&Englisch",
        "italian": "&Italienisch",
        "exit": "&Beenden",
        "help_menu": "   ?   ",
        "help": "&Hilfe",
        "about": "&Info",
        "email": "&E-Mail",
        "home_page": "&T. && Q. Startseite",
        "load": "Andere &Version laden",
        "default_language": "Stan&dardsprache",
    },
    "common": {
        "help_hint": "Hilfe|",
        "for": "für",
        "always": "immer",
        "never": "nie",
        "intro_title": "QUADRIWEG",
        "window_title": "Quadriweg",
        "spaced_title": "Q U A D R I W E G",
        "calculator_title": "Rechner",
        "translator_credit": "Deutsche Fassung: das Quadrivia-Team",
        "degrees": "Grad",
        "radians": "Bogenmaß",
        "cannot_open": "Das Programm kann die Datei nicht öffnen",
        "visit_site": "Zur Website:",
        "site_name": "Die Quadrivia-Website",
        "site_description": "Programme, Arbeitsblätter und Matheaufgaben für die Schule",
    },
    "flag": "germany",
}

LANGUAGES = [SPANISH, PORTUGUESE, GERMAN]


def access_keys(caption):
    """The characters marked by a single "&", lower-cased ("&&" is a literal "&")."""
    keys, i = [], 0
    while i < len(caption) - 1:
        if caption[i] == "&":
            if caption[i + 1] != "&":
                keys.append(caption[i + 1].lower())
            i += 2
        else:
            i += 1
    return keys


def check_access_keys(language):
    name = language["file_name"]
    menu = language["menu"]
    groups = [[menu[key] for key in group] for group in MENU_GROUPS]
    # The language submenu also holds "altra" with this file's own caption.
    groups[1].append(language["captions"][3])
    for group in groups:
        keys = [key for caption in group for key in access_keys(caption)[:1]]
        if len(keys) != len(set(keys)):
            raise ValueError(f"{name}: access keys collide in {group}")
    # In the built-in languages, "altra" must not take a key (either one of "&I&taliana")
    # that the other items of the submenu already use.
    for column, built_in in enumerate(BUILT_IN_LANGUAGE_CAPTIONS):
        taken = {key for caption in built_in for key in access_keys(caption)}
        ours = access_keys(language["captions"][column])
        if any(key in taken for key in ours):
            raise ValueError(f"{name}: {language['captions'][column]!r} collides with {built_in}")


def fitted(text, capacity, what):
    data = text.encode("cp1252")  # raises on a character Windows-1252 lacks
    if len(data) > capacity:
        raise ValueError(f"{what}: {len(data)} characters, at most {capacity}: {text!r}")
    return text


def file_lines(language):
    name = language["file_name"]
    about = layout(language["about"], name)
    lines = [f"{n:03d}{text}" for n, text in enumerate(about)]
    lines.append(f"{ABOUT_LINES:03d}{MARKER}")
    for caption in language["captions"]:
        lines.append(f"{len(lines):03d}{fitted(caption, CAPTION_CAPACITY, name)}")
    for key in MENU_KEYS:
        lines.append(f"{len(lines):03d}{fitted(language['menu'][key], MENU_CAPACITY, name)}")
    lines.append(f"{len(lines):03d}{UNREAD}")
    for key in COMMON_KEYS:
        lines.append(f"{len(lines):03d}{fitted(language['common'][key], COMMON_CAPACITY, name)}")
    assert len(lines) == LINE_COUNT
    assert lines[ABOUT_LINES][4] == "m"
    return lines


# --- flags -------------------------------------------------------------------------------------

SIZE = 16


def spain(x, y):
    red, yellow = (170, 21, 27), (241, 191, 0)
    return yellow if 4 <= y < 12 else red


def portugal(x, y):
    green, red, yellow = (0, 102, 0), (255, 0, 0), (255, 204, 0)
    white, blue = (255, 255, 255), (0, 56, 168)
    # The shield on the armillary sphere, which sits on the border of green and red.
    cx, cy = 6.0, 7.5
    if 5 <= x <= 7 and 6 <= y <= 9:
        return blue if x == 6 and 7 <= y <= 8 else white
    if 4 <= x <= 8 and 5 <= y <= 10:
        return red
    distance = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if 3.3 <= distance <= 4.6:
        return yellow
    return green if x < 6 else red


def germany(x, y):
    black, red, gold = (0, 0, 0), (221, 0, 0), (255, 206, 0)
    return black if y < 5 else red if y < 11 else gold


FLAGS = {"spain": spain, "portugal": portugal, "germany": germany}


def bitmap(pixel):
    """A 16 x 16 24-bit Windows bitmap; pixel(x, y) with y = 0 at the top."""
    rows = []
    for y in reversed(range(SIZE)):  # a bitmap stores its bottom row first
        row = b"".join(bytes((b, g, r)) for r, g, b in (pixel(x, y) for x in range(SIZE)))
        rows.append(row)  # 48 bytes: already a multiple of four, no padding
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(here)
    # Check every language before writing any file, so a slip never leaves a mixed set behind.
    texts = []
    for language in LANGUAGES:
        check_access_keys(language)
        texts.append("".join(line + "\r\n" for line in file_lines(language)).encode("cp1252"))
    for language, text in zip(LANGUAGES, texts):
        base = os.path.join(out_dir, language["file_name"])  # UTF-8 name on disk
        with open(base + ".lng", "wb") as f:
            f.write(text)
        with open(base + ".bmp", "wb") as f:
            f.write(bitmap(FLAGS[language["flag"]]))
        print(f"wrote {base}.lng and {base}.bmp")


if __name__ == "__main__":
    main()
