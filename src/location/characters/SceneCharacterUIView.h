#pragma once

#include <string>

#include "base/Callback.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// The view of a UI copy of a story character: it forwards emotions to the copy.
class SceneCharacterUIView : public Stage::Component {
    STAGE_COMPONENT(SceneCharacterUIView)
public:
    using EmotionPlayer =
        Core::Callback<void(const std::string& emotion, bool oncePlay, Core::Callback<void()> onDone)>;

    void Init(EmotionPlayer emotionPlayer) { _emotionPlayer = std::move(emotionPlayer); }
    void PlayEmotion(const std::string& emotion, bool oncePlay, Core::Callback<void()> onDone = {});

private:
    EmotionPlayer _emotionPlayer;
};

}  // namespace Quorlin::Game
