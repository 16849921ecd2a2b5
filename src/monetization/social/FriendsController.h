#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

class User;

/// The player's social-network friends by uid, split into those who play the game and those
/// who do not, with small random picks for the views that show a few of them.
class FriendsController : public PlayerSubcontroller {
public:
    static constexpr std::size_t RandomPickLimit = 5;
    /// The pick is the same for the same list: the views do not jump between frames.
    static constexpr std::uint64_t RandomPickSeed = 1337;

    using Users = std::vector<Shared<User>>;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    /// Empties the lists; no friend source is consulted on this build.
    void Init() override;
    void Dispose() override;

    bool Initialized() const { return _initialized; }
    Core::Event<> OnUpdated;
    Core::Event<> OnInitialized;

    std::size_t FriendsCount() const { return _friends.size(); }
    std::size_t FriendsInGameCount() const { return _friendsInGame.size(); }
    std::size_t FriendsNotInGameCount() const { return _friendsNotInGame.size(); }
    bool IsExists(const std::string& uid) const { return _friends.contains(uid); }
    /// Empty when there is no such friend.
    Shared<User> GetFriend(const std::string& uid) const;
    Shared<User> GetFriendInGame(std::size_t index) const;
    Shared<User> GetFriendNotInGame(std::size_t index) const;

    Users GetRandomFriendsInGame(const std::vector<std::string>& exceptUids, bool onlineOnly) const;
    Users GetRandomFriendsNotInGame(const std::vector<std::string>& exceptUids, bool onlineOnly) const;
    Users GetRandomFriends(const std::vector<std::string>& exceptUids, bool onlineOnly) const;
    /// The users of the list that are online, in order.
    static Users GetFriendsOnline(const Users& list);
    /// At most five users of the list that are not excluded (see the pick's rule in the source).
    static Users GetRandomPick(const Users& list, const std::vector<std::string>& exceptUids);

    /// Adds or replaces a friend; ParseFriends sorts them into the two lists.
    void AddFriend(Shared<User> user);
    /// Splits the friends into players, by last online time ascending, and non-players.
    void ParseFriends();

private:
    Users AllFriends() const;

    bool _initialized = false;
    std::map<std::string, Shared<User>> _friends;
    Users _friendsInGame;
    Users _friendsNotInGame;
};

}  // namespace Quorlin::Game
