// The page's languages and its own words. Where the desktop program or the worksheet already
// has a word (the program's name, the calculator, degrees and radians, level and seed) it is
// the same word here; every text of the solver itself comes from the core.

// The languages of the page's two menus, in their order: the three the core has built in, then
// the three it learns from the language files we ship, as the desktop does. `name` is the
// language's name in itself as the menus show it.
export const LANGUAGES = Object.freeze([
  { code: 'it', name: 'Italiano' },
  { code: 'en', name: 'English' },
  { code: 'fr', name: 'Français' },
  { code: 'es', name: 'Español', file: 'qdvespañol.lng' },
  { code: 'pt', name: 'Português', file: 'qdvportuguês.lng' },
  { code: 'de', name: 'Deutsch', file: 'qdvdeutsch.lng' },
]);
export const LANGUAGE_CODES = Object.freeze(LANGUAGES.map((l) => l.code));
// The language file of each language that needs one.
export const LANGUAGE_FILES = Object.freeze(
  Object.fromEntries(LANGUAGES.filter((l) => l.file).map((l) => [l.code, l.file])),
);

export const WORDS = {
  it: {
    name: 'Quadrivia',
    language: 'Lingua',
    solver: 'Disequazione di secondo grado',
    coefficients: 'Coefficienti',
    decrease: 'Diminuisci {k}',
    increase: 'Aumenta {k}',
    badCoefficient: 'Scrivi per {k} un numero da -6 a 6, con al più due decimali.',
    graph: 'Grafico di {y}',
    graphNone: 'Grafico della parabola',
    plotKeys:
      'Le frecce muovono un segno lungo la curva (con Ctrl di un’unità), Pagina su e Pagina giù ' +
      'di un’unità, Inizio e Fine agli estremi, R e Maiusc+R alle radici, V al vertice; S fa ' +
      'sentire la curva.',
    playCurve: 'Ascolta la curva',
    explainChanged: 'La soluzione svolta è aggiornata.',
    calculator: 'Calcolatrice',
    expression: 'Espressione',
    angles: 'Angoli',
    degrees: 'Gradi',
    radians: 'Radianti',
    result: 'Risultato',
    worksheet: 'Scheda di esercizi',
    count: 'Numero di esercizi',
    level: 'Livello',
    easy: 'facile',
    mixed: 'misto',
    hard: 'difficile',
    seed: 'Seme',
    sheetLanguage: 'Lingua della scheda',
    download: 'Scarica la scheda',
    badCount: 'Il numero di esercizi va da 1 a 100.',
    badSeed: 'Il seme è un numero intero da 0 a 18446744073709551615.',
    loading: 'Caricamento…',
    loadFailed: 'Non è stato possibile caricare il programma.',
    languageFailed: 'Non è stato possibile caricare la lingua scelta.',
    sheetFailed: 'Non è stato possibile preparare la scheda.',
    versions: 'Versioni',
    sheetTitle: 'Titolo',
    key: 'Soluzioni',
    keyOn: 'nella scheda',
    keyOff: 'nessuna',
    keySeparate: 'in un file a parte',
    qr: 'Codici QR',
    address: 'Indirizzo della pagina',
    badVersions: 'Le versioni vanno da 1 a 10.',
    badAddress: "Scrivi l'indirizzo della pagina, che comincia con http:// o https://, senza #.",
  },
  en: {
    name: 'Quadriway',
    language: 'Language',
    solver: 'Second-degree inequality',
    coefficients: 'Coefficients',
    decrease: 'Decrease {k}',
    increase: 'Increase {k}',
    badCoefficient: 'Type for {k} a number from -6 to 6 with at most two decimals.',
    graph: 'Graph of {y}',
    graphNone: 'Graph of the parabola',
    plotKeys:
      'The arrow keys move a marker along the curve (with Ctrl by one unit), Page Up and Page ' +
      'Down by one unit, Home and End to the ends, R and Shift+R to the roots, V to the vertex; S' +
      ' plays the curve as sound.',
    playCurve: 'Play the curve',
    explainChanged: 'The worked solution is updated.',
    calculator: 'Calculator',
    expression: 'Expression',
    angles: 'Angles',
    degrees: 'Degrees',
    radians: 'Radians',
    result: 'Result',
    worksheet: 'Worksheet',
    count: 'Number of exercises',
    level: 'Level',
    easy: 'easy',
    mixed: 'mixed',
    hard: 'hard',
    seed: 'Seed',
    sheetLanguage: 'Language of the sheet',
    download: 'Download the worksheet',
    badCount: 'The number of exercises goes from 1 to 100.',
    badSeed: 'The seed is a whole number from 0 to 18446744073709551615.',
    loading: 'Loading…',
    loadFailed: 'The program could not be loaded.',
    languageFailed: 'The chosen language could not be loaded.',
    sheetFailed: 'The worksheet could not be made.',
    versions: 'Versions',
    sheetTitle: 'Title',
    key: 'Answer key',
    keyOn: 'with the sheet',
    keyOff: 'none',
    keySeparate: 'in a file of its own',
    qr: 'QR codes',
    address: 'Address of the page',
    badVersions: 'The versions go from 1 to 10.',
    badAddress: "Type the page's address, starting with http:// or https://, without #.",
  },
  fr: {
    name: 'Quadrivoie',
    language: 'Langue',
    solver: 'Inéquation du second degré',
    coefficients: 'Coefficients',
    decrease: 'Diminuer {k}',
    increase: 'Augmenter {k}',
    badCoefficient: 'Tapez pour {k} un nombre de -6 à 6 avec au plus deux décimales.',
    graph: 'Graphique de {y}',
    graphNone: 'Graphique de la parabole',
    plotKeys:
      'Les flèches déplacent un repère le long de la courbe (avec Ctrl d’une unité), Page ' +
      'précédente et Page suivante d’une unité, Début et Fin jusqu’aux bords, R et Maj+R ' +
      'jusqu’aux racines, V jusqu’au sommet ; S fait entendre la courbe.',
    playCurve: 'Écouter la courbe',
    explainChanged: 'La solution détaillée est mise à jour.',
    calculator: 'Calculatrice',
    expression: 'Expression',
    angles: 'Angles',
    degrees: 'Degrés',
    radians: 'Radians',
    result: 'Résultat',
    worksheet: 'Fiche d’exercices',
    count: 'Nombre d’exercices',
    level: 'Niveau',
    easy: 'facile',
    mixed: 'mixte',
    hard: 'difficile',
    seed: 'Graine',
    sheetLanguage: 'Langue de la fiche',
    download: 'Télécharger la fiche',
    badCount: 'Le nombre d’exercices va de 1 à 100.',
    badSeed: 'La graine est un nombre entier de 0 à 18446744073709551615.',
    loading: 'Chargement…',
    loadFailed: 'Le programme n’a pas pu être chargé.',
    languageFailed: 'La langue choisie n’a pas pu être chargée.',
    sheetFailed: 'La fiche n’a pas pu être préparée.',
    versions: 'Versions',
    sheetTitle: 'Titre',
    key: 'Corrigé',
    keyOn: 'avec la fiche',
    keyOff: 'aucun',
    keySeparate: 'dans un fichier à part',
    qr: 'Codes QR',
    address: 'Adresse de la page',
    badVersions: 'Les versions vont de 1 à 10.',
    badAddress: "Écrivez l'adresse de la page, qui commence par http:// ou https://, sans #.",
  },
  es: {
    name: 'Cuadrivía',
    language: 'Idioma',
    solver: 'Inecuación de segundo grado',
    coefficients: 'Coeficientes',
    decrease: 'Disminuir {k}',
    increase: 'Aumentar {k}',
    badCoefficient: 'Escriba para {k} un número de -6 a 6 con dos decimales como máximo.',
    graph: 'Gráfica de {y}',
    graphNone: 'Gráfica de la parábola',
    plotKeys:
      'Las flechas mueven una marca a lo largo de la curva (con Ctrl, una unidad), Re Pág y Av ' +
      'Pág una unidad, Inicio y Fin hasta los extremos, R y Mayús+R hasta las raíces, V hasta el ' +
      'vértice; S hace oír la curva.',
    playCurve: 'Escuchar la curva',
    explainChanged: 'La solución detallada está actualizada.',
    calculator: 'Calculadora',
    expression: 'Expresión',
    angles: 'Ángulos',
    degrees: 'Grados',
    radians: 'Radianes',
    result: 'Resultado',
    worksheet: 'Ficha de ejercicios',
    count: 'Número de ejercicios',
    level: 'Nivel',
    easy: 'fácil',
    mixed: 'mixto',
    hard: 'difícil',
    seed: 'Semilla',
    sheetLanguage: 'Idioma de la ficha',
    download: 'Descargar la ficha',
    badCount: 'El número de ejercicios va de 1 a 100.',
    badSeed: 'La semilla es un número entero de 0 a 18446744073709551615.',
    loading: 'Cargando…',
    loadFailed: 'No se pudo cargar el programa.',
    languageFailed: 'No se pudo cargar el idioma elegido.',
    sheetFailed: 'No se pudo preparar la ficha.',
    versions: 'Versiones',
    sheetTitle: 'Título',
    key: 'Soluciones',
    keyOn: 'con la hoja',
    keyOff: 'ninguna',
    keySeparate: 'en un archivo aparte',
    qr: 'Códigos QR',
    address: 'Dirección de la página',
    badVersions: 'Las versiones van de 1 a 10.',
    badAddress: 'Escribe la dirección de la página, que empieza por http:// o https://, sin #.',
  },
  pt: {
    name: 'Quadrívio',
    language: 'Idioma',
    solver: 'Inequação do segundo grau',
    coefficients: 'Coeficientes',
    decrease: 'Diminuir {k}',
    increase: 'Aumentar {k}',
    badCoefficient: 'Digite para {k} um número de -6 a 6 com no máximo duas casas decimais.',
    graph: 'Gráfico de {y}',
    graphNone: 'Gráfico da parábola',
    plotKeys:
      'As setas movem uma marca ao longo da curva (com Ctrl, uma unidade), Page Up e Page Down ' +
      'uma unidade, Home e End até as extremidades, R e Shift+R até as raízes, V até o vértice; S' +
      ' faz ouvir a curva.',
    playCurve: 'Ouvir a curva',
    explainChanged: 'A solução detalhada foi atualizada.',
    calculator: 'Calculadora',
    expression: 'Expressão',
    angles: 'Ângulos',
    degrees: 'Graus',
    radians: 'Radianos',
    result: 'Resultado',
    worksheet: 'Ficha de exercícios',
    count: 'Número de exercícios',
    level: 'Nível',
    easy: 'fácil',
    mixed: 'misto',
    hard: 'difícil',
    seed: 'Semente',
    sheetLanguage: 'Idioma da ficha',
    download: 'Baixar a ficha',
    badCount: 'O número de exercícios vai de 1 a 100.',
    badSeed: 'A semente é um número inteiro de 0 a 18446744073709551615.',
    loading: 'Carregando…',
    loadFailed: 'Não foi possível carregar o programa.',
    languageFailed: 'Não foi possível carregar o idioma escolhido.',
    sheetFailed: 'Não foi possível preparar a ficha.',
    versions: 'Versões',
    sheetTitle: 'Título',
    key: 'Soluções',
    keyOn: 'com a ficha',
    keyOff: 'nenhuma',
    keySeparate: 'num ficheiro à parte',
    qr: 'Códigos QR',
    address: 'Endereço da página',
    badVersions: 'As versões vão de 1 a 10.',
    badAddress: 'Escreve o endereço da página, que começa por http:// ou https://, sem #.',
  },
  de: {
    name: 'Quadriweg',
    language: 'Sprache',
    solver: 'Quadratische Ungleichung',
    coefficients: 'Koeffizienten',
    decrease: '{k} verringern',
    increase: '{k} erhöhen',
    badCoefficient: 'Geben Sie für {k} eine Zahl von -6 bis 6 mit höchstens zwei Nachkommastellen ein.',
    graph: 'Graph von {y}',
    graphNone: 'Graph der Parabel',
    plotKeys:
      'Die Pfeiltasten bewegen eine Markierung entlang der Kurve (mit Strg um eine Einheit), Bild' +
      ' auf und Bild ab um eine Einheit, Pos1 und Ende zu den Rändern, R und Umschalt+R zu den ' +
      'Nullstellen, V zum Scheitelpunkt; S spielt die Kurve als Ton.',
    playCurve: 'Kurve anhören',
    explainChanged: 'Der Lösungsweg ist aktualisiert.',
    calculator: 'Rechner',
    expression: 'Ausdruck',
    angles: 'Winkel',
    degrees: 'Grad',
    radians: 'Bogenmaß',
    result: 'Ergebnis',
    worksheet: 'Arbeitsblatt',
    count: 'Anzahl der Aufgaben',
    level: 'Niveau',
    easy: 'leicht',
    mixed: 'gemischt',
    hard: 'schwer',
    seed: 'Startwert',
    sheetLanguage: 'Sprache des Arbeitsblatts',
    download: 'Arbeitsblatt herunterladen',
    badCount: 'Die Anzahl der Aufgaben geht von 1 bis 100.',
    badSeed: 'Der Startwert ist eine ganze Zahl von 0 bis 18446744073709551615.',
    loading: 'Wird geladen…',
    loadFailed: 'Das Programm konnte nicht geladen werden.',
    languageFailed: 'Die gewählte Sprache konnte nicht geladen werden.',
    sheetFailed: 'Das Arbeitsblatt konnte nicht erstellt werden.',
    versions: 'Versionen',
    sheetTitle: 'Titel',
    key: 'Lösungen',
    keyOn: 'mit dem Blatt',
    keyOff: 'keine',
    keySeparate: 'in einer eigenen Datei',
    qr: 'QR-Codes',
    address: 'Adresse der Seite',
    badVersions: 'Die Versionen gehen von 1 bis 10.',
    badAddress: 'Gib die Adresse der Seite ein, beginnend mit http:// oder https://, ohne #.',
  },
};

// A word of the page in `lang`, with each {name} filled from `fill`.
export function say(lang, key, fill) {
  let text = WORDS[lang][key];
  for (const name in fill || {}) {
    text = text.split('{' + name + '}').join(fill[name]);
  }
  return text;
}

// The first of the browser's languages (its list of tags, most wanted first) that the page
// speaks; English when none is.
export function preferredLanguage(tags) {
  for (const tag of tags) {
    const code = String(tag).slice(0, 2).toLowerCase();
    if (LANGUAGE_CODES.includes(code)) {
      return code;
    }
  }
  return 'en';
}

// The skip link's words, and the worked solution's heading as the core titles it, for the page's
// first paint before the core has given its own.
const FIRST_WORDS = {
  it: { skip: 'Vai alla disequazione', explain: 'Soluzione svolta' },
  en: { skip: 'Skip to the inequality', explain: 'Worked solution' },
  fr: { skip: 'Aller à l’inéquation', explain: 'Solution détaillée' },
  es: { skip: 'Ir a la inecuación', explain: 'Solución paso a paso' },
  pt: { skip: 'Ir para a inequação', explain: 'Resolução passo a passo' },
  de: { skip: 'Zur Ungleichung springen', explain: 'Ausführliche Lösung' },
};
for (const code of LANGUAGE_CODES) {
  Object.assign(WORDS[code], FIRST_WORDS[code]);
}

// The sentence under the solver's heading that tells a newcomer what the page does.
const LEAD = {
  it:
    'Scegli a, b e c con i pulsanti o scrivili: le soluzioni di ax² + bx + c > 0 e di ax² + ' +
    'bx + c < 0 e la parabola cambiano subito.',
  en:
    'Choose a, b and c with the buttons or type them: the solutions of ax² + bx + c > 0 and ' +
    'of ax² + bx + c < 0 and the parabola change at once.',
  fr:
    'Choisis a, b et c avec les boutons ou écris-les : les solutions de ax² + bx + c > 0 et ' +
    'de ax² + bx + c < 0 et la parabole changent aussitôt.',
  es:
    'Elige a, b y c con los botones o escríbelos: las soluciones de ax² + bx + c > 0 y de ax² ' +
    '+ bx + c < 0 y la parábola cambian al instante.',
  pt:
    'Escolhe a, b e c com os botões ou escreve-os: as soluções de ax² + bx + c > 0 e de ax² + ' +
    'bx + c < 0 e a parábola mudam de imediato.',
  de:
    'Wähle a, b und c mit den Knöpfen oder tippe sie ein: Die Lösungen von ax² + bx + c > 0 ' +
    'und von ax² + bx + c < 0 und die Parabel ändern sich sofort.',
};
for (const code of LANGUAGE_CODES) {
  // Each inequality on one line.
  WORDS[code].lead = LEAD[code].replace(/ax² \+ bx \+ c [<>] 0/g, (t) => t.replace(/ /g, '\u00a0'));
}
