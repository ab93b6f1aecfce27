#include "tools/baker/Track.hpp"

namespace pm::baker {

double eased(Ease ease, double share) {
    constexpr double OVERSHOOT_PULL = 1.7; // carries a value a tenth of the way past its key
    const double rest = 1 - share;
    switch (ease) {
    case Ease::SMOOTH:
        return share * share * (3 - 2 * share);
    case Ease::IN:
        return share * share;
    case Ease::OUT:
        return 1 - rest * rest;
    case Ease::OVERSHOOT:
        return 1 - rest * rest * ((OVERSHOOT_PULL + 1) * rest - OVERSHOOT_PULL);
    case Ease::LINEAR:
        break;
    }
    return share;
}

} // namespace pm::baker
