/*
 * Launches the game with its device providers and returns the launcher's result.
 */
#include "app/DeviceProviders.hpp"
#include "app/PMGameAndPlay.hpp"
#include "platform/host/Launch.hpp"

int main() {
    return pm::launch<pm::PMGameAndPlay, pm::DeviceProviders>();
}
