/*
 * Turns a set of reward cells into tween sequences: popping in, leaving the present along a curve,
 * and flying to their HUD anchors, where the landed items are applied. Cells are first tracked
 * with their destinations, and the resulting list goes to each step. Layouts are switched off
 * while cells travel and on again afterwards, since an active layout would place the cells itself.
 * The blinking prompt keeps its own small state, from first fade through loop to fade-out, with
 * one tween running at a time.
 */
#include "meta/rewards/RewardPresenter.h"

#include <algorithm>
#include <cmath>

#include "framework/Debug.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/shop/CurrencyLibrary.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "shell/flights/UIDrop.h"
#include "shell/flights/UiMotion.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

constexpr float PathEpsilon = 0.00001f;

using D = Core::DebugTweenShortcutExtensions;

/// The information text of a cell's tween: the overlay's tag, the step and the cell.
std::string Tag(const char* tag, const char* step, std::size_t cell) {
    return std::string(tag ? tag : "RewardPresenter") + ":" + step + "(" + std::to_string(cell) + ")";
}

}  // namespace

// An item without a counter of its own goes to the play anchor, as does a missing item. The result
// is null when the anchor itself is unset, and `Flight` then aims at the world origin.
Ref<Stage::Node> RewardAnchors::DestinationOf(const Shared<Game::DropItem>& item) const {
    if (!item) return play;
    switch (item->type) {
        case DropItem::LIVES_DROP:
        case DropItem::INFINITE_LIVES_DROP:
            return health;
        case DropItem::CURRENCY_DROP:
            if (item->id == CurrencyLibrary::HARD_ID) return hard;
            if (item->id == CurrencyLibrary::SOFT_ID) return soft;
            Core::Debug::LogError("RewardOverlay: no HUD counter for currency " + std::to_string(item->id));
            return play;
        case DropItem::WARDROBE_SKIN:
            return wardrobe;
        default:
            return play;
    }
}

void RewardLayout::SetEnabled(bool enabled) const {
    if (list) list->SetEnabled(enabled);
    for (const auto& row : rows)
        if (row) row->SetEnabled(enabled);
}

void RewardLayout::Rebuild() const {
    if (list) Stage::LayoutRebuilder::ForceRebuild(list->GetNode());
}

void RewardLayout::Clear() {
    for (const auto& row : rows)
        if (row) row->GetNode().Destroy();
    rows.clear();
}

std::vector<DropAnimationInfo> RewardPresenter::TrackCells(const std::vector<Ref<UIDrop>>& cells,
                                                           const RewardAnchors& anchors) {
    std::vector<DropAnimationInfo> drops;
    for (const auto& cell : cells) {
        if (!cell) continue;
        cell->GetNode().SetLocalScale(glm::vec3(0.0f));
        drops.push_back({cell->NodeRef(), anchors.DestinationOf(cell->DropItem()), cell->DropItem()});
    }
    // The last cell comes first from here on: cells A, B, C become C, B, A, so C starts at 0, B
    // one delay later and A two.
    std::reverse(drops.begin(), drops.end());
    return drops;
}

std::vector<glm::vec3> RewardPresenter::AppearPath(glm::vec3 cell, glm::vec3 appearPosition,
                                                   glm::vec3 supportPosition) {
    // For a cell at (4, 2, 0), an appear point at the origin and a support height of 5, the path
    // bends at (2, 5, 0) and ends at (4, 2, 0).
    const glm::vec3 bend{appearPosition.x + (cell.x - appearPosition.x) / 2, supportPosition.y, cell.z};
    return {bend, cell};
}

std::vector<glm::vec3> RewardPresenter::FlyPath(glm::vec3 start, glm::vec3 destination) {
    const glm::vec2 d{destination.x - start.x, destination.y - start.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const glm::vec2 perpendicular = length <= PathEpsilon ? glm::vec2(0.0f) : glm::vec2(d.y, -d.x) / length;
    // From (0, 0) to (3, 4) the length is 5 and the perpendicular (0.8, -0.6); the offset is 3 /
    // 2, so the bend moves from (1.5, 2) to (2.7, 1.1). A purely horizontal or vertical flight has
    // offset 0 and stays straight.
    const glm::vec2 bend =
        glm::vec2(start.x, start.y) + d / 2.0f + perpendicular * (std::min(std::abs(d.x), std::abs(d.y)) / 2);
    return {{bend.x, bend.y, start.z}, {destination.x, destination.y, start.z}};
}

void RewardPresenter::InsertUnpacking(Stage::Sequence& sequence, float startAt,
                                      const std::vector<DropAnimationInfo>& drops, const RewardLayout& layout,
                                      glm::vec3 appearPosition, glm::vec3 supportPosition, const char* tag) {
    // The layouts must be on and rebuilt here, because the loop reads each cell's final place as
    // the end of its path. Only after that are the cells moved to the present.
    layout.SetEnabled(true);
    layout.Rebuild();
    float end = startAt;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const auto& cell = drops[i].Drop;
        if (!cell) continue;
        const float at = startAt + static_cast<float>(i) * DropAppearDelay;
        const auto path = AppearPath(cell->Position(), appearPosition, supportPosition);
        sequence.Insert(at, UiMotion::DOWorldPath(cell, Tag(tag, "appear path", i), path, DropAppearDuration,
                                                  Stage::PathType::CatmullRom, PathResolution));
        sequence.Insert(at, D::DOScaleDbg(cell, Tag(tag, "appear scale", i), 1.0f, DropAppearScaleDuration)
                                .SetEase(Stage::Ease::InOutSine));
        end = std::max(end, at + DropAppearDuration);
    }
    // The cells start at the present and fly to the places the layout gave them.
    layout.SetEnabled(false);
    layout.Rebuild();
    for (const auto& info : drops)
        if (info.Drop) UiMotion::SetWorldPosition(*info.Drop, appearPosition);
    // Once the last cell has arrived the layouts take over again. The lambda holds its own copy,
    // as `layout` is only a reference.
    sequence.InsertCallback(end, [kept = layout] { kept.SetEnabled(true); });
}

Stage::Sequence RewardPresenter::PopIn(const Core::Object* owner, const std::vector<DropAnimationInfo>& drops,
                                       Callback<void()> onDone, const char* tag) {
    Stage::Sequence sequence(owner);
    for (std::size_t i = 0; i < drops.size(); ++i)
        if (const auto& cell = drops[i].Drop)
            sequence.Insert(static_cast<float>(i) * PopInDelay,
                            D::DOScaleDbg(cell, Tag(tag, "pop in", i), 1.0f, PopInDuration));
    // With nothing to pop in, `onDone` runs before this returns, and the caller gets a killed
    // sequence.
    if (drops.empty()) {
        sequence.Kill();
        if (onDone) onDone();
        return sequence;
    }
    sequence.OnComplete([onDone] {
        if (onDone) onDone();
    });
    return sequence;
}

Stage::Sequence RewardPresenter::Flight(const Core::Object* owner, const std::vector<DropAnimationInfo>& drops,
                                        const RewardLayout& layout, const Ref<Stage::Node>& trailTemplate,
                                        DropManagement mode, Callback<void()> onDone, const char* tag,
                                        bool rebuildLayout) {
    // Switching the layouts off below may move the cells, so their places are noted first and put
    // back afterwards. Entries share the index of `drops`; a missing cell gets an unused zero.
    std::vector<glm::vec3> remembered;
    remembered.reserve(drops.size());
    for (const auto& info : drops) remembered.push_back(info.Drop ? info.Drop->Position() : glm::vec3(0.0f));

    Stage::Sequence sequence(owner);
    float end = 0;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const auto& info = drops[i];
        if (!info.Drop) continue;
        const float at = static_cast<float>(i) * DropFlyDelay;
        Ref<Stage::Node> cell = info.Drop;
        const glm::vec3 destination = info.Destination ? info.Destination->Position() : glm::vec3(0.0f);
        sequence.InsertCallback(at, [cell, trailTemplate] {
            if (cell && trailTemplate) trailTemplate->Clone(cell)->SetActive(true);
        });
        sequence.Insert(at, UiMotion::DOWorldPath(cell, Tag(tag, "fly path", i), FlyPath(remembered[i], destination),
                                                  DropFlyDuration, Stage::PathType::CatmullRom, PathResolution)
                                .SetEase(Stage::Ease::InOutSine));
        sequence.Insert(at, D::DOScaleDbg(cell, Tag(tag, "fly scale", i), DropFlyScale, DropFlyDuration)
                                .SetEase(Stage::Ease::InOutSine));
        Shared<Game::DropItem> item = info.DropItem;
        // An item is applied when its own flight ends, not when all have; `cell` and `item` are
        // copies, so the caller's list may change meanwhile.
        sequence.InsertCallback(at + DropFlyDuration, [cell, item, mode] {
            if (cell) cell->SetLocalScale(glm::vec3(0.0f));
            ApplyLandedPart(mode, item);
        });
        end = at + DropFlyDuration;
    }
    // The empty callback only lengthens the sequence: for three cells it lies at 2 * DropFlyDelay
    // + DropFlyDuration + FlightTail. With no cells it is the sequence's only entry.
    sequence.InsertCallback(end + FlightTail, [] {});

    // With the layouts off, no cell moves when its neighbours leave.
    layout.SetEnabled(false);
    if (rebuildLayout) layout.Rebuild();
    for (std::size_t i = 0; i < drops.size(); ++i)
        if (drops[i].Drop) UiMotion::SetWorldPosition(*drops[i].Drop, remembered[i]);

    sequence.OnComplete([cells = drops, kept = layout, onDone] {
        for (const auto& info : cells)
            if (info.Drop) info.Drop->SetActive(false);
        kept.SetEnabled(true);
        if (onDone) onDone();
    });
    return sequence;
}

void RewardPresenter::ApplyLandedPart(DropManagement mode, const Shared<Game::DropItem>& item) {
    if (mode == DropManagement::None || !item) return;
    // A range test on the enum's values, both ends included, so reordering the `DropItem` types
    // changes which items are applied.
    if (item->type < DropItem::CURRENCY_DROP || item->type > DropItem::WARDROBE_SKIN) return;
    Drops part(DropItemList{item});
    part.ApplyFakeDrops();
}

void PromptBlink::Toggle(const Ref<Stage::Graphic>& prompt, const Core::Object* owner) {
    if (IsRunning()) {
        // A toggle during the fade-out ends it there: the prompt stays dark and no blink starts.
        if (_fadingOut) {
            if (_prompt) {
                Core::Color dark = _prompt->Color();
                dark.a = 0;
                _prompt->SetColor(dark);
            }
            return Kill();
        }
        // The blink ends with its current run, then fades out.
        _stopping = true;
        return;
    }
    if (!prompt) return;
    _prompt = prompt;
    _owner = owner;
    _stopping = _fadingOut = false;
    Core::Color color = prompt->Color();
    color.a = 0;
    prompt->SetColor(color);
    // The callbacks hold this raw pointer, so the object must stay where it is while a tween runs,
    // and its owner has to call `Kill` before it goes.
    auto* self = this;
    _tween = Stage::Sequence(owner).Append(D::DOFadeDbg(prompt, "RewardOverlay:Blink(1)", FirstAlpha, FirstFade));
    _tween.OnComplete([self] { self->_stopping ? self->FadeOut() : self->StartLoop(); });
}

void PromptBlink::StartLoop() {
    if (!_prompt) return;
    if (onLoopStart) onLoopStart();
    auto* self = this;
    _tween = Stage::Sequence(_owner)
                 .Append(D::DOFadeDbg(_prompt, "RewardOverlay:Blink(2)", 1.0f, LoopFade))
                 .Append(D::DOFadeDbg(_prompt, "RewardOverlay:Blink(3)", FirstAlpha, LoopFade))
                 .SetLoops(-1);
    // The loop repeats without end, so a stop is picked up here after a full cycle, with the
    // prompt at FirstAlpha. Otherwise the hook runs again for the next cycle.
    _tween.OnStepComplete([self] {
        if (self->_stopping) return self->FadeOut();
        if (self->onLoopStart) self->onLoopStart();
    });
}

void PromptBlink::FadeOut() {
    _tween.Kill();
    _fadingOut = true;
    _stopping = false;
    if (!_prompt) {
        _tween = {};
        return;
    }
    auto* self = this;
    _tween = Stage::Sequence(_owner).Append(D::DOFadeDbg(_prompt, "RewardOverlay:Blink(4)", 0.0f, OutFade));
    // `Kill` leaves no active tween behind, so the next toggle starts a new blink instead of
    // taking the fade-out branch.
    _tween.OnComplete([self] { self->Kill(); });
}

// Leaves the prompt's alpha as it is; callers that want it dark set it themselves.
void PromptBlink::Kill() {
    _tween.Kill();
    _tween = {};
    _stopping = _fadingOut = false;
}

bool PromptBlink::IsRunning() const { return _tween.IsActive(); }

}  // namespace Quorlin::Game
