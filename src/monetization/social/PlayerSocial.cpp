/*
 * Keeps the single social layer in one slot and sets it up in two steps, first the player's own
 * user and then the friends list. Create fills the slot, Instance reads it and DestroyInstance
 * empties it. The static pickers all go through CurrentFriends, so they can be called at any stage
 * and give an empty list until both the layer and its friends list exist.
 */
#include "monetization/social/PlayerSocial.h"

#include <stdexcept>

#include "framework/process/ConditionalProcess.h"
#include "monetization/social/FriendsController.h"
#include "monetization/social/User.h"
#include "player/Player.h"

namespace Quorlin::Game {
namespace {

// Returns a reference so that Create and DestroyInstance change the slot itself. As a
// function-local static it is made on first use, whatever the initialization order of other
// globals.
Shared<PlayerSocial>& PlayerSocialSlot() {
    static Shared<PlayerSocial> instance;
    return instance;
}

Shared<FriendsController> CurrentFriends() {
    auto social = PlayerSocial::Instance();
    return social ? social->Friends() : Shared<FriendsController>();
}

}  // namespace

Shared<PlayerSocial> PlayerSocial::Create() {
    // A second Create throws until DestroyInstance has emptied the slot.
    if (PlayerSocialSlot()) throw std::logic_error("there must be only one PlayerSocial!");
    // The constructor is private, so the object is made with `new` inside this member instead of
    // through MakeShared.
    PlayerSocialSlot() = Shared<PlayerSocial>(std::shared_ptr<PlayerSocial>(new PlayerSocial()));
    return PlayerSocialSlot();
}

Ref<PlayerSocial> PlayerSocial::Instance() { return PlayerSocialSlot(); }

void PlayerSocial::DestroyInstance() {
    if (auto& social = PlayerSocialSlot()) {
        // The friends list is emptied first, because someone else may still hold it after the
        // layer is gone.
        if (social->_friends) social->_friends->Dispose();
        social.Reset();
    }
}

PlayerSocial::PlayerSocial() : _socialPlayerData(Core::MakeShared<User>()) {}
PlayerSocial::~PlayerSocial() = default;

Shared<Core::Process> PlayerSocial::CreateSubcontrollersSetupProcess() {
    auto graph = Core::MakeShared<Core::ConditionalProcess>(false, "PlayerSocial.CreateSubcontrollersSetupProcess");
    auto socialPlayerData =
        graph->AddAsyncAction(Core::Callback<void(Core::Callback<void()>)>(this, &PlayerSocial::LoadSocialPlayerData));
    socialPlayerData->SetDebugTag("socialPlayerData");
    auto friends = graph->AddSyncAction(Core::Callback<void()>(this, &PlayerSocial::SetupFriendsController));
    // The requirement makes the friends step wait until LoadSocialPlayerData has called `done`;
    // without that call the friends list would not be set up.
    friends->SetDebugTag("friendsController").AddRequirements(socialPlayerData);
    return graph;
}

void PlayerSocial::LoadSocialPlayerData(Core::Callback<void()> done) {
    // No social network answers on this build: the player's own user stays as made.
    done();
}

// A repeated set-up reuses the same FriendsController, so pointers taken from Friends() stay
// current. Init empties the lists again at the end, so friends have to be added after this step.
void PlayerSocial::SetupFriendsController() {
    if (_friends)
        _friends->Clear();
    else
        _friends = Core::MakeShared<FriendsController>();
    auto player = Player::Instance();
    if (player && player->GetData()) _friends->ReloadData(player->GetData());
    _friends->Init();
}

PlayerSocial::Users PlayerSocial::GetRandomFriendsInGame(const std::vector<std::string>& exceptUids, bool onlineOnly) {
    auto friends = CurrentFriends();
    return friends ? friends->GetRandomFriendsInGame(exceptUids, onlineOnly) : Users();
}

PlayerSocial::Users PlayerSocial::GetRandomFriendsNotInGame(const std::vector<std::string>& exceptUids,
                                                            bool onlineOnly) {
    auto friends = CurrentFriends();
    return friends ? friends->GetRandomFriendsNotInGame(exceptUids, onlineOnly) : Users();
}

PlayerSocial::Users PlayerSocial::GetRandomFriends(const std::vector<std::string>& exceptUids, bool onlineOnly) {
    auto friends = CurrentFriends();
    return friends ? friends->GetRandomFriends(exceptUids, onlineOnly) : Users();
}

}  // namespace Quorlin::Game
