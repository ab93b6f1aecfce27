#pragma once

#include "framework/control/controller/AbstractController.hpp"

namespace pm::test {

/// Two buttons and an axis.
struct TestController : AbstractController {
    ControllerFeature jump;
    ControllerFeature fire;
    ControllerFeature steer{false};

    TestController() { setFeatures({{"jump", jump}, {"fire", fire}, {"steer", steer}}); }
};

} // namespace pm::test
