#pragma once

#include "base/Callback.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Image;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The prompt to write to support: not now, or the support mail. After the "giftBefore" rate-us
/// window the contact button wears the yellow picture.
class ToSupportWindow : public Window {
    STAGE_COMPONENT(ToSupportWindow)

public:
    /// The design of the contact button for the whole run: 1 is the yellow one.
    static void SetDesignType(int value) { _designType = value; }
    static int DesignType() { return _designType; }

    /// `onDone` runs once the prompt has closed.
    void Load(Core::Callback<void()> onDone);
    void OnNotNowClick();
    void OnContactUsClick();

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnNotNowButton(Core::Ref<BaseButton> /*button*/) { OnNotNowClick(); }
    void OnContactUsButton(Core::Ref<BaseButton> /*button*/) { OnContactUsClick(); }
    void OnClosedWindow(Core::Ref<BaseWindow> window);

    static inline int _designType = 0;

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _notNowBtn;
    Core::Ref<BaseButton> _contactUsBtn;
    Core::Ref<Stage::Image> _contactUsBtnImage;
    std::string _yellowBtnSprite;
    std::string _templateBtnSprite;
    Core::Callback<void()> _onDone;
};

/// The notice that a room is finished; OK closes it.
class RoomCompleteWindow : public Window {
    STAGE_COMPONENT(RoomCompleteWindow)

public:
    void Load() {}
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnOkButton(Core::Ref<BaseButton> /*button*/) { Close(); }

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _okBtn;
};

/// The invitation to bring friends; inviting closes it.
class ReferalWindow : public Window {
    STAGE_COMPONENT(ReferalWindow)

public:
    void Load() {}
    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnInviteButton(Core::Ref<BaseButton> /*button*/) { Close(); }

    Core::Ref<BaseButton> _inviteBtn;
};

}  // namespace Quorlin::Game
