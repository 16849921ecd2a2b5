#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The speaker's name plate of the phrase panel: it slides up into view and down out of it.
class NamePanel {
public:
    /// Seconds before the plate starts to move.
    static constexpr float TransitionDelay = 0.1f;

    /// Keeps the transition time, takes its shown place from where it stands and hides.
    void Init(const Core::Object& owner, float transitionTime);
    void Show();
    void Hide();
    void ResetPosition();
    void SetName(const std::string& name);
    void Kill();

    Core::Ref<Stage::Text> NameLabel() const { return _nameLabel; }
    bool IsShown() const;

    /// Its label and its plate under the owner's keys: templates set no record, so the phrase panel
    /// lists the two plates' parts as its own fields.
    void Bind(Core::Fields& fields, std::string_view labelKey, std::string_view plateKey);

private:
    float MoveTime() const;

    Core::Ref<Stage::Text> _nameLabel;
    Core::Ref<Stage::RectTransform> _rectTransform;
    const Core::Object* _owner = nullptr;
    Stage::Tween _nameTween;
    float _visibleY = 0;
    float _hiddenY = 0;
    float _transitionTime = 0;
};

}  // namespace Quorlin::Game
