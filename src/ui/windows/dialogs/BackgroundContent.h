#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The label on a window's animated background, for the offer windows that write on it.
class BackgroundContent : public Stage::Component {
    STAGE_COMPONENT(BackgroundContent)

public:
    Core::Ref<Stage::Node> Label() const { return _label; }
    Core::Ref<Stage::Text> LabelText() const { return _labelText; }
    Core::Ref<Stage::Image> LabelSkinImg() const { return _labelSkinImg; }

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Node> _label;
    Core::Ref<Stage::Text> _labelText;
    Core::Ref<Stage::Image> _labelSkinImg;
};

}  // namespace Quorlin::Game
