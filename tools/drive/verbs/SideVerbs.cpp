// The friends feed, the reminder banners and the quest marker, which no part of the phone game
// shows: scenarios make them on the HUD's lower layer from the main UI bundle, as a feature
// that would show them makes them, and give them records of their own.
#include <memory>
#include <string>
#include <vector>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "monetization/social/User.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/side/FriendItem.h"
#include "shell/hud/side/FriendsFeedPanel.h"
#include "shell/hud/side/reminders/ReminderIco.h"
#include "shell/hud/side/reminders/ReminderPanelsController.h"
#include "shell/hud/side/reminders/Reminders.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {
namespace {

template <class T>
Core::Ref<T> MakeOnLowerLayer(const std::string& name) {
    auto hud = GameUIController::Instance();
    auto assets = GameAssetsController::Instance();
    if (!hud || !hud->UILowerLayer() || !assets || !assets->MainUi()) throw ScriptError("there is no HUD yet");
    auto node = assets->MainUi()->InstantiateObject(name, hud->UILowerLayer(), false);
    auto made = node ? node->GetComponent<T>() : Core::Ref<T>();
    if (!made) throw ScriptError("the template " + name + " makes no " + name);
    return made;
}

Core::Ref<FriendsFeedPanel>& Feed() {
    static Core::Ref<FriendsFeedPanel> feed;
    return feed;
}

// "side feed Anna Ben Chloe": the ribbon with these friends (every other one plays the game and
// is asked for a gift, the others are invited), folded out.
void OpenFeed(Session& session, const Words& names) {
    auto& feed = Feed();
    if (!feed) feed = MakeOnLowerLayer<FriendsFeedPanel>("FriendsFeedPanel");
    const auto& items = feed->FriendItems();
    for (std::size_t i = 0; i < items.size() && i < names.size(); ++i) {
        auto user = Core::MakeShared<User>();
        user->Uid = "friend-" + std::to_string(i + 1);
        user->FirstName = names[i];
        user->isAppUser = i % 2 == 1;
        items[i]->Load(
            user, user->isAppUser ? FriendItem::EPlatformActionType::request : FriendItem::EPlatformActionType::invite);
    }
    if (!names.empty()) feed->PrepareEndlessScroll();
    feed->Expand();
    session.Out() << "  friends feed with " << names.size() << " friends\n";
}

DRIVE_VERB("side feed", "side feed [NAMES...] | side feed fold | side feed gift INDEX", 0, 5,
           [](Session& session, const Words& words) {
               if (!words.empty() && words[0] == "fold") {
                   if (!Feed()) throw ScriptError("there is no friends feed");
                   Feed()->Collapse();
               } else if (!words.empty() && words[0] == "gift" && words.size() == 2) {
                   if (!Feed()) throw ScriptError("there is no friends feed");
                   const int index = ParseInt(words[1], "the friend");
                   const auto& items = Feed()->FriendItems();
                   if (index < 1 || index > static_cast<int>(items.size())) throw ScriptError("no friend " + words[1]);
                   session.Out() << (Feed()->TakeGift(*items[static_cast<std::size_t>(index - 1)])
                                         ? "  the gift is taken\n"
                                         : "  no gift: thanked today or over the limit\n");
               } else {
                   OpenFeed(session, words);
               }
               session.Step();
           });

// "side reminder quest 3": the banner of that record, made and shown here: the hub's reminder
// controller holds no banner and shows none.
DRIVE_VERB("side reminder", "side reminder quest|fact|decor ID", 2, 2, [](Session& session, const Words& words) {
    const int id = ParseInt(words[1], "the record id");
    auto hud = GameUIController::Instance();
    if (!hud || !hud->GetReminderPanelsController()) throw ScriptError("there is no HUD yet");
    Core::Ref<Reminder> banner;
    if (words[0] == "quest") {
        auto quest = MakeOnLowerLayer<QuestReminder>("QuestReminder");
        quest->Load(id);
        banner = quest;
    } else if (words[0] == "fact") {
        auto fact = MakeOnLowerLayer<FactReminder>("FactReminder");
        fact->Load(id);
        banner = fact;
    } else if (words[0] == "decor") {
        auto decor = MakeOnLowerLayer<DecorReminder>("DecorReminder");
        decor->Load(id);
        banner = decor;
    } else {
        throw ScriptError("usage: side reminder quest|fact|decor ID");
    }
    // The banner goes once it has hidden, as its owner would dispose of it.
    banner->SetOnAfterHide(Core::Callback<void()>::Unowned([banner] {
        if (banner) banner->Dispose();
    }));
    banner->Show();
    session.Step();
});

// "side marker 3": the quest's marker over the middle of the screen.
DRIVE_VERB("side marker", "side marker QUEST_ID [hide]", 1, 2, [](Session& session, const Words& words) {
    static Core::Ref<QuestReminderIco> marker;
    auto hud = GameUIController::Instance();
    if (!marker) {
        marker = MakeOnLowerLayer<QuestReminderIco>("QuestReminderIco");
        marker->Init(hud->UICamera(), {});
    }
    marker->QuestId = ParseInt(words[0], "the quest id");
    if (words.size() == 2 && words[1] == "hide")
        marker->Hide();
    else
        marker->Show();
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
