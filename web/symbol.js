// The desktop draws the discriminant's line in the Symbol typeface, which shows the Latin letters
// as Greek ones (the letter D as the capital delta) and the hyphen as a minus sign. The page shows
// the characters that typeface draws, so the line reads "Δ = …" as in the window; the core's
// text, which the command-line tool prints, keeps its "D".
const UPPER = [
  0x0391, 0x0392, 0x03a7, 0x0394, 0x0395, 0x03a6, 0x0393, 0x0397, 0x0399, 0x03d1, 0x039a, 0x039b, 0x039c,
  0x039d, 0x039f, 0x03a0, 0x0398, 0x03a1, 0x03a3, 0x03a4, 0x03a5, 0x03c2, 0x03a9, 0x039e, 0x03a8, 0x0396,
];
const LOWER = [
  0x03b1, 0x03b2, 0x03c7, 0x03b4, 0x03b5, 0x03c6, 0x03b3, 0x03b7, 0x03b9, 0x03d5, 0x03ba, 0x03bb, 0x03bc,
  0x03bd, 0x03bf, 0x03c0, 0x03b8, 0x03c1, 0x03c3, 0x03c4, 0x03c5, 0x03d6, 0x03c9, 0x03be, 0x03c8, 0x03b6,
];

export function asSymbolTypeface(text) {
  let out = '';
  for (const ch of String(text)) {
    const u = ch.charCodeAt(0);
    if (u >= 65 && u <= 90) {
      out += String.fromCharCode(UPPER[u - 65]);
    } else if (u >= 97 && u <= 122) {
      out += String.fromCharCode(LOWER[u - 97]);
    } else if (ch === '-') {
      out += '\u2212';
    } else {
      out += ch;
    }
  }
  return out;
}
