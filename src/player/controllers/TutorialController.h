#pragma once

#include <cstdint>

#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class TutorialData;
}

namespace PlayerController::Controllers {

/// The tutorial steps the player has closed, so that the tutorial does not play them again. The
/// tutorial runner is a class of the same short name; this one is the player's.
class TutorialController : public PlayerSubcontroller {
public:
    TutorialController();
    ~TutorialController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override {}
    void Dispose() override { Clear(); }

    bool IsStepClosed(std::int32_t stepId) const;
    /// Records the step once; the closed ids stay in ascending order.
    void CloseStep(std::int32_t stepId);
    /// Developer tools: opens every step again.
    void ClearAllDataForDebug();
    /// Developer tools: opens one step again.
    void OpenStepForDebug(std::int32_t stepId);

private:
    Shared<Save::TutorialData> _tutorialData;
};

}  // namespace PlayerController::Controllers
}  // namespace Quorlin::Game
