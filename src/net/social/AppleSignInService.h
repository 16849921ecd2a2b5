#pragma once

#include "base/Ref.h"
#include "framework/Juggler.h"
#include "net/social/SocialService.h"

namespace Quorlin::Game {

/// Apple sign-in: not offered on this platform. It never initialises and never logs in; its
/// sign-in manager is never created.
class AppleSignInService : public SocialService, public Core::IUpdateHandler {
public:
    static Core::Ref<AppleSignInService> Instance();

    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override;
    void Initialize(Core::Callback<void()> onDone) override;
    void Login(Core::Callback<void(ESocialService)> onDone) override { _onLogin = std::move(onDone); }
    void Logout() override;
    void Update() override;

private:
    Core::Callback<void(ESocialService)> _onLogin;
    bool _initialized = false;
    bool _loggedIn = false;
    bool _registered = false;
};

/// Google sign-in: a service that never logs in.
class GoogleSocialService : public SocialService {
public:
    bool IsInitialized() const override { return _initialized; }
    bool IsLoggedIn() const override { return false; }
    void Initialize(Core::Callback<void()>) override {}
    void Login(Core::Callback<void(ESocialService)>) override {}
    void Logout() override {}
    /// What a completed login would call; nothing sets it on this platform.
    Core::Callback<void(ESocialService)> externalOnComplete;

private:
    bool _initialized = false;
};

}  // namespace Quorlin::Game
