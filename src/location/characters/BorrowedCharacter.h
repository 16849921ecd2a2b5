#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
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

class BaseWindow;
class NpcSkinLibItem;
class RenderHandler;
class SceneCharacter;

/// A story character that a window or a row shows in a picture: borrowed from the character store
/// onto a stand that follows the view's slot, dressed in its default look and the given skins, set
/// to play an emotion, rendered into the view's image, and given back when the view lets it go.
class BorrowedCharacter : public Core::Object, public INpcOwner {
public:
    /// Who is shown and how.
    struct Look {
        /// The character borrowed from the store.
        int npcId = 0;
        /// The character whose default skins it wears under the skins tried on.
        int defaultsNpcId = 0;
        std::vector<Core::Shared<NpcSkinLibItem>> skins;
        float scale = 1;
        glm::vec3 rotation{0};
        std::string emotion;
    };

    /// How one loading runs.
    struct Steps {
        /// Borrow the character and make its skins first; without it the lease already held is used.
        bool preload = true;
        /// Load the default look and try the skins on; without it the character keeps what it wears.
        bool dress = true;
        /// The dressing waits for this window's show to start, when one is given.
        Core::Ref<BaseWindow> waitForOpening;
        /// The owner that the store tells when another view takes the character; this object when none.
        Core::Ref<INpcOwner> owner;
        /// Runs once the character is taken, before the dressing: the view places it.
        Core::Callback<void(Core::Ref<SceneCharacter>)> onTaken;
        /// Runs once the character is dressed and shown.
        Core::Callback<void(Core::Ref<SceneCharacter>)> onShown;
    };

    /// `standName` names the stand's node, by which scenarios find the character.
    explicit BorrowedCharacter(std::string standName = "BorrowedCharacter") : _standName(std::move(standName)) {}
    /// A character still held goes back to the store before its stand goes, or it would go too.
    ~BorrowedCharacter() override;

    /// The skin records of the ids, in order, duplicates kept; unknown ids are left out.
    static std::vector<Core::Shared<NpcSkinLibItem>> SkinsOf(const std::vector<int>& ids);
    /// The character of a skin record; `fallback` when the record is missing.
    static int NpcOfSkin(int skinId, int fallback);

    /// Borrows the character under `point` (unless `steps.preload` is off) and dresses it.
    void Start(Core::Ref<Stage::Node> point, Look look, Steps steps);
    /// Stops a loading under way; the character stays lent.
    void Cancel();
    /// Cancels, stops the render and gives the character back; harmless when nothing is held.
    void Release();

    /// Renders the characters into the image; the render follows the image when `UpdateUV` runs.
    void RenderInto(Core::Ref<Stage::RawImage> image);
    void UpdateUV();
    /// Renders again once the screen has turned or the image has taken another size (the texture
    /// and the camera's fit are taken when a render starts), and keeps the render under the image.
    /// Views call it every frame while shown.
    void FollowScreen();
    void StopRender();
    bool IsRendering() const { return static_cast<bool>(_render); }
    /// Keeps the stand where the view's slot is; the views call it after every frame's moves.
    void Follow();
    /// The stand shows with its view, once the character is dressed.
    void SetShown(bool shown);
    /// The character while this view holds it (taken from the store), else none.
    Core::Ref<SceneCharacter> Character() const;
    bool IsDressed() const { return _dressed; }

    std::string NpcOwnerName() const override { return "BorrowedCharacter"; }

private:
    void Preload(Core::ProcessDone done);
    void WaitForOpening(Core::ProcessDone done);
    void StopWaiting();
    void Load(Core::ProcessDone done);
    void Dressed(const Core::Shared<NpcsStorage::NpcHandler>& lease, Core::ProcessDone done);
    bool Holds(const Core::Shared<NpcsStorage::NpcHandler>& lease) const;

    std::string _standName;
    Core::Ref<Stage::Node> _point;
    CharacterStand _stand;
    Look _look;
    Steps _steps;
    Core::Shared<Core::SerialProcess> _process;
    Core::ProcessDone _onOpening;
    Core::Shared<NpcsStorage::NpcHandler> _lease;
    Core::Shared<RenderHandler> _render;
    Core::Ref<Stage::RawImage> _image;
    /// The screen and image sizes the render started with.
    glm::ivec2 _renderedScreen{0};
    glm::vec2 _renderedArea{0};
    bool _renderAgain = false;
    /// Counts the loadings: a lease that arrives for a loading since replaced goes back at once.
    int _loading = 0;
    bool _dressed = false;
    bool _shown = true;
};

}  // namespace Quorlin::Game
