#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One bubble of the phone chat: avatar, name and message, popping in one after another.
class DialogueMessage : public Stage::Component {
    STAGE_COMPONENT(DialogueMessage)

public:
    /// Seconds of the appear animation after its delay.
    static constexpr float ShowDuration = 0.5f;

    /// Without an icon the avatar is hidden.
    void Set(const std::string& message, const std::string& name, Core::Shared<Stage::Sprite> icon);
    Stage::Sequence Show(float delay, Core::Callback<void()> onDone);
    void Dispose();

    const std::string& Message() const;

    void Bind(Core::Fields& fields) override;

private:
    Core::Ref<Stage::Image> _avatar;
    Core::Ref<Stage::Text> _name;
    Core::Ref<Stage::RectTransform> _nameBackground;
    Core::Ref<Stage::Text> _message;
    Core::Ref<Stage::RectTransform> _messageBackground;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
