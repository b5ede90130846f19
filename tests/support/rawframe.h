#pragma once

#include <QByteArray>

// Wire bytes built by hand, for frames the real writer would never send.
QByteArray FrameHeader(quint32 length); // the 4-byte big-endian length prefix
QByteArray RawFrame(const QByteArray &body);
