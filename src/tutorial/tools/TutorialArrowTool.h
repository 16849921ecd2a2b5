#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"

namespace Quorlin::Stage {
class Camera;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class TutorialArrow;

/// Places the arrows of a step under the tutorial content layer: at an interface object, a board
/// point of the level, a decor point of the location or any world point. The target controllers
/// add them; the runner removes them all when a step ends.
class TutorialArrowTool : public Core::Object {
public:
    /// Set by the constructor, cleared by Dispose.
    static Core::Ref<TutorialArrowTool> Instance();

    TutorialArrowTool();
    ~TutorialArrowTool() override;

    /// At the centre of the object's rectangle, seen by the interface camera.
    Core::Ref<TutorialArrow> AddArrow(const Core::Ref<Stage::Node>& guiObject, float angle, float distance,
                                      Core::Callback<void()> onDone, float padX = 0, float padY = 0);
    /// At a board grid point of the level, seen by the level's board camera.
    Core::Ref<TutorialArrow> AddArrow(Engines::GridPoint boardPoint, float angle, float distance,
                                      Core::Callback<void()> onDone);
    /// At a scene node of the location, seen by the game camera.
    Core::Ref<TutorialArrow> AddArrowForDecorPoint(const Core::Ref<Stage::Node>& decorPoint, float angle,
                                                   float distance, Core::Callback<void()> onDone);
    Core::Ref<TutorialArrow> AddArrow(glm::vec3 worldPoint, const Core::Ref<Stage::Camera>& camera, float angle,
                                      float distance, Core::Callback<void()> onDone, float padX, float padY);

    void RemoveArrow(const Core::Ref<TutorialArrow>& arrow, Core::Callback<void()> onDone);
    void ForceRemoveArrow(const Core::Ref<TutorialArrow>& arrow);
    /// Fades every arrow out side by side; `onDone` when all are gone (at once when there is none).
    void RemoveAllArrows(Core::Callback<void()> onDone);
    void ForceRemoveAllArrows();
    void Dispose();

    /// Puts every arrow back on its target, as after a turn of the screen: the targets have moved
    /// while the arrows stayed where they were placed.
    void ReplaceArrows();

    int ArrowCount() const { return static_cast<int>(_arrows.size()); }

private:
    /// Where an arrow points, asked again at each placing: the point and the camera that sees it.
    struct Aim {
        glm::vec3 point;
        Core::Ref<Stage::Camera> camera;
    };
    struct Placed {
        Core::Ref<TutorialArrow> arrow;
        std::function<Aim()> aim;
        float padX = 0, padY = 0;
    };

    Core::Ref<TutorialArrow> AddArrow(std::function<Aim()> aim, float angle, float distance,
                                      Core::Callback<void()> onDone, float padX, float padY);
    static void Place(const Placed& placed);
    std::vector<Core::Ref<TutorialArrow>> TakeArrows();

    std::vector<Placed> _arrows;
};

}  // namespace Quorlin::Game
