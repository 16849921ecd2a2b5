/*
 * Steps through a list of nodes by an index, hiding the node it leaves and showing the one it
 * reaches. OnCreated fills the nodes, labels and animation names from the bound template fields.
 * The animation names share the index of the nodes, so name i belongs to object i.
 */
#include "ui/widgets/buttons/ObjectSwitchButton.h"

#include <sstream>

#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(ObjectSwitchButton);

void ObjectSwitchButton::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _animator, _objectsCounter, _labelsRoot, _objectsRoot, _animationList);
}

void ObjectSwitchButton::OnCreated() {
    BaseButton::OnCreated();
    // Each list is filled only while it is empty, so lists handed over earlier through the setters
    // win over the template's.
    if (_objectsRoot && _buttonObjects.empty())
        for (const auto& child : _objectsRoot->Children()) _buttonObjects.emplace_back(child);
    if (_labelsRoot && _textLabels.empty()) _textLabels = _labelsRoot->GetComponentsInChildren<Stage::Text>(true);
    if (!_animationList.empty() && _animationNames.empty()) {
        // Empty pieces are dropped, so "a;;b" gives two names and b gets index 1, not 2.
        std::stringstream list(_animationList);
        for (std::string name; std::getline(list, name, ';');)
            if (!name.empty()) _animationNames.push_back(name);
    }
}

void ObjectSwitchButton::SetText(const std::string& text) {
    for (auto& label : _textLabels)
        if (label) label->SetText(text);
}

void ObjectSwitchButton::SetText(const std::vector<std::string>& texts) {
    // Stops at the shorter list: with three labels and two texts the third label keeps its text.
    for (std::size_t i = 0; i < _textLabels.size() && i < texts.size(); ++i)
        if (_textLabels[i]) _textLabels[i]->SetText(texts[i]);
}

void ObjectSwitchButton::ShowCurrent(bool shown) {
    // The index is bound from the template and may lie outside the list, so it is checked before
    // use.
    if (_objectsCounter < 0 || _objectsCounter >= static_cast<int>(_buttonObjects.size())) return;
    if (auto& object = _buttonObjects[static_cast<std::size_t>(_objectsCounter)]) object->SetActive(shown);
}

void ObjectSwitchButton::ObjectSwitch() {
    if (_buttonObjects.empty()) return;
    ShowCurrent(false);
    ++_objectsCounter;
    if (_objectsCounter >= static_cast<int>(_buttonObjects.size())) _objectsCounter = 0;
    ShowCurrent(true);
}

void ObjectSwitchButton::ObjectSwitch(int index) {
    if (index < 0 || index >= static_cast<int>(_buttonObjects.size())) return;
    ShowCurrent(false);
    _objectsCounter = index;
    ShowCurrent(true);
}

void ObjectSwitchButton::PlayCurrentAnimation() {
    if (!_animator || _objectsCounter < 0 || _objectsCounter >= static_cast<int>(_animationNames.size())) return;
    _animator->Play(_animationNames[static_cast<std::size_t>(_objectsCounter)]);
}

void ObjectSwitchButton::ObjectSwitchWithAnim() {
    ObjectSwitch();
    PlayCurrentAnimation();
}

void ObjectSwitchButton::ObjectSwitchWithAnim(int index) {
    // An index outside the list leaves the counter alone, and the animation played is then that of
    // the current object.
    ObjectSwitch(index);
    PlayCurrentAnimation();
}

void ObjectSwitchButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    PlayClickSound();
}

}  // namespace Quorlin::Game
