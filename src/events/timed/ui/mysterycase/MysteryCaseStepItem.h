#pragma once

#include <functional>
#include <string>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;

/// One numbered step of the mystery case's ladder: an ordinary level, the current one or a level
/// that is always won, each with its own picture and glow.
class MysteryCaseStepItem : public Stage::Component {
    STAGE_COMPONENT(MysteryCaseStepItem)

public:
    /// How a step reads the ladder: the level the player stands on, and which levels always win.
    struct Ladder {
        int currentLevel = 0;
        std::function<bool(int level)> isGuaranteed;
    };

    int Level() const { return _levelNumber; }
    void SetLevel(int levelNumber, const Ladder& ladder, bool fromLockState);
    /// `forAnim` shows the ladder as it will stand after the coming level-up.
    void SetImage(const Ladder& ladder, bool forAnim, bool fromLockState);
    Ref<Stage::CanvasGroup> Group() const;

    void Bind(Core::Fields& fields) override;

private:
    Ref<Stage::Text> _number;
    Ref<Stage::Image> _image;
    std::string _normalSprite;
    std::string _currentSprite;
    std::string _guaranteedSprite;
    Ref<Stage::Node> _blueGlow;
    Ref<Stage::Node> _yellowGlow;
    int _levelNumber = 0;
};

}  // namespace Quorlin::Game
