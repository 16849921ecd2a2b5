#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "library/records/LibLink.h"

namespace Quorlin::Game {

class DialogLibItem;
class DialogLibrary;

/// A story step shown before or after a quest: a dialogue or a cutscene.
class QuestStep {
public:
    enum class QuestStepType { dialog = 0, cutscene = 1 };

    static constexpr const char* DIALOG_TYPE = "dialog";
    static constexpr const char* CUTSCENE_TYPE = "cutscene";

    struct StepDialog {
        int dialog = 0;
        bool closeDialog = false;
        void Bind(Core::Fields& fields) { FIELDS(fields, dialog, closeDialog); }
    };

    /// The dialogue a step plays and whether it closes the dialogue afterwards.
    struct DialogInfo {
        Core::Shared<DialogLibItem> dialogue;
        bool closeDialog = false;
    };

    std::string type;
    std::vector<std::string> stepCutscene;
    StepDialog stepDialog;

    const std::vector<std::string>& Replics() const { return stepCutscene; }
    /// Throws "QuestStep -> GetQuestStepType: unknown step type!" for a type other than
    /// "dialog" or "cutscene".
    QuestStepType StepType() const;
    DialogInfo DialogueInfo() const;

    /// Sets up the step's dialogue link; the quest does it for every step it loads.
    void Prepare();
    static QuestStep CreateCutsceneStep(std::vector<std::string> lines);

    void Bind(Core::Fields& fields) { FIELDS(fields, type, stepCutscene, stepDialog); }

private:
    mutable std::optional<QuestStepType> _stepType;
    LibLink<DialogLibrary, DialogLibItem> _dialogue;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::QuestStep::QuestStepType, dialog, cutscene);
