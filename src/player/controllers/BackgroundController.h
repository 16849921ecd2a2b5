#pragma once

#include <cstdint>
#include <vector>

#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class BackgroundData;
}
class BackgroundLibItem;

/// The level-screen background the player has chosen and the ones available to choose.
class BackgroundController : public PlayerSubcontroller {
public:
    /// The background a player starts with.
    static constexpr std::int32_t DEFAULT_BACKGROUND_ID = 1;

    BackgroundController();
    ~BackgroundController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    /// A player without a choice gets the default background, chosen and available.
    void Init() override;
    void Dispose() override { Clear(); }

    /// The chosen background's record, or empty when the library has none of that id.
    Shared<BackgroundLibItem> GetSelected() const;
    void Select(std::int32_t backgroundId);
    const std::vector<std::int32_t>& GetAvailable() const;
    void AddAvailable(std::int32_t backgroundId);

private:
    Shared<Save::BackgroundData> _backgroundData;
};

}  // namespace Quorlin::Game
