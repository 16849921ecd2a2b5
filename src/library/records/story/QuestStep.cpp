/*
 * Resolves a step's type text to an enum on first use and links the step to its dialogue.
 * `Prepare` must run again after `type` or `stepDialog` changes, since the cached kind and the
 * link keep their old values otherwise.
 */
#include "library/records/story/QuestStep.h"

#include <stdexcept>

#include "library/records/story/DialogLibrary.h"

namespace Quorlin::Game {

QuestStep::QuestStepType QuestStep::StepType() const {
    if (!_stepType) {
        if (type == DIALOG_TYPE)
            _stepType = QuestStepType::dialog;
        else if (type == CUTSCENE_TYPE)
            _stepType = QuestStepType::cutscene;
        else
            throw std::runtime_error("QuestStep -> GetQuestStepType: unknown step type!");
    }
    // A throw above leaves the cache empty, so an unknown type throws on each call.
    return *_stepType;
}

QuestStep::DialogInfo QuestStep::DialogueInfo() const { return {_dialogue.Get(), stepDialog.closeDialog}; }

void QuestStep::Prepare() {
    _stepType.reset();
    _dialogue.SetId(stepDialog.dialog);
}

QuestStep QuestStep::CreateCutsceneStep(std::vector<std::string> lines) {
    QuestStep step;
    step.type = CUTSCENE_TYPE;
    step.stepCutscene = std::move(lines);
    step.Prepare();
    return step;
}

}  // namespace Quorlin::Game
