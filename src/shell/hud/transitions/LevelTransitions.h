#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "shell/hud/transitions/OverlayTransition.h"
#include "stage/tween/Tween.h"
#include "ui/panels/UiTransition.h"

namespace Quorlin::Stage {
class Image;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The win overlay's transition: the bottom panel springs up, the description and the tap hint
/// play their animator states and the victory music starts; the overlay finishes the hide through
/// `HidePanels`. It hides on a tap.
class LevelWinTransition : public OverlayTransition {
    STAGE_COMPONENT(LevelWinTransition)

public:
    static constexpr float kMusicVolume = 0.7f;
    static constexpr float kRise = 44;
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kSettleSeconds = 0.204f;
    static constexpr float kFirstFlashWait = 3;
    static constexpr float kFlashSeconds = 2;
    static constexpr float kFlashPause = 3;

    /// Set by the win overlay: its hide has started.
    Core::Callback<void()> OnStartHide;

    void Show() override;
    void Hide() override;
    /// The overlay's prepared hide: stops the music and hides the titles, completing the hide.
    void HidePanels();

    void Bind(Core::Fields& fields) override;

protected:
    void Prepare() override;
    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    /// One orientation's parts.
    struct LevelWinTransitionContent {
        Core::Ref<UiTransition> descriptionTransition;
        Core::Ref<UiTransition> tapDescription;
        Core::Ref<Stage::RectTransform> bottomPanel;
    };
    void OnDescriptionShown();
    Core::Routine Flash();
    void HideTitles();

    LevelWinTransitionContent _horContent;
    LevelWinTransitionContent _verContent;
    Core::Ref<UiTransition> _descriptionTransition;
    Core::Ref<UiTransition> _tapDescription;
    Core::Ref<Stage::RectTransform> _bottomPanel;
    Stage::Sequence _sequence;
    glm::vec2 _contentPos{0.0f};  ///< the bottom panel's resting anchored position
    bool _isInitialized = false;
};

/// The level-done advert overlay's transition: gold, box and buttons play "on" and "off"; the
/// close button appears after the control record's delay. It hides on its own.
class LevelDoneAdTransition : public OverlayTransition {
    STAGE_COMPONENT(LevelDoneAdTransition)

public:
    static constexpr float kTransitionOnAfter = 1;
    static constexpr float kBoxFadeSeconds = 0.5f;

    bool NeedClickForHide() const override { return false; }
    void Show() override;
    /// While inactive there is nothing to animate: the hide is complete at once.
    void Hide() override;

    void Bind(Core::Fields& fields) override;

private:
    Core::Routine ShowCloseButton();
    Core::Routine ShowAdButton();
    void StopRoutines();
    /// Ends the box fades and the pending hide report of an earlier `Hide`.
    void KillHideTweens();

    Core::Ref<UiTransition> _goldTransition;
    Core::Ref<UiTransition> _adButtonTransition;
    Core::Ref<UiTransition> _boxTransition;
    Core::Ref<UiTransition> _closeButtonTransition;
    Core::Ref<Stage::Node> _boxRenderers;  ///< every image below it fades with the box
    Stage::RoutineHandle _closeRoutine;
    Stage::RoutineHandle _adRoutine;
    std::vector<Stage::Tween> _boxFades;
    Stage::Tween _hideReport;
};

/// A level-end window's transition: its character plays "on" and "off" with it.
class LevelEndTransition : public UiTransition {
    STAGE_COMPONENT(LevelEndTransition)

public:
    void Bind(Core::Fields& fields) override;

protected:
    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnShowEntered();
    void OnHideEntered();
    Core::Ref<UiTransition> _charTransition;
};

/// A boost item's transition: once shown, its highlight plays every few seconds.
class BoostItemTransition : public UiTransition {
    STAGE_COMPONENT(BoostItemTransition)

public:
    static constexpr float kHighlightSeconds = 5;

    void SetHighlightDelay(float delay) { _delay = delay; }
    void Bind(Core::Fields& fields) override;

protected:
    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnShowEntered();
    Core::Routine Highlight();
    Core::Ref<UiTransition> _highlightTransition;
    float _delay = 0;
    Stage::RoutineHandle _routine;
};

}  // namespace Quorlin::Game
