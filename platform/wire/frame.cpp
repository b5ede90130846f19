/*
 * Frames JSON objects as a big-endian length header followed by compact JSON text, with lengths
 * bounded on both sides by MaxFrameSize. ReadFrame and WriteFrame block on a device against a
 * single deadline. FrameReader splits frames out of bytes fed to it in any chunking, keeping a
 * buffer and the offset of its first unconsumed byte.
 */
#include "platform/wire/frame.h"

#include "platform/wire/errors.h"

#include <QAbstractSocket>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QtEndian>

#include <algorithm>
#include <climits>

namespace wire {

namespace {

// Zero and oversize lengths are refused from the header alone, before any body byte is read or
// buffered.
quint32 checkedLength(const char *header)
{
    const quint32 length = qFromBigEndian<quint32>(header);
    if (length == 0)
        throw ProtocolError(QStringLiteral("Frame length 0 is not allowed"));
    if (length > MaxFrameSize)
        throw ProtocolError(QStringLiteral("Frame length %1 exceeds the limit of %2 bytes").arg(length).arg(MaxFrameSize));
    return length;
}

// A general device counts as closed only when it is not open; a socket also counts as closed when
// it has left ConnectedState.
bool isClosed(const QIODevice &device)
{
    if (!device.isOpen())
        return true;
    const auto *socket = qobject_cast<const QAbstractSocket *>(&device);
    return socket && socket->state() != QAbstractSocket::ConnectedState;
}

// Chooses the message in this order: closed connection, then expired deadline, then the device's
// own error text.
[[noreturn]] void throwWaitFailure(const QIODevice &device, const QDeadlineTimer &deadline, const char *what)
{
    if (isClosed(device))
        throw ConnectionError(QStringLiteral("Connection closed while %1").arg(QLatin1String(what)));
    if (deadline.hasExpired())
        throw ConnectionError(QStringLiteral("Timed out while %1").arg(QLatin1String(what)));
    throw ConnectionError(QStringLiteral("Transport failure while %1: %2").arg(QLatin1String(what), device.errorString()));
}

// Gathers exactly count bytes, taking what is already buffered first and waiting only when nothing
// is. A deadline with no limit reports -1 and is passed on as an endless wait; longer finite waits
// are clipped to INT_MAX ms. A failed wait still continues if data arrived meanwhile.
QByteArray readExactly(QIODevice &device, qint64 count, QDeadlineTimer deadline, const char *what)
{
    QByteArray out;
    while (out.size() < count) {
        if (device.bytesAvailable() > 0) {
            const QByteArray chunk = device.read(count - out.size());
            if (chunk.isEmpty())
                throwWaitFailure(device, deadline, what);
            out += chunk;
            continue;
        }
        if (isClosed(device) || deadline.hasExpired())
            throwWaitFailure(device, deadline, what);
        const qint64 remaining = deadline.remainingTime();
        if (!device.waitForReadyRead(remaining < 0 ? -1 : int(std::min<qint64>(remaining, INT_MAX)))
            && device.bytesAvailable() == 0)
            throwWaitFailure(device, deadline, what);
    }
    return out;
}

} // namespace

QByteArray EncodeFrame(const QJsonObject &object)
{
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // The check is on the body alone, so a body of exactly MaxFrameSize bytes passes, matching
    // checkedLength on the reading side.
    if (body.size() > qsizetype(MaxFrameSize))
        throw ProtocolError(QStringLiteral("Frame of %1 bytes exceeds the limit of %2 bytes").arg(body.size()).arg(MaxFrameSize));
    QByteArray frame(FrameHeaderSize, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    frame += body;
    return frame;
}

QJsonObject DecodeFrameBody(QByteArrayView body)
{
    // QJsonDocument rejects invalid UTF-8 and nesting beyond 1024 levels (DeepNesting) itself.
    QJsonParseError error;
    // The parser copies what it keeps, so the body is not copied first.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), body.size()), &error);
    if (error.error != QJsonParseError::NoError)
        throw ProtocolError(QStringLiteral("Malformed frame: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    // A top-level array or scalar is valid JSON but is still refused here.
    if (!document.isObject())
        throw ProtocolError(QStringLiteral("Malformed frame: the body is not a JSON object"));
    return document.object();
}

void FrameReader::Feed(QByteArrayView bytes)
{
    // Compacts before appending once the consumed prefix is at least half the buffer. Example:
    // with 100 bytes held and 60 consumed, those 60 are removed first.
    if (m_start > 0 && m_start >= m_buffer.size() / 2) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes.data(), bytes.size());
}

// Returns nothing until a whole frame is buffered; a bad header length throws even while the body
// is still missing.
std::optional<QJsonObject> FrameReader::Next()
{
    if (Buffered() < FrameHeaderSize)
        return std::nullopt;
    const quint32 length = checkedLength(m_buffer.constData() + m_start);
    if (Buffered() < FrameHeaderSize + qsizetype(length))
        return std::nullopt;
    const QByteArrayView body(m_buffer.constData() + m_start + FrameHeaderSize, qsizetype(length));
    m_start += FrameHeaderSize + qsizetype(length);
    // When the frame ends the buffer, the body is decoded before the buffer is cleared, because
    // body points into m_buffer.
    if (m_start == m_buffer.size()) {
        QJsonObject object = DecodeFrameBody(body);
        m_buffer.clear();
        m_start = 0;
        return object;
    }
    return DecodeFrameBody(body);
}

QJsonObject ReadFrame(QIODevice &device, int timeoutMs)
{
    return ReadFrame(device, QDeadlineTimer(timeoutMs));
}

QJsonObject ReadFrame(QIODevice &device, QDeadlineTimer deadline)
{
    // The header and the body share one deadline.
    const QByteArray header = readExactly(device, FrameHeaderSize, deadline, "waiting for a frame");
    const quint32 length = checkedLength(header.constData());
    return DecodeFrameBody(readExactly(device, length, deadline, "reading a frame"));
}

void WriteFrame(QIODevice &device, const QJsonObject &object, int timeoutMs)
{
    WriteFrame(device, object, QDeadlineTimer(timeoutMs));
}

void WriteFrame(QIODevice &device, const QJsonObject &object, QDeadlineTimer deadline)
{
    // A short write fails at once. The loop then waits for the device to drain; a remaining time
    // of 0 means the deadline has passed, and -1 means no limit.
    const QByteArray frame = EncodeFrame(object);
    if (isClosed(device) || device.write(frame) != frame.size())
        throwWaitFailure(device, deadline, "sending a frame");
    while (device.bytesToWrite() > 0) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0 || !device.waitForBytesWritten(remaining < 0 ? -1 : int(std::min<qint64>(remaining, INT_MAX))))
            throwWaitFailure(device, deadline, "sending a frame");
    }
}

} // namespace wire
