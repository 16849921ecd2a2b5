#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class NpcData;
class NpcStateItem;
}  // namespace Save
class NpcSkinLibItem;

/// Per story character: the skins worn (one per body part), the skins available to dress and
/// the skins paid for.
class NpcController : public PlayerSubcontroller {
public:
    NpcController();
    ~NpcController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override {}
    void Dispose() override { Clear(); }

    /// The character's state; a character never seen gets one wearing its trash skins.
    Shared<Save::NpcStateItem> GetNpc(std::int32_t npcId);
    /// The state of the character at the scene path, or empty when no record matches.
    Shared<Save::NpcStateItem> GetNpc(const std::string& scenePath);
    const std::vector<Shared<Save::NpcStateItem>>& GetNpcs() const;
    std::vector<Shared<Save::NpcStateItem>> GetActiveNpcs() const;

    /// Default, trash and hidden skins are refused.
    void AddSkin(std::int32_t npcId, std::int32_t skinId);
    void AddPaidSkin(std::int32_t npcId, std::int32_t skinId);
    void RemoveSkin(std::int32_t npcId, std::int32_t skinId);
    /// Developer tools: back to the trash skins alone.
    void RemoveSkins(std::int32_t npcId);
    /// Puts the skin on: a default skin bares its body part; conflicting parts are bared.
    void SetSkin(std::int32_t npcId, std::int32_t skinId);
    /// Wears the skin in place of the one on its body part.
    void SelectSkin(std::int32_t npcId, std::int32_t skinId);
    void UnselectSkin(std::int32_t npcId, std::int32_t skinId);
    void UnselectSkinByPart(std::int32_t npcId, std::int32_t bodyPartId);
    /// The skin worn on the body part, 0 when none.
    std::int32_t GetSkinByPart(std::int32_t npcId, std::int32_t bodyPartId);
    bool SelectedSkin(std::int32_t npcId, std::int32_t skinId);
    bool SelectedSkinByPart(std::int32_t npcId, std::int32_t bodyPartId);
    bool HasSkin(std::int32_t npcId, std::int32_t skinId, bool includePaid);
    bool HasSkinByPart(std::int32_t npcId, std::int32_t bodyPartId, bool includePaid);
    static std::vector<std::int32_t> GetAllSkins(const Save::NpcStateItem& state, bool includePaid);
    /// The owned skins with a record that are not default skins.
    std::vector<Shared<NpcSkinLibItem>> GetNotDefaultSkins(std::int32_t npcId, bool includePaid);
    void UpdateNpcs() { DispatchInternalDataChanged(); }

private:
    static void SelectTrashSkins(Save::NpcStateItem& state);

    Shared<Save::NpcData> _npcData;
};

}  // namespace Quorlin::Game
