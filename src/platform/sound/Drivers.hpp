#pragma once

namespace pm::sound {

/// Holds the system's sound drivers up while it lives, and takes them down after the last `Output` has gone.
///
/// A driver that watches for devices coming and going can take a tenth of a second to stop. Held for a whole run,
/// that wait comes once, at its end, and not in the middle of the start when no device opens.
class Drivers {
public:
    Drivers();
    Drivers(const Drivers&) = delete;
    Drivers& operator=(const Drivers&) = delete;
    ~Drivers();

private:
    bool _areUp;
};

} // namespace pm::sound
