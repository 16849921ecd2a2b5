// The content library's ports: the shipped folder, and the language and targeting of the player.
#include "app/Ports.h"
#include "device/network/Http.h"
#include "engine/levels/LevelImporterFactory.h"
#include "engine/rules/levelfile/LevelImporterFactory.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/records/RecordPorts.h"
#include "net/assets/RecordAssetsPort.h"
#include "net/server/staticcontent/NetLevelLookupPorts.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/controllers/RecordPlayerPort.h"
#include "player/save/PlayerData.h"
#include "player/save/story/DecorData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/QuestData.h"

namespace Quorlin::Game {

namespace {

/// The library reads the player's language (the language window changes it before a restart)
/// and passes targeting through the player's evaluator.
class GameLibraryPorts : public DefaultLibraryPorts {
public:
    std::string Locale() const override {
        auto player = Player::Instance();
        if (player && player->Settings() && !player->Settings()->Locale().empty()) return player->Settings()->Locale();
        return DefaultLibraryPorts::Locale();
    }
    void SetLocale(const std::string& locale) override {
        DefaultLibraryPorts::SetLocale(locale);
        if (auto player = Player::Instance(); player && player->Settings()) player->Settings()->SetLocale(locale);
    }
    /// What the save says of the story, the decor and the characters; nothing without a player.
    std::optional<LibraryPlayerProgress> PlayerProgress() const override {
        auto player = Player::Instance();
        const auto data = player ? player->GetData() : Core::Shared<Save::PlayerData>();
        if (!data) return std::nullopt;
        LibraryPlayerProgress progress;
        if (const auto& quests = data->quests) {
            progress.hasQuestData = true;
            progress.currentChapterOrder = quests->currentChapterOrder;
            progress.currentChapterId = quests->currentChapterId;
            progress.completedChapters = quests->completedChapters;
            for (const auto& quest : quests->currentQuests)
                if (quest) progress.currentQuests.push_back(quest->id);
        }
        if (const auto& decor = data->decorData)
            for (const auto& item : decor->decorItems)
                if (item) progress.decorItems.push_back({item->decorPath, item->state});
        if (const auto& npcs = data->npcData)
            for (const auto& npc : npcs->npcs)
                if (npc) progress.npcStates.push_back({npc->selectedSkins, npc->availableSkins, npc->paidSkins});
        return progress;
    }
    bool CheckTargeting(const std::vector<Core::Shared<ResponseTargeting>>& targeting) const override {
        if (targeting.empty()) return true;
        auto player = Player::Instance();
        return player && player->CheckTargeting(targeting);
    }
};

/// The engine's fetch of a level file by address, over the device's HTTP client: the body of a
/// good answer, or the client's error text ("HTTP 404" for an error status).
class HttpLevelFileFetcher : public Engines::ILevelFileFetcher {
public:
    void Get(const std::string& address, Done done) override {
        Device::Http::Send(Device::HttpRequest::Get(address),
                           Device::Http::Done::Unowned([done = std::move(done)](const Device::HttpResponse& response) {
                               if (response.Ok())
                                   done(true, response.text, "");
                               else
                                   done(false, "", response.error);
                           }));
    }
};

}  // namespace

void WireLibraryPorts(const std::string& shippedFolder) {
    auto ports = Core::MakeShared<GameLibraryPorts>();
    ports->SetShippedFolder(shippedFolder);
    LibraryPorts::Set(ports);
    RecordPorts::SetPlayer(Core::MakeShared<RecordPlayerPort>());
    RecordPorts::SetAssets(Core::MakeShared<RecordAssetsPort>());
    Engines::Levels::LevelImporterFactory::SetPorts(Core::MakeShared<NetLevelLookupPorts>(shippedFolder + "/levels"));
    Engines::LevelImporterFactory::SetFileFetcher(Core::MakeShared<HttpLevelFileFetcher>());
}

}  // namespace Quorlin::Game
