/*
 * Copies the samples into a buffer that an audio sink reads as it plays; both are members because
 * playback goes on after play() returns, and a new call replaces them.
 */
#include "platform/sound_output.h"

#include "classroom/plot_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>

namespace quadrivia
{

SoundOutput::SoundOutput() = default;

SoundOutput::~SoundOutput()
{
    if (m_sink) {
        m_sink->stop();
    }
}

bool SoundOutput::play(const std::vector<std::int16_t>& samples)
{
    // The old sink goes first because it still reads from the buffer that is replaced below.
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    QAudioFormat format;
    format.setSampleRate(kTraceRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) {
        QApplication::beep();
        return false;
    }
    // The samples are in the machine's own byte order, which is what the sink takes.
    m_buffer = std::make_unique<QBuffer>();
    // QByteArray copies the samples, so the caller may drop its vector at once; 1000 samples make
    // 2000 bytes.
    m_buffer->setData(QByteArray(reinterpret_cast<const char*>(samples.data()),
        static_cast<qsizetype>(samples.size() * sizeof(std::int16_t))));
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->start(m_buffer.get());
    return true;
}

} // namespace quadrivia
