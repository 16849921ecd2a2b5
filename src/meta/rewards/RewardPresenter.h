#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "library/rewards/DropManagement.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Graphic;
class HorizontalLayoutGroup;
class Node;
class VerticalLayoutGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Callback;
using Core::Ref;
using Core::Shared;

class DropItem;
class UIDrop;

/// One reward cell on its way: the cell, the HUD anchor it flies to, and the reward it shows.
struct DropAnimationInfo {
    Ref<Stage::Node> Drop;
    Ref<Stage::Node> Destination;
    Shared<Game::DropItem> DropItem;
};

/// The HUD anchors of a reward overlay's template.
struct RewardAnchors {
    Ref<Stage::Node> health, hard, soft, play, wardrobe;

    /// Lives to health, hard and soft money to their anchors, a wardrobe skin to the wardrobe,
    /// anything else (boosts, decor skins, a cell without a reward) to the play anchor. A currency
    /// the HUD has no counter for is logged and goes to the play anchor, so a reward that was
    /// already credited is still shown.
    Ref<Stage::Node> DestinationOf(const Shared<Game::DropItem>& item) const;
};

/// The cells' layout: the vertical list and its rows. Cells fly with the layouts off, so no cell
/// jumps when its neighbours leave; they are switched on again at the end.
struct RewardLayout {
    Ref<Stage::VerticalLayoutGroup> list;
    std::vector<Ref<Stage::HorizontalLayoutGroup>> rows;

    void SetEnabled(bool enabled) const;
    void Rebuild() const;
    /// Destroys the rows with their cells.
    void Clear();
};

/// The presentation every reward overlay shares: the cells' appear and fly paths, unpacking from
/// the present, the pop-in of a plain list, the flights to the HUD with the displayed counters
/// rising as each lands, and the blinking tap prompt. Each overlay keeps its own state and says
/// only what is its own (its anchors, its chest or grand prize).
class RewardPresenter {
public:
    static constexpr float DropAppearDuration = 0.8f;
    static constexpr float DropAppearDelay = 0.25f;
    static constexpr float DropAppearScaleDuration = 0.48f;
    static constexpr float DropFlyDuration = 0.6f;
    static constexpr float DropFlyDelay = 0.1f;
    static constexpr float DropFlyScale = 0.1f;
    static constexpr float FlightTail = 0.25f;
    static constexpr float PopInDuration = 0.125f;
    static constexpr float PopInDelay = 0.05f;
    static constexpr int PathResolution = 10;

    /// The cells' entries, each cell at scale 0 and bound for its anchor, in reverse order of the
    /// cells, so the last cell is the first to move.
    static std::vector<DropAnimationInfo> TrackCells(const std::vector<Ref<UIDrop>>& cells,
                                                     const RewardAnchors& anchors);
    /// Appear path of a cell: the bend point, then the cell's resting place.
    static std::vector<glm::vec3> AppearPath(glm::vec3 cell, glm::vec3 appearPosition, glm::vec3 supportPosition);
    /// Fly path: a bend to the right of the way, then the destination's x and y; both at the cell's z.
    static std::vector<glm::vec3> FlyPath(glm::vec3 start, glm::vec3 destination);

    /// Every cell starts at the appear position and flies to its place in the layout, the i-th at
    /// `startAt` + i x 0.25 s, scaling up; inserted into `sequence`, with the layouts switched off
    /// until the sequence ends.
    static void InsertUnpacking(Stage::Sequence& sequence, float startAt, const std::vector<DropAnimationInfo>& drops,
                                const RewardLayout& layout, glm::vec3 appearPosition, glm::vec3 supportPosition,
                                const char* tag);
    /// The cells pop in one after another; `onDone` when the last is at full size.
    static Stage::Sequence PopIn(const Core::Object* owner, const std::vector<DropAnimationInfo>& drops,
                                 Callback<void()> onDone, const char* tag);
    /// The flights to the HUD: each cell trails an effect, follows its fly path shrinking, and on
    /// landing raises the displayed counters by its reward (modes All and Fake). `onLanded` hears each
    /// landing; the sequence waits 0.25 s after the last, then deactivates the cells, switches the
    /// layouts on and calls `onDone`.
    static Stage::Sequence Flight(const Core::Object* owner, const std::vector<DropAnimationInfo>& drops,
                                  const RewardLayout& layout, const Ref<Stage::Node>& trailTemplate,
                                  DropManagement mode, Callback<void()> onDone, const char* tag,
                                  bool rebuildLayout = true);
    /// Raises the displayed HUD counters by one landed reward.
    static void ApplyLandedPart(DropManagement mode, const Shared<Game::DropItem>& item);
};

/// The blinking "tap" prompt of a reward overlay. Toggling starts the blink, or ends it: the
/// loop stops at the end of its run and the prompt fades out. The toggle asks only whether a blink
/// tween exists, so a toggle during the fade-out ends that fade.
class PromptBlink {
public:
    static constexpr float FirstFade = 0.3f, FirstAlpha = 0.4f, LoopFade = 0.45f, OutFade = 0.3f;

    void Toggle(const Ref<Stage::Graphic>& prompt, const Core::Object* owner);
    void Kill();
    bool IsRunning() const;
    /// Heard at each start of the loop.
    std::function<void()> onLoopStart;

private:
    void StartLoop();
    void FadeOut();

    Stage::Sequence _tween;
    Ref<Stage::Graphic> _prompt;
    const Core::Object* _owner = nullptr;
    bool _stopping = false;
    bool _fadingOut = false;
};

}  // namespace Quorlin::Game
