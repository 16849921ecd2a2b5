#pragma once

#include <string>
#include <vector>

#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

class NpcSkinLibItem;

namespace Save {
class NpcData;
class NpcStateItem;
}  // namespace Save

/// The skins of every story character: the ones it wears (one per body part), the ones it may
/// dress in, and the ones paid for.
class NpcController : public PlayerSubcontroller {
public:
    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override {}
    void Dispose() override { Clear(); }

    /// The character's state; a new one wears its trash skins and marks a change.
    Shared<Save::NpcStateItem> GetNpc(int npcId);
    /// The state of the character at a scene path, or none when no character has that path.
    Shared<Save::NpcStateItem> GetNpc(const std::string& scenePath);
    const std::vector<Shared<Save::NpcStateItem>>& GetNpcs() const;
    std::vector<Shared<Save::NpcStateItem>> GetActiveNpcs() const;

    /// Refused for default, trash and hidden skins.
    void AddSkin(int npcId, int skinId);
    void AddPaidSkin(int npcId, int skinId);
    void RemoveSkin(int npcId, int skinId);
    /// Developer tool: the character owns and wears nothing but its trash skins.
    void RemoveSkins(int npcId);
    /// Puts a skin on: a default skin only takes its body part's skin off; the parts that the
    /// skin's body part conflicts with are emptied.
    void SetSkin(int npcId, int skinId);
    void SelectSkin(int npcId, int skinId);
    void UnselectSkin(int npcId, int skinId);
    void UnselectSkinByPart(int npcId, int bodyPartId);
    /// The first worn skin of the body part, 0 when none.
    int GetSkinByPart(int npcId, int bodyPartId);
    bool SelectedSkin(int npcId, int skinId);
    bool SelectedSkinByPart(int npcId, int bodyPartId) { return GetSkinByPart(npcId, bodyPartId) > 0; }
    bool HasSkin(int npcId, int skinId, bool includePaid);
    bool HasSkinByPart(int npcId, int bodyPartId, bool includePaid);
    static std::vector<int> GetAllSkins(const Save::NpcStateItem& state, bool includePaid);
    /// Owned skins with a record that are not default skins.
    std::vector<Shared<NpcSkinLibItem>> GetNotDefaultSkins(int npcId, bool includePaid);
    void UpdateNpcs() { DispatchInternalDataChanged(); }

private:
    Save::NpcData& Data() const;
    static void SelectTrashSkins(Save::NpcStateItem& state);
    /// The first worn skin of the body part that has a record, or 0.
    static int WornOnPart(const Save::NpcStateItem& state, int bodyPartId);

    Shared<Save::NpcData> _data;
};

}  // namespace Quorlin::Game
