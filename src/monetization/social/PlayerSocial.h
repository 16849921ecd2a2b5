#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Core {
class Process;
}

namespace Quorlin::Game {

using Core::Ref;
using Core::Shared;

class FriendsController;
class User;

/// The owner of the social layer: the player's own social user and the friends list. Nothing on
/// this build creates it; the views ask for friends through the static picks, which answer
/// with no friends while the layer is absent.
class PlayerSocial : public Core::Object {
public:
    using Users = std::vector<Shared<User>>;

    /// Makes the one layer and publishes it as the instance.
    static Shared<PlayerSocial> Create();
    static Ref<PlayerSocial> Instance();
    static void DestroyInstance();
    ~PlayerSocial() override;

    /// The graph that loads the player's own user and then sets up the friends list.
    Shared<Core::Process> CreateSubcontrollersSetupProcess();

    /// Empty until the set-up ran.
    const Shared<FriendsController>& Friends() const { return _friends; }
    const Shared<User>& SocialPlayerData() const { return _socialPlayerData; }

    /// The friends pickers of the views: no friends without the layer or its friends list.
    static Users GetRandomFriendsInGame(const std::vector<std::string>& exceptUids, bool onlineOnly);
    static Users GetRandomFriendsNotInGame(const std::vector<std::string>& exceptUids, bool onlineOnly);
    static Users GetRandomFriends(const std::vector<std::string>& exceptUids, bool onlineOnly);

private:
    PlayerSocial();
    void LoadSocialPlayerData(Core::Callback<void()> done);
    void SetupFriendsController();

    Shared<FriendsController> _friends;
    Shared<User> _socialPlayerData;
};

}  // namespace Quorlin::Game
