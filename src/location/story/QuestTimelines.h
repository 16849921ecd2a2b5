#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Timeline;
class TimelineDirector;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BundleLibItem;
class IAssetFactory;

/// Where the quest cutscenes find their timelines: by name in a bundle's factory, read from the
/// bundle's timeline text; and the scene objects that carry their players' directors.
class QuestTimelines {
public:
    using Timeline = std::shared_ptr<Stage::Timeline>;

    /// The timeline of that name in the factory, or none (no factory, or no such timeline).
    static Timeline Find(const Core::Shared<IAssetFactory>& factory, const std::string& name);
    /// The same once the factory has it; none when it is missing.
    static void FindAsync(const Core::Shared<IAssetFactory>& factory, const std::string& name,
                          Core::Callback<void(Timeline)> onFound);
    /// The factory of a bundle, or none without the assets controller.
    static Core::Shared<IAssetFactory> Factory(const Core::Shared<BundleLibItem>& bundle);
    /// A new root scene object of that name with a director on it.
    static Core::Ref<Stage::TimelineDirector> CreateDirector(const std::string& name);
};

}  // namespace Quorlin::Game
