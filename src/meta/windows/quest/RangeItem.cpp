/*
 * Draws one marker of the range strip in one of three states and animates the step from one state
 * to the next. Load sets the whole look at once and may put the marker in any state, while
 * TransitionTo starts from the state last set and returns a sequence for the caller to play. The
 * tweens leave scales and colors changed, and Load puts them back, so a marker can be loaded again
 * after it has been animated.
 */
#include "meta/windows/quest/RangeItem.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(RangeItem);

namespace {

using Tweens = Core::DebugTweenShortcutExtensions;
constexpr int kSoftCurrency = 1;
constexpr int kRangeHardCurrency = 2;

/// The lookup answers an empty entry for a currency the reward lacks.
bool HasCurrency(const Drops& drops, int currencyId) {
    // A missing entry and an entry of value 0 both count as no currency.
    auto entry = drops.GetMoneyDropByCurrencyId(currencyId);
    return entry && entry->value != 0;
}

}  // namespace

void RangeItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _checkIcon, _unknownIcon, _decoratingIcon, _wardrobeIcon, _makeupIcon, _hardIcon, _softIcon,
           _activeColor, _inactiveColor);
}

Core::Ref<Stage::Image> RangeItem::IconOf(int questType) const {
    switch (static_cast<QuestRangeLibItem::EQuestType>(questType)) {
        case QuestRangeLibItem::EQuestType::Decorating:
            return _decoratingIcon;
        case QuestRangeLibItem::EQuestType::Wardrobe:
            return _wardrobeIcon;
        case QuestRangeLibItem::EQuestType::Makeup:
            return _makeupIcon;
        // Any kind without an icon of its own falls back to the unknown icon.
        default:
            return _unknownIcon;
    }
}

void RangeItem::Load(const QuestRangeLibItem& range, EType type) {
    _type = type;
    SetShown(_checkIcon, type == EType::Completed);
    // TransitionToCompleted starts the tick from scale 0, so a marker loaded again needs full size
    // back.
    if (_checkIcon) _checkIcon->SetLocalScale(glm::vec3(1.0f));
    const Core::Color color = type == EType::Current ? _activeColor : _inactiveColor;
    _currentIcon = IconOf(static_cast<int>(range.Type()));
    // Shows the chosen icon and hides the other three. If the chosen one is not bound, all that
    // exist are hidden, because null icons are skipped before the comparison.
    for (const auto& icon : {_unknownIcon, _decoratingIcon, _wardrobeIcon, _makeupIcon}) {
        if (!icon) continue;
        const bool shown = icon.Get() == _currentIcon.Get();
        icon->GetNode().SetActive(shown);
        if (shown) icon->SetColor(color);
    }
    bool hard = false;
    bool soft = false;
    // A completed range shows no currencies, so its drops are not even read.
    if (type != EType::Completed) {
        if (auto drops = range.GetDrops(); drops && !drops->IsEmpty()) {
            hard = HasCurrency(*drops, kRangeHardCurrency);
            soft = HasCurrency(*drops, kSoftCurrency);
        }
    }
    for (auto [node, shown] : {std::pair{_hardIcon, hard}, std::pair{_softIcon, soft}}) {
        SetShown(node, shown);
        // Undoes the shrink to 0 from an earlier completion; without it a currency shown again
        // would stay invisible.
        if (node) node->SetLocalScale(glm::vec3(1.0f));
    }
}

// The state is changed before the tweens play, so Type tells the target state and not what is on
// screen yet. A refused change leaves it untouched.
Stage::Sequence RangeItem::TransitionTo(EType type) {
    if (_type == EType::Inactive && type == EType::Current) {
        _type = type;
        return TransitionToCurrent();
    }
    if (_type == EType::Current && type == EType::Completed) {
        _type = type;
        return TransitionToCompleted();
    }
    throw std::out_of_range(Core::Format("type: Cant perform transition from type {0} to type {1}",
                                         Core::EnumName(_type), Core::EnumName(type)));
}

Stage::Sequence RangeItem::TransitionToCurrent() {
    Stage::Sequence sequence(this);
    if (_currentIcon)
        sequence.Insert(0,
                        Tweens::DOColorDbg(_currentIcon, "RangeItem:TransitionToCurrent", _activeColor, ColorDuration));
    return sequence;
}

// The old look goes first: the currencies shrink by 0.14 and the tint fades by 0.15, while the
// tick grows from 0.04 to 0.27.
Stage::Sequence RangeItem::TransitionToCompleted() {
    Stage::Sequence sequence(this);
    if (_checkIcon) {
        // Activated at scale 0 right away, so the tick is present but unseen until its tween
        // starts.
        _checkIcon->SetActive(true);
        _checkIcon->SetLocalScale(glm::vec3(0.0f));
    }
    if (_currentIcon)
        sequence.Insert(
            0, Tweens::DOColorDbg(_currentIcon, "RangeItem:TransitionToCompleted(1)", _inactiveColor, ColorDuration));
    // Only currencies that Load has shown are shrunk. They end at scale 0 but stay active.
    if (_hardIcon && _hardIcon->ActiveSelf())
        sequence.Insert(
            0, Tweens::DOScaleDbg(_hardIcon, "RangeItem:TransitionToCompleted(2)", 0.0f, CurrencyHideDuration));
    if (_softIcon && _softIcon->ActiveSelf())
        sequence.Insert(
            0, Tweens::DOScaleDbg(_softIcon, "RangeItem:TransitionToCompleted(3)", 0.0f, CurrencyHideDuration));
    if (_checkIcon)
        sequence.Insert(TickDelay,
                        Tweens::DOScaleDbg(_checkIcon, "RangeItem:TransitionToCompleted(4)", 1.0f, TickDuration)
                            .SetEase(Stage::Ease::OutBack));
    return sequence;
}

}  // namespace Quorlin::Game
