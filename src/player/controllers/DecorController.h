#pragma once

#include <string>
#include <vector>

#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

class DecorSkinLibItem;

namespace Save {
class DecorData;
class DecorItem;
class AdvProgress;
class PendingItem;
}  // namespace Save

/// The chosen variant and the owned skins of every decor object, by its scene path (matched
/// ignoring case), and the decor rewards waiting to be presented.
class DecorController : public PlayerSubcontroller {
public:
    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override {}
    void Dispose() override { Clear(); }

    /// The item of the path; a missing one is added, empty, without marking a change.
    Shared<Save::DecorItem> GetOrCreateDecorItem(const std::string& decorPath);
    std::string GetState(const std::string& decorPath);
    void SetState(const std::string& decorPath, const std::string& state);
    void AddSkin(const std::string& decorPath, const std::string& variantName);
    bool HasSkin(const std::string& decorPath, const std::string& variantName);
    std::vector<std::string> GetSkins(const std::string& decorPath);
    /// No variant chosen yet: the state names none ("Var_" or "var_").
    bool IsLocked(const std::string& decorPath);
    std::vector<Shared<Save::DecorItem>> GetDecorsByRoom(const std::string& roomPath) const;

    const std::vector<Shared<Save::PendingItem>>& PendingDecors() const;
    const std::vector<Shared<Save::AdvProgress>>& AdsProgress() const;
    /// Removes the pending decor, then keeps only the first pending item of each decor.
    void RemovePendingDecor(int id);
    void SetPendingItemShowed(int index);
    /// Puts a won decor skin on in the loaded location, or has it restored when its location loads.
    void TrySetDecorFromDrop(const Shared<DecorSkinLibItem>& skin);
    /// Developer tool: forgets every decor state.
    void RemoveSkins();

private:
    Save::DecorData& Data() const;

    Shared<Save::DecorData> _data;
};

}  // namespace Quorlin::Game
