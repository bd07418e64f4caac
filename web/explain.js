// The worked solution is the core's own HTML. The page copies it element by element through a
// short list of the tags and attributes the core writes, so nothing else could ever reach the
// page: any other element is left out with all it holds, any other attribute is dropped, and
// comments and processing instructions are not copied. Its formulas are MathML, copied the same
// way through a list of their own (presentation elements only, with no attribute at all).

export const EXPLAIN_TAGS = new Set([
  'SECTION',
  'H1',
  'H2',
  'H3',
  'H4',
  'P',
  'SPAN',
  'TABLE',
  'THEAD',
  'TBODY',
  'TR',
  'TH',
  'TD',
  'PRE',
  'EM',
  'STRONG',
  'SUB',
  'SUP',
  'UL',
  'OL',
  'LI',
  'BR',
  'CAPTION',
]);
export const MATHML = 'http://www.w3.org/1998/Math/MathML';
export const MATH_TAGS = new Set(['math', 'mrow', 'mi', 'mn', 'mo', 'msup', 'msub', 'msqrt']);
export const EXPLAIN_ATTRIBUTES = Object.freeze(['class', 'lang', 'scope', 'colspan', 'rowspan']);
// The page's headings are h1 and h2: the document's own headings move two levels down.
export const HEADING_SHIFT = Object.freeze({ H1: 'h3', H2: 'h3', H3: 'h4', H4: 'h5' });

const ELEMENT_NODE = 1;
const TEXT_NODE = 3;

// Copies the children of `node` (of a parsed document) into `into`, new nodes made by `doc`.
export function copySafely(node, into, doc) {
  for (const child of node.childNodes) {
    if (child.nodeType === TEXT_NODE) {
      into.appendChild(doc.createTextNode(child.nodeValue));
    } else if (child.nodeType === ELEMENT_NODE && child.namespaceURI === MATHML) {
      if (MATH_TAGS.has(child.localName)) {
        const copy = doc.createElementNS(MATHML, child.localName);
        copySafely(child, copy, doc);
        into.appendChild(copy);
      }
    } else if (child.nodeType === ELEMENT_NODE && EXPLAIN_TAGS.has(child.tagName)) {
      const copy = doc.createElement(HEADING_SHIFT[child.tagName] || child.tagName.toLowerCase());
      for (const name of EXPLAIN_ATTRIBUTES) {
        if (child.hasAttribute(name)) {
          copy.setAttribute(name, child.getAttribute(name));
        }
      }
      copySafely(child, copy, doc);
      into.appendChild(copy);
    }
  }
}

// Makes the children of `target` those of `fresh` (copies made by copySafely), keeping every node
// of `target` that stands where the same node stands in `fresh`: a text (whose words change if
// they differ), or an element of the same name, namespace and attributes (whose children are
// made the same in turn). Only a part that differs is put in anew, so that after a step the
// browser styles and lays out what changed, not the whole worked solution. Where the number of
// children differs, all of them are put in anew.
export function patchChildren(target, fresh) {
  const old = Array.from(target.childNodes);
  const now = Array.from(fresh.childNodes);
  if (old.length !== now.length) {
    target.replaceChildren(...now);
    return;
  }
  for (let i = 0; i < now.length; i++) {
    if (old[i].nodeType === TEXT_NODE && now[i].nodeType === TEXT_NODE) {
      if (old[i].data !== now[i].data) {
        old[i].data = now[i].data;
      }
    } else if (sameElement(old[i], now[i])) {
      patchChildren(old[i], now[i]);
    } else {
      target.replaceChild(now[i], old[i]);
    }
  }
}

function sameElement(a, b) {
  if (
    a.nodeType !== ELEMENT_NODE ||
    b.nodeType !== ELEMENT_NODE ||
    a.namespaceURI !== b.namespaceURI ||
    a.localName !== b.localName ||
    a.attributes.length !== b.attributes.length
  ) {
    return false;
  }
  return Array.from(b.attributes).every((attribute) => a.getAttribute(attribute.name) === attribute.value);
}
