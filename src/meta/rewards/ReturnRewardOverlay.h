#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Routine.h"
#include "library/rewards/Drops.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
class ParticleSystem;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class HardCurrencyPanel;
class LivesPanel;
class RewardLibItem;

/// One gift of the return overlay: its picture and its label ("x2", "25h", "35").
class ReturnRewardItem : public Stage::Component {
    STAGE_COMPONENT(ReturnRewardItem)

public:
    void Set(const std::string& sprite, const std::string& label);
    const std::string& Label() const;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Text> _label;
};

/// Welcomes a returning player with a gift: four story characters walk in from both sides, the
/// record's title and subtitle appear over the gifts bobbing in one or two rows, and a tap credits
/// the whole gift at once and lets the HUD flights carry it up while the characters walk off. Its
/// show follows a screen change: the transition lifts the scene curtain and completes at once.
class ReturnRewardOverlay : public Overlay {
    STAGE_COMPONENT(ReturnRewardOverlay)

public:
    static constexpr int TOP_GROUP_ITEM_COUNT = 3;
    static constexpr float TextFadeIn = 1.5f;
    static constexpr float CharactersFadeIn = 1.0f;
    static constexpr float CharactersWalkIn = 1.0f;
    static constexpr float SecondFigureDelay = 0.12f;
    static constexpr float TextFadeOut = 0.3f;
    static constexpr float TitleFadeOut = 0.3f;
    static constexpr float CharactersFadeOut = 1.0f;
    static constexpr float CharactersWalkOff = 0.5f;
    static constexpr float BobHeight = 20.0f;
    static constexpr float BobMinDuration = 0.8f, BobMaxDuration = 1.2f;
    /// Hard currency flies in parts of a tenth of the amount, at least 1.
    static constexpr int HardPartDivisor = 10;

    /// How many of the hard amount each flying icon carries: a tenth of it, or 1 below 10.
    static int HardDropsPerIcon(int hardAmount);

    /// Prepares and starts the presentation of the record's gift; the opener then shows the
    /// overlay through the hub. `onDone` runs once the gift has landed and the overlay has gone.
    void Load(Core::Shared<RewardLibItem> reward, Core::Callback<void()> onDone);
    /// The tap: ignored until the characters are in, and after the first.
    void Hide() override;

    bool IsInteractionAllowed() const { return _interactionAllowed; }
    const std::vector<Core::Ref<ReturnRewardItem>>& Items() const { return _goList; }
    Core::Ref<Stage::Node> TopGroup() const { return _topGroup; }
    Core::Ref<Stage::Node> BottomGroup() const { return _bottomGroup; }
    int CoinsCount() const { return _coinsCount; }

    void Bind(Core::Fields& fields) override;

protected:
    void PerformDispose() override;

private:
    struct Figure {
        Core::Ref<Stage::Node> figure, finish;
    };

    void CharactersIn();
    Core::Routine MakeItems();
    /// An item showing the gift's `entry`, in the top row while it has room.
    void MakeItem(const DropItem& entry, const std::string& sprite, const std::string& label);
    void Bob();
    void Give();
    /// Where each flying entry starts, in the order the HUD flights take them: an entry with an item
    /// starts at it, any other at the middle of the gifts.
    std::vector<glm::vec3> FlightStartPositions() const;
    void OnFlightDone();
    void FadeOut(const Core::Ref<Stage::Text>& text, const char* tag);
    void WalkOff();
    void KillTweens();
    std::vector<Figure> Right() const;
    std::vector<Figure> Left() const;

    // Template fields.
    Core::Ref<HardCurrencyPanel> _hardPanel;
    Core::Ref<LivesPanel> _livesPanel;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::CanvasGroup> _titleCanvasGroup;
    Core::Ref<Stage::Text> _subtitle, _tapDescription;
    Core::Ref<Stage::Node> _topGroup, _bottomGroup, _allDrop;
    Core::Ref<Stage::Node> _item;
    Core::Ref<Stage::ParticleSystem> _bgParticles;
    Core::Ref<Stage::CanvasGroup> _rightCharacters, _leftCharacters;
    Core::Ref<Stage::Node> _rightFinish, _leftFinish;
    Core::Ref<Stage::Node> _rightFigure1, _rightFigure1Finish, _rightFigure2, _rightFigure2Finish;
    Core::Ref<Stage::Node> _leftFigure1, _leftFigure1Finish, _leftFigure2, _leftFigure2Finish;

    // State of one showing.
    Core::Callback<void()> _onDone;
    Core::Shared<RewardLibItem> _reward;
    Drops _drop;
    std::vector<Core::Ref<ReturnRewardItem>> _goList;
    /// The gift entry each item of `_goList` shows.
    std::vector<const DropItem*> _itemEntries;
    std::vector<Stage::Sequence> _sequences;
    std::vector<Stage::Tween> _itemTweens;
    Stage::RoutineHandle _itemsRoutine;
    int _coinsCount = 0;
    std::int32_t _transaction = -1;
    bool _interactionAllowed = false;
};

}  // namespace Quorlin::Game
