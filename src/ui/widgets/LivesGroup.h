#pragma once

#include <string>

#include "ui/widgets/CountGroup.h"

namespace Quorlin::Game {

/// An icon with a lives count written "x3".
class LivesGroup : public CountGroup {
    STAGE_COMPONENT(LivesGroup)

public:
    Core::Ref<Stage::Image> Icon() const { return _icon; }
    Core::Ref<Stage::Text> CountLabel() const { return _countLabel; }

    /// Keeps the icon's current sprite.
    void SetLives(int count);
    /// An empty sprite keeps the current one.
    void SetLives(const std::string& sprite, int count);

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
