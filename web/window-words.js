// The page's own words for the desktop's windows on the page (keypad, help, About, privacy note,
// language file, picture), in the six languages. The windows' own texts (captions, the result
// line, the help books, the About text, the notice) come from the core; these are only what the
// page adds around them: names for screen readers and the page's few messages.
export const WINDOW_WORDS = {
  it: {
    helpFailed: 'Non è stato possibile aprire la guida.',
    keypad: 'Tastiera della calcolatrice',
    memory: 'Memoria',
    unit: 'Unità degli angoli',
    backspace: 'Cancella l’ultimo carattere',
    'square-root': 'Radice quadrata',
    fault: 'Errore di calcolo',
    help: 'Guida',
    helpOn: 'Guida: {topic}',
    close: 'Chiudi',
    program: 'Il programma',
    privacy: 'Riservatezza',
    privacyText:
      'La pagina conserva sul dispositivo soltanto la lingua scelta. Non invia nulla: ' +
      'i calcoli, i grafici e le schede si fanno tutti nel browser.',
    version: 'Versione {v}',
    contact: 'Contatto:',
    languageFile: 'Prova un file di lingua (.lng)',
    languageApplied: 'Il file di lingua {file} è applicato.',
    languageName:
      'Il file è valido, ma la pagina prende un file di lingua solo ' +
      'col nome di una delle sue lingue: {names}.',
    copied: 'Immagine copiata negli appunti.',
    copyFailed: 'Il browser non ha permesso di copiare l’immagine.',
    pictureMenu: 'Immagine del grafico',
  },
  en: {
    helpFailed: 'The help could not be opened.',
    keypad: 'Calculator keypad',
    memory: 'Memory',
    unit: 'Unit of angles',
    backspace: 'Delete the last character',
    'square-root': 'Square root',
    fault: 'Calculation error',
    help: 'Help',
    helpOn: 'Help: {topic}',
    close: 'Close',
    program: 'The program',
    privacy: 'Privacy',
    privacyText:
      'The page keeps only the chosen language, on this device. It sends nothing: ' +
      'every calculation, plot and sheet is made in the browser.',
    version: 'Version {v}',
    contact: 'Contact:',
    languageFile: 'Try a language file (.lng)',
    languageApplied: 'The language file {file} is applied.',
    languageName:
      'The file is sound, but the page takes a language file only ' +
      'under the name of one of its languages: {names}.',
    copied: 'Picture copied to the clipboard.',
    copyFailed: 'The browser did not allow the picture to be copied.',
    pictureMenu: 'Picture of the plot',
  },
  fr: {
    helpFailed: 'L’aide n’a pas pu être ouverte.',
    keypad: 'Clavier de la calculatrice',
    memory: 'Mémoire',
    unit: 'Unité des angles',
    backspace: 'Effacer le dernier caractère',
    'square-root': 'Racine carrée',
    fault: 'Erreur de calcul',
    help: 'Aide',
    helpOn: 'Aide : {topic}',
    close: 'Fermer',
    program: 'Le programme',
    privacy: 'Confidentialité',
    privacyText:
      'La page ne garde que la langue choisie, sur cet appareil. Elle n’envoie rien ' +
      ': calculs, graphiques et fiches se font dans le navigateur.',
    version: 'Version {v}',
    contact: 'Contact :',
    languageFile: 'Essayer un fichier de langue (.lng)',
    languageApplied: 'Le fichier de langue {file} est appliqué.',
    languageName:
      'Le fichier est correct, mais la page ne prend un fichier de langue ' +
      'que sous le nom d’une de ses langues : {names}.',
    copied: 'Image copiée dans le presse-papiers.',
    copyFailed: 'Le navigateur n’a pas permis de copier l’image.',
    pictureMenu: 'Image du graphique',
  },
  es: {
    helpFailed: 'No se pudo abrir la ayuda.',
    keypad: 'Teclado de la calculadora',
    memory: 'Memoria',
    unit: 'Unidad de los ángulos',
    backspace: 'Borrar el último carácter',
    'square-root': 'Raíz cuadrada',
    fault: 'Error de cálculo',
    help: 'Ayuda',
    helpOn: 'Ayuda: {topic}',
    close: 'Cerrar',
    program: 'El programa',
    privacy: 'Privacidad',
    privacyText:
      'La página guarda solo el idioma elegido, en este dispositivo. No envía ' +
      'nada: cálculos, gráficas y fichas se hacen en el navegador.',
    version: 'Versión {v}',
    contact: 'Contacto:',
    languageFile: 'Probar un archivo de idioma (.lng)',
    languageApplied: 'El archivo de idioma {file} está aplicado.',
    languageName:
      'El archivo es correcto, pero la página solo toma un archivo de ' +
      'idioma con el nombre de uno de sus idiomas: {names}.',
    copied: 'Imagen copiada al portapapeles.',
    copyFailed: 'El navegador no permitió copiar la imagen.',
    pictureMenu: 'Imagen de la gráfica',
  },
  pt: {
    helpFailed: 'Não foi possível abrir a ajuda.',
    keypad: 'Teclado da calculadora',
    memory: 'Memória',
    unit: 'Unidade dos ângulos',
    backspace: 'Apagar o último carácter',
    'square-root': 'Raiz quadrada',
    fault: 'Erro de cálculo',
    help: 'Ajuda',
    helpOn: 'Ajuda: {topic}',
    close: 'Fechar',
    program: 'O programa',
    privacy: 'Privacidade',
    privacyText:
      'A página guarda apenas a língua escolhida, neste dispositivo. Não envia ' +
      'nada: cálculos, gráficos e fichas fazem-se no navegador.',
    version: 'Versão {v}',
    contact: 'Contacto:',
    languageFile: 'Experimentar um ficheiro de língua (.lng)',
    languageApplied: 'O ficheiro de língua {file} está aplicado.',
    languageName:
      'O ficheiro está correto, mas a página só aceita um ficheiro de ' +
      'língua com o nome de uma das suas línguas: {names}.',
    copied: 'Imagem copiada para a área de transferência.',
    copyFailed: 'O navegador não permitiu copiar a imagem.',
    pictureMenu: 'Imagem do gráfico',
  },
  de: {
    helpFailed: 'Die Hilfe konnte nicht geöffnet werden.',
    keypad: 'Tastenfeld des Rechners',
    memory: 'Speicher',
    unit: 'Winkeleinheit',
    backspace: 'Letztes Zeichen löschen',
    'square-root': 'Quadratwurzel',
    fault: 'Rechenfehler',
    help: 'Hilfe',
    helpOn: 'Hilfe: {topic}',
    close: 'Schließen',
    program: 'Das Programm',
    privacy: 'Datenschutz',
    privacyText:
      'Die Seite speichert nur die gewählte Sprache, auf diesem Gerät. Sie sendet ' +
      'nichts: Rechnungen, Graphen und Arbeitsblätter entstehen im Browser.',
    version: 'Version {v}',
    contact: 'Kontakt:',
    languageFile: 'Eine Sprachdatei ausprobieren (.lng)',
    languageApplied: 'Die Sprachdatei {file} ist angewendet.',
    languageName:
      'Die Datei ist in Ordnung, aber die Seite nimmt eine Sprachdatei ' +
      'nur unter dem Namen einer ihrer Sprachen: {names}.',
    copied: 'Bild in die Zwischenablage kopiert.',
    copyFailed: 'Der Browser hat das Kopieren des Bildes nicht erlaubt.',
    pictureMenu: 'Bild des Graphen',
  },
};

// A word of these windows in `lang` (English for a code the page does not know), each {name}
// filled from `fill`.
export function windowWord(lang, key, fill) {
  let text = (WINDOW_WORDS[lang] || WINDOW_WORDS.en)[key];
  for (const name in fill || {}) {
    text = text.split('{' + name + '}').join(fill[name]);
  }
  return text;
}
