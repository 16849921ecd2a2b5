#pragma once

#include <string>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

namespace Save {
class PlayerData;
}

/// One side of the save conflict: the save's date, its level and its two currencies.
class VersionControlItem : public Stage::Component {
    STAGE_COMPONENT(VersionControlItem)

public:
    void Load(const std::string& date, const Save::PlayerData* data);

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Text> _date;
    Core::Ref<Stage::Text> _level;
    Core::Ref<Stage::Text> _coinCurrency;
    Core::Ref<Stage::Text> _keyCurrency;
};

}  // namespace Quorlin::Game
