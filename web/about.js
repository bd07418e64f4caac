// The About page: the desktop About window's texts from the core (title, author, translator, the
// 82 lines, the site, the build's version, home page and contact), and the page's short privacy
// note, in a dialog.
import { windowWord } from './window-words.js';

const $ = (id) => document.getElementById(id);
let core = null;
let lang = () => 'en';
let opener = null;

// Only web and mail addresses become links; anything else a build might set stays text.
function link(href, text) {
  const safe = /^(https?:\/\/|mailto:)/i.test(href);
  const node = document.createElement(safe ? 'a' : 'span');
  if (safe) {
    node.href = href;
    node.rel = 'noopener noreferrer';
    if (!href.startsWith('mailto:')) {
      node.target = '_blank';
    }
  }
  node.textContent = text;
  return node;
}

export function fillAbout() {
  const about = core.about(lang());
  if (!about) {
    return false;
  }
  $('about-title').textContent = about.title;
  $('about-authors').textContent = about.authors;
  $('about-translator').textContent = about.translator;
  $('about-translator').hidden = about.translator === '';
  $('about-text').textContent = about.lines.join('\n');
  $('about-text').setAttribute('aria-label', about.caption);
  $('about-visit').replaceChildren(about.visitSite + ' ', link(about.site, about.siteName));
  $('about-site-description').textContent = about.siteDescription;
  $('about-version').textContent = windowWord(lang(), 'version', { v: about.version });
  $('about-contact').replaceChildren(
    windowWord(lang(), 'contact') + ' ',
    link(about.homePage, about.homePage),
    ' · ',
    link(about.mailto, about.email),
  );
  $('about-privacy-heading').textContent = windowWord(lang(), 'privacy');
  $('about-privacy').textContent = windowWord(lang(), 'privacyText');
  $('about-close').setAttribute('aria-label', windowWord(lang(), 'close'));
  $('open-about').textContent = about.caption;
  return true;
}

// Opens the dialog: the About button's click (windows.js).
export function openAbout() {
  opener = document.activeElement;
  if (fillAbout()) {
    $('about-dialog').showModal();
    $('about-close').focus();
  }
}

// Imported the first time the pupil opens the About page; the button and its caption are
// windows.js's, on the page from the start.
export function startAbout(env) {
  core = env.core;
  lang = env.lang;
  fillAbout();
  $('about-close').addEventListener('click', () => $('about-dialog').close());
  $('about-dialog').addEventListener('close', () => {
    // The browser may have put the focus back already, and the pupil moved it on since.
    if (
      opener &&
      opener.isConnected &&
      (!document.activeElement || document.activeElement === document.body)
    ) {
      opener.focus();
    }
  });
}
