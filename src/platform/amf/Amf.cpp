/*
 * Wraps a short-lived Writer or Reader around each call: read() lends the block's own position to
 * the reader, while decode() starts at zero and drops the position afterwards.
 */
#include "platform/amf/Amf.hpp"

#include "platform/amf/Reader.hpp"
#include "platform/amf/Writer.hpp"

namespace pm::amf {

void write(Bytes& bytes, const Value& value) {
    Writer(bytes).writeValue(value);
}

Bytes encode(const Value& value) {
    Bytes bytes;
    write(bytes, value);
    return bytes;
}

Value read(ByteArray& block) {
    return Reader(block.bytes, block.position).readValue();
}

Value decode(ByteSpan bytes) {
    std::size_t position = 0;
    return Reader(bytes, position).readValue();
}

} // namespace pm::amf
