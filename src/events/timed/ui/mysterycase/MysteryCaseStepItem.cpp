/*
 * Picks the sprite and the glow of one ladder step from its level number and the ladder passed in.
 * SetLevel stores the number and draws the step; SetImage can be called again later whenever the
 * ladder changes.
 */
#include "events/timed/ui/mysterycase/MysteryCaseStepItem.h"

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseStepItem);

void MysteryCaseStepItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _number, _image, _normalSprite, _currentSprite, _guaranteedSprite, _blueGlow, _yellowGlow);
}

Ref<Stage::CanvasGroup> MysteryCaseStepItem::Group() const { return GetNode().GetComponent<Stage::CanvasGroup>(); }

void MysteryCaseStepItem::SetLevel(int levelNumber, const Ladder& ladder, bool fromLockState) {
    // Stored before SetImage, which compares it with the ladder.
    _levelNumber = levelNumber;
    if (_number) _number->SetText(std::to_string(levelNumber));
    SetImage(ladder, false, fromLockState);
}

void MysteryCaseStepItem::SetImage(const Ladder& ladder, bool forAnim, bool fromLockState) {
    // Both glows go off first, since the branches below only switch them on.
    if (_yellowGlow) _yellowGlow->SetActive(false);
    if (_blueGlow) _blueGlow->SetActive(false);
    // With currentLevel 4 and forAnim, step 5 is drawn as the current one.
    const int current = ladder.currentLevel + (forAnim ? 1 : 0);
    // The empty function is tested first, because calling it would throw; no level is then
    // guaranteed.
    const bool guaranteed = ladder.isGuaranteed && ladder.isGuaranteed(_levelNumber);
    if (_levelNumber == current && !guaranteed) {
        if (_image) _image->SetSprite(_currentSprite);
        if (_yellowGlow) _yellowGlow->SetActive(true);
    } else if (guaranteed) {
        if (_image) _image->SetSprite(_guaranteedSprite);
        // A guaranteed level keeps its own sprite even when it is the current one; only the blue
        // glow marks it then.
        if (_blueGlow && _levelNumber == current) _blueGlow->SetActive(true);
    } else if (_image) {
        _image->SetSprite(_normalSprite);
    }
    // Coming from the start screen, the first step glows blue in addition to the glow chosen
    // above.
    if (fromLockState && _levelNumber == 1 && _blueGlow) _blueGlow->SetActive(true);
}

}  // namespace Quorlin::Game
