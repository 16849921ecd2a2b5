#pragma once

#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "ui/panels/UiTransition.h"

namespace Quorlin::Game {

/// One part of the with-image offer as it animates: the base's show and hide, a turn over once the
/// part is bought ("rotate") and its share of the final reveal ("final"). The end events of those
/// two clips call `OnCompleteRotate` and `OnCompleteFinal`.
class WithImageItemTransition : public UiTransition {
    STAGE_COMPONENT(WithImageItemTransition)

public:
    Core::Event<> OnCompleteRotating;
    Core::Event<> OnCompleteFinalize;
    Core::Event<> OnEnterRotateState;
    Core::Event<> OnEnterFinalState;

    void Rotate(std::string_view stateName);
    void Final(std::string_view stateName);

    // Clip marks.
    void OnCompleteRotate() { OnCompleteRotating.Raise(); }
    void OnCompleteFinal() { OnCompleteFinalize.Raise(); }

    void Bind(Core::Fields& fields) override;

private:
    void PlayFromStart(std::string_view stateName);
};

/// Runs the with-image offer's animations: the head and the parts springing in one after another,
/// out in reverse, a bought part turning over, and the final reveal of the offer picture once every
/// part has played its share.
class WithImageItemTransitionController : public Stage::Component {
    STAGE_COMPONENT(WithImageItemTransitionController)

public:
    static constexpr float ShowStep = 0.2f;
    static constexpr float HideStep = 0.1f;

    void Show();
    void Hide();
    void HideOfferPic();
    /// Turns the part over; `onDone` once it has turned.
    void Rotate(std::size_t index, Core::Callback<void()> onDone);
    /// Every part plays its share of the reveal, then the offer picture shows; `onDone` then.
    void Final(Core::Callback<void()> onDone);

    const std::vector<Core::Ref<WithImageItemTransition>>& ItemTransitions() const { return _itemTransitions; }

    void Bind(Core::Fields& fields) override;

private:
    Core::Routine ShowRoutine();
    Core::Routine HideRoutine();
    void OnCompleteItemFinalize();
    void OnFinalDone();

    Core::Ref<UiTransition> _headTransition;
    Core::Ref<UiTransition> _offerPicTransition;
    std::vector<Core::Ref<WithImageItemTransition>> _itemTransitions;
    Core::Callback<void()> _onFinalDone;
    std::size_t _itemsFinalCompleteCount = 0;
};

}  // namespace Quorlin::Game
