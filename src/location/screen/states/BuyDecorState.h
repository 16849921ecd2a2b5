#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "location/screen/states/BaseLocationState.h"

namespace Quorlin::Core {
class Process;
}

namespace Quorlin::Game {

class BaseButton;
class DecorController;
class SceneDecor;
class SceneDecorController;
class SkinPanelItem;
class SkinsPanel;

/// The skins of one decor are tried in the skins panel and one is accepted (or the selection is
/// ended and the old variant comes back). The panel opens once the state is entered and the
/// decor's variants are loaded, whichever comes last.
class BuyDecorState : public BaseLocationState {
public:
    static constexpr const char* TYPE = "BuyDecor";
    BuyDecorState();

    Core::Event<std::string> OnSelectDone;
    Core::Event<> OnSelectAborted;

    /// Remembers a new decor and its shown variant and starts loading its variants.
    void SetDecor(Core::Ref<SceneDecor> sceneDecor);
    void SetSelectCallbacks(Core::Callback<void(std::string)> onSelectDone, Core::Callback<void()> onSelectAborted,
                            Core::Callback<void()> onDone);
    void SetFromQuest(bool isFromQuest) { _isFromQuest = isFromQuest; }

    Core::Ref<SceneDecor> CurrentDecor() const { return _currentDecor; }
    const std::string& OriginalState() const { return _originalState; }
    bool PanelIsShown() const { return _panelIsShow; }

protected:
    void PerformEnter() override;
    void PerformExit() override;

private:
    void OnDecorPreloaded();
    void TryShowDecorPanel();
    void ShowDecorPanel();
    void AttachPanel();
    void DetachPanel();
    void OnChosenDecorChanged(Core::Ref<SkinPanelItem> item, Core::Callback<void()> done);
    void OnAccept(Core::Ref<SkinPanelItem> item);
    void OnSelectionEndClick(Core::Ref<BaseButton> button);
    void OnDecline();
    void RaiseSelectDone(std::string variant);
    void RaiseSelectAborted();
    void RaiseDone();

    Core::Ref<SkinsPanel> _decorPanel;
    Core::Ref<SceneDecor> _currentDecor;
    Core::Shared<Core::Process> _preloadDecorProcess;
    Core::Ref<DecorController> _playerDecorController;
    std::string _originalState;
    Core::Callback<void()> _onDone;
    bool _isEnterDone = false;
    bool _isDecorPreloadDone = false;
    bool _panelIsShow = false;
    bool _isFromQuest = false;
    Core::Callback<void(std::string)> _onSelectDone;
    Core::Callback<void()> _onSelectAborted;
    Core::Ref<SceneDecorController> _sceneDecorController;
};

}  // namespace Quorlin::Game
