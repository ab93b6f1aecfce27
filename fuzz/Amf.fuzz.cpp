// Whatever reads as a value can be written, and what was written reads back as the same.
#include "platform/amf/Amf.hpp"

#include "Target.hpp"

void pm::fuzz::consume(ByteSpan bytes) {
    const Bytes written = amf::encode(amf::decode(bytes));
    require(amf::encode(amf::decode(written)) == written);
}
