#pragma once

#include "devtools/hacks/widgets/SignedChangeWidget.h"

namespace Quorlin::Stage {
class InputField;
}

namespace Quorlin::Game::HUDDebug {

/// Adds or takes away coins (currency 2) and keys (currency 1), coins first.
class CurrencyWidget : public SignedChangeWidget {
    STAGE_COMPONENT(CurrencyWidget)

public:
    static constexpr std::int32_t COINS_CURRENCY = 2;
    static constexpr std::int32_t KEYS_CURRENCY = 1;

    void Bind(Core::Fields& fields) override;

protected:
    bool ApplyChange(std::int32_t multiply) override;

private:
    Core::Ref<Stage::InputField> _keysInputField;
    Core::Ref<Stage::InputField> _coinsInputField;
};

}  // namespace Quorlin::Game::HUDDebug
