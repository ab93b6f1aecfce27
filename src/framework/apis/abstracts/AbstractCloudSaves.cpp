/*
 * Gives both cloud-save requests a base version that throws, so a service must override each one
 * that is to be called.
 */
#include "framework/apis/abstracts/AbstractCloudSaves.hpp"

#include "framework/apis/abstracts/AbstractImplementationError.hpp"

namespace pm {

Signal<const amf::Value&>& AbstractCloudSaves::load() {
    throw AbstractImplementationError("AbstractCloudSaves.load");
}

Signal<bool>& AbstractCloudSaves::save(const amf::Value& /*data*/) {
    throw AbstractImplementationError("AbstractCloudSaves.save");
}

} // namespace pm
