#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class SimpleTextButton;

/// Tells that every level (or every chapter) the content offers is done; its button may lead to
/// the game's social group or web page when the control record names one.
class LastLevelWindow : public Window {
    STAGE_COMPONENT(LastLevelWindow)

public:
    /// The way to the game's group: the social group when `groupFbId` is set, else the web link
    /// when `groupLink` is, else none.
    static Core::Callback<void()> GetGroupTransition();

    void Load(const std::string& title, const std::string& subtitle, const std::string& buttonWithLink,
              const std::string& buttonWithoutLink, Core::Callback<void()> callback);
    /// The actions the OK button runs, in order (the caller's first).
    std::size_t CallbackChainLength() const { return _callback.size(); }

    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void OnCompleteShowing() override;

private:
    void OnOkBtnClick(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Text> _subtitle;
    Core::Ref<SimpleTextButton> _groupBtn;
    std::vector<Core::Callback<void()>> _callback;
};

}  // namespace Quorlin::Game
