#pragma once

#include <string>
#include <vector>

#include "ui/widgets/BaseButton.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A button that shows one of several objects at a time and steps through them, optionally
/// playing an animator state per object; every label can be written at once. In templates the
/// objects are the children of `objectsRoot`, the labels every text below `labelsRoot`, and the
/// state names a list separated by ";".
class ObjectSwitchButton : public BaseButton {
    STAGE_COMPONENT(ObjectSwitchButton)

public:
    /// Writes the text into every label.
    void SetText(const std::string& text);
    /// Writes text i into label i.
    void SetText(const std::vector<std::string>& texts);
    /// Shows the next object, after the last the first.
    void ObjectSwitch();
    /// Shows the object at the index; an index outside the list changes nothing.
    void ObjectSwitch(int index);
    void ObjectSwitchWithAnim();
    void ObjectSwitchWithAnim(int index);
    int ObjectsCounter() const { return _objectsCounter; }

    void SetObjects(std::vector<Core::Ref<Stage::Node>> objects) { _buttonObjects = std::move(objects); }
    void SetLabels(std::vector<Core::Ref<Stage::Text>> labels) { _textLabels = std::move(labels); }
    void SetAnimationNames(std::vector<std::string> names) { _animationNames = std::move(names); }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

protected:
    void PerformOnClick() override;

private:
    void ShowCurrent(bool shown);
    void PlayCurrentAnimation();

    std::vector<Core::Ref<Stage::Text>> _textLabels;
    std::vector<Core::Ref<Stage::Node>> _buttonObjects;
    Core::Ref<Stage::Animator> _animator;
    std::vector<std::string> _animationNames;
    int _objectsCounter = 0;
    Core::Ref<Stage::Node> _labelsRoot;
    Core::Ref<Stage::Node> _objectsRoot;
    std::string _animationList;
};

}  // namespace Quorlin::Game
