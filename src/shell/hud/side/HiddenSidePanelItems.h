#pragma once

#include "shell/hud/side/SidePanelItem.h"
#include "ui/panels/BottomSidePanel.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

/// A left-column item that switches its own object with its wish to be shown. The advertising
/// identifier request, the social sign-in and the mail never want to be shown on phones, so
/// they take no room in the column; nothing listens to their buttons.
class HiddenSidePanelItem : public ButtonSidePanelItem {
public:
    void Init() override;
    void Dispose() override;

protected:
    /// Whether the item starts invisible.
    virtual bool HiddenAtInit() const { return true; }

private:
    void OnOwnVisibilityChanged(Core::Ref<SidePanelItem> item);
};

class AskIDFAItem : public HiddenSidePanelItem {
    STAGE_COMPONENT(AskIDFAItem)
public:
    void ActivateAndUpdateVisibilityAtPanel() override;
    /// The request is never offered from the column.
    bool IsNeedToShow() const { return false; }
};

class FacebookItem : public HiddenSidePanelItem {
    STAGE_COMPONENT(FacebookItem)
};

class MailItem : public HiddenSidePanelItem {
    STAGE_COMPONENT(MailItem)
public:
    void ActivateAndUpdateVisibilityAtPanel() override;

protected:
    bool HiddenAtInit() const override { return false; }
};

/// The mail's bottom panel: its open button takes the listeners, beside a plain button of its own.
/// Nothing makes it on phones.
class MailPanelItem : public BottomSidePanel {
    STAGE_COMPONENT(MailPanelItem)
public:
    void Bind(Core::Fields& fields) override;

    Core::Ref<BaseButton> GetButton() const { return _openButton; }
    template <class O, class M>
    void AddClickListener(O* owner, M method) {
        if (_openButton) _openButton->AddClickListener(owner, method);
    }
    template <class O, class M>
    void RemoveClickListener(O* owner, M method) {
        if (_openButton) _openButton->RemoveClickListener(owner, method);
    }

private:
    Core::Ref<BaseButton> _openButton;
    Core::Ref<DummyButton> _button;
};

}  // namespace Quorlin::Game
