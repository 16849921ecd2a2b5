#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class Drops;
class SimpleTextButton;
class UIDrop;

/// The quest window's offer of a reward for watching an advert: the reward, a line on it and the
/// watch button, whose click the window handles.
class QuestAdsWindowItem : public Stage::Component {
    STAGE_COMPONENT(QuestAdsWindowItem)

public:
    void Load(const Drops& drops);
    Core::Ref<SimpleTextButton> WatchBtn() const { return _watchBtn; }

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<UIDrop> _drop;
    Core::Ref<SimpleTextButton> _watchBtn;
    Core::Ref<Stage::Text> _description;
};

}  // namespace Quorlin::Game
