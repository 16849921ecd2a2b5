#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "net/social/ESocialService.h"

namespace Quorlin::Game {

class SocialService;

/// The entry of social sign-in: the enabled services, their start-up, login and logout (each of
/// which restarts the game with a library reload), and the one-time login reward.
class SocialLoginHelper {
public:
    static constexpr bool Enabled = true;
    static constexpr bool Apple = false;  ///< Apple sign-in is not offered on this platform

    /// The control record's switch for the Facebook buttons.
    static bool Facebook();
    static const std::vector<ESocialService>& AvailablePlatforms() { return _availablePlatforms; }
    static bool Available() { return !_availablePlatforms.empty(); }
    static bool FacebookOnly();
    /// The first listed service that is logged in, else None.
    static ESocialService LoggedService();
    static bool IsLoggedIn() { return LoggedService() != ESocialService::None; }

    /// A new list: Facebook when its buttons are enabled.
    static void Init() { Init(Facebook()); }
    static void Init(bool facebookEnabled);
    /// Offers exactly these services (the developer's and the tests' way to a chooser of several).
    static void SetAvailablePlatforms(std::vector<ESocialService> services) {
        _availablePlatforms = std::move(services);
    }
    /// Initialises every listed service side by side; `onDone` when all have reported.
    static void InitSocialServices(Core::Callback<void()> onDone);
    static void Login(Core::Callback<void(bool)> onDone);
    static void Logout();
    /// The Facebook or the Apple service; none for the others.
    static Core::Ref<SocialService> GetInstance(ESocialService service);
    static void TryGiveLoginReward(Core::Callback<void()> onDone);

private:
    static void OnSessionReady(bool success, Core::Callback<void(bool)> onDone);
    static void OnServiceLogin(ESocialService service, Core::Callback<void(bool)> onDone);

    static inline std::vector<ESocialService> _availablePlatforms;
};

}  // namespace Quorlin::Game
