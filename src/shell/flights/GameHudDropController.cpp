/*
 * Turns a reward into icons that fly to the HUD counters, and hands the player's drop controller
 * one part of the transaction as each icon lands. ShowHudDrop puts the request in a shared
 * HudParams, runs the build steps in turn to fill its icon list, then FlyBatch joins the flights
 * into one sequence. The steps share a start index kept on the controller, so their order decides
 * which start position an entry gets. A flying icon sits in _processingHudDrops with two event
 * handlers attached; landing, early destruction and Dispose detach them before releasing the part,
 * so it is not released twice.
 */
#include "shell/flights/GameHudDropController.h"

#include <memory>

#include "framework/SceneInstance.h"
#include "framework/process/SerialProcess.h"
#include "framework/tween/DOVirtualDbg.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/flights/HudDrop.h"
#include "shell/flights/UiMotion.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

Shared<GameHudDropController> GameHudDropController::Create(Ref<Stage::Node> uiUpperLayer) {
    auto controller = Core::MakeShared<GameHudDropController>();
    controller->_uiUpperLayer = std::move(uiUpperLayer);
    controller->_dropSequences = Stage::Sequence(controller.Get());
    // The loading run owns the controller; the instance only watches it.
    Core::SceneInstance<GameHudDropController>::Set(*controller);
    return controller;
}

Ref<GameHudDropController> GameHudDropController::Instance() {
    return Core::SceneInstance<GameHudDropController>::Get();
}

// Registering an id again replaces its node. The position is read when an icon is built, so a
// receiver has to be registered before the batch's build steps run.
void GameHudDropController::RegisterReceiver(int priceType, Ref<Stage::Node> transform) {
    _receivers[priceType] = std::move(transform);
}

// Currency ids need a map of their own because they overlap the drop-type ids: 2 is hard currency
// here and boosts in _receivers.
void GameHudDropController::RegisterMoneyReceiver(int moneyPriceType, Ref<Stage::Node> transform) {
    _moneyReceivers[moneyPriceType] = std::move(transform);
}

// The division is rounded up and the last part takes the remainder: 25 in parts of 10 gives 10, 10
// and 5, while 20 gives 10 and 10. The parts add up to fullCount.
std::vector<int> GameHudDropController::GetParts(int dropCountPerPart, int fullCount) {
    // An amount no bigger than one part, zero or negative included, comes back as a single entry.
    // The test on the part size also keeps the division below from dividing by zero.
    if (dropCountPerPart <= 0 || fullCount <= dropCountPerPart) return {fullCount};
    const int parts = fullCount / dropCountPerPart + (fullCount % dropCountPerPart != 0 ? 1 : 0);
    std::vector<int> result(static_cast<std::size_t>(parts), dropCountPerPart);
    result.back() = fullCount - dropCountPerPart * (parts - 1);
    return result;
}

void GameHudDropController::ShowHudDrop(const Drops& drop, std::vector<glm::vec3> fromPositions,
                                        std::int32_t transactionId, int dropCountPerPart, PreviewType previewType,
                                        Callback<void()> onDone, bool fadeImmediate, float duration,
                                        bool needExtendFromPositions) {
    _needExtendFromPositions = needExtendFromPositions;
    _currentDropIndex = 0;
    // Held by shared pointer because a skin step can finish from a later callback, after this call
    // has returned. The steps and the final FlyBatch work on the same icon list.
    auto params = std::make_shared<HudParams>(
        HudParams{drop, {}, std::move(fromPositions), dropCountPerPart, previewType, transactionId});

    // The steps follow the order of FlyingItems, since they take start positions from one running
    // index. A skin step holds the next step back until it calls done, so later kinds cannot take
    // its positions while pictures load.
    auto steps = Core::MakeShared<Core::SerialProcess>();
    steps->AddSyncAction(Callback<void()>(this, [this, params] { AddMoneyDrops(*params); }));
    steps->AddSyncAction(Callback<void()>(this, [this, params] { AddBoostDrops(*params); }));
    steps->AddAsyncAction(Callback<void(Core::ProcessDone)>(this, [this, params](Core::ProcessDone done) {
        AddSkinDrops(params, {params->drop.decorSkins.begin(), params->drop.decorSkins.end()}, DropItem::DECOR_SKIN,
                     done);
    }));
    steps->AddSyncAction(Callback<void()>(this, [this, params] { AddLivesDrops(*params); }));
    steps->AddSyncAction(Callback<void()>(this, [this, params] { AddInfiniteLivesDrops(*params); }));
    steps->AddAsyncAction(Callback<void(Core::ProcessDone)>(this, [this, params](Core::ProcessDone done) {
        AddSkinDrops(params, {params->drop.wardrobeSkins.begin(), params->drop.wardrobeSkins.end()},
                     DropItem::WARDROBE_SKIN, done);
    }));
    steps->Execute(Callback<void()>(
        this, [this, params, onDone, fadeImmediate, duration] { FlyBatch(params, onDone, fadeImmediate, duration); }));
}

// The filters must match those of the Add methods: an entry counted here but skipped there would
// shift the start of the entries after it. Money passes on any non-zero amount, boosts and lives
// only when positive.
DropItemList GameHudDropController::FlyingItems(const Drops& drop) {
    DropItemList items;
    for (const auto& money : drop.money)
        if (money->value != 0) items.push_back(money);
    for (const auto& boost : drop.boosts)
        if (boost->value > 0) items.push_back(boost);
    for (const auto& skin : drop.decorSkins) items.push_back(skin);
    if (drop.lives && drop.lives->value > 0) items.push_back(drop.lives);
    if (drop.infiniteLives && drop.infiniteLives->value > 0) items.push_back(drop.infiniteLives);
    for (const auto& skin : drop.wardrobeSkins) items.push_back(skin);
    return items;
}

void GameHudDropController::AddMoneyDrops(HudParams& params) {
    for (const auto& money : params.drop.money) {
        if (money->value == 0) continue;
        // One start is taken per money entry, not per part: 25 in parts of 10 makes three icons
        // leaving the same point, and the index moves on by one.
        const glm::vec3 from = TakeFromPosition(params);
        const glm::vec3 to = TargetOf(_moneyReceivers, money->id);
        for (int part : GetParts(params.dropCountPerPart, money->value))
            InstantiateHudDrop(params, Core::MakeShared<MoneyDropItem>(money->id, part), from, to);
    }
}

void GameHudDropController::AddBoostDrops(HudParams& params) {
    for (const auto& boost : params.drop.boosts) {
        if (boost->value <= 0) continue;
        const glm::vec3 from = TakeFromPosition(params);
        // A boost is not split: one icon carries the whole count, whatever dropCountPerPart is.
        InstantiateHudDrop(params, Core::MakeShared<BoostDropItem>(boost->id, boost->value), from,
                           TargetOf(_receivers, boost->type));
    }
}

void GameHudDropController::AddLivesDrops(HudParams& params) {
    const auto& lives = params.drop.lives;
    if (!lives || lives->value <= 0) return;
    const glm::vec3 from = TakeFromPosition(params);
    const glm::vec3 to = TargetOf(_receivers, lives->type);
    for (int part : GetParts(params.dropCountPerPart, lives->value))
        InstantiateHudDrop(params, Core::MakeShared<LivesDropItem>(part), from, to);
}

void GameHudDropController::AddInfiniteLivesDrops(HudParams& params) {
    const auto& infinite = params.drop.infiniteLives;
    if (!infinite || infinite->value <= 0) return;
    // Its landing only refreshes the lives display: one icon whatever the minutes.
    const glm::vec3 from = TakeFromPosition(params);
    InstantiateHudDrop(params, Core::MakeShared<InfiniteLivesDropItem>(1), from,
                       TargetOf(_receivers, DropItem::LIVES_DROP));
}

void GameHudDropController::AddSkinDrops(const std::shared_ptr<HudParams>& params,
                                         const std::vector<Shared<SkinDropItem>>& skins, int receiverId,
                                         Callback<void()> done) {
    // With no skins there is no icon to trigger done, and the steps after this one would never
    // run.
    if (skins.empty()) return done();
    struct Wait {
        std::vector<bool> flown;
        std::size_t count = 0;
        bool finished = false;
    };
    // Shared by the picture callbacks and the timeout, whichever reaches a skin first. Tracking by
    // index lets a skin that is listed twice fly twice.
    auto wait = std::make_shared<Wait>();
    wait->flown.assign(skins.size(), false);
    auto fly = [this, params, receiverId, wait, done](const Shared<SkinDropItem>& skin, std::size_t index) {
        // A picture that arrives after the timeout stops here, so its skin gets no second icon and
        // takes no second start position.
        if (wait->finished || wait->flown[index]) return;
        wait->flown[index] = true;
        const glm::vec3 from = TakeFromPosition(*params);
        InstantiateHudDrop(*params, skin, from, TargetOf(_receivers, receiverId));
        if (++wait->count == wait->flown.size()) {
            wait->finished = true;
            done();
        }
    };
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const auto& skin = skins[i];
        skin->SetSprite(Callback<void()>(this, [fly, skin, i] { fly(skin, i); }));
    }
    // A picture that never comes does not hold the reward back: those skins fly without it.
    if (wait->finished) return;
    // Needed only while a picture is outstanding; when the callbacks have already run for the
    // whole list, the step has finished above.
    Core::DOVirtualDbg::DelayedCall(
        this, "GameHudDropController::AddSkinDrops", SKIN_PICTURE_TIMEOUT,
        [fly, skins, wait] {
            for (std::size_t i = 0; i < skins.size() && !wait->finished; ++i) fly(skins[i], i);
        },
        true);
}

// The index moves on even when the positions have run out. With two positions, extension on and
// index 4, the list grows to five entries by repeating the second; with extension off the same
// point is returned and the list stays as it is.
glm::vec3 GameHudDropController::TakeFromPosition(HudParams& params) {
    auto& positions = params.fromPositions;
    const auto index = static_cast<std::size_t>(_currentDropIndex++);
    if (_needExtendFromPositions && !positions.empty())
        while (positions.size() <= index) positions.push_back(positions.back());
    if (index < positions.size()) return positions[index];
    // Fewer positions than drop items: the last one given, or the origin when none was.
    return positions.empty() ? glm::vec3(0.0f) : positions.back();
}

// The point is read once, when the icon is built; a counter that moves afterwards is not followed.
glm::vec3 GameHudDropController::TargetOf(const std::map<int, Ref<Stage::Node>>& receivers, int id) const {
    auto found = receivers.find(id);
    if (found == receivers.end() || !found->second || found->second->IsGone()) return glm::vec3(0.0f);
    return found->second->Position();
}

void GameHudDropController::InstantiateHudDrop(HudParams& params, Shared<DropItem> item, glm::vec3 from, glm::vec3 to) {
    auto icon = _uiUpperLayer ? HudDrop::CreateHudDrop(item, _uiUpperLayer, params.previewType) : Ref<HudDrop>();
    if (!icon) {
        // Nothing can fly it: the part lands at once, so the counters do not stay behind.
        if (auto player = Player::Instance(); player && player->Drop())
            player->Drop()->ApplyDropPart(*item, params.transactionId);
        return;
    }
    // Both ends of the flight are converted into the upper layer's space, because the flight
    // animates the local position of a node parented to that layer.
    const glm::vec3 local = UiMotion::WorldToLocalOf(*_uiUpperLayer, from);
    Stage::Node& node = icon->GetNode();
    UiMotion::SetLocalXY(node, {local.x, local.y});
    const glm::vec3 placed = node.LocalPosition();
    node.SetLocalPosition({placed.x, placed.y, _uiUpperLayer->Position().z});
    const glm::vec3 target = UiMotion::WorldToLocalOf(*_uiUpperLayer, to);
    icon->toPosition = {target.x, target.y};
    icon->transactionID = params.transactionId;
    params.list.push_back(icon);
}

void GameHudDropController::FlyBatch(const std::shared_ptr<HudParams>& params, Callback<void()> onDone,
                                     bool fadeImmediate, float duration) {
    _dropSequences = Stage::Sequence(this);
    // The stagger goes to the icon as its startDuration, not as the insert position: the flights
    // are inserted at 0, and the third icon starts moving 0.2 s after the first.
    float offset = 0;
    for (const auto& icon : params->list) {
        if (icon) _dropSequences.Insert(0, Show(icon, duration, fadeImmediate, offset));
        offset += ICON_OFFSET;
    }
    // An empty batch has no flight to complete, so onDone is called directly. This also covers a
    // batch whose parts landed at once for lack of icons.
    if (params->list.empty()) {
        _dropSequences.Kill();
        if (onDone) onDone();
        return;
    }
    _dropSequences.OnComplete([onDone] {
        if (onDone) onDone();
    });
}

Stage::Sequence GameHudDropController::Show(const Ref<HudDrop>& icon, float duration, bool fadeImmediate,
                                            float startDuration) {
    // The handlers go on before the flight is built, so an icon destroyed at any point of it still
    // releases its part.
    icon->OnDropShowDone.Add(this, &GameHudDropController::OnShowDone);
    icon->DestroyEvent.Add(this, &GameHudDropController::OnDropDestroyed);
    _processingHudDrops.push_back(icon);
    return icon->AnimateFlightTo(icon->toPosition.x, icon->toPosition.y, fadeImmediate, duration, 0, startDuration);
}

// Acts on the batch last stored by FlyBatch and does nothing once that batch is complete or
// inactive.
void GameHudDropController::CheckDropProcess() {
    if (!_dropSequences.IsActive() || _dropSequences.IsComplete()) return;
    _dropSequences.Complete();
    _dropSequences.Kill();
}

void GameHudDropController::OnShowDone(Ref<HudDrop> icon) {
    // Forgetting comes first: the delayed Destroy makes the icon raise DestroyEvent, and with the
    // handler still attached OnDropDestroyed would release the part a second time.
    Forget(icon);
    ReleasePart(*icon);
    DestroyLater(icon);
}

// The icon raises this while it still holds its drop item, which ReleasePart reads. Losing one
// icon also lands the rest of its batch, through CheckDropProcess.
void GameHudDropController::OnDropDestroyed(Ref<HudDrop> icon) {
    Forget(icon);
    // Its part is released all the same: the displayed counters must reach the credited values.
    ReleasePart(*icon);
    CheckDropProcess();
}

// Pass a copy of the handle, not an element of _processingHudDrops: the erase moves elements while
// it compares them with `icon`.
void GameHudDropController::Forget(const Ref<HudDrop>& icon) {
    icon->OnDropShowDone.Remove(this, &GameHudDropController::OnShowDone);
    icon->DestroyEvent.Remove(this, &GameHudDropController::OnDropDestroyed);
    std::erase(_processingHudDrops, icon);
}

void GameHudDropController::ReleasePart(const HudDrop& icon) {
    const auto& item = icon.DropItem();
    if (!item) return;
    if (auto player = Player::Instance(); player && player->Drop())
        player->Drop()->ApplyDropPart(*item, icon.transactionID);
}

void GameHudDropController::DestroyLater(const Ref<HudDrop>& icon) {
    Ref<Stage::Node> node = icon->NodeRef();
    // The delay has no owner, so it does not depend on the controller staying alive. The node is
    // checked again when it fires, since it may have been destroyed in the meantime.
    Core::DOVirtualDbg::DelayedCall(
        Stage::Tween::Unowned, "GameHudDropController::DestroyLater", DESTROY_DELAY,
        [node] {
            if (node) node->Destroy();
        },
        true);
}

void GameHudDropController::Dispose() {
    // Iterates over a copy because Forget erases from _processingHudDrops.
    auto flying = _processingHudDrops;
    for (const auto& icon : flying) {
        if (!icon) continue;
        Forget(icon);
        // With its handlers detached the icon can no longer report a landing, so the part has to
        // be released here.
        ReleasePart(*icon);
        DestroyLater(icon);
    }
    _processingHudDrops.clear();
    _dropSequences.Kill();
    Core::SceneInstance<GameHudDropController>::Clear(*this);
}

}  // namespace Quorlin::Game
