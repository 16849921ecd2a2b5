/*
 * Dresses the three pictures of a chest in one of two sprite sets and switches its opening
 * particles, which Load turns off until SetOpenVisible asks for them.
 */
#include "meta/rewards/OpenedChest.h"

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(OpenedChest);

namespace {

// An empty sprite name keeps the picture the image already has.
void Dress(const Ref<Stage::Image>& image, const std::string& sprite) {
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

}  // namespace

void OpenedChest::Load(bool isFree) {
    // Clears sparks left on by an earlier opening when the same chest is loaded again.
    SetOpenVisible(false);
    Dress(_backImage, isFree ? _silverBack : _goldBack);
    Dress(_boxImage, isFree ? _silverBox : _goldBox);
    Dress(_cupImage, isFree ? _silverCup : _goldCup);
}

void OpenedChest::SetOpenVisible(bool visible) {
    if (_openParticles) _openParticles->SetActive(visible);
}

Ref<Stage::RectTransform> OpenedChest::Box() const { return RectOf(_box); }
Ref<Stage::RectTransform> OpenedChest::Back() const { return RectOf(_back); }
Ref<Stage::RectTransform> OpenedChest::Cup() const { return RectOf(_cup); }

void OpenedChest::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    // The nodes and images are bound as required. The particles are not, hence the null check in
    // SetOpenVisible.
    REQUIRED(fields, _box, _back, _cup, _boxImage, _backImage, _cupImage);
    FIELDS(fields, _openParticles, _goldBack, _goldBox, _goldCup, _silverBack, _silverBox, _silverCup);
    for (const char* key : {"goldBack", "goldBox", "goldCup", "silverBack", "silverBox", "silverCup"})
        Stage::MarkAsset(fields, key, Stage::AssetKind::Sprite);
}

}  // namespace Quorlin::Game
