/*
 * Holds the player's friends in a map by uid and serves them as two index-addressed lists and as
 * small repeatable picks. AddFriend writes only the map; ParseFriends then rebuilds both lists
 * from it, so a friend added since the last split is found by uid but not yet by index. The public
 * random getters share one path: Pick draws through GetRandomPick and then, on request, keeps only
 * the users online.
 */
#include "monetization/social/FriendsController.h"

#include <algorithm>

#include "base/Random.h"
#include "monetization/social/User.h"

namespace Quorlin::Game {
namespace {

bool IsExcluded(const User& user, const std::vector<std::string>& exceptUids) {
    // A user without a uid can't be matched, so it stays in the pick even if the exception list
    // holds an empty text.
    if (user.Uid.empty()) return false;
    return std::find(exceptUids.begin(), exceptUids.end(), user.Uid) != exceptUids.end();
}

FriendsController::Users Pick(const FriendsController::Users& list, const std::vector<std::string>& exceptUids,
                              bool onlineOnly) {
    // The online filter works on the finished pick, not on the whole list: if five users are drawn
    // and two of them are online, the result holds two.
    auto pick = FriendsController::GetRandomPick(list, exceptUids);
    return onlineOnly ? FriendsController::GetFriendsOnline(pick) : pick;
}

// An index past the end gives an empty pointer, which lets MailController ask for a friend by
// position without knowing how long the list is.
Shared<User> At(const FriendsController::Users& list, std::size_t index) {
    return index < list.size() ? list[index] : Shared<User>();
}

}  // namespace

void FriendsController::ReloadData(const Shared<Save::PlayerData>&) {}

void FriendsController::Clear() {
    _friends.clear();
    _friendsInGame.clear();
    _friendsNotInGame.clear();
}

void FriendsController::Init() {
    Clear();
    _initialized = false;
}

void FriendsController::Dispose() { Clear(); }

Shared<User> FriendsController::GetFriend(const std::string& uid) const {
    auto found = _friends.find(uid);
    return found == _friends.end() ? Shared<User>() : found->second;
}

Shared<User> FriendsController::GetFriendInGame(std::size_t index) const { return At(_friendsInGame, index); }

Shared<User> FriendsController::GetFriendNotInGame(std::size_t index) const { return At(_friendsNotInGame, index); }

FriendsController::Users FriendsController::GetRandomFriendsInGame(const std::vector<std::string>& exceptUids,
                                                                   bool onlineOnly) const {
    return Pick(_friendsInGame, exceptUids, onlineOnly);
}

FriendsController::Users FriendsController::GetRandomFriendsNotInGame(const std::vector<std::string>& exceptUids,
                                                                      bool onlineOnly) const {
    return Pick(_friendsNotInGame, exceptUids, onlineOnly);
}

FriendsController::Users FriendsController::GetRandomFriends(const std::vector<std::string>& exceptUids,
                                                             bool onlineOnly) const {
    // Reads the map rather than the split lists, so it also covers friends that ParseFriends
    // hasn't sorted yet.
    return Pick(AllFriends(), exceptUids, onlineOnly);
}

FriendsController::Users FriendsController::GetFriendsOnline(const Users& list) {
    Users online;
    for (const auto& user : list)
        if (user && user->Online.empty()) online.push_back(user);
    return online;
}

FriendsController::Users FriendsController::GetRandomPick(const Users& list,
                                                          const std::vector<std::string>& exceptUids) {
    Users pick;
    // Five users or fewer come back whole and in list order, less the excluded ones; from six on,
    // the draws below decide.
    if (list.size() > RandomPickLimit) {
        // A fixed number of draws: a draw that hits an excluded or already picked user is not
        // repeated, so the pick may hold fewer than five.
        Core::SeededRandom random(RandomPickSeed);
        for (std::size_t draw = 0; draw < RandomPickLimit; ++draw) {
            // The draws depend only on the seed and the list's size. Other exceptions don't change
            // which positions are drawn, only which of them are skipped.
            const auto& user = list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
            if (!user || IsExcluded(*user, exceptUids)) continue;
            if (std::find(pick.begin(), pick.end(), user) != pick.end()) continue;
            pick.push_back(user);
        }
        return pick;
    }
    for (const auto& user : list)
        if (user && !IsExcluded(*user, exceptUids)) pick.push_back(user);
    return pick;
}

void FriendsController::AddFriend(Shared<User> user) {
    if (!user) return;
    // The uid is copied first, so the key doesn't hang on whether the assignment below empties
    // `user` before the map is indexed.
    auto uid = user->Uid;
    _friends[uid] = std::move(user);
}

void FriendsController::ParseFriends() {
    _friendsInGame.clear();
    _friendsNotInGame.clear();
    // No null check is needed, because AddFriend is the only writer of the map and turns empty
    // pointers away.
    for (const auto& [uid, user] : _friends) (user->isAppUser ? _friendsInGame : _friendsNotInGame).push_back(user);
    // The map is walked in uid order and the sort is stable, so friends with equal LastOnline stay
    // ordered by uid and keep the same index from one split to the next.
    std::stable_sort(_friendsInGame.begin(), _friendsInGame.end(),
                     [](const Shared<User>& a, const Shared<User>& b) { return a->LastOnline < b->LastOnline; });
}

FriendsController::Users FriendsController::AllFriends() const {
    Users all;
    all.reserve(_friends.size());
    for (const auto& [uid, user] : _friends) all.push_back(user);
    return all;
}

}  // namespace Quorlin::Game
