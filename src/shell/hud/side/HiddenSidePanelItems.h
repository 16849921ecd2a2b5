#pragma once

#include "shell/hud/side/SidePanelItem.h"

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

}  // namespace Quorlin::Game
