#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QJsonObject>

#include <optional>

class QIODevice;

namespace wire {

// A frame is a 4-byte big-endian length N followed by N bytes of UTF-8 JSON holding one object.
inline constexpr quint32 MaxFrameSize = 64u * 1024u * 1024u;
inline constexpr int FrameHeaderSize = 4;

// Throws ProtocolError when the encoded object is larger than MaxFrameSize.
QByteArray EncodeFrame(const QJsonObject &object);

// Parses one frame body; throws ProtocolError for invalid UTF-8, bad JSON, a non-object
// or nesting deeper than 1024 levels.
QJsonObject DecodeFrameBody(QByteArrayView body);

// Splits a byte stream into frames. Buffers only what was fed, never the announced length,
// so a hostile length costs nothing before its bytes arrive.
class FrameReader
{
public:
    void Feed(QByteArrayView bytes);
    // The next complete frame, or nothing while more bytes are needed.
    // Throws ProtocolError on a length of 0 or above MaxFrameSize, or a bad body; the stream
    // is then out of step and its connection must be closed.
    std::optional<QJsonObject> Next();
    qsizetype Buffered() const { return m_buffer.size() - m_start; }

private:
    QByteArray m_buffer;
    qsizetype m_start = 0;
};

// Blocking helpers for sockets used without an event loop. A time-out or a closed
// device throws ConnectionError; a malformed frame throws ProtocolError.
QJsonObject ReadFrame(QIODevice &device, int timeoutMs);
QJsonObject ReadFrame(QIODevice &device, QDeadlineTimer deadline);
void WriteFrame(QIODevice &device, const QJsonObject &object, int timeoutMs);
void WriteFrame(QIODevice &device, const QJsonObject &object, QDeadlineTimer deadline);

} // namespace wire
