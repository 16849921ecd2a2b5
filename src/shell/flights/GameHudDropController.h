#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "shell/flights/PreviewType.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

using Core::Callback;
using Core::Ref;
using Core::Shared;

class HudDrop;

/// The HUD reward flights: turns a credited reward set into icons that fly from where the reward
/// was shown to the HUD counters, each releasing its part of the drop transaction as it lands.
class GameHudDropController : public Core::Object {
public:
    /// What each build step of a batch gets.
    struct HudParams {
        Drops drop;
        std::vector<Ref<HudDrop>> list;
        std::vector<glm::vec3> fromPositions;
        int dropCountPerPart = 0;
        PreviewType previewType = PreviewType::size100x100;
        std::int32_t transactionId = -1;
    };

    static constexpr float ICON_OFFSET = 0.1f;
    static constexpr float DESTROY_DELAY = 0.5f;
    /// How long a skin's picture may take before its icon flies without one.
    static constexpr float SKIN_PICTURE_TIMEOUT = 2.0f;

    /// Makes the controller of this loading run over the upper UI layer and makes it the Instance.
    /// The caller keeps the controller for the run; Instance() watches it.
    static Shared<GameHudDropController> Create(Ref<Stage::Node> uiUpperLayer);
    /// The controller of this loading run, or empty.
    static Ref<GameHudDropController> Instance();

    /// `priceType` holds a drop-type id (2 boosts, 3 lives, 5 decor skins, 6 wardrobe skins).
    void RegisterReceiver(int priceType, Ref<Stage::Node> transform);
    /// By currency id (1 soft, 2 hard).
    void RegisterMoneyReceiver(int moneyPriceType, Ref<Stage::Node> transform);

    /// Builds the icons of `drop` and flies them; `onDone` runs once the whole batch has landed.
    void ShowHudDrop(const Drops& drop, std::vector<glm::vec3> fromPositions, std::int32_t transactionId,
                     int dropCountPerPart, PreviewType previewType, Callback<void()> onDone, bool fadeImmediate,
                     float duration, bool needExtendFromPositions);
    /// The entries of `drop` that fly, in the order their icons take the start positions: each money
    /// entry with an amount, each boost with a positive count, each decor skin, the lives when
    /// positive, the unlimited lives when positive, each wardrobe skin. A caller passing one start
    /// position per entry lays them out in this order.
    static DropItemList FlyingItems(const Drops& drop);
    /// Lands a batch under way at once.
    void CheckDropProcess();
    void Dispose();

    /// An amount split into parts of at most `dropCountPerPart` (a part size of 0 gives one part).
    static std::vector<int> GetParts(int dropCountPerPart, int fullCount);

    const std::vector<Ref<HudDrop>>& ProcessingHudDrops() const { return _processingHudDrops; }

private:
    void AddMoneyDrops(HudParams& params);
    void AddBoostDrops(HudParams& params);
    void AddLivesDrops(HudParams& params);
    void AddInfiniteLivesDrops(HudParams& params);
    void AddSkinDrops(const std::shared_ptr<HudParams>& params, const std::vector<Shared<SkinDropItem>>& skins,
                      int receiverId, Callback<void()> done);

    /// The start of the next drop item; the index moves on.
    glm::vec3 TakeFromPosition(HudParams& params);
    /// The world point icons of a receiver fly to: the origin when none is registered or it is gone.
    glm::vec3 TargetOf(const std::map<int, Ref<Stage::Node>>& receivers, int id) const;
    void InstantiateHudDrop(HudParams& params, Shared<DropItem> item, glm::vec3 from, glm::vec3 to);
    void FlyBatch(const std::shared_ptr<HudParams>& params, Callback<void()> onDone, bool fadeImmediate,
                  float duration);
    Stage::Sequence Show(const Ref<HudDrop>& icon, float duration, bool fadeImmediate, float startDuration);
    void OnShowDone(Ref<HudDrop> icon);
    void OnDropDestroyed(Ref<HudDrop> icon);
    void Forget(const Ref<HudDrop>& icon);
    static void ReleasePart(const HudDrop& icon);
    static void DestroyLater(const Ref<HudDrop>& icon);

    Ref<Stage::Node> _uiUpperLayer;
    std::vector<Ref<HudDrop>> _processingHudDrops;
    std::map<int, Ref<Stage::Node>> _receivers;
    std::map<int, Ref<Stage::Node>> _moneyReceivers;
    int _currentDropIndex = 0;
    bool _needExtendFromPositions = false;
    Stage::Sequence _dropSequences;
};

}  // namespace Quorlin::Game
