// The curve heard: the core's audio trace (a WAV file's bytes, 16-bit mono PCM) played with the
// Web Audio API. One sound at a time: a new one stops the one before.

// The samples and rate of a WAV file as the core writes it: a RIFF header of 44 bytes, then
// little-endian 16-bit samples. Null for anything else.
export function traceSamples(bytes) {
  if (bytes.length < 44) {
    return null;
  }
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const text = (at) => String.fromCharCode(...bytes.subarray(at, at + 4));
  const pcmMono16 =
    view.getUint16(20, true) === 1 && view.getUint16(22, true) === 1 && view.getUint16(34, true) === 16;
  if (text(0) !== 'RIFF' || text(8) !== 'WAVE' || !pcmMono16) {
    return null;
  }
  const rate = view.getUint32(24, true);
  const count = Math.floor(Math.min(view.getUint32(40, true), bytes.length - 44) / 2);
  const samples = new Float32Array(count);
  for (let i = 0; i < count; i++) {
    samples[i] = view.getInt16(44 + 2 * i, true) / 32768;
  }
  return { rate, samples };
}

let context = null;
let playing = null;

// Plays the WAV bytes; resolves when the sound has ended or was stopped. False when the browser
// has no Web Audio or the bytes are not a trace.
export function playTrace(bytes) {
  const trace = bytes && traceSamples(bytes);
  const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
  if (!trace || !Context) {
    return Promise.resolve(false);
  }
  context = context || new Context();
  if (playing) {
    playing.stop();
  }
  const buffer = context.createBuffer(1, trace.samples.length, trace.rate);
  buffer.getChannelData(0).set(trace.samples);
  const source = context.createBufferSource();
  source.buffer = buffer;
  source.connect(context.destination);
  playing = source;
  return new Promise((resolve) => {
    source.onended = () => {
      if (playing === source) {
        playing = null;
      }
      resolve(true);
    };
    context.resume().then(() => source.start());
  });
}
