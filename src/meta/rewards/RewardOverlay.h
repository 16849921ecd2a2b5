#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "library/rewards/DropManagement.h"
#include "library/rewards/Drops.h"
#include "meta/rewards/RewardPresenter.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class HorizontalLayoutGroup;
class Node;
class Text;
class VerticalLayoutGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class DropInstantiator;
class RewardOverlayPresent;
class RewardTransition;

/// The full-screen overlay through which the game hands the player a set of rewards: a title, a
/// blinking tap prompt and a wrapped present (or the plain list of cells); a tap opens the present,
/// the next sends every reward flying to its HUD counter, and it closes when the last has landed.
/// In mode All it credits the set when it loads, so a player who quits meanwhile keeps it.
class RewardOverlay : public Overlay {
    STAGE_COMPONENT(RewardOverlay)

public:
    using DropManagement = Game::DropManagement;
    static constexpr int DropsPerRow = 2;
    static constexpr int DropsPerColumn = 2;
    static constexpr const char* Open = "open";
    static constexpr const char* PresentStill = "Still";
    static constexpr const char* OpenSound = "sparkle_shine";
    static constexpr float OpenSoundVolume = 0.8f;
    /// How long the overlay waits for its cell data after it has come up before it goes on without.
    static constexpr float CellDataTimeout = 3.0f;

    /// Whether the quest window is open: soft and hard rewards then fly to the health anchor. The
    /// quest window's current instance answers unless a test sets this.
    static inline std::function<bool()> IsQuestWindowOpen;
    static bool QuestWindowIsOpen();

    void Load(const Drops& drops, Core::Callback<void()> onDone, DropManagement dropManagement,
              const std::string& title, bool setNpcSkins, bool setDecorSkins, bool showPresent);
    void LoadWithLogs(const Drops& drops, const std::string& placeTag, const std::string& logType,
                      const std::string& status, Core::Callback<void()> onDone, DropManagement dropManagement,
                      const std::string& title, bool setNpcSkins, bool setDecorSkins, bool showPresent);

    Ref<Stage::Node> HealthPosition() const { return _defaultHealthPosition; }
    Ref<Stage::Node> WardrobePosition() const { return _defaultWardrobePosition; }
    Ref<Stage::Node> SoftPosition() const;
    Ref<Stage::Node> HardPosition() const;

    /// A showing runs from an accepted Load until the overlay has hidden.
    bool IsShowing() const { return _isShowing; }
    bool IsInteractionAllowed() const { return _isInteractionAllowed; }
    bool IsUnpacked() const { return _isUnpacked; }
    std::size_t QueuedShowings() const { return _queue.size(); }
    const std::vector<DropAnimationInfo>& Drops_() const { return _drops; }

    void Show() override;
    void OnHideTriggered() override;

    void Bind(Core::Fields& fields) override;

protected:
    struct Showing {
        Drops drops;
        Core::Callback<void()> onDone;
        DropManagement dropManagement = DropManagement::All;
        std::string title;
        bool setNpcSkins = true, setDecorSkins = true, showPresent = true;
    };

    void PerformDispose() override;

    // What an overlay that shows its rewards its own way replaces; the rest of the presentation
    // (transition, present, unpacking, flights, prompt, closing) stays this class's.
    /// Lays the overlay out for the screen and sets the title, as a showing begins.
    virtual void PrepareShowing(const Showing& showing);
    /// Sends the showing's reward event; by default only when a log type was given.
    virtual void LogDrops(const Drops& drops);
    /// Makes the cells of the set and their `_drops` entries.
    virtual void BuildCells(const std::vector<UIDropData>& rows);
    /// Inserts the cells' way out of the present into `sequence`.
    virtual void InsertUnpacking(Stage::Sequence& sequence);
    /// After the rows have gone, before `onDone`.
    virtual void OnShowingClosed() {}
    /// Whether the developer test machine hears the prompt's blinks and the unpacking.
    virtual bool ReportsToTestMachine() const { return true; }
    /// The tween tags of this overlay start with its class name.
    std::string Tag(const char* step) const;
    void LayOut();

    // Template fields.
    Ref<Stage::Node> _background, _backgroundParent;
    Ref<RewardOverlayPresent> _present;
    Ref<Stage::Node> _presentContainer;
    Ref<Stage::Text> _title, _description;
    Ref<Stage::VerticalLayoutGroup> _dropLayout;
    Ref<DropInstantiator> _dropInstantiator;
    Ref<Stage::Node> _dropAppearPosition, _dropSupportPosition;
    Ref<Stage::Node> _defaultHealthPosition, _defaultHardPosition, _defaultSoftPosition, _defaultPlayPosition,
        _defaultWardrobePosition;
    Ref<Stage::Node> _trail;

    // State of one showing that a derived overlay fills.
    std::vector<DropAnimationInfo> _drops;
    RewardLayout _rows;
    std::string _placeTag, _logType, _status;

private:
    void Begin(Showing showing);
    void Credit(const Drops& drops, bool setNpcSkins, bool setDecorSkins);
    void OnCellData(int serial, const std::vector<UIDropData>& rows);
    void OnTransitionShown();
    void TryGoOnAfterShow();
    void OnCellDataLate(int serial);
    void Unpack();
    void OnPresentStartOpening();
    void OnPresentOpened();
    void OnUnpacked();
    void Fly();
    void OnFlightDone();
    void OnClosed(Ref<Overlay> overlay);
    void ShowNextQueued();
    RewardTransition* GetRewardTransition() const;
    Ref<Stage::Graphic> Prompt() const;

    float _verticalTitleY = 0, _verticalTitleScale = 1, _verticalDescriptionY = 0, _verticalPresentScale = 1;
    float _horizontalTitleY = 0, _horizontalTitleScale = 1, _horizontalDescriptionY = 0, _horizontalPresentScale = 1;

    // State of one showing.
    Core::Callback<void()> _onDone;
    DropManagement _dropManagement = DropManagement::All;
    bool _showPresent = true;
    bool _isUnpacked = false;
    bool _isInteractionAllowed = false;
    bool _isShowing = false;
    bool _cellsReady = false;
    bool _transitionShown = false;
    bool _skipNextShow = false;
    int _serial = 0;
    PromptBlink _descriptionTween;
    Stage::Sequence _appearSequence;
    Stage::Sequence _sequence;
    std::deque<Showing> _queue;
};

}  // namespace Quorlin::Game
