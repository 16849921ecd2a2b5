#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "shell/flights/PreviewType.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

using Core::Ref;
using Core::Shared;

class HudPrice;
class Price;
class PriceItem;

/// The HUD price flights: icons fly out of a HUD counter to the thing bought, each taking its
/// part of the price transaction off the displayed values as it lands.
class GameHudPriceController : public Core::Object {
public:
    static constexpr float ICON_OFFSET = 0.1f;

    /// The caller keeps the controller for the run; Instance() watches it.
    static Shared<GameHudPriceController> Create(Ref<Stage::Node> uiUpperLayer);
    static Ref<GameHudPriceController> Instance();

    /// `priceType` 3 is lives.
    void RegisterGenerator(int priceType, Ref<Stage::Node> transform);
    /// By currency id (1 soft, 2 hard).
    void RegisterMoneyGenerator(int moneyPriceType, Ref<Stage::Node> transform);

    /// Flies the parts of `price` to the world point `toPosition` and returns the batch; every icon
    /// starts at `from` when it is given and exists, else at the generator of its kind.
    Stage::Sequence ApplyHudPrice(const Price& price, glm::vec3 toPosition, std::int32_t transactionId,
                                  int priceCountPerPart, float duration, PreviewType previewType,
                                  Ref<Stage::Node> from = {});
    void CheckDropProcess();
    void Dispose();

    const std::vector<Ref<HudPrice>>& ProcessingHudPrices() const { return _processingHudPrices; }

private:
    void CreateMoneyHudPrices(const Price& price, const Ref<Stage::Node>& from, std::vector<Ref<HudPrice>>& icons,
                              std::int32_t transactionId, int priceCountPerPart, PreviewType previewType);
    void CreateLivesHudPrices(const Price& price, const Ref<Stage::Node>& from, std::vector<Ref<HudPrice>>& icons,
                              std::int32_t transactionId, int priceCountPerPart, PreviewType previewType);
    glm::vec3 StartOf(const Ref<Stage::Node>& from, const std::map<int, Ref<Stage::Node>>& generators, int id) const;
    void AddIcon(Shared<PriceItem> item, glm::vec3 start, std::vector<Ref<HudPrice>>& icons, std::int32_t transactionId,
                 PreviewType previewType);
    Stage::Sequence Show(const Ref<HudPrice>& icon, glm::vec3 target, float duration);
    void OnShowDone(Ref<HudPrice> icon);

    Ref<Stage::Node> _uiUpperLayer;
    std::vector<Ref<HudPrice>> _processingHudPrices;
    std::map<int, Ref<Stage::Node>> _generators;
    std::map<int, Ref<Stage::Node>> _moneyGenerators;
    Stage::Sequence _dropSequences;
};

}  // namespace Quorlin::Game
