#pragma once

#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;

/// An action strip of the bank: a title in capitals and a button that raises `OnBuyClick`.
class BankWindowActionPanel : public Stage::Component {
    STAGE_COMPONENT(BankWindowActionPanel)

public:
    Core::Event<> OnBuyClick;

    void Load() {}
    void SetTitle(const std::string& text);
    void DispatchOnBuyClick();

    void Bind(Core::Fields& fields) override;

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnButton(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Text> _title;
    Core::Ref<BaseButton> _buyButton;
};

}  // namespace Quorlin::Game
