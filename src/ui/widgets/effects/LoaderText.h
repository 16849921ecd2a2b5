#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The animated "Loading" label: the loader title followed by one, two, three and then no dots,
/// a step every half second.
class LoaderText : public Stage::Component {
    STAGE_COMPONENT(LoaderText)

public:
    static constexpr float DotSeconds = 0.5f;
    static constexpr int MaxDots = 3;

    /// Shows the label and starts the dots where they last stood.
    void StartLoading();
    /// Stops the dots and hides the label.
    void StopLoading();
    int LoadingDotCount() const { return _loadingDotCount; }

    void Bind(Core::Fields& fields) override;

private:
    Core::Routine Dots();

    Core::Ref<Stage::Text> _loaderText;
    int _loadingDotCount = 0;
    Stage::RoutineHandle _routine;
};

}  // namespace Quorlin::Game
