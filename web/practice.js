// Practice on the page, as the desktop's practice window: the core draws an inequality at the
// level and with the sign chosen, the pupil types its solution set, the core's answer checker
// gives the verdict and the hint, the worked solution comes on request, and the count of right
// answers in a row is the core's session's. The window's words are the core's too (for Spanish,
// Portuguese and German from the help book of the language, as on the desktop). Nothing leaves
// the device and nothing is stored: the session lives in the module while the page is open.
//
//   const practice = createPractice({ core, use, fetchFile, lang: () => state.lang });
//   practice.setLanguage(code) after the page's language changed.
// The session is the core's second module's: every call to it answers with a promise.
import { HELP_BOOK_LIMIT, boundedBytes } from './files.js';

// A seed for a new run of exercises, as the desktop takes one from its clock: 64 random bits.
function freshSeed() {
  const words = new Uint32Array(2);
  crypto.getRandomValues(words);
  return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
}

const fill = (text, value) => text.split('%1').join(value);

// The sign menu shows the signs a pupil reads; the core takes the command line's names.
const SIGNS = [
  ['', null],
  ['>', '>'],
  ['>=', '≥'],
  ['<', '<'],
  ['<=', '≤'],
];

export function createPractice({ core, use, fetchFile, lang }) {
  const $ = (id) => document.getElementById(id);

  // The verdict and the hint change together, in one change of the live region, so that a
  // screen reader says them once, as one message.
  function showResult(verdict, hint, kind) {
    const lines = [
      ['practice-verdict', verdict],
      ['practice-hint', hint],
    ].map(([id, text]) => {
      const line = document.createElement('p');
      line.id = id;
      line.className = id;
      line.textContent = text;
      return line;
    });
    const result = $('practice-result');
    result.dataset.verdict = kind;
    result.replaceChildren(...lines);
  }
  const books = {}; // language code -> the help book's bytes, once fetched
  let words = null;
  let state = null;
  let firstExercise = null; // the promise of the session's first exercise, once asked for
  let checked = false; // the result line holds a verdict of this exercise
  let solutionShown = false;

  async function bookFor(code, name) {
    if (!name) {
      return null;
    }
    if (!books[code]) {
      const response = await fetchFile('help/' + encodeURIComponent(name));
      if (!response.ok) {
        throw new Error('help book ' + response.status);
      }
      books[code] = await boundedBytes(response, HELP_BOOK_LIMIT, 'help book');
    }
    return books[code];
  }

  async function loadWords(code) {
    if (!use(code)) {
      return null;
    }
    const bare = await core.practiceWords(code);
    if (!bare || !bare.book) {
      return bare;
    }
    try {
      const book = await bookFor(code, bare.book);
      use(code);
      return (await core.practiceWords(code, book)) || bare;
    } catch {
      return bare; // English words, as the desktop shows them without the book
    }
  }

  function applyWords() {
    $('practice-heading').textContent = words.title;
    $('practice-level-label').textContent = words.level;
    $('practice-sign-label').textContent = words.sign;
    $('practice-answer-label').textContent = words.answer;
    $('practice-check').textContent = words.check;
    $('practice-show').textContent = words.showSolution;
    $('practice-next').textContent = words.next;
    $('practice-solution').setAttribute('aria-label', words.solution);
    for (const option of $('practice-level').options) {
      option.textContent = words[option.value];
    }
    $('practice-sign').options[0].textContent = words.anySign;
  }

  function showStreak() {
    $('practice-streak').textContent = fill(words.streak, state.rightInARow);
  }

  function showExercise(next) {
    state = next;
    const section = $('practice');
    section.dataset.a = state.a;
    section.dataset.b = state.b;
    section.dataset.c = state.c;
    section.dataset.relation = state.relation;
    section.dataset.drawn = String(Number(section.dataset.drawn || 0) + 1);
    $('practice-exercise').textContent = fill(words.solve, state.inequality);
    $('practice-answer').value = '';
    showResult('', '', '');
    $('practice-solution').textContent = '';
    $('practice-solution').hidden = true;
    checked = false;
    solutionShown = false;
    showStreak();
  }

  async function check() {
    const got = await core.practice('check', $('practice-answer').value, lang());
    if (!got) {
      return;
    }
    state.rightInARow = got.rightInARow;
    // One change of the live region per Check, so a reader says the verdict and the hint once;
    // emptied first, so the same words are said again for a second Check.
    const result = $('practice-result');
    const drawn = $('practice').dataset.drawn;
    showResult('', '', '');
    requestAnimationFrame(() => {
      if ($('practice').dataset.drawn !== drawn) {
        return; // another exercise came first: this verdict is not about it
      }
      showResult(got.text, got.hint, got.verdict);
      result.dataset.checks = String(Number(result.dataset.checks || 0) + 1);
      checked = true;
      showStreak();
    });
  }

  async function showSolution() {
    if (!use(lang())) {
      return;
    }
    const got = await core.practice('solution', lang());
    if (!got) {
      return;
    }
    state.rightInARow = got.rightInARow;
    const box = $('practice-solution');
    box.textContent = got.solution;
    box.hidden = false;
    solutionShown = true;
    showStreak();
    box.focus();
  }

  $('practice-form').addEventListener('submit', (e) => {
    e.preventDefault();
    check();
  });
  $('practice-show').addEventListener('click', showSolution);
  $('practice-next').addEventListener('click', async () => {
    showExercise(await core.practice('next'));
    $('practice-answer').focus();
  });
  $('practice-level').addEventListener('change', async (e) => {
    showExercise(await core.practice('level', e.target.value));
  });
  $('practice-sign').addEventListener('change', async (e) => {
    showExercise(await core.practice('relation', e.target.value));
  });

  for (const [value, shown] of SIGNS) {
    const option = document.createElement('option');
    option.value = value;
    option.textContent = shown ?? '';
    $('practice-sign').append(option);
  }

  return {
    async setLanguage(code) {
      const got = await loadWords(code);
      if (!got || code !== lang()) {
        return;
      }
      words = got;
      applyWords();
      if (!firstExercise) {
        // Asked for once, however many changes of language come before it is drawn.
        firstExercise = core
          .practice('start', freshSeed(), $('practice-level').value, $('practice-sign').value)
          .then(showExercise);
        await firstExercise;
      } else {
        await firstExercise;
        $('practice-exercise').textContent = fill(words.solve, state.inequality);
        showStreak();
        // The verdict of an earlier Check was in the other language: it goes, and the worked
        // solution is written again in the new one (the count is settled already).
        if (checked) {
          showResult('', '', '');
          checked = false;
        }
        if (solutionShown) {
          const again = await core.practice('solution', code);
          $('practice-solution').textContent = again ? again.solution : '';
        }
      }
      $('practice').dataset.ready = code;
    },
  };
}
