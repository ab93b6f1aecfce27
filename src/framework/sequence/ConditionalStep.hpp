#pragma once

#include "framework/sequence/NamedFlags.hpp"
#include "framework/sequence/Step.hpp"

#include <string>
#include <vector>

namespace pm {

/// A step that declines until named flags of some objects are set.
class ConditionalStep final : public Step {
public:
    enum class Mode { MODE_AND = 1, MODE_OR = 2 };
    using enum Mode;

    using Objects = std::vector<const NamedFlags*>;
    using Properties = std::vector<std::vector<std::string>>;

    /// Entry i of `names` holds the flags of object i. Every flag of a null object counts as false.
    ConditionalStep(std::function<void()> work, Objects tested, Properties names, Mode mode = MODE_AND);

    bool applyStep() override;

    Objects objects;
    Properties properties;
    Mode conditionMode;

private:
    [[nodiscard]] bool isAnyFlag(bool value) const;
};

} // namespace pm
