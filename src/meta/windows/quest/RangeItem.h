#pragma once

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "meta/windows/quest/QuestChapterView.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Image;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class QuestRangeLibItem;

/// One marker of the quest window's range strip: the range's kind icon, tinted while it is the
/// current one, a tick once it is done, and the currencies its reward holds while it is not.
class RangeItem : public Stage::Component {
    STAGE_COMPONENT(RangeItem)

public:
    using EType = RangeMarkerType;
    static constexpr float ColorDuration = 0.15f;
    static constexpr float CurrencyHideDuration = 0.14f;
    static constexpr float TickDelay = 0.04f;
    static constexpr float TickDuration = 0.23f;

    /// Shows the range in that state.
    void Load(const QuestRangeLibItem& range, EType type);
    /// The tween of a state change: Inactive to Current, or Current to Completed; any other change
    /// throws std::out_of_range. `Type` takes the new state at once, so a second change in the
    /// same showing starts from it.
    Stage::Sequence TransitionTo(EType type);

    EType Type() const { return _type; }
    Core::Ref<Stage::Image> CurrentIcon() const { return _currentIcon; }

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> IconOf(int questType) const;
    Stage::Sequence TransitionToCurrent();
    Stage::Sequence TransitionToCompleted();

    Core::Ref<Stage::Node> _checkIcon;
    Core::Ref<Stage::Image> _unknownIcon;
    Core::Ref<Stage::Image> _decoratingIcon;
    Core::Ref<Stage::Image> _wardrobeIcon;
    Core::Ref<Stage::Image> _makeupIcon;
    Core::Ref<Stage::Node> _hardIcon;
    Core::Ref<Stage::Node> _softIcon;
    Core::Color _activeColor{1, 1, 1, 1};
    Core::Color _inactiveColor{1, 1, 1, 1};
    EType _type = EType::Inactive;
    Core::Ref<Stage::Image> _currentIcon;
};

}  // namespace Quorlin::Game
