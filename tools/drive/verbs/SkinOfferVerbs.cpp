// The character-skin offers and the windows no screen of the game opens: scenarios wait for an
// offer to run and open its window as the HUD's offer icon would, and open the decor plus skin
// offer and the tracking-permission windows with records of their own.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Log.h"
#include "drive/OfferWorld.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/prompts/RewardLibItem.h"
#include "library/records/prompts/RewardLibrary.h"
#include "library/records/shop/BankType.h"
#include "location/characters/NpcsStorage.h"
#include "location/characters/SceneCharacter.h"
#include "meta/windows/tracking/AskIDFANoRewardWindow.h"
#include "meta/windows/tracking/AskIDFAWindow.h"
#include "meta/windows/tracking/TrackingPermissionWindows.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "offers/ui/decorskin/DecorPlusNpcSkinSpecialOfferWindow.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {
namespace {

BankType SkinOfferType(const std::string& word) {
    if (word == "16") return BankType::NpcSkinConversion;
    if (word == "23") return BankType::NpcSkinConversionAds;
    throw ScriptError("the character-skin offers are of the types 16 and 23, not " + word);
}

bool Ready(BankType type) {
    auto offer = OfferOf(type);
    const auto now = BaseSpecialOfferController::Now;
    return offer && offer->CurrentMainBankItem() && offer->IsActive(now) && offer->IsReadyToShow(now);
}

// "skin-offer wait 16": until the offer of that type runs and is ready to show (its art and the
// bundles of its skins loaded), as the HUD's checks want it before they open its window.
DRIVE_VERB("skin-offer wait", "skin-offer wait 16|23", 1, 1, [](Session& session, const Words& words) {
    const auto type = SkinOfferType(words[0]);
    session.StepUntil([type] { return Ready(type); }, session.WaitLimit(), "the offer of type " + words[0]);
});

// "skin-offer open 16": the offer's window, queued, as the HUD opens it; its close callback is
// counted as "skin-offer".
DRIVE_VERB("skin-offer open", "skin-offer open 16|23", 1, 1, [](Session& session, const Words& words) {
    const auto type = SkinOfferType(words[0]);
    if (!Ready(type)) throw ScriptError("the offer of type " + words[0] + " is not ready to show");
    GameWindowManager::OpenNpcSkinConversionSpecialOfferWindow(
        static_cast<int>(type), true, Core::Callback<void()>::Unowned([&session] { session.CountCall("skin-offer"); }));
    session.Step();
});

// "skin-offer decor": the decor plus skin offer, which the game never makes, is made with a slot of
// its own, waits until it runs and its art and skins are in, and its window opens, queued; the close
// callback is counted as "decor-offer".
DRIVE_VERB("skin-offer decor", "skin-offer decor", 0, 0, [](Session& session, const Words&) {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    if (!offers) throw ScriptError("the player has no special offers yet");
    offers->AddOffer(BankType::DecorPlusNpcSkin);
    if (auto control = ControlLibrary::Instance(); control && control->Client()) {
        auto& slots = control->Client()->maxSlotsOffer;
        slots = std::max(
            slots, static_cast<std::int32_t>(offers->OrderedActiveOffers().size() + offers->InactiveOffers().size()));
        offers->SetCurrentActiveOfferCount(slots);
    }
    session.StepUntil([] { return Ready(BankType::DecorPlusNpcSkin); }, session.WaitLimit(),
                      "the decor plus skin offer");
    DecorPlusNpcSkinSpecialOfferWindow::Open(
        Core::Callback<void()>::Unowned([&session] { session.CountCall("decor-offer"); }), true);
    session.Step();
});

Core::Shared<RewardLibItem> RewardRecord(const std::string& word) {
    auto library = RewardLibrary::Instance();
    int id = 0;
    try {
        id = std::stoi(word);
    } catch (const std::exception&) {
        throw ScriptError("a reward record id, not '" + word + "'");
    }
    auto record = library ? library->GetItem(id) : Core::Shared<RewardLibItem>();
    if (!record) throw ScriptError("no reward record " + word);
    return record;
}

// "tracking open 5 6": the window before the tracking prompt with the gifts of reward records 5
// (allowing) and 6 (refusing); "tracking open plain": the one without a gift. Nothing in the game
// opens them; the close callback is counted as "tracking".
DRIVE_VERB("tracking open", "tracking open ACCEPT_ID REFUSE_ID | tracking open plain", 1, 2,
           [](Session& session, const Words& words) {
               auto onClose = Core::Callback<void()>::Unowned([&session] { session.CountCall("tracking"); });
               bool opened = false;
               if (words.size() == 1 && words[0] == "plain")
                   opened = static_cast<bool>(TrackingPermissionWindows::OpenAskIDFANoRewardWindow(onClose, false));
               else if (words.size() == 2)
                   opened = static_cast<bool>(TrackingPermissionWindows::OpenAskIDFAWindow(
                       RewardRecord(words[0]), RewardRecord(words[1]), onClose, false));
               else
                   throw ScriptError("tracking open takes two reward record ids, or plain");
               if (!opened) throw ScriptError("the tracking window did not open");
               session.Step();
           });

// "expect wears 1 103 105": every instance of character 1 that the store holds (the scene's and the
// windows') wears each of the skins on its body part. "expect wears NpcSkinOfferCharacter/main 103":
// the character at that node does.
DRIVE_VERB("expect wears", "expect wears NPC|PATH SKIN...", 2, 8, [](Session& session, const Words& words) {
    auto storage = NpcsStorage::Instance();
    auto skins = NpcSkinLibrary::Instance();
    if (!storage || !skins) throw ScriptError("no characters are loaded");
    std::vector<Core::Ref<SceneCharacter>> instances;
    const bool byNpc = !words[0].empty() && std::isdigit(static_cast<unsigned char>(words[0][0]));
    if (byNpc)
        instances = storage->GetAllInstances(ParseInt(words[0], "a character id"));
    else if (auto character = session.Need(words[0])->GetComponent<SceneCharacter>())
        instances.push_back(character);
    std::erase_if(instances, [](const Core::Ref<SceneCharacter>& character) { return !character; });
    if (instances.empty()) throw ScriptError("no character " + words[0] + " is loaded");
    for (std::size_t i = 1; i < words.size(); ++i) {
        auto skin = skins->GetItem(ParseInt(words[i], "a skin id"));
        if (!skin) throw ScriptError("no skin " + words[i]);
        for (const auto& character : instances)
            if (const int worn = character->WornSkinId(skin->npcBodyPart); worn != skin->id)
                throw ScriptError("character " + words[0] + " wears " + std::to_string(worn) + " on part " +
                                  std::to_string(skin->npcBodyPart) + ", not " + words[i]);
    }
});

}  // namespace
}  // namespace Quorlin::Game::Drive
