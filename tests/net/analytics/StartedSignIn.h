/*
 * Gives tests a sign-in SDK whose start-up finishes inside Init and which never has a logged-in
 * user.
 */
#pragma once

#include <string>
#include <vector>

#include "device/sdks/SocialSignInSdk.h"

namespace Quorlin::Game::Testing {

/// A sign-in service that reports itself started.
class StartedSignIn : public Device::SocialSignInSdk {
public:
    bool IsInitialized() const override { return true; }
    void Init(InitDone onDone) override { onDone(); }
    // The callback is dropped unanswered, so code that waits for a login result gets none here.
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginDone) override {}
    void LogOut() override {}
    bool IsLoggedIn() const override { return false; }
    std::string UserId() const override { return {}; }
    void SetAutoLogAppEventsEnabled(bool) override {}
};

}  // namespace Quorlin::Game::Testing
