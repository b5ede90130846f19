/*
 * Builds frames by hand: a 4-byte big-endian length followed by the body bytes.
 */
#include "tests/support/rawframe.h"

#include <QtEndian>

QByteArray FrameHeader(quint32 length)
{
    QByteArray h(4, Qt::Uninitialized);
    // For example, length 5 gives the bytes 00 00 00 05.
    qToBigEndian<quint32>(length, h.data());
    return h;
}

QByteArray RawFrame(const QByteArray &body) { return FrameHeader(quint32(body.size())) + body; }
