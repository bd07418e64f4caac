// Where a narrow screen may break a solution line. A line is its inequality, a word and the
// set, set apart by runs of three or more blanks; a set of two parts has them after its ";".
// A line breaks only there, never inside "-1.0000 <  x  < 3.0000".

// The line as parts in order: { text, keep: true } a part to keep on one line, { text, keep:
// false } blanks, between two parts or at either end. The parts joined give the line again,
// every blank included.
// The ";" stays with the part before it. (No look-behind: Safari before 16.4 cannot parse one.)
export function solutionParts(line) {
  const parts = [];
  const gaps = / {3,}|; +/g;
  let from = 0;
  const keep = (end) => {
    if (end > from) {
      const text = line.slice(from, end);
      parts.push({ text, keep: !/^ +$/.test(text) }); // blanks alone, as at either end, stay blanks
    }
  };
  for (let m = gaps.exec(line); m !== null; m = gaps.exec(line)) {
    const blanks = m[0].startsWith(';') ? m.index + 1 : m.index;
    keep(blanks);
    parts.push({ text: line.slice(blanks, m.index + m[0].length), keep: false });
    from = m.index + m[0].length;
  }
  keep(line.length);
  return parts;
}
