/*
 * Frames a full-length character for dressing and picks its idle emotion from quest progress.
 * Creation sets the camera and the character's height together, while trying on a skin changes
 * only the character's height, so the framing stays put between outfits.
 */
#include "location/dressing/WardrobeScreen.h"

#include "library/records/characters/NpcLibItem.h"
#include "location/characters/SceneCharacter.h"
#include "location/dressing/DressingScreenScene.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

WardrobeScreen::WardrobeScreen() : DressingScreen(Game::DressingType::Wardrobe) {}

void WardrobeScreen::OnCharacterCreated() {
    if (!_character || !_sceneRefs || !_sceneRefs->characterCamera || !_sceneRefs->uiCamera) return;
    auto& camera = *_sceneRefs->characterCamera;
    const float size = _sceneRefs->uiCamera->OrthographicSize();
    const glm::vec3 position = _sceneRefs->uiCamera->GetNode().Position();
    camera.SetOrthographicSize(size);
    camera.GetNode().SetPosition(position);
    auto& node = _character->GetNode();
    auto local = node.LocalPosition();
    // Measured with the character at local height 0, so that a lift from its shoes does not enter
    // the framing.
    node.SetLocalPosition({local.x, 0.0f, local.z});
    // The character's height seen from the camera: zooming about the camera's centre would move
    // it, so the camera moves down by the part of that height the zoom adds.
    const float height = camera.GetNode().InverseTransformPoint(node.Position()).y;
    const float scale = _character->WardrobeCameraScale();
    camera.SetOrthographicSize(size * scale);
    // With height -3 and scale 1.2 the difference is -0.6, so y rises by 0.6 and the character,
    // now 3.6 below, keeps its place in the larger view.
    camera.GetNode().SetPosition(position - glm::vec3(0.0f, height * scale - height, 0.0f));
    node.SetLocalPosition({local.x, _character->ShoesHeight(), local.z});
}

void WardrobeScreen::OnSkinTried() {
    if (!_character) return;
    auto& node = _character->GetNode();
    auto local = node.LocalPosition();
    node.SetLocalPosition({local.x, _character->ShoesHeight(), local.z});
}

std::string WardrobeScreen::GetIdleEmotion() const {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : Core::Ref<QuestController>();
    const int quest = NpcLibItem() ? NpcLibItem()->trashIdleQuest : 0;
    // Without a player or a quest controller the result is the trash emotion.
    return quests && quests->IsQuestComplete(quest) ? DressingIdleEmotion : TrashEmotion;
}

}  // namespace Quorlin::Game
