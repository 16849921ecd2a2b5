#pragma once

#include <string>
#include <vector>

#include "devtools/hud/core/HUDWidget.h"
#include "offers/SpecialOffersController.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {
class BaseButton;
class BoostsController;
}  // namespace Quorlin::Game

namespace Quorlin::Game::HUDDebug {

/// Lists the bank ids of the active and of the queued special offers, and copies both lines.
class BankWidget : public HUDWidget {
    STAGE_COMPONENT(BankWidget)

public:
    using DataBankIds = SpecialOffersController::DataBankIds;

    static constexpr const char* ACTIVE_START = "Active bank id's: ";
    static constexpr const char* QUEUE_START = "Bank id's in queue: ";

    /// The start text, then per offer its bank ids in brackets, or its main bank item when it has
    /// none, joined by commas and closed with a full stop.
    static std::string ShowLogBankIds(const std::string& start, const std::vector<DataBankIds>& offers);

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;
    void Bind(Core::Fields& fields) override;

    void OnCopy(Core::Ref<BaseButton> button);

private:
    static void CopyToClipboard(const std::string& text);
    void OnClose(Core::Ref<BaseButton> button);

    Core::Ref<BaseButton> _cancelBtn;
    Core::Ref<BaseButton> _copyBtn;
    Core::Ref<Stage::Text> _activeBankIds;
    Core::Ref<Stage::Text> _queueBankIds;
    Core::Ref<BoostsController> _boostController;
};

}  // namespace Quorlin::Game::HUDDebug
