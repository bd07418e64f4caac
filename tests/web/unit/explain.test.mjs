// What covers: the worked solution's allow-list (web/explain.js): which elements and attributes
// of the core's HTML reach the page, and how its headings move below the page's own.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { MATHML, copySafely, patchChildren } from '../../../web/explain.js';

// A few nodes as a parsed HTML document has them: upper-case names for HTML elements, lower-case
// for SVG and MathML ones, text (3) and comment (8) nodes.
const text = (value) => ({ nodeType: 3, nodeValue: value, childNodes: [] });
const comment = (value) => ({ nodeType: 8, nodeValue: value, childNodes: [] });
const el = (tagName, attributes = {}, ...childNodes) => ({
  nodeType: 1,
  tagName,
  childNodes,
  hasAttribute: (name) => Object.hasOwn(attributes, name),
  getAttribute: (name) => attributes[name],
});

// A MathML element as the parser makes it: its lower-case name in the MathML namespace.
const math = (localName, attributes = {}, ...childNodes) => ({
  ...el(localName, attributes, ...childNodes),
  namespaceURI: MATHML,
  localName,
});

// The document the copy is made in, and its copy written out as HTML (a MathML element with
// "m:" before its name, so that a copy in the wrong namespace shows).
const doc = {
  createTextNode: (value) => ({ value }),
  createElement: (tag) => ({
    tag,
    attributes: [],
    children: [],
    setAttribute(name, value) {
      this.attributes.push(`${name}="${value}"`);
    },
    appendChild(child) {
      this.children.push(child);
    },
  }),
  createElementNS(ns, tag) {
    return this.createElement(ns === MATHML ? 'm:' + tag : '?:' + tag);
  },
};
const html = (node) =>
  node.tag === undefined
    ? node.value
    : `<${[node.tag, ...node.attributes].join(' ')}>${node.children.map(html).join('')}</${node.tag}>`;
function copied(...childNodes) {
  const into = doc.createElement('root');
  copySafely(el('SECTION', {}, ...childNodes), into, doc);
  return into.children.map(html).join('');
}

describe('copySafely', () => {
  const cases = [
    ['keeps text', [text('Δ = b² − 4ac')], 'Δ = b² − 4ac'],
    [
      'moves the headings below the page’s own',
      [el('H1', {}, text('t')), el('H2', {}, text('u')), el('H3', {}, text('v')), el('H4', {}, text('w'))],
      '<h3>t</h3><h3>u</h3><h4>v</h4><h5>w</h5>',
    ],
    [
      'keeps the table of signs with its attributes',
      [
        el(
          'TABLE',
          { class: 'signs' },
          el('THEAD', {}, el('TR', {}, el('TH', { scope: 'col', colspan: '2' }, text('x')))),
          el('TBODY', {}, el('TR', {}, el('TD', { rowspan: '1', lang: 'it' }, text('+')))),
        ),
      ],
      '<table class="signs"><thead><tr><th scope="col" colspan="2">x</th></tr></thead>' +
        '<tbody><tr><td lang="it" rowspan="1">+</td></tr></tbody></table>',
    ],
    [
      'keeps the inline elements',
      [
        el(
          'P',
          {},
          el('EM', {}, text('a')),
          el('STRONG', {}, text('b')),
          el('SUB', {}, text('1')),
          el('SUP', {}, text('2')),
          el('BR'),
          el('SPAN', { class: 'k' }, text('c')),
        ),
      ],
      '<p><em>a</em><strong>b</strong><sub>1</sub><sup>2</sup><br></br><span class="k">c</span></p>',
    ],
    [
      'keeps lists and preformatted text',
      [
        el('UL', {}, el('LI', {}, text('1'))),
        el('OL', {}, el('LI', {}, text('2'))),
        el('PRE', {}, text(' x ')),
      ],
      '<ul><li>1</li></ul><ol><li>2</li></ol><pre> x </pre>',
    ],
    ['drops a script with what it holds', [el('SCRIPT', {}, text('alert(1)')), text('after')], 'after'],
    [
      'drops elements not on the list, with their content',
      [
        el('IMG', { src: 'x', onerror: 'alert(1)' }),
        el('A', { href: 'https://example.org' }, text('link')),
        el('IFRAME', { src: 'x' }),
        el('STYLE', {}, text('*{}')),
        el('FORM', {}, el('P', {}, text('inside'))),
      ],
      '',
    ],
    [
      'keeps the formulas as MathML, in its namespace',
      [
        el(
          'SPAN',
          { class: 'm' },
          math(
            'math',
            {},
            math('msup', {}, math('mi', {}, text('x')), math('mn', {}, text('2'))),
            math('mo', {}, text('−')),
            math(
              'msqrt',
              {},
              math('mrow', {}, math('msub', {}, math('mi', {}, text('Δ')), math('mn', {}, text('1')))),
            ),
          ),
        ),
      ],
      '<span class="m"><m:math><m:msup><m:mi>x</m:mi><m:mn>2</m:mn></m:msup><m:mo>−</m:mo>' +
        '<m:msqrt><m:mrow><m:msub><m:mi>Δ</m:mi><m:mn>1</m:mn></m:msub></m:mrow></m:msqrt></m:math></span>',
    ],
    [
      'drops MathML elements not on its list, and every MathML attribute',
      [
        math(
          'math',
          { href: 'https://example.org', display: 'block' },
          math('maction', {}, math('mi', {}, text('a'))),
          math('semantics', {}, math('annotation-xml', {}, el('SPAN', {}, text('b')))),
          math('mi', { href: 'javascript:x()', class: 'k' }, text('c')),
        ),
      ],
      '<m:math><m:mi>c</m:mi></m:math>',
    ],
    [
      'keeps the sign table’s caption',
      [el('TABLE', {}, el('CAPTION', {}, text('Sign')))],
      '<table><caption>Sign</caption></table>',
    ],
    [
      'drops SVG, whose names are lower case',
      [el('svg', {}, el('SPAN', {}, text('s'))), el('SPAN', {}, text('ok'))],
      '<span>ok</span>',
    ],
    ['drops comments', [comment('x'), el('P', {}, comment('y'), text('z'))], '<p>z</p>'],
    [
      'drops every attribute not on the list',
      [
        el(
          'P',
          { class: 'c', id: 'i', style: 'color:red', onclick: 'x()', title: 't', href: 'h', lang: 'fr' },
          text('p'),
        ),
      ],
      '<p class="c" lang="fr">p</p>',
    ],
    ['drops a listed element inside one that is not', [el('DIV', {}, el('P', {}, text('p')))], ''],
  ];
  for (const [name, nodes, expected] of cases) {
    it(name, () => {
      assert.equal(copied(...nodes), expected);
    });
  }
});

// ---- patchChildren: a worked solution put over the one before --------------------------------

// Nodes as the page's document has them, as far as patchChildren uses them: a node is in one
// parent at a time, and putting it in another takes it out of the first.
function place(parent, node) {
  if (node.parentNode) {
    node.parentNode.childNodes.splice(node.parentNode.childNodes.indexOf(node), 1);
  }
  node.parentNode = parent;
}
const node = (fields) => ({
  parentNode: null,
  childNodes: [],
  replaceChildren(...nodes) {
    for (const child of this.childNodes) {
      child.parentNode = null;
    }
    this.childNodes = [];
    for (const child of nodes) {
      place(this, child);
      this.childNodes.push(child);
    }
  },
  replaceChild(fresh, old) {
    const i = this.childNodes.indexOf(old);
    place(this, fresh);
    this.childNodes.splice(i, 1, fresh);
    old.parentNode = null;
  },
  ...fields,
});
const t = (data) => node({ nodeType: 3, data });
const e = (localName, attributes = {}, ...children) => {
  const list = Object.entries(attributes).map(([name, value]) => ({ name, value }));
  const made = node({
    nodeType: 1,
    localName: localName.replace(/^m:/, ''),
    namespaceURI: localName.startsWith('m:') ? MATHML : 'http://www.w3.org/1999/xhtml',
    attributes: list,
    getAttribute: (name) => (Object.hasOwn(attributes, name) ? attributes[name] : null),
  });
  made.replaceChildren(...children);
  return made;
};
const written = (n) =>
  n.nodeType === 3
    ? n.data
    : `<${n.namespaceURI === MATHML ? 'm:' : ''}${n.localName}${n.attributes
        .map((a) => ` ${a.name}="${a.value}"`)
        .join('')}>${n.childNodes.map(written).join('')}</>`;
const all = (n) => [n, ...n.childNodes.flatMap(all)];

describe('patchChildren', () => {
  // Each case: the solution shown, the one put over it, and which of the nodes shown stay.
  const cases = [
    [
      'changes only the words of a text that differs',
      () => [e('p', {}, t('Δ = 4'), e('em', {}, t('x'))), e('p', {}, t('Δ = 9'), e('em', {}, t('x')))],
      (before) => all(before),
    ],
    [
      'puts in anew an element whose attributes differ, and keeps its neighbours',
      () => [
        e('div', {}, e('p', { class: 'a' }, t('1')), e('p', {}, t('2'))),
        e('div', {}, e('p', { class: 'b' }, t('1')), e('p', {}, t('2'))),
      ],
      (before) => [before, before.childNodes[1], before.childNodes[1].childNodes[0]],
    ],
    [
      'puts in anew an element that has one more attribute',
      () => [e('td', {}, e('span', {}, t('+'))), e('td', {}, e('span', { lang: 'it' }, t('+')))],
      (before) => [before],
    ],
    [
      'puts in anew all the children where their number differs',
      () => [e('ul', {}, e('li', {}, t('a'))), e('ul', {}, e('li', {}, t('a')), e('li', {}, t('b')))],
      (before) => [before],
    ],
    [
      'puts an element where a text was',
      () => [e('p', {}, t('x')), e('p', {}, e('em', {}, t('x')))],
      (before) => [before],
    ],
    [
      'tells MathML from HTML of the same name',
      () => [e('span', {}, e('m:mi', {}, t('x'))), e('span', {}, e('mi', {}, t('x')))],
      (before) => [before],
    ],
  ];
  for (const [name, make, kept] of cases) {
    it(name, () => {
      const [before, after] = make();
      const target = e('section', {}, before);
      const fresh = e('fragment', {}, after);
      const expected = written(after);
      const stays = kept(before);
      const shown = all(before);
      patchChildren(target, fresh);
      assert.equal(target.childNodes.map(written).join(''), expected);
      const now = new Set(all(target));
      assert.deepEqual(
        shown.map((n) => now.has(n)),
        shown.map((n) => stays.includes(n)),
      );
    });
  }

  // Solutions drawn from a few names, attributes and words, so that many parts agree and many do
  // not: whatever the two are, the one shown ends as the one put over it, node for node.
  it('ends with what it was given, for random pairs of documents', () => {
    let seed = 20270103;
    const random = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed / 2147483648;
    };
    const pick = (list) => list[Math.floor(random() * list.length)];
    const tree = (depth) => {
      const count = depth > 3 ? 0 : Math.floor(random() * 4);
      const children = Array.from({ length: count }, () =>
        random() < 0.3 ? t(pick(['a', 'b', '−1'])) : tree(depth + 1),
      );
      return e(
        pick(['p', 'span', 'm:mi', 'td']),
        pick([{}, {}, { class: 'm' }, { lang: 'fr' }]),
        ...children,
      );
    };
    for (let i = 0; i < 300; i++) {
      const before = tree(0);
      const after = tree(0);
      const target = e('section', {}, ...before.childNodes.slice());
      const fresh = e('fragment', {}, ...after.childNodes.slice());
      const expected = fresh.childNodes.map(written).join('');
      patchChildren(target, fresh);
      assert.equal(target.childNodes.map(written).join(''), expected);
      for (const n of all(target).slice(1)) {
        assert.ok(n.parentNode && n.parentNode.childNodes.includes(n), 'each node in one place');
      }
    }
  });
});
