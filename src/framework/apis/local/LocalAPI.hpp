#pragma once

#include "framework/apis/abstracts/AbstractAPI.hpp"

namespace pm {

/// The connection of a player who is signed out: it never signs in.
class LocalAPI final : public AbstractAPI {
public:
    void login() override { onLogin.dispatch(false); }
};

} // namespace pm
