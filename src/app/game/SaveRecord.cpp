#include "app/game/SaveRecord.hpp"

#include "framework/utils/CryptInt.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/core/FormatError.hpp"

namespace pm {
namespace {

int readNumber(ByteArray& block, int fallback) {
    try {
        return CryptInt::fromAmf(amf::read(block)).value();
    } catch (const FormatError&) {
        return fallback;
    }
}

} // namespace

void SaveRecord::read(ByteArray& block) {
    bestScore = readNumber(block, bestScore);
    adMode = readNumber(block, adMode);
    rateMode = readNumber(block, rateMode);
    if (block.bytesAvailable() > 0) {
        isMuted = block.bytes[block.position++] != 0;
    }
}

ByteArrayPtr SaveRecord::write() const {
    auto block = std::make_shared<ByteArray>();
    for (const int number : {bestScore, adMode, rateMode}) {
        amf::write(block->bytes, CryptInt(number).toAmf());
    }
    block->bytes.push_back(isMuted ? 1 : 0);
    return block;
}

} // namespace pm
