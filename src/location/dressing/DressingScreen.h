#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "library/records/SkinKinds.h"
#include "location/characters/NpcsStorage.h"
#include "ui/screens/BaseScreenWithScene.h"
#include "ui/screens/IMainScreen.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BaseButton;
class BodyPartsPanel;
class ClickDragHandler;
class DressingScreenScene;
class MainScreenHelper;
class NpcBodyPartLibItem;
class NpcLibItem;
class NpcRotator;
class NpcSkinLibItem;
class QuestLibItem;
class RenderHandler;
class RotatePanel;
class SceneCharacter;
class SkinPanelItem;
class SkinsPanel;
class WardrobeSkinDropItem;

/// The base of the wardrobe and make-up screens: one story character shown full-size, borrowed
/// from the NPC store and drawn into the HUD canvas, that the player turns, taps and dresses
/// through the body-parts and skins panels of the HUD.
class DressingScreen : public BaseScreenWithScene,
                       public IMainScreen,
                       public IHandlingNpcOwner,
                       public Core::IUpdateHandler {
public:
    static constexpr const char* DEFAULT_EMOTION = "idle";
    static constexpr float ROTATE_SPEED = 1.5f;
    static constexpr float MIN_DELTA_TO_MOVE = 10.0f;
    static constexpr float MIN_TIME_TO_DRESS = 0.3f;
    static constexpr float DRAG_ROTATE_SPEED = 0.22f;
    static constexpr float SKINS_PANEL_DELAY = 0.1f;
    static constexpr float TAP_DISTANCE_FACTOR = 1.5f;
    /// Frames after a turn of the screen in which the character is placed again.
    static constexpr int REFIT_FRAMES = 4;
    static inline const glm::vec3 DefaultRotation{0.0f, 180.0f, 0.0f};

    /// Set by the quest window before it switches here for a dressing quest; read once.
    static inline bool IsCalledFromQuest = false;
    /// Set by the menu panel's wardrobe and make-up elements; read once.
    static inline bool IsEnteredManually = false;

    ~DressingScreen() override;

    // Used by the quest cutscenes and the quest window.
    void ShowQuestItems(const Core::Shared<QuestLibItem>& quest, Core::Callback<void()> onDone);
    void PreInstantiateSkin(Core::Shared<NpcSkinLibItem> skin, Core::Callback<void(Core::Ref<Stage::Node>)> onDone);
    void ShowBodyPartAnimation(const NpcBodyPartLibItem& bodyPart, Core::Callback<void()> onDone);
    void CharacterPlayDefaultEmotion();
    void CharacterPlayEmotion(const std::string& emotion);
    void CharacterPlayIdleEmotion();
    void HidePanels();
    /// The body-parts panel has parts to offer.
    bool CanShowSelection() const;

    const Core::Ref<SceneCharacter>& Character() const { return _character; }
    const Core::Shared<Game::NpcLibItem>& NpcLibItem() const { return _npcLibItem; }
    Game::DressingType DressingType() const { return _dressingType; }
    MainScreenType GetMainScreenType() const override { return _mainScreenType; }
    const Core::Shared<NpcRotator>& Rotator() const { return _npcRotator; }
    float RotationFromButtons() const { return _rotationFromButtons; }

    // The NPC store's owner.
    std::string NpcOwnerName() const override;
    void OnNpcTaken(int npcId) override;
    void OnNpcReturned(int npcId) override;

    /// A press on the character that may enter the edit mode.
    struct TapInput {
        float movement = 0;
        float duration = 0;
        bool hudInMain = false;
        bool selectionAllowed = false;
        bool bodyPartsHidden = false;
        bool hasCharacter = false;
    };
    /// Whether a finished press counts as a dressing tap (before the hit test).
    static bool IsDressingTap(const TapInput& tap);
    /// The per-frame angle after a rotate button changes (left: press -1.5, release +1.5).
    static float RotationAfterButton(float current, bool left, bool pressed);

    // Tap and panel handlers (public for the driver and the tests).
    void OnCharacterProjectionClick(float movement, float duration, glm::vec3 worldPosition);
    void OnSelectionClick();
    void OnSelectionEndClick();
    void OnBodyPartElementClick(int bodyPartId);
    void OnSkinTry(Core::Shared<NpcSkinLibItem> skin, Core::Callback<void()> onDone);
    void OnSkinAccept(Core::Shared<NpcSkinLibItem> skin);
    void OnRotateButton(bool left, bool pressed);
    void OnClick_SkinPanelItem(Core::Ref<SkinPanelItem> item, Core::Callback<void()> onDone);
    void OnAccept_SkinPanelItem(Core::Ref<SkinPanelItem> item);

    /// Keeps the character image over the screen area under it while the screen is loaded.
    void Update() override;

protected:
    explicit DressingScreen(Game::DressingType dressingType);

    void OnSceneInitialized(Core::Ref<BaseScreenScene> scene) override;
    void PerformLoad(Core::Shared<BaseScreenParamsForLoad> params, Core::Callback<void()> onDone) override;
    void PerformBeginDisplaying() override {}
    void PerformBeginWork() override;
    void PerformEndWork() override;
    void PerformEndDisplaying() override {}
    void PerformUnload() override;
    void PerformDispose() override;

    virtual void OnCharacterCreated() {}
    virtual void OnSkinTried() {}
    virtual std::string GetIdleEmotion() const = 0;

    Core::Ref<DressingScreenScene> _sceneRefs;
    Core::Ref<SceneCharacter> _character;

private:
    void PlaceCharPoint();
    void GetCharacter(Core::Callback<void()> onDone);
    void OnCharacterLeased(Core::Shared<NpcsStorage::NpcHandler> handler, Core::Callback<void()> onDone);
    void SetUpCharacter(Core::Callback<void()> onDone);
    void RenderCharacter();
    void AttachListeners();
    void DetachListeners();
    void HideSkinsPanel(Core::Callback<void()> onDone);
    void ShowSkinDrop();
    void RestoreRotation();
    void OnFullScreenWindowsToggle(bool toggledOn);
    void LogOpen();
    void FinishAccept(Core::Shared<NpcSkinLibItem> skin);
    void OnSelectionButton(Core::Ref<BaseButton> button);
    void OnSelectionEndButton(Core::Ref<BaseButton> button);
    void OnLeftRotateDown();
    void OnLeftRotateUp();
    void OnRightRotateDown();
    void OnRightRotateUp();

    Core::Ref<SkinsPanel> _skinsPanel;
    Core::Ref<BodyPartsPanel> _bodyPartsPanel;
    Core::Ref<RotatePanel> _rotatePanel;
    Core::Shared<NpcRotator> _npcRotator;
    float _rotationFromButtons = 0;
    glm::vec2 _lastFingerPosition{0};
    Core::Shared<Game::NpcLibItem> _npcLibItem;
    Core::Callback<void()> _onCompleteQuest;
    bool _firstActivationDone = false;
    Core::Shared<RenderHandler> _renderHandler;
    Core::Shared<NpcsStorage::NpcHandler> _characterHandler;
    Game::DressingType _dressingType;
    MainScreenType _mainScreenType;
    Core::Shared<WardrobeSkinDropItem> _skinDropGet;
    Core::Shared<MainScreenHelper> _mainScreenHelper;
    bool _listenersAttached = false;
    bool _updating = false;
    int _refitFrames = 0;
};

}  // namespace Quorlin::Game
