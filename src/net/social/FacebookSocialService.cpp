/*
 * Connects the device's sign-in SDK with the player's settings. Initialize and Login store the
 * caller's callback and give the SDK a lambda that returns through OnInitialized or OnLogin, where
 * the callback is run. A successful login writes the user id to the settings and Logout empties
 * it. Whether someone is logged in is asked of the SDK each time.
 */
#include "net/social/FacebookSocialService.h"

#include "device/UrlOpener.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "player/Player.h"
#include "player/SettingsController.h"

namespace Quorlin::Game {
namespace {

// Gives an empty reference when there is no player, so callers need a single test.
Ref<SettingsController> Settings() {
    auto player = Player::Instance();
    return player ? player->Settings() : Ref<SettingsController>();
}

}  // namespace

Core::Ref<FacebookSocialService> FacebookSocialService::Instance() {
    static auto instance = Core::MakeShared<FacebookSocialService>();
    return instance;
}

bool FacebookSocialService::IsInitialized() const { return Device::SocialSignInSdk::Current()->IsInitialized(); }

bool FacebookSocialService::IsLoggedIn() const { return Device::SocialSignInSdk::Current()->IsLoggedIn(); }

void FacebookSocialService::Initialize(Core::Callback<void()> onDone) {
    _onInit = std::move(onDone);
    auto sdk = Device::SocialSignInSdk::Current();
    // In this case the callback runs before Initialize returns.
    if (sdk->IsInitialized()) return OnInitialized();
    try {
        Ref<FacebookSocialService> self(this);
        sdk->Init([self] {
            if (self) self->OnInitialized();
        });
    } catch (const std::exception&) {
        // A throwing Init is still reported as finished, so the caller does not wait forever;
        // IsInitialized tells how it went.
        OnInitialized();
    }
}

void FacebookSocialService::OnInitialized() {
    // Taken out of the member before the call, so a callback that calls Initialize again does not
    // have its new one wiped.
    auto onInit = std::move(_onInit);
    _onInit.Reset();
    onInit();
}

void FacebookSocialService::Login(Core::Callback<void(ESocialService)> onDone) {
    _onLogin = std::move(onDone);
    Ref<FacebookSocialService> self(this);
    Device::SocialSignInSdk::Current()->LogInWithReadPermissions(
        {ReadPermission}, [self](const Device::SocialSignInSdk::LoginResult& result) {
            if (self) self->OnLogin(result);
        });
}

void FacebookSocialService::OnLogin(const Device::SocialSignInSdk::LoginResult& result) {
    // Kept for failed logins as well. The callback below also runs either way, so its receiver has
    // to ask IsLoggedIn.
    _loginResult = result;
    if (Device::SocialSignInSdk::Current()->IsLoggedIn())
        if (auto settings = Settings()) settings->SetSocialId(result.userId);
    auto onLogin = std::move(_onLogin);
    _onLogin.Reset();
    onLogin(ESocialService::Facebook);
}

void FacebookSocialService::Logout() {
    Device::SocialSignInSdk::Current()->LogOut();
    if (auto settings = Settings()) settings->SetSocialId({});
}

void FacebookSocialService::OpenGroupId(const std::string& groupId) {
    const auto& config = Core::GameConfig::Instance();
    const auto package = config.GetString(AppPackageKey);
    const auto appLink = config.GetString(AppPageLinkKey);
    if (!package.empty() && !appLink.empty() && Core::OperatingSystem::Android::IsAppInstalled(package) &&
        Device::UrlOpener::Open(appLink + groupId))
        return;
    const auto webLink = config.GetString(WebPageLinkKey);
    if (!webLink.empty()) Device::UrlOpener::Open(webLink + groupId);
}

}  // namespace Quorlin::Game
