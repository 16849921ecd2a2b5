#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/process/AsyncActionProcess.h"
#include "location/characters/CharacterStand.h"
#include "location/characters/NpcsStorage.h"

namespace Quorlin::Stage {
class Node;
class RawImage;
}  // namespace Quorlin::Stage

namespace Quorlin::Core {
class SerialProcess;
}

namespace Quorlin::Game {

class BattlePass;
class RenderHandler;
class SceneCharacter;

/// The story character that the gold-pass views show dressed in the pass's wardrobe rewards: it is
/// borrowed from the character store, dressed, set to play its pass emotion and rendered into the
/// view's image, and given back when the view lets it go.
class BattlePassCharacter : public Core::Object, public INpcOwner {
public:
    /// The character skin record whose character the views borrow.
    static constexpr int CharacterSkinId = 1;
    static constexpr const char* Emotion = "battlepass";

    /// The wardrobe-skin ids of every stage's free and then paid rewards, duplicates kept.
    static std::vector<int> WardrobeSkinsOf(const BattlePass& pass);

    /// Borrows the character under `point` and dresses it in `skins`. The dressing waits for
    /// `waitForTurn` when one is given (a window waits for its show to start).
    void Start(Core::Ref<Stage::Node> point, std::vector<int> skins, float scale, glm::vec3 rotation,
               Core::Callback<void(Core::ProcessDone)> waitForTurn = {});
    /// Stops a loading under way; the character stays lent.
    void Cancel();
    /// Cancels, stops the render and gives the character back; harmless when nothing is held.
    void Release();

    /// Renders the characters into the image; the render follows the image when `UpdateUV` runs.
    void RenderInto(Core::Ref<Stage::RawImage> image);
    void UpdateUV();
    /// Keeps the stand where the view's slot is; the views call it after every frame's moves.
    void Follow();
    /// The stand shows with its view, once the character is dressed.
    void SetShown(bool shown);
    void StopRender();
    bool IsRendering() const { return static_cast<bool>(_render); }

    std::string NpcOwnerName() const override { return "BattlePassCharacter"; }

private:
    void Preload(Core::ProcessDone done);
    void Load(Core::ProcessDone done);
    bool Holds(const Core::Shared<NpcsStorage::NpcHandler>& lease) const;

    Core::Ref<Stage::Node> _point;
    CharacterStand _stand;
    std::vector<int> _skins;
    int _npcId = 0;
    float _scale = 1;
    glm::vec3 _rotation{0};
    Core::Shared<Core::SerialProcess> _process;
    Core::Shared<NpcsStorage::NpcHandler> _lease;
    Core::Shared<RenderHandler> _render;
    /// Counts the loadings: a lease that arrives for a loading since replaced goes back at once.
    int _loading = 0;
    bool _dressed = false;
    bool _shown = true;
};

}  // namespace Quorlin::Game
