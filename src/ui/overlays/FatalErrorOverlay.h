#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Text;
}

namespace Quorlin::Game {

class BaseButton;
class SimpleTextButton;

/// The application's last-resort error panel: a title, a subtitle with the error code and, when
/// the caller can go on, one button. It works before the content library or the windows exist.
class FatalErrorOverlay : public Stage::Component {
    STAGE_COMPONENT(FatalErrorOverlay)

public:
    static constexpr std::int32_t kNoInternetCode = 10001;

    /// Shows the error; without a callback there is no button and the overlay stays.
    void Show(std::int32_t errorCode, Core::Callback<void()> callback = {});
    bool HasButton() const;

    void Bind(Core::Fields& fields) override;

private:
    void OnButtonClick(Core::Ref<BaseButton> button);
    void SetButtonText(const std::string& text);

    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _subtitle;
    Core::Ref<SimpleTextButton> _btn;
    Core::Callback<void()> _callback;
};

}  // namespace Quorlin::Game
