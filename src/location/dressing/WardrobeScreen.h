#pragma once

#include "location/dressing/DressingScreen.h"

namespace Quorlin::Game {

/// The screen "Wardrobe": clothes, shoes and accessories, with the camera fitted to the whole
/// character standing on its shoes.
class WardrobeScreen : public DressingScreen {
public:
    static constexpr const char* ScreenName = "Wardrobe";
    static constexpr const char* TrashEmotion = "trash";
    static constexpr const char* DressingIdleEmotion = "idle_dressing";

    WardrobeScreen();

protected:
    void OnCharacterCreated() override;
    void OnSkinTried() override;
    std::string GetIdleEmotion() const override;
};

}  // namespace Quorlin::Game
