#pragma once

#include <string>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Node;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;

/// The battle-pass chest of the chest reward overlay: its back, its box and its lid, dressed in
/// silver for the free track or gold for the paid one, and the sparks it gives off as it opens.
class OpenedChest : public Stage::Component {
    STAGE_COMPONENT(OpenedChest)

public:
    /// Puts on the silver set when `isFree`, the gold set otherwise; the sparks are off.
    void Load(bool isFree);
    /// The sparks of the opening.
    void SetOpenVisible(bool visible);

    Ref<Stage::RectTransform> Box() const;
    Ref<Stage::RectTransform> Back() const;
    Ref<Stage::RectTransform> Cup() const;
    Ref<Stage::Image> BoxImage() const { return _boxImage; }
    Ref<Stage::Image> BackImage() const { return _backImage; }
    Ref<Stage::Image> CupImage() const { return _cupImage; }

    void Bind(Core::Fields& fields) override;

private:
    Ref<Stage::Node> _box, _back, _cup;
    Ref<Stage::Image> _boxImage, _backImage, _cupImage;
    Ref<Stage::Node> _openParticles;
    std::string _goldBack, _goldBox, _goldCup;
    std::string _silverBack, _silverBox, _silverCup;
};

}  // namespace Quorlin::Game
