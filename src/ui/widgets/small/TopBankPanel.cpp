/*
 * Adds an image type switch to the stretching top bar.
 */
#include "ui/widgets/small/TopBankPanel.h"

#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(TopBankPanel);

void TopBankPanel::Bind(Core::Fields& fields) {
    QuestTopImagePanel::Bind(fields);
    FIELDS(fields, _image);
}

void TopBankPanel::OnCreated() {
    // Must come before the base call, which applies the safe area and can reach SetOffset below,
    // where _image is used.
    if (!_image) _image = GetNode().GetComponent<Stage::Image>();
    QuestTopImagePanel::OnCreated();
}

void TopBankPanel::SetOffset(glm::vec3 offset) {
    QuestTopImagePanel::SetOffset(offset);
    // An offset of 0 draws the image sliced, -44 draws it simple.
    if (_image) _image->SetType(offset.y == 0 ? Stage::Image::Type::Sliced : Stage::Image::Type::Simple);
}

}  // namespace Quorlin::Game
