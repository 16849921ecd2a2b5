#pragma once

#include <string>

#include "ui/widgets/CountGroup.h"

namespace Quorlin::Game {

/// An icon with a boost count written "x3".
class BoostGroup : public CountGroup {
    STAGE_COMPONENT(BoostGroup)

public:
    Core::Ref<Stage::Image> BoostIcon() const { return _icon; }
    Core::Ref<Stage::Text> BoostCountLabel() const { return _countLabel; }

    /// Keeps the icon's current sprite.
    void SetBoost(int count);
    /// An empty sprite keeps the current one.
    void SetBoost(const std::string& sprite, int count);

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
