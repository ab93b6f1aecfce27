#include "platform/host/Launch.hpp"

namespace {

class BareApplication final : public pm::Application {
    void onAddedToStage() override {}
};

} // namespace

int main() {
    return pm::launch<BareApplication>();
}
