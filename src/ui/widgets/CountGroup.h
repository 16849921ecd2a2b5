#pragma once

#include <string>
#include <string_view>

#include "stage/scene/Component.h"
#include "ui/overlays/IUIAnimatable.h"

namespace Quorlin::Stage {
class Animator;
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The base of the icon-and-count groups: an icon with a count written "x3". Each group names
/// its icon and label fields in its own template, so it binds them under its own keys.
class CountGroup : public Stage::Component, public IUIAnimatable {
public:
    void PrepareForAnimation(float delay) override { (void)delay; }
    void Show() override {}
    void Hide() override {}
    void ClearAnimation() override {}
    void CompletionAnimation() {}

protected:
    /// Binds the animator and the two required parts under the given template keys.
    void BindCount(Core::Fields& fields, std::string_view iconKey, std::string_view labelKey);
    /// An empty sprite keeps the icon's current one.
    void ShowCount(const std::string& sprite, int count);

    Core::Ref<Stage::Image> _icon;
    Core::Ref<Stage::Text> _countLabel;
    Core::Ref<Stage::Animator> _animator;
};

}  // namespace Quorlin::Game
