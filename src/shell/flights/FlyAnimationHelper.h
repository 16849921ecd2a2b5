#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Callback;
using Core::Ref;

/// Flies a handful of coin or crystal copies along a curve between two UI elements of one window
/// or overlay; the first copy trails an effect and leaves a landing effect behind.
class FlyAnimationHelper : public Stage::Component {
    STAGE_COMPONENT(FlyAnimationHelper)

public:
    static constexpr int MAX_COPIES = 5;
    static constexpr float FIRST_COPY_LINGER = 0.6f;
    static constexpr float COPY_LINGER = 0.1f;

    /// Soft-currency copies; `onDone` runs when the whole flight has completed.
    Stage::Sequence AnimateFlyingMoney(Ref<Stage::Node> container, Ref<Stage::RectTransform> start,
                                       Ref<Stage::RectTransform> end, float time, float delay, int count, bool useScale,
                                       Callback<void()> onDone);
    /// Hard-currency copies, as above.
    Stage::Sequence AnimateFlyingCrystals(Ref<Stage::Node> container, Ref<Stage::RectTransform> start,
                                          Ref<Stage::RectTransform> end, float time, float delay, int count,
                                          bool useScale, Callback<void()> onDone);

    void Bind(Core::Fields& fields) override;

private:
    struct Kind {
        Ref<Stage::Node> fly, trail, landing;
    };
    Stage::Sequence AnimateFlyingObjects(const Kind& kind, Ref<Stage::Node> container, Ref<Stage::RectTransform> start,
                                         Ref<Stage::RectTransform> end, float time, float delay, int count,
                                         bool useScale, Callback<void()> onDone);
    Stage::Sequence ShowObjectFly(const Kind& kind, const Ref<Stage::Node>& container,
                                  const Ref<Stage::RectTransform>& start, const Ref<Stage::RectTransform>& end,
                                  float time, bool useScale, bool first, std::vector<Ref<Stage::Node>>& made);

    Ref<Stage::Node> _softCurrencyFly;
    Ref<Stage::Node> _hardCurrencyFly;
    Ref<Stage::Node> _softCurrencyFlyEffect;
    Ref<Stage::Node> _hardCurrencyFlyEffect;
    Ref<Stage::Node> _softCurrencyFlyEndEffect;
    Ref<Stage::Node> _hardCurrencyFlyEndEffect;
};

}  // namespace Quorlin::Game
