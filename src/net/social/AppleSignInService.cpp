/*
 * Provides a shared sign-in service that stays logged out, because nothing sets _loggedIn to true.
 * Initialize registers for frame updates, which Update ignores. Logout still clears the social id
 * in the settings.
 */
#include "net/social/AppleSignInService.h"

#include "player/Player.h"
#include "player/SettingsController.h"

namespace Quorlin::Game {

Core::Ref<AppleSignInService> AppleSignInService::Instance() {
    static auto instance = Core::MakeShared<AppleSignInService>();
    return instance;
}

bool AppleSignInService::IsLoggedIn() const {
    auto player = Player::Instance();
    auto settings = player ? player->Settings() : Ref<SettingsController>();
    return _loggedIn && settings && !settings->SocialId().empty();
}

// Registers for frames while not initialised and never reports: there is no sign-in manager here.
void AppleSignInService::Initialize(Core::Callback<void()> /*onDone*/) {
    // _initialized stays false, so it is _registered that keeps a repeated call from adding the
    // handler twice.
    if (_initialized || _registered) return;
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    _registered = true;
}

void AppleSignInService::Update() {}

void AppleSignInService::Logout() {
    // FacebookSocialService stores its user id in this same setting.
    if (auto player = Player::Instance())
        if (auto settings = player->Settings()) settings->SetSocialId({});
    _loggedIn = false;
}

}  // namespace Quorlin::Game
