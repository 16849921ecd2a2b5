#pragma once

#include <string>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One goal of a level's result: its picture and what is left of it, or a complete mark once
/// nothing is. Kept ready for goal levels; no window uses it.
class GoalResultItem : public Stage::Component {
    STAGE_COMPONENT(GoalResultItem)

public:
    /// The picture comes from the main UI bundle at its own size.
    void Load(const std::string& spritePath, int countLeft);
    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _image;
    Core::Ref<Stage::Text> _count;
    Core::Ref<Stage::Node> _complete;
};

}  // namespace Quorlin::Game
