// The help books on the page: the same books the desktop reads (help/ of the folder, by the name
// the core gives for the language), read by the core's help reader, shown in a dialog with the
// contents, the index and one topic at a time. Every text goes in as text, never as markup.
// The page imports this module the first time the pupil opens the help (windows.js).
import { HELP_BOOK_LIMIT, boundedBytes, fetchFile } from './files.js';
import { windowWord } from './window-words.js';

const $ = (id) => document.getElementById(id);

let core = null;
let lang = () => 'en';
let opener = null;
let opened = false; // a help book is in the core: the pupil has opened the help
const books = {}; // file name -> bytes, so a book comes over the network once

// The viewer's order: the keyword without accents and case-folded, then the keyword itself.
export function sortIndex(entries) {
  const fold = (text) => text.normalize('NFKD').replace(/\p{M}/gu, '').toLowerCase();
  const compare = (x, y) => (x < y ? -1 : x > y ? 1 : 0);
  return [...entries].sort(
    (x, y) => compare(fold(x.keyword), fold(y.keyword)) || compare(x.keyword, y.keyword) || x.topic - y.topic,
  );
}

async function bookBytes(name) {
  if (!books[name]) {
    let response = null;
    // The folder may spell an accented name composed or decomposed.
    for (const spelling of new Set([name, name.normalize('NFC'), name.normalize('NFD')])) {
      try {
        response = await fetchFile('help/' + encodeURIComponent(spelling));
      } catch {
        response = null;
      }
      if (response && response.ok) {
        break;
      }
    }
    if (!response || !response.ok) {
      throw new Error('no help book ' + name);
    }
    books[name] = await boundedBytes(response, HELP_BOOK_LIMIT, 'help book');
  }
  return books[name];
}

// The book of the page's language in the core: its contents, or null. The help reader is the
// core's second module's, loaded the first time the pupil opens the help.
async function book() {
  const code = lang();
  const contents = await core.helpContents(code);
  if (contents) {
    return contents;
  }
  const name = await core.helpFile(code);
  if (!name || /[/\\]/.test(name)) {
    return null;
  }
  const bytes = await bookBytes(name);
  const added = await core.helpAdd(code, bytes);
  opened = true;
  return added && !added.error ? added : null;
}

function item(text, onClick) {
  const li = document.createElement('li');
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = text;
  button.addEventListener('click', onClick);
  li.append(button);
  return li;
}

async function showTopic(number) {
  const topic = await core.helpTopic(lang(), number);
  if (!topic) {
    return;
  }
  const article = $('help-topic');
  const title = document.createElement('h3');
  title.id = 'help-topic-title';
  title.tabIndex = -1;
  title.textContent = topic.title;
  article.replaceChildren(
    title,
    ...topic.paragraphs.map((text) => {
      const p = document.createElement('p');
      p.textContent = text;
      return p;
    }),
  );
  article.dataset.topic = String(number);
  article.hidden = false;
  title.focus();
}

function showContents(contents) {
  $('help-list').replaceChildren(...contents.topics.map((t) => item(t.title, () => showTopic(t.number))));
}

async function showIndex(filter) {
  const wanted = filter.trim().toLowerCase();
  const entries = sortIndex((await core.helpIndex(lang())) || []).filter(
    (e) => !wanted || e.text.toLowerCase().startsWith(wanted),
  );
  $('help-index-list').replaceChildren(...entries.map((e) => item(e.text, () => showTopic(e.topic))));
}

function tab(which) {
  for (const name of ['contents', 'index']) {
    const on = name === which;
    $('help-tab-' + name).setAttribute('aria-selected', String(on));
    $('help-tab-' + name).tabIndex = on ? 0 : -1;
    $('help-panel-' + name).hidden = !on;
  }
}

// Opens the help dialog at a topic (the desktop's numbers: 301 the main window, 101 the
// calculator, 4 the languages), or at the contents.
export async function openHelp(number) {
  if (!core) {
    return;
  }
  opener = document.activeElement;
  const dialog = $('help-dialog');
  let contents;
  try {
    contents = await book();
  } catch {
    contents = null;
  }
  if (!contents) {
    $('help-status').textContent = windowWord(lang(), 'helpFailed');
    return;
  }
  $('help-status').textContent = '';
  nameLinks(contents);
  const words = contents.words;
  const plain = (text) => text.replace(/&(.)/g, '$1');
  $('help-title').textContent = contents.title;
  $('help-tab-contents').textContent = plain(words.contents);
  $('help-tab-index').textContent = plain(words.index);
  $('help-find-label').textContent = plain(words.find);
  $('help-close').textContent = windowWord(lang(), 'close');
  showContents(contents);
  $('help-find').value = '';
  await showIndex('');
  tab('contents');
  $('help-topic').hidden = true;
  if (!dialog.open) {
    dialog.showModal();
  }
  dialog.dataset.ready = 'true';
  if (number) {
    await showTopic(number);
  } else {
    $('help-tab-contents').focus();
  }
}

// The names of the "?" buttons: "Help: " and the topic's title in the page's language, once
// the pupil has opened the help (the titles are in the book, which the first visit leaves for
// later); "Help" until then.
export function helpLanguage() {
  for (const button of document.querySelectorAll('.help-link, #open-help')) {
    button.setAttribute('aria-label', windowWord(lang(), 'help'));
  }
  if (!core || !opened) {
    return;
  }
  book()
    .then(nameLinks)
    .catch(() => {});
}

function nameLinks(contents) {
  for (const button of document.querySelectorAll('.help-link')) {
    const topic = contents && contents.topics.find((t) => t.number === Number(button.dataset.helpTopic));
    if (topic) {
      button.setAttribute('aria-label', windowWord(lang(), 'helpOn', { topic: topic.title }));
    }
  }
}

// The viewer, imported the first time the pupil asks for the help: the "?" buttons that open it
// are windows.js's, on the page from the start.
export function startHelp(env) {
  core = env.core;
  lang = env.lang;
  $('help-close').addEventListener('click', () => $('help-dialog').close());
  $('help-dialog').addEventListener('close', () => {
    // The browser may have put the focus back already, and the pupil moved it on since.
    if (
      opener &&
      opener.isConnected &&
      (!document.activeElement || document.activeElement === document.body)
    ) {
      opener.focus();
    }
  });
  for (const name of ['contents', 'index']) {
    $('help-tab-' + name).addEventListener('click', () => tab(name));
  }
  // Arrow keys move between the two tabs, as a tab list does.
  $('help-tabs').addEventListener('keydown', (e) => {
    if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
      const next = $('help-tab-contents').getAttribute('aria-selected') === 'true' ? 'index' : 'contents';
      tab(next);
      $('help-tab-' + next).focus();
    }
  });
  $('help-find').addEventListener('input', (e) => showIndex(e.target.value));
  helpLanguage();
}
