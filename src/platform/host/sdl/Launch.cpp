/*
 * Builds the window, event source, graphics device and sound, runs the application on them, and
 * turns the outcome into an exit code. An exception derived from `std::exception` is printed and
 * becomes `EXIT_FAILURE`.
 */
#include "platform/host/Launch.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/gpu/sdl/SdlDevice.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/posix/Heap.hpp"
#include "platform/host/sdl/SdlEventSource.hpp"
#include "platform/host/sdl/SdlWindow.hpp"
#include "platform/sound/Drivers.hpp"
#include "platform/sound/Output.hpp"

#include <cstdlib>

namespace pm {
namespace {

constexpr const char* TITLE = "Pitchmoor";
constexpr int START_WIDTH = 1280;
constexpr int START_HEIGHT = 720;

/// What stands behind each of the platform's seams in a real run. All of it outlives the application.
struct Seams {
    // The order matters: the events and the device are made from the window, so it must be built
    // first, and it is destroyed last.
    SdlWindow window{TITLE, START_WIDTH, START_HEIGHT};
    SdlEventSource events{window};
    gpu::SdlDevice device{window.handle()};
    sound::Drivers soundDrivers;
    std::unique_ptr<sound::Output> soundOutput = sound::Output::openDevice();
};

} // namespace

int launch(const std::function<std::shared_ptr<Application>()>& makeApplication) {
    heap::reuseLargeBlocks();
    try {
        Seams seams;
        // Declared after `seams`, so the host is gone before what it was given.
        Host host(seams.window, seams.events, seams.device);
        host.start(makeApplication());
        host.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Diagnostics::print(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace pm
