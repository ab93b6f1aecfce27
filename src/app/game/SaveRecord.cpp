#include "app/game/SaveRecord.hpp"

#include "framework/utils/CryptInt.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/core/FormatError.hpp"

namespace pm {
namespace {

/// Leaves the number as it is when the block has ended, and notes the first item that is there but cannot be read.
void readNumber(ByteArray& block, int& number, std::string_view item, std::optional<std::string>& damage) {
    if (block.bytesAvailable() == 0) {
        return;
    }
    try {
        number = CryptInt::fromAmf(amf::read(block)).value();
    } catch (const FormatError& error) {
        if (!damage) {
            damage = std::string(item) + " cannot be read: " + error.what();
        }
    }
}

} // namespace

std::optional<std::string> SaveRecord::read(ByteArray& block) {
    std::optional<std::string> damage;
    readNumber(block, bestScore, "the best score", damage);
    readNumber(block, adMode, "the advert mode", damage);
    readNumber(block, rateMode, "the rate-prompt mode", damage);
    if (block.bytesAvailable() > 0) {
        isMuted = block.bytes[block.position++] != 0;
    }
    return damage;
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
