#pragma once

#include "location/dressing/DressingScreen.h"

namespace Quorlin::Game {

/// The screen "Makeup": hair, face and make-up, with the camera zoomed onto the face.
class MakeupScreen : public DressingScreen {
public:
    static constexpr const char* ScreenName = "Makeup";
    static constexpr const char* IdleEmotion = "idle_makeup";

    MakeupScreen();

protected:
    void OnCharacterCreated() override;
    std::string GetIdleEmotion() const override { return IdleEmotion; }
};

}  // namespace Quorlin::Game
