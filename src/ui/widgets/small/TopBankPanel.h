#pragma once

#include "ui/widgets/small/QuestTopImagePanel.h"

namespace Quorlin::Stage {
class Image;
}

namespace Quorlin::Game {

/// The bank's top bar: grows like the quest bar and draws its image sliced only while there is
/// no notch offset.
class TopBankPanel : public QuestTopImagePanel {
    STAGE_COMPONENT(TopBankPanel)

public:
    void SetOffset(glm::vec3 offset) override;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    Core::Ref<Stage::Image> _image;
};

}  // namespace Quorlin::Game
