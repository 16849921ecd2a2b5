// The reward letters, the minor windows and the mail, which no screen of the game opens yet:
// scenarios open them as a feature that hands them out would. Store pages and support mails the
// game opens are written to the log ("drive: opened ADDRESS") instead of going to the desktop.
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Log.h"
#include "device/UrlOpener.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "library/records/prompts/RewardLibItem.h"
#include "library/records/prompts/RewardLibrary.h"
#include "meta/windows/letters/LetterWindows.h"
#include "meta/windows/rateus/RateUsWindows.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game::Drive {
namespace {

const bool kAddressesLogged [[maybe_unused]] = [] {
    Device::UrlOpener::SetLauncher([](const std::vector<std::string>& arguments) {
        Core::Log::Info("drive: opened {}", arguments.back());
        return true;
    });
    return true;
}();

Core::Callback<void()> NotedLetter(std::string what) {
    return Core::Callback<void()>::Unowned([what = std::move(what)] { Core::Log::Info("drive: {} closed", what); });
}

// "letter open 3": the reward letter of that record, by its type.
DRIVE_VERB("letter open", "letter open RECORD_ID", 1, 1, [](Session& session, const Words& words) {
    const int id = ParseInt(words[0], "letter open's record id");
    auto library = RewardLibrary::Instance();
    auto record = library ? library->GetItem(id) : Core::Shared<RewardLibItem>();
    if (!record) throw ScriptError("no reward-letter record " + words[0]);
    if (!LetterWindows::OpenRewardLetter(record, NotedLetter("letter " + words[0]), false))
        throw ScriptError("record " + words[0] + " of type '" + record->type + "' has no letter");
    session.Step();
});

// "letter window support": one of the windows nothing routes a player to.
DRIVE_VERB("letter window", "letter window support|room|referral|mail|rate-reward|rate-review|rate-thanks", 1, 1,
           [](Session& session, const Words& words) {
               const std::string& name = words[0];
               bool opened = false;
               if (name == "support")
                   opened = static_cast<bool>(LetterWindows::OpenToSupportWindow(NotedLetter("support"), false));
               else if (name == "room")
                   opened = static_cast<bool>(LetterWindows::OpenRoomCompleteWindow(false));
               else if (name == "referral")
                   opened = static_cast<bool>(LetterWindows::OpenReferalWindow(false));
               else if (name == "mail")
                   opened = static_cast<bool>(GameWindowManager::OpenMailWindow(NotedLetter("mail"), false));
               else if (name == "rate-reward")
                   opened = static_cast<bool>(RateUsWindows::OpenRewardWindow(false));
               else if (name == "rate-review")
                   opened = static_cast<bool>(RateUsWindows::OpenInGameReviewWindow(false));
               else if (name == "rate-thanks")
                   opened = static_cast<bool>(RateUsWindows::OpenThanksWindow(false));
               else
                   throw ScriptError(
                       "letter window knows support, room, referral, mail, rate-reward, rate-review and "
                       "rate-thanks, not " +
                       name);
               if (!opened) throw ScriptError("the " + name + " window did not open");
               session.Step();
           });

// "rateus open stars": a rate-us window of that kind without the rules that prepare it, to look at
// it in another language or orientation; it shows the record last prepared, if any.
DRIVE_VERB("rateus open", "rateus open stars|thumbsUp|starsAndDrops|starless|giftBefore", 1, 1,
           [](Session& session, const Words& words) {
               if (!RateUsWindows::Open(words[0], NotedLetter("rate-us " + words[0])))
                   throw ScriptError("no rate-us window of the kind '" + words[0] + "'");
               session.Step();
           });

}  // namespace
}  // namespace Quorlin::Game::Drive
