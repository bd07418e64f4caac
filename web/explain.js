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
