#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class DecorData;
class DecorItem;
class AdvProgress;
class PendingItem;
}  // namespace Save
class DecorSkinLibItem;

/// Per decor object of a location (by scene path, letter case ignored): the chosen variant and
/// the owned variants, and the decor rewards still waiting to be presented.
class DecorController : public PlayerSubcontroller {
public:
    DecorController();
    ~DecorController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override {}
    void Dispose() override { Clear(); }

    /// The decor's item; a missing one is appended unchosen and without skins (not a change).
    Shared<Save::DecorItem> GetOrCreateDecorItem(const std::string& decorPath);
    std::string GetState(const std::string& decorPath);
    void SetState(const std::string& decorPath, const std::string& state);
    /// Adds an owned variant once.
    void AddSkin(const std::string& decorPath, const std::string& variant);
    bool HasSkin(const std::string& decorPath, const std::string& variant);
    const std::vector<std::string>& GetSkins(const std::string& decorPath);
    /// No variant has been chosen yet.
    bool IsLocked(const std::string& decorPath);
    /// The items whose path holds the room's path, letter case ignored.
    std::vector<Shared<Save::DecorItem>> GetDecorsByRoom(const std::string& roomPath) const;
    const std::vector<Shared<Save::PendingItem>>& PendingDecors() const;
    const std::vector<Shared<Save::AdvProgress>>& AdsProgress() const;
    /// Removes the pending decor, then keeps only the first pending item of each decor object.
    void RemovePendingDecor(std::int32_t id);
    void SetPendingItemShowed(std::size_t index);
    /// Puts a won variant on: at once when its location is loaded, else when it loads.
    void TrySetDecorFromDrop(const Shared<DecorSkinLibItem>& skin);
    /// Developer tools: forgets every decor state.
    void RemoveSkins();

private:
    Shared<Save::DecorData> _decorData;
};

}  // namespace Quorlin::Game
