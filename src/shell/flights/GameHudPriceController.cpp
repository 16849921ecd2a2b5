/*
 * Takes a price off the displayed counters by flying icons from them to a target point, one price
 * part per icon. ApplyHudPrice builds the money icons and then the lives icons, staggers their
 * flights in one sequence and returns it; unlike the reward flights, no step waits for a picture,
 * so the batch is complete when the call returns. A landing icon comes back through OnShowDone,
 * which pays its part under the transaction id stored on the icon and destroys it. Dispose pays
 * the parts still in flight.
 */
#include "shell/flights/GameHudPriceController.h"

#include "framework/SceneInstance.h"
#include "library/rewards/Price.h"
#include "player/Player.h"
#include "player/controllers/PriceController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/HudPrice.h"
#include "shell/flights/UiMotion.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

Shared<GameHudPriceController> GameHudPriceController::Create(Ref<Stage::Node> uiUpperLayer) {
    auto controller = Core::MakeShared<GameHudPriceController>();
    controller->_uiUpperLayer = std::move(uiUpperLayer);
    controller->_dropSequences = Stage::Sequence(controller.Get());
    // The loading run owns the controller; the instance only watches it.
    Core::SceneInstance<GameHudPriceController>::Set(*controller);
    return controller;
}

Ref<GameHudPriceController> GameHudPriceController::Instance() {
    return Core::SceneInstance<GameHudPriceController>::Get();
}

void GameHudPriceController::RegisterGenerator(int priceType, Ref<Stage::Node> transform) {
    _generators[priceType] = std::move(transform);
}

// Kept apart from _generators, which is keyed by price type, so a currency id is not looked up
// among the types.
void GameHudPriceController::RegisterMoneyGenerator(int moneyPriceType, Ref<Stage::Node> transform) {
    _moneyGenerators[moneyPriceType] = std::move(transform);
}

Stage::Sequence GameHudPriceController::ApplyHudPrice(const Price& price, glm::vec3 toPosition,
                                                      std::int32_t transactionId, int priceCountPerPart, float duration,
                                                      PreviewType previewType, Ref<Stage::Node> from) {
    // The order of this list is the order of departure: money parts first, then lives.
    std::vector<Ref<HudPrice>> icons;
    CreateMoneyHudPrices(price, from, icons, transactionId, priceCountPerPart, previewType);
    CreateLivesHudPrices(price, from, icons, transactionId, priceCountPerPart, previewType);
    _dropSequences = Stage::Sequence(this);
    float offset = 0;
    for (const auto& icon : icons) {
        // The stagger is the insert position here: with an ICON_OFFSET of 0.1 the icons leave at
        // 0, 0.1, 0.2 s and so on.
        _dropSequences.Insert(offset, Show(icon, toPosition, duration));
        offset += ICON_OFFSET;
    }
    return _dropSequences;
}

void GameHudPriceController::CreateMoneyHudPrices(const Price& price, const Ref<Stage::Node>& from,
                                                  std::vector<Ref<HudPrice>>& icons, std::int32_t transactionId,
                                                  int priceCountPerPart, PreviewType previewType) {
    for (const auto& money : price.moneyPriceItems) {
        // One start serves the whole entry: 25 in parts of 10 gives icons of 10, 10 and 5 from the
        // same point. A part size of 0 gives one icon with the full amount.
        const glm::vec3 start = StartOf(from, _moneyGenerators, money->id);
        for (int part : GameHudDropController::GetParts(priceCountPerPart, money->value))
            AddIcon(Core::MakeShared<MoneyPriceItem>(money->id, part), start, icons, transactionId, previewType);
    }
}

void GameHudPriceController::CreateLivesHudPrices(const Price& price, const Ref<Stage::Node>& from,
                                                  std::vector<Ref<HudPrice>>& icons, std::int32_t transactionId,
                                                  int priceCountPerPart, PreviewType previewType) {
    if (!price.lives || price.lives->value <= 0) return;
    const glm::vec3 start = StartOf(from, _generators, price.lives->type);
    for (int part : GameHudDropController::GetParts(priceCountPerPart, price.lives->value))
        AddIcon(Core::MakeShared<LivesPriceItem>(part), start, icons, transactionId, previewType);
}

// A usable `from` wins over the generators for both kinds, so money and lives then leave from the
// same point. A `from` that is already gone counts as not given.
glm::vec3 GameHudPriceController::StartOf(const Ref<Stage::Node>& from,
                                          const std::map<int, Ref<Stage::Node>>& generators, int id) const {
    if (from && !from->IsGone()) return from->Position();
    auto found = generators.find(id);
    // No counter to start from: the icon starts at the origin and still pays its part on landing.
    if (found == generators.end() || !found->second || found->second->IsGone()) return glm::vec3(0.0f);
    return found->second->Position();
}

void GameHudPriceController::AddIcon(Shared<PriceItem> item, glm::vec3 start, std::vector<Ref<HudPrice>>& icons,
                                     std::int32_t transactionId, PreviewType previewType) {
    // With no layer to fly over, the part is paid at once and no icon enters the list, so the
    // displayed value still comes down.
    if (!_uiUpperLayer) {
        if (auto player = Player::Instance(); player && player->Price())
            player->Price()->PayPricePart(*item, transactionId);
        return;
    }
    auto icon = HudPrice::CreateHudPrice(item, _uiUpperLayer, previewType);
    const glm::vec3 local = UiMotion::WorldToLocalOf(*_uiUpperLayer, {start.x, start.y, 0.0f});
    Stage::Node& node = icon->GetNode();
    UiMotion::SetLocalXY(node, {local.x, local.y});
    const glm::vec3 placed = node.LocalPosition();
    // Only x and y come from the start point; the depth is the layer's own.
    node.SetLocalPosition({placed.x, placed.y, _uiUpperLayer->Position().z});
    // The id travels with the icon because OnShowDone and Dispose have no other way to tell which
    // transaction the part belongs to.
    icon->transactionID = transactionId;
    icons.push_back(icon);
}

// The layer is dereferenced without a check because AddIcon puts no icon in the list when there is
// none.
Stage::Sequence GameHudPriceController::Show(const Ref<HudPrice>& icon, glm::vec3 target, float duration) {
    icon->OnPriceShowDone.Add(this, &GameHudPriceController::OnShowDone);
    _processingHudPrices.push_back(icon);
    // Only the screen-plane position of the target counts.
    const glm::vec3 local = UiMotion::WorldToLocalOf(*_uiUpperLayer, {target.x, target.y, 0.0f});
    return icon->AnimateFlightTo(local.x, local.y, duration, 0);
}

void GameHudPriceController::CheckDropProcess() {
    if (!_dropSequences.IsActive() || _dropSequences.IsComplete()) return;
    // Completing comes before killing: a kill alone would stop the icons midway, with their parts
    // still unpaid.
    _dropSequences.Complete();
    _dropSequences.Kill();
}

// The icon arrives by value, so the handle outlives the erase of the list's own entry. Detaching
// the handler first keeps a landed icon from paying again.
void GameHudPriceController::OnShowDone(Ref<HudPrice> icon) {
    icon->OnPriceShowDone.Remove(this, &GameHudPriceController::OnShowDone);
    std::erase(_processingHudPrices, icon);
    if (auto player = Player::Instance(); player && player->Price() && icon->PriceItem())
        player->Price()->PayPricePart(*icon->PriceItem(), icon->transactionID);
    // A price icon goes as soon as it has paid, without the delay a reward icon gets after
    // landing.
    icon->GetNode().Destroy();
}

void GameHudPriceController::Dispose() {
    // The loop runs over a copy, so it does not depend on the member list while paying and
    // destroying call into other code.
    auto flying = _processingHudPrices;
    for (const auto& icon : flying) {
        if (!icon) continue;
        icon->OnPriceShowDone.Remove(this, &GameHudPriceController::OnShowDone);
        // The part is paid all the same: the displayed counters must come down to the real values.
        if (auto player = Player::Instance(); player && player->Price() && icon->PriceItem())
            player->Price()->PayPricePart(*icon->PriceItem(), icon->transactionID);
        icon->GetNode().Destroy();
    }
    _processingHudPrices.clear();
    _dropSequences.Kill();
    Core::SceneInstance<GameHudPriceController>::Clear(*this);
}

}  // namespace Quorlin::Game
