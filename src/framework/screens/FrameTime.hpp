#pragma once

#include <cstdint>

namespace pm {

/// The time of the current frame, and how long after the one before it came.
class FrameTime {
public:
    static void update();

    /// Makes the next update measure 1 ms, however long it is in coming.
    static void reset() { _lastTimeInt = 0; }

    /// Milliseconds since the previous update, at least 1.
    [[nodiscard]] static std::int64_t timeDiffInt() { return _timeDiffInt; }

    /// The same in seconds.
    [[nodiscard]] static double timeDiffNum() { return _timeDiffNum; }

    /// The `Clock` at the last update, in milliseconds.
    [[nodiscard]] static std::int64_t timeInt() { return _lastTimeInt; }

    /// The same in seconds.
    [[nodiscard]] static double timeNum() { return _lastTimeNum; }

private:
    static inline std::int64_t _lastTimeInt = 0;
    static inline double _lastTimeNum = 0;
    static inline std::int64_t _timeDiffInt = 0;
    static inline double _timeDiffNum = 0;
};

} // namespace pm
