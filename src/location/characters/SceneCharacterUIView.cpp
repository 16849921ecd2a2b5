/*
 * Hands an emotion request to the callback set by Init; before Init the call does nothing and
 * onDone is dropped.
 */
#include "location/characters/SceneCharacterUIView.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

void SceneCharacterUIView::PlayEmotion(const std::string& emotion, bool oncePlay, Core::Callback<void()> onDone) {
    if (_emotionPlayer) _emotionPlayer(emotion, oncePlay, std::move(onDone));
}

STAGE_REGISTER(SceneCharacterUIView);

}  // namespace Quorlin::Game
