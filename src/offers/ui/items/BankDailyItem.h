#pragma once

#include "base/Ref.h"
#include "offers/ui/items/BaseBankItem.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class SimpleTextButton;

/// The daily gift's place in the bank: kept hidden by the bank, it only writes its texts.
class BankDailyItem : public BaseBankItem {
    STAGE_COMPONENT(BankDailyItem)

public:
    void Load();

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _title;
    Core::Ref<SimpleTextButton> _takeButton;
};

}  // namespace Quorlin::Game
