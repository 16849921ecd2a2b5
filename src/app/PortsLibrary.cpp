// The content library's ports: the shipped folder, and the language and targeting of the player.
#include "app/Ports.h"
#include "engine/levels/LevelImporterFactory.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/records/RecordPorts.h"
#include "net/assets/RecordAssetsPort.h"
#include "net/server/NetLevelLookupPorts.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "player/controllers/RecordPlayerPort.h"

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
    bool CheckTargeting(const std::vector<Core::Shared<ResponseTargeting>>& targeting) const override {
        if (targeting.empty()) return true;
        auto player = Player::Instance();
        return player && player->CheckTargeting(targeting);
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
}

}  // namespace Quorlin::Game
