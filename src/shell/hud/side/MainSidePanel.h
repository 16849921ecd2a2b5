#pragma once

#include <vector>

#include "base/Callback.h"
#include "shell/hud/side/SidePanelItem.h"
#include "stage/tween/Tween.h"
#include "ui/panels/PanelAnimator.h"

namespace Quorlin::Stage {
class LayoutGroup;
}

namespace Quorlin::Game {

/// A column of icons at a side of the main screen. It shows only the items that want to be
/// shown, plays their show and hide clips together with its own slide, follows items that change
/// their mind while it is up, and plays the items' idle clips one at a time in one rotation that
/// both columns share (left 1, right 1, left 2, right 2, ...).
class MainSidePanel : public Panel {
public:
    /// The panel slide with the items' own show and hide clips beside it: whichever ends first
    /// completes the show or hide.
    class MainSidePanelAnimator;

    static constexpr float IdleRetryDelay = 0.5f;

    /// The first item of the column of kind T (or derived from it), or none.
    template <class T>
    Core::Ref<T> GetItem() const {
        for (const auto& item : _items)
            if (auto* typed = dynamic_cast<T*>(item.Get())) return Core::Ref<T>(typed);
        return {};
    }
    const std::vector<Core::Ref<SidePanelItem>>& Items() const { return _items; }
    const std::vector<Core::Ref<SidePanelItem>>& ActiveItems() const { return _activeItems; }

    /// The shared rotation of idle clips, in playing order.
    static const std::vector<Core::Ref<SidePanelItem>>& IdleAnimationSequence();
    /// Whether an item's idle clip is running now.
    static bool IdleIsPlaying();

    void Bind(Core::Fields& fields) override;
    bool TakeOrientationLayout() override;

protected:
    MainSidePanel();
    ~MainSidePanel() override;

    /// Which of the two shared copies this column keeps.
    virtual bool IsRightColumn() const = 0;

    void PerformInit() override;
    void PerformBeforeShow() override;
    void PerformAfterShow() override;
    void PerformBeforeHide() override;
    void PerformAfterHide() override;
    void PerformDispose() override;

    float _verticalScale = 1;
    float _verticalXPosition = 0;
    float _verticalHeight = 0;
    float _horizontalScale = 1;
    float _horizontalXPosition = 0;
    float _horizontalHeight = 0;

private:
    /// The orientation the layout was applied for: 1 portrait, 0 landscape, -1 none yet.
    int _laidOutVertical = -1;

    friend class MainSidePanelAnimator;

    void ApplyLayout();
    void OnItemVisibilityChanged(Core::Ref<SidePanelItem> item);
    void OnItemShowFinished(Core::Ref<SidePanelItem> item);
    void OnItemHideFinished(Core::Ref<SidePanelItem> item);
    void OnItemIdleFinished(Core::Ref<SidePanelItem> item);
    void ItemBecameVisible(const Core::Ref<SidePanelItem>& item);
    void ItemBecameInvisible(const Core::Ref<SidePanelItem>& item);
    bool IsActive(const SidePanelItem& item) const;

    // The show or hide in flight: the slide and the items' clips race to complete it once.
    void StartItemAnimations(bool show, Core::Callback<void()> onDone);
    void CompleteCurrentAnimation();
    void ForceCompleteCurrentAnimation();

    // The idle rotation.
    void RebuildIdleRotation();
    void StopListeningToIdle();
    void PlayNextIdle();
    void TryPlayIdleAt();

    std::vector<Core::Ref<SidePanelItem>> _items;
    std::vector<Core::Ref<SidePanelItem>> _activeItems;
    int _shownActiveItemsCounter = 0;
    int _hiddenActiveItemsCounter = 0;
    bool _forceAnimationComplete = false;
    Core::Callback<void()> _onCurrentAnimationDone;
};

class MainSidePanel::MainSidePanelAnimator : public Panel::PanelAnimator {
public:
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void ForceCurrentAnimationComplete() override;

private:
    MainSidePanel* Column() const;
};

/// The right column: the special-offer icons and the download icon.
class MainRightSidePanel : public MainSidePanel {
    STAGE_COMPONENT(MainRightSidePanel)

public:
    /// One listener on the visibility of every item of the column.
    template <class O, class M>
    void AddVisibilityListenerToItems(O* owner, M method) {
        for (const auto& item : Items())
            if (item) ItemVisibilityEvent(*item).Add(owner, method);
    }
    template <class O, class M>
    void RemoveVisibilityListenerToItems(O* owner, M method) {
        for (const auto& item : Items())
            if (item) ItemVisibilityEvent(*item).Remove(owner, method);
    }

protected:
    bool IsRightColumn() const override { return true; }

private:
    static Core::Event<Core::Ref<SidePanelItem>>& ItemVisibilityEvent(SidePanelItem& item) {
        return item.VisibilityAtPanelChangedEvent;
    }
};

/// The left column: the battle-pass and timed-event icons. Its content's layout moves sideways
/// when the friends feed opens beside it.
class MainLeftSidePanel : public MainSidePanel {
    STAGE_COMPONENT(MainLeftSidePanel)

public:
    Core::Ref<Stage::LayoutGroup> LayoutGroup() const { return _layoutGroup; }
    void Bind(Core::Fields& fields) override;

protected:
    bool IsRightColumn() const override { return false; }

private:
    Core::Ref<Stage::LayoutGroup> _layoutGroup;
};

}  // namespace Quorlin::Game
