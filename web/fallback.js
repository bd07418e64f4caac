// A browser too old for the page's modules (or with scripts of modules refused) would show an
// empty page: this small classic script, written for any browser, tells the pupil in their
// language that the program could not be loaded. The page's module marks the document as
// started as soon as it runs; once the whole page has loaded without that mark, the module did
// not run. The words are those of words.js (`loadFailed`); a unit test holds them equal.
(function () {
  var WORDS = {
    it: 'Non è stato possibile caricare il programma.',
    en: 'The program could not be loaded.',
    fr: 'Le programme n’a pas pu être chargé.',
    es: 'No se pudo cargar el programa.',
    pt: 'Não foi possível carregar o programa.',
    de: 'Das Programm konnte nicht geladen werden.',
  };
  function language() {
    var match = /[?&]lang=([a-z]{2})/.exec(location.search);
    var tags = [match ? match[1] : ''].concat(navigator.languages || [navigator.language || '']);
    for (var i = 0; i < tags.length; i++) {
      var code = String(tags[i]).slice(0, 2).toLowerCase();
      if (Object.prototype.hasOwnProperty.call(WORDS, code)) {
        return code;
      }
    }
    return 'en';
  }
  function check() {
    if (document.documentElement.getAttribute('data-started') === 'true') {
      return;
    }
    var status = document.getElementById('status');
    if (status) {
      var code = language();
      status.textContent = WORDS[code];
      status.setAttribute('lang', code);
      document.documentElement.setAttribute('data-failed', 'true');
    }
  }
  window.addEventListener('load', function () {
    setTimeout(check, 0);
  });
})();
