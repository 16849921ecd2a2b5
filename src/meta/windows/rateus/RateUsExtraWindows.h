#pragma once

#include <string>
#include <string_view>

#include "meta/windows/rateus/BaseRateUsWindow.h"

namespace Quorlin::Stage {
class InputField;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A thank-you with the rate-us record's currency as a gift: collecting it (or closing) flies the
/// reward from the gift box to the HUD, then the window closes. It runs no done callback.
class RateUsRewardWindow : public BaseRateUsWindow {
    STAGE_COMPONENT(RateUsRewardWindow)

public:
    static constexpr float FlightTime = 0.68f;

    void Load(Core::Callback<void()> onDone) override;
    void OnCloseTriggered() override;
    void OnPickUpClick();
    /// Every currency amount of every reward record of the record, summed.
    static int CurrencySum(const RateUsWindowLibItem& item);

    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnPickUpButton(Core::Ref<BaseButton> /*button*/) { OnPickUpClick(); }

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _pickUpBtn;
    Core::Ref<Stage::Node> _currencyGroup;
    Core::Ref<Stage::Text> _currencyLabel;
    Core::Ref<Stage::Node> _giftBox;
    bool _pickedUp = false;
};

/// A note with a description and one button; the button's field is named by each note.
class RateUsNoteWindow : public Window {
public:
    void Bind(Core::Fields& fields) override;

protected:
    /// The title, the description and the button's caption.
    void SetTexts(const std::string& title, const std::string& description, const std::string& caption);
    virtual void OnButtonClick() = 0;
    /// Binds the button under the template's own key.
    void BindButton(Core::Fields& fields, std::string_view key);

    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnButton(Core::Ref<BaseButton> /*button*/) { OnButtonClick(); }

    Core::Ref<Stage::Text> _description;
    Core::Ref<BaseButton> _button;
};

/// Asks the player what could be better, with a text field; sending closes it.
class RateUsWindowInGameReview : public RateUsNoteWindow {
    STAGE_COMPONENT(RateUsWindowInGameReview)

public:
    void Load(Core::Callback<void()> onDone);
    void Bind(Core::Fields& fields) override;

protected:
    void OnButtonClick() override { Close(); }

private:
    Core::Ref<Stage::InputField> _input;
    Core::Ref<Stage::Text> _placeHolder;
};

/// A thank-you whose button acts as the frame's close button.
class RateUsWindowTHX : public RateUsNoteWindow {
    STAGE_COMPONENT(RateUsWindowTHX)

public:
    void Load(Core::Callback<void()> onDone);
    void Bind(Core::Fields& fields) override;

protected:
    void OnButtonClick() override { OnCloseTriggered(); }
};

}  // namespace Quorlin::Game
