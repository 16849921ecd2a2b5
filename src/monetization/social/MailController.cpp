/*
 * Builds a postbox of letters by joining mail records, platform actions and friends, and keeps it
 * in step with the save. ReloadData has to attach the save's record before Init, and the friends
 * list has to be filled by then, as both ways of building letters look friends up in it. Init
 * compares the server's day with the stored one and either rebuilds the letters from saved ids or
 * generates and stores new ones. `_letters` is the working list; the save holds only ids and is
 * rewritten after generation and after a removal.
 */
#include "monetization/social/MailController.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <stdexcept>

#include "framework/Debug.h"
#include "framework/util/DateTime.h"
#include "framework/util/TimeUtil.h"
#include "library/core/ControlLibrary.h"
#include "library/records/prompts/FakeMailLibrary.h"
#include "library/records/prompts/PlatformActionLibrary.h"
#include "monetization/social/FriendsController.h"
#include "monetization/social/User.h"
#include "net/server/PingController.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/prompts/FakeMailData.h"

namespace Quorlin::Game {
namespace {

constexpr double MillisecondsPerSecond = 1000.0;

ControlClient::PostboxControls MailControls() {
    if (auto control = ControlLibrary::Instance())
        if (const auto& client = control->Client()) return client->postbox;
    return {};
}

/// "invite" or "request" in any case.
std::optional<EPlatformActionType> ParseActionType(std::string type) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char outside ASCII may be.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    if (type == "invite") return EPlatformActionType::invite;
    if (type == "request") return EPlatformActionType::request;
    return std::nullopt;
}

/// Every letter record with its action record; records whose action is missing are left out.
std::vector<LetterInfo> Pairs() {
    std::vector<LetterInfo> pairs;
    auto mails = FakeMailLibrary::Instance();
    auto actions = PlatformActionLibrary::Instance();
    if (!mails || !actions) return pairs;
    for (const auto& mail : mails->EnumerateItems())
        if (auto action = actions->GetItem(mail->platformAction)) pairs.push_back({mail, action});
    return pairs;
}

// Without a player there is nobody to test, so only an empty targeting list passes.
bool PassesTargeting(const TargetingList& targeting) {
    auto player = Player::Instance();
    return player ? player->CheckTargeting(targeting) : targeting.empty();
}

}  // namespace

MailController::MailController(Ref<FriendsController> friends) : _friends(std::move(friends)) {}

void MailController::ReloadData(const Shared<Save::PlayerData>& data) {
    if (!data->fakeMail) data->fakeMail = MakeShared<Save::FakeMailData>();
    _fakeMailData = data->fakeMail;
}

void MailController::Clear() { _fakeMailData.Reset(); }

void MailController::Dispose() {}

// Year, month and day must all agree: 00:01 and 23:59 of one date are the same day, while 23:59
// and 00:01 two minutes later are not.
bool MailController::IsSameDay(std::uint64_t aMilliseconds, std::uint64_t bMilliseconds) {
    using Core::Utils::TimeUtil;
    try {
        const auto a = TimeUtil::GetUtcDateTime(static_cast<double>(aMilliseconds) / MillisecondsPerSecond);
        const auto b = TimeUtil::GetUtcDateTime(static_cast<double>(bMilliseconds) / MillisecondsPerSecond);
        return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
    } catch (const std::out_of_range&) {
        // A stored time beyond the calendar is no day at all.
        return false;
    }
}

void MailController::Init() {
    _needToShowWindowOnStart = true;
    _serverTime = PingController::Instance()->GetTimeStamp(false);
    _letters.clear();
    if (!_fakeMailData) return;
    // The stored time is signed. Without the clamp to 0, a value of -1 would turn into
    // 18446744073709551615 in the cast.
    const bool sameDay =
        IsSameDay(_serverTime, static_cast<std::uint64_t>(std::max<std::int64_t>(0, _fakeMailData->lastGenerateTime)));
    // Leaves before the day is stamped, so a later Init on the same day can still generate once
    // the records are there.
    if (Pairs().empty()) return;
    if (sameDay) {
        // The saved list decides for the rest of the day, so a removed letter doesn't come back at
        // the next Init.
        RebuildSavedLetters();
        return;
    }
    GenerateLetters();
    // The stamp is set even if no letter came out; further Inits that day then take the rebuild
    // path.
    _fakeMailData->lastGenerateTime = static_cast<std::int64_t>(_serverTime);
    WriteSavedLetters();
    DispatchInternalDataChanged();
}

// Appends to `_letters`, which Init has just emptied. An entry whose friend, record pair or action
// type is no longer known is passed over here but stays in the save until the next
// WriteSavedLetters.
void MailController::RebuildSavedLetters() {
    const auto pairs = Pairs();
    for (const auto& saved : _fakeMailData->fakeMailInfo) {
        if (!saved || !_friends || !_friends->IsExists(saved->userId)) continue;
        auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const LetterInfo& info) {
            return info.FakeMailLib->id == saved->fakeMailLibItemId &&
                   info.PlatformLibItem->id == saved->platformLibItemId;
        });
        if (pair == pairs.end()) continue;
        auto type = ParseActionType(pair->PlatformLibItem->action.type);
        if (!type) continue;
        _letters.push_back({_friends->GetFriend(saved->userId), *pair, *type});
    }
}

void MailController::GenerateLetters() {
    const auto limit = MailControls().postboxLimit;
    if (limit <= 0) return;
    const auto pairs = Pairs();
    // Without a friends list the count is 0, so the first size check below returns before
    // `_friends` is used.
    const std::size_t friendsCount = _friends ? _friends->FriendsCount() : 0;
    // One counter per platform action: the n-th letter of an action names its n-th friend.
    std::map<std::int32_t, std::int32_t> counters;
    for (std::int32_t pass = 0; pass < limit; ++pass) {
        // Sizes are compared only between passes; a pass that has begun goes through every pair.
        if (_letters.size() >= friendsCount || _letters.size() >= static_cast<std::size_t>(limit)) return;
        for (const auto& pair : pairs) {
            // The counter rises before the checks, so a pair skipped below still uses up a
            // friend's position. If two mail records share one action, the first pass gives them
            // counters 1 and 2, thus friends 0 and 1, and the second pass friends 2 and 3.
            const auto counter = ++counters[pair.PlatformLibItem->id];
            const auto& params = pair.PlatformLibItem->action.param;
            if (params.empty() || !PassesTargeting(params.front().targeting)) continue;
            const auto& drops = params.front().dropList;
            // The first drop's limit caps the counter of its action: a limit of 2 lets counters 1
            // and 2 through and stops at 3.
            if (drops.empty() || drops.front().drop.empty() || drops.front().limit < counter) continue;
            auto type = ParseActionType(pair.PlatformLibItem->action.type);
            if (!type) {
                Core::Debug::LogWarning("Undefined platform action type");
                continue;
            }
            const auto index = static_cast<std::size_t>(counter - 1);
            auto user = *type == EPlatformActionType::request ? _friends->GetFriendInGame(index)
                                                              : _friends->GetFriendNotInGame(index);
            if (user) _letters.push_back({user, pair, *type});
        }
    }
}

void MailController::WriteSavedLetters() {
    // Clear lets go of the record but keeps `_letters`, so RemoveLetter can get here without one.
    if (!_fakeMailData) return;
    _fakeMailData->fakeMailInfo.clear();
    for (const auto& letter : _letters) {
        auto info = MakeShared<Save::FakeMailInfo>();
        info->fakeMailLibItemId = letter.Info.FakeMailLib->id;
        info->platformLibItemId = letter.Info.PlatformLibItem->id;
        // Both builders add a letter only with a user, so the pointer isn't checked here.
        info->userId = letter.User->Uid;
        _fakeMailData->fakeMailInfo.push_back(info);
    }
}

// The pointer leads into `_letters` and holds only until the list changes; RemoveLetter and Init
// both invalidate it.
const Letter* MailController::GetLetter(std::size_t index) const {
    return index < _letters.size() ? &_letters[index] : nullptr;
}

void MailController::RemoveLetter(const Letter& letter) {
    if (!letter.User) return;
    const auto uid = letter.User->Uid;
    auto found = std::find_if(_letters.begin(), _letters.end(),
                              [&](const Letter& each) { return each.User && each.User->Uid == uid; });
    if (found == _letters.end()) return;
    _letters.erase(found);
    WriteSavedLetters();
    DispatchInternalDataChanged();
}

// Two conditions guard the window: the flag blocks a repeat until ResetMainWindowsFlags, the
// counter caps the total. With showCountInSession at 2, the window can show, be reset and show
// again; after that 2 < 2 fails, whatever the flag says.
bool MailController::CanShowAutomaticMailWindow() const {
    return !_automaticMailWindowShowed && _automaticMailWindowCounter < MailControls().showCountInSession;
}

void MailController::OnAutomaticWindowShowed() {
    _automaticMailWindowShowed = true;
    if (_automaticMailWindowCounter < MailControls().showCountInSession) ++_automaticMailWindowCounter;
}

// Leaves the counter alone; clearing it too would lift the session's cap.
void MailController::ResetMainWindowsFlags() { _automaticMailWindowShowed = false; }

}  // namespace Quorlin::Game
