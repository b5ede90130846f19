// libFuzzer target: any bytes through the frame reader and the value codecs must end in a
// value or a wire::ProtocolError, never a crash, a hang or an unbounded allocation.
#include "platform/wire/errors.h"
#include "platform/wire/frame.h"
#include "platform/wire/values.h"

#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {

void decodeValues(const QJsonObject &object)
{
    const QJsonValue result = object.value(QLatin1StringView("result"));
    try {
        wire::TableFromJson(object);
    } catch (const wire::ProtocolError &) {
    }
    try {
        wire::TableFromJson(result);
    } catch (const wire::ProtocolError &) {
    }
    try {
        wire::StreamFromJson(result);
    } catch (const wire::ProtocolError &) {
    }
    try {
        wire::FromOleDate(wire::ToDouble(result));
    } catch (const wire::ProtocolError &) {
    }
    try {
        wire::ToInt32(result);
    } catch (const wire::ProtocolError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // As a stream of frames, fed in two uneven pieces.
    wire::FrameReader reader;
    try {
        reader.Feed(bytes.first(qsizetype(size / 3)));
        while (auto frame = reader.Next())
            decodeValues(*frame);
        reader.Feed(bytes.sliced(qsizetype(size / 3)));
        while (auto frame = reader.Next())
            decodeValues(*frame);
    } catch (const wire::ProtocolError &) {
    }

    // As one frame body, so the fuzzer reaches the value codecs without building headers.
    try {
        decodeValues(wire::DecodeFrameBody(bytes));
    } catch (const wire::ProtocolError &) {
    }
    return 0;
}
