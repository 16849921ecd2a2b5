#pragma once

#include "base/Callback.h"
#include "base/Object.h"
#include "net/social/ESocialService.h"

namespace Quorlin::Game {

/// The base of every social sign-in service.
class SocialService : public Core::Object {
public:
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Initialize(Core::Callback<void()> onDone) = 0;
    /// `onDone` receives the service that answered.
    virtual void Login(Core::Callback<void(ESocialService)> onDone) = 0;
    virtual void Logout() = 0;
};

}  // namespace Quorlin::Game
