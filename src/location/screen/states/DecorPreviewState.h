#pragma once

#include <vector>

#include "base/Ref.h"
#include "location/screen/states/BaseLocationState.h"

namespace Quorlin::Game {

class BaseButton;
class DecorSkinLibItem;
class SceneDecorController;

/// Offer skins shown on their decors, glowing; the back button returns to the screen before.
/// The saved variants come back on the next location load.
class DecorPreviewState : public BaseLocationState {
public:
    static constexpr const char* TYPE = "decorPreview";
    DecorPreviewState();

    /// Keeps the skins and glows the decors they belong to.
    void SetDecors(std::vector<Core::Shared<DecorSkinLibItem>> skins);
    const std::vector<Core::Shared<DecorSkinLibItem>>& Decors() const { return _decorSkinLibItems; }

protected:
    void PerformEnter() override;
    void PerformExit() override;

private:
    void OnBackClick(Core::Ref<BaseButton> button);

    std::vector<Core::Shared<DecorSkinLibItem>> _decorSkinLibItems;
    Core::Ref<SceneDecorController> _sceneDecorController;
};

}  // namespace Quorlin::Game
