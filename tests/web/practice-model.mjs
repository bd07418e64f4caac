// An independent model of the solution set of a x² + b x + c REL 0 (coefficients in whole
// hundredths), and answers written from it as pupils write them: right ones in each notation and
// form of number, and wrong ones of several kinds. The model decides the shape from the sign of
// the whole-number discriminant and writes the roots from its own square-free split of it.

const gcd = (x, y) => {
  x = Math.abs(x);
  y = Math.abs(y);
  while (y) {
    [x, y] = [y, x % y];
  }
  return x;
};

function fraction(num, den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const g = gcd(num, den) || 1;
  num /= g;
  den /= g;
  return den === 1 ? String(num) : `${num}/${den}`;
}

// A root: its value (for ordering and decimals) and its exact ways of writing.
function surd(u, s, m, w, sign) {
  const g = gcd(gcd(u, s), w);
  [u, s, w] = [u / g, s / g, w / g];
  const root = (s === 1 ? '' : String(s)) + '√' + m;
  const word = (s === 1 ? '' : s + '*') + `sqrt(${m})`;
  const op = sign < 0 ? ' - ' : ' + ';
  return [`(${u}${op}${root})/${w}`, `(${u}${sign < 0 ? ' − ' : ' + '}${word})/${w}`];
}

export function exactSolution([A, B, C], relation) {
  const strict = relation === '>' || relation === '<';
  const positive = relation === '>' || relation === '>=';
  const model = { shape: 'empty', closed: !strict, roots: [], relation, hundredths: [A, B, C] };
  if (A !== 0) {
    const D = B * B - 4 * A * C;
    const outside = positive === A > 0;
    if (D > 0) {
      let s = 1;
      let m = D;
      for (let f = 2; f * f <= m; f++) {
        while (m % (f * f) === 0) {
          m /= f * f;
          s *= f;
        }
      }
      let [u, w] = [-B, 2 * A];
      if (w < 0) {
        [u, w] = [-u, -w];
      }
      const lo = { value: (u - Math.sqrt(D)) / w };
      const hi = { value: (u + Math.sqrt(D)) / w };
      lo.exact = m === 1 ? [fraction(u - s, w)] : surd(u, s, m, w, -1);
      hi.exact = m === 1 ? [fraction(u + s, w)] : surd(u, s, m, w, 1);
      model.roots = [lo, hi];
      model.shape = outside ? 'outside' : 'between';
    } else if (D === 0) {
      model.roots = [{ value: -B / (2 * A), exact: [fraction(-B, 2 * A)] }];
      model.shape = outside ? (strict ? 'allExcept' : 'whole') : strict ? 'empty' : 'point';
    } else {
      model.shape = outside ? 'whole' : 'empty';
    }
  } else if (B !== 0) {
    model.roots = [{ value: -C / B, exact: [fraction(-C, B)] }];
    model.shape = positive === B > 0 ? 'above' : 'below';
  } else {
    const holds = { '>': C > 0, '>=': C >= 0, '<': C < 0, '<=': C <= 0 }[relation];
    model.shape = holds ? 'whole' : 'empty';
  }
  return model;
}

const OR = ['or', 'o', 'ou', 'oder', '∨'];
const WHOLE = ['ℝ', 'R', 'all real numbers', 'per ogni x', 'tous les réels', 'alle reellen Zahlen'];
const EMPTY = ['∅', '{}', 'no solution', 'nessuna soluzione', 'aucune solution', 'keine Lösung'];

// A set written one way: shape, its numbers as text, whether the ends that are roots are closed.
function write(shape, numbers, closed, notation, random) {
  const [p, q] = numbers;
  const le = closed ? '≤' : '<';
  const ge = closed ? '≥' : '>';
  const or = ' ' + random.pick(OR) + ' ';
  const round = notation === 'round';
  const left = closed ? '[' : round ? '(' : ']';
  const right = closed ? ']' : round ? ')' : '[';
  const sep = round ? ', ' : ' ; ';
  const minusInf = round ? '(-∞' : ']-∞';
  const plusInf = round ? '+∞)' : '+∞[';
  switch (shape) {
    case 'whole':
      return random.pick(WHOLE);
    case 'empty':
      return random.pick(EMPTY);
    case 'outside':
      return notation === 'inequalities'
        ? `x ${le} ${p}${or}x ${ge} ${q}`
        : `${minusInf}${sep}${p}${right} ∪ ${left}${q}${sep}${plusInf}`;
    case 'between':
      return notation === 'inequalities' ? `${p} ${le} x ${le} ${q}` : `${left}${p}${sep}${q}${right}`;
    case 'allExcept':
      return notation === 'inequalities'
        ? `x ≠ ${p}`
        : `${minusInf}${sep}${p}${round ? ')' : '['} ∪ ${round ? '(' : ']'}${p}${sep}${plusInf}`;
    case 'point':
      return notation === 'inequalities' ? `x = ${p}` : `{${p}}`;
    case 'above':
      return notation === 'inequalities' ? `x ${ge} ${p}` : `${left}${p}${sep}${plusInf}`;
    case 'below':
      return notation === 'inequalities' ? `x ${le} ${p}` : `${minusInf}${sep}${p}${right}`;
  }
  throw new Error('no shape ' + shape);
}

// A root as a number to type: one of its exact forms, or its value to 4 decimals (a decimal
// comma where the notation has no comma of its own).
function numberText(root, notation, random) {
  if (random.next() < 0.6) {
    return random.pick(root.exact);
  }
  const text = root.value.toFixed(4);
  return notation !== 'round' && random.next() < 0.5 ? text.replace('.', ',') : text;
}

const OPPOSITE = { '>': '<', '>=': '<=', '<': '>', '<=': '>=' };

// Answers for the model's inequality: { kind, text }, kind "right …", "sides swapped", "root
// wrong", "end wrong", "whole or empty", "unreadable" or "junk" (random text, any verdict).
export function answersFor(model, random) {
  const answers = [];
  const notations = ['inequalities', 'round', 'reversed'];
  const decimalsSafe = model.roots.every((r) => Math.abs(r.value) < 1e6);
  for (const notation of notations) {
    const numbers = model.roots.map((r) => (decimalsSafe ? numberText(r, notation, random) : r.exact[0]));
    answers.push({
      kind: 'right ' + notation,
      text: write(model.shape, numbers, model.closed, notation, random),
    });
  }
  const notation = random.pick(notations);
  const exact = model.roots.map((r) => r.exact[0]);
  const other = exactSolution(model.hundredths, OPPOSITE[model.relation]);
  if (other.shape !== model.shape) {
    answers.push({
      kind: 'sides swapped',
      text: write(other.shape, exact, other.closed, notation, random),
    });
  }
  if (model.roots.length > 0) {
    // A whole number that is no root: the roots are at most 1200 apart from a half-integer grid.
    const wrong = model.roots.map((r, i) => (i === 0 ? String(Math.floor(r.value) - 7) : r.exact[0]));
    if (!['whole', 'empty'].includes(model.shape)) {
      answers.push({ kind: 'root wrong', text: write(model.shape, wrong, model.closed, notation, random) });
      if (model.shape !== 'allExcept' && model.shape !== 'point') {
        answers.push({ kind: 'end wrong', text: write(model.shape, exact, !model.closed, notation, random) });
      }
    }
  }
  if (model.shape === 'whole' || model.shape === 'empty') {
    answers.push({
      kind: 'whole or empty',
      text: random.pick(model.shape === 'whole' ? EMPTY : WHOLE),
    });
  } else {
    answers.push({ kind: 'whole or empty', text: random.pick([...EMPTY, ...WHOLE]) });
  }
  answers.push({
    kind: 'unreadable',
    text: random.pick(['x < (', 'x >> 2', '(1, ', '√', 'x < 1 or', ']2 ; 3', '1/0 < x', 'x ≤ ≥ 2']),
  });
  const tokens = [
    'x',
    '<',
    '>',
    '≤',
    '≥',
    '=',
    '≠',
    '(',
    ')',
    '[',
    ']',
    ',',
    ';',
    '∪',
    '∞',
    '-',
    '+',
    '√',
    '1',
    '2',
    '3/2',
    '0.5',
    ' or ',
    ' ',
    'ℝ',
    '∅',
    'sqrt',
    'é',
    '\u00a0',
  ];
  let junk = '';
  for (let i = random.between(1, 12); i > 0; i--) {
    junk += random.pick(tokens);
  }
  answers.push({ kind: 'junk', text: junk });
  return answers;
}
