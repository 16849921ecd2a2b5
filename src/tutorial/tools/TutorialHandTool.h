#pragma once

#include <string>

#include <glm/vec3.hpp>
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"

namespace Quorlin::Stage {
class Animator;
class Camera;
class Node;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Engines {
class GridDir;
}

namespace Quorlin::Game {

/// An animated hand that taps, double-taps or swipes at a target, repeating its gesture every
/// ANIMATION_PERIOD seconds; made from "TutorialHand" on first use.
class TutorialHandTool : public Core::Object, public Core::IUpdateHandler {
public:
    enum class ActionType { Tap = 0, Swipe = 1, DoubleTap = 2 };

    static constexpr float ANIMATION_PERIOD = 2.0f;

    /// Set by the constructor, cleared by Dispose.
    static Core::Ref<TutorialHandTool> Instance();

    TutorialHandTool();
    ~TutorialHandTool() override;

    void ShowHand(const Core::Ref<Stage::Node>& guiObject, ActionType action, const Engines::GridDir& direction);
    /// At a world point seen by the game camera.
    void ShowHand(glm::vec3 worldPoint, ActionType action, const Engines::GridDir& direction);
    void ShowHand(glm::vec3 worldPoint, const Core::Ref<Stage::Camera>& camera, ActionType action,
                  const Engines::GridDir& direction);
    void HideHand();
    void Dispose();

    void Update() override;

    /// The animation a gesture plays: "tap", "dtap", "swipe-<direction>"; empty for another value.
    static std::string AnimationNameFor(ActionType action, const Engines::GridDir& direction);
    /// The gesture playing now, empty without a hand.
    const std::string& CurrentAnimationName() const { return _currentAnimationName; }

private:
    Core::Ref<Stage::Node> _hand;
    Core::Ref<Stage::RectTransform> _handRectTransform;
    Core::Ref<Stage::Animator> _handAnimator;
    std::string _currentAnimationName;
    float _passedTime = 0;
    bool _isAddedToJuggler = false;
};

}  // namespace Quorlin::Game
