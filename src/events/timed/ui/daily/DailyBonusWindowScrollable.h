#pragma once

#include <string>
#include <vector>

#include "events/timed/ui/daily/DailyBonusWindowHelper.h"
#include "events/timed/ui/daily/UiDailyBonusItemScrollable.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The daily bonus as a horizontal row of the cycle's 15 days that centres on today, with the
/// time left to tomorrow's reward on tomorrow's cell. The cells are made from a cell template on
/// the first visit and kept.
class DailyBonusWindowScrollable : public DailyBonusWindowHelper {
    STAGE_COMPONENT(DailyBonusWindowScrollable)

public:
    using EState = UiDailyBonusItemScrollable::EState;

    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;
    /// The row's view in a portrait window; a landscape window holds a view of its own width.
    static constexpr float ViewWidth = 1920.0f;
    static constexpr float FadeInStart = 0.2f;
    static constexpr float FadeInStep = 0.05f;

    bool Load(Core::Callback<void()> onClose) override;
    /// Collects today's bonus without a window, starting a cycle when none runs.
    static void PickupDailyBonusSilent();

    /// Text of the countdown to the next day: the time to one second before local midnight.
    static std::string GetNextBonusTime();
    /// The state of a day's cell when today is `current`; tomorrow wins over the last day.
    static EState GetDailyItemState(int day, int current, int days);
    /// The scroll position that centres the cell at `cellX` (from the row's middle) in a view of
    /// `viewWidth` on a row of `rowWidth`; a row no wider than the view stays in the middle.
    static float CentredScrollPosition(float rowWidth, float viewWidth, float cellX);

    const std::vector<Core::Ref<UiDailyBonusItemScrollable>>& Items() const { return _uiBonusItems; }

    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;

protected:
    void AnimateShow(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool destroy) override;
    Core::Ref<Stage::Node> CurrentCellNode() const override;
    void BeforeClose() override;

private:
    void CreateItems();
    void RefreshItemsStates();
    void PrepareItem(int day);
    std::string GetDateTitle(EState state, int day) const;
    void ApplyState(const Core::Ref<UiDailyBonusItemScrollable>& cell, EState state);
    void SetDesign();
    void MoveToCurrentDay();

    Core::Ref<UiDailyBonusItemScrollable> _uiBonusPrefab;
    Core::Ref<Stage::RectTransform> _boxGroup;
    Core::Ref<Stage::Text> _subTitle;
    Core::Ref<Stage::Node> _background;
    Core::Ref<Stage::ScrollRect> _itemsScrollView;
    std::vector<Core::Ref<UiDailyBonusItemScrollable>> _uiBonusItems;
    Stage::Sequence _itemsSequence;
    int _skipFrameCount = 0;
};

}  // namespace Quorlin::Game
