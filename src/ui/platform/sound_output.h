#pragma once
// Plays the curve heard: 16-bit mono samples at the trace's rate, through the desktop's default
// audio output (Qt Multimedia). A new sound stops the one still playing. Without an output that
// takes the format (no sound card, a machine without a sound server) nothing plays and the
// system beep says so.
#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;
class QBuffer;

namespace quadrivia
{

class SoundOutput
{
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Returns false when there is no output to play on.
    bool play(const std::vector<std::int16_t>& samples);

private:
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace quadrivia
