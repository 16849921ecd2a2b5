/*
 * Runs the reminder banners from show to hide: the shared base keeps the timer, the tap and the
 * after-hide callback, and the three kinds fill in text and picture. Before a show the base starts
 * the auto-hide and then lets the kind look up its record by the id given to Load, so Load has to
 * come before Show. Pictures arrive through callbacks, which compare the id again before touching
 * the image. The animator times the "on" and "off" states itself and reports their end. After the
 * hide the id is cleared, and only then is the outside callback run.
 */
#include "shell/hud/side/reminders/Reminders.h"

#include "framework/tween/DOVirtualDbg.h"
#include "library/core/BundleLibItem.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/RecordSprites.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestChapterLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/records/story/RoomLibItem.h"
#include "library/records/story/RoomLibrary.h"
#include "location/decor/SceneDecor.h"
#include "location/decor/SceneDecorController.h"
#include "location/screen/CameraController.h"
#include "location/screen/LocationScreen.h"
#include "net/assets/GameAssetsController.h"
#include "offers/ui/DecorSkinPreview.h"
#include "player/Player.h"
#include "player/controllers/DecorController.h"
#include "shell/hud/HudPorts.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(QuestReminder);
STAGE_REGISTER(FactReminder);
STAGE_REGISTER(DecorReminder);

namespace {

constexpr float kDecorCameraSpeed = 20;
constexpr const char* kHighlightState = "btnHighlight";
/// The character's portrait in its base bundle.
constexpr const char* kCharacterIcon = "icon_main";

// Null while the library or its locale is absent, so callers test it. The pointer leads into the
// locale data and is used at once rather than kept.
const LocaleLibData::PanelsLocale* Panels() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? &library->Locale()->panels : nullptr;
}

void Highlight(const Core::Ref<Stage::Animator>& animator) {
    if (animator) animator->Play(kHighlightState, 0, 0);
}

}  // namespace

// ---- The banner ----

Reminder::Reminder() : BasePanel(Core::MakeShared<ReminderAnimator>()) {}

void Reminder::Bind(Core::Fields& fields) {
    BasePanel::Bind(fields);
    FIELDS(fields, _button, _mainAnim, _topLightingAnim, _bgLightingAnim);
}

// The listener added here is taken off again in PerformDispose.
void Reminder::PerformInit() {
    if (_button) _button->AddClickListener(this, &Reminder::OnButtonClick);
    PerformInitReminder();
}

void Reminder::OnButtonClick(Core::Ref<BaseButton> /*button*/) { OnPanelClick(); }

// The 4 s count from here, so they include the 0.5 s of the "on" state. Killing the old timer
// first means a repeated show starts a full count instead of being cut short by the earlier one.
void Reminder::PerformBeforeShow() {
    _autoHideTween.Kill();
    _autoHideTween = Core::DOVirtualDbg::DelayedCall(
        this, "ReminderPanel(" + std::string(TypeName()) + ")::PerformBeforeShow", AUTO_HIDE_DELAY, [this] { Hide(); },
        true);
    PerformBeforeShowReminder();
}

// Does nothing when no count is active, for example once PerformBeforeHide has killed it.
void Reminder::PauseAutoHide() {
    if (_autoHideTween.IsActive()) _autoHideTween.Pause();
}

void Reminder::ResumeAutoHide() {
    if (_autoHideTween.IsActive()) _autoHideTween.Play();
}

// A tap can hide the banner early; without this kill the timer would later call Hide a second
// time.
void Reminder::PerformBeforeHide() {
    _autoHideTween.Kill();
    PerformBeforeHideReminder();
}

// The id is cleared before the callback runs, so a callback that loads a new record does not lose
// it.
void Reminder::PerformAfterHide() {
    ClearId();
    // Moved out and reset before the call: the callback runs once per hide, and one it installs
    // for the next hide is not wiped.
    auto done = std::move(_onAfterHide);
    _onAfterHide.Reset();
    if (done) done();
}

void Reminder::PerformDispose() {
    _autoHideTween.Kill();
    if (_button) _button->RemoveClickListener(this, &Reminder::OnButtonClick);
}

// ---- Its animator ----

void Reminder::ReminderAnimator::InitAndSetHidedState(Core::Ref<BasePanel> ownerPanel,
                                                      Core::Ref<Stage::CanvasGroup> /*canvasGroup*/) {
    // Keeps just the owner; the canvas group is left alone because the main animator's states do
    // the showing and hiding.
    _owner = Core::RefCast<Reminder>(ownerPanel);
}

// The end of the show is a fixed 0.5 s timer, not an event from the animator, so a change in the
// length of the "on" clip needs MAIN_ANIM_DURATION changed too. It completes even when the banner
// has no main animator.
void Reminder::ReminderAnimator::AnimateShow(Core::Callback<void()> onDone) {
    _onDone = std::move(onDone);
    if (_owner && _owner->_mainAnim) _owner->_mainAnim->Play("on", 0, 0);
    _delay.Kill();
    _delay = Stage::Tween::DelayedCall(this, MAIN_ANIM_DURATION, [this] {
        Complete();
        PlayLighting();
    });
}

// Two sweeps of light, the back one trailing the top one by 0.01 s. With a period of 2 s the top
// plays at 0 and 2.0, the back at 0.01 and 2.01; the middle interval is 1.99 so that the shift
// does not add to the period.
void Reminder::ReminderAnimator::PlayLighting() {
    if (!_owner) return;
    auto top = _owner->_topLightingAnim;
    auto back = _owner->_bgLightingAnim;
    _lighting.Kill();
    _lighting = Stage::Sequence(this);
    _lighting.AppendCallback([top] { Highlight(top); })
        .AppendInterval(LIGHTNING_ANIM_SHIFT)
        .AppendCallback([back] { Highlight(back); })
        .AppendInterval(LIGHTNING_ANIM_PERIOD - LIGHTNING_ANIM_SHIFT)
        .AppendCallback([top] { Highlight(top); })
        .AppendInterval(LIGHTNING_ANIM_SHIFT)
        .AppendCallback([back] { Highlight(back); });
}

void Reminder::ReminderAnimator::AnimateHide(Core::Callback<void()> onDone) {
    _onDone = std::move(onDone);
    if (_owner && _owner->_mainAnim) _owner->_mainAnim->Play("off", 0, 0);
    // Stops a show still in progress, and with it the light that show would have started.
    _delay.Kill();
    _delay = Stage::Tween::DelayedCall(this, MAIN_ANIM_DURATION, [this] {
        // The light may run on during the "off" state and is stopped when that ends.
        _lighting.Kill();
        Complete();
    });
}

// Empties the member before calling, since the callback may start another animation that stores
// its own.
void Reminder::ReminderAnimator::Complete() {
    auto done = std::move(_onDone);
    _onDone.Reset();
    if (done) done();
}

// Reports the end now instead of waiting for the timer. A show forced this way gets no light, as
// PlayLighting is called from the killed timer.
void Reminder::ReminderAnimator::ForceCurrentAnimationComplete() {
    _delay.Kill();
    Complete();
}

void Reminder::ReminderAnimator::Dispose() {
    _delay.Kill();
    _lighting.Kill();
    // Dropped without being called: after disposal nobody is told that an animation ended.
    _onDone.Reset();
    _owner = {};
}

// ---- The quest banner ----

void QuestReminder::Bind(Core::Fields& fields) {
    Reminder::Bind(fields);
    FIELDS(fields, _title, _description, _image);
}

void QuestReminder::PerformInitReminder() {
    if (const auto* panels = Panels()) SetText(_title, panels->questReminder.title);
}

// Called on each show. An unknown quest gives an empty description and leaves the image as it was.
void QuestReminder::PerformBeforeShowReminder() {
    auto library = QuestLibrary::Instance();
    auto quest = library ? library->GetItem(_questId) : Core::Shared<QuestLibItem>();
    SetText(_description, quest ? quest->title : std::string());
    if (!quest) return;
    // The picture is in the quest's chapter bundle, which the quest window may not have opened yet.
    auto chapters = QuestChapterLibrary::Instance();
    auto chapter = chapters ? chapters->GetByQuest(_questId) : Core::Shared<QuestChapterLibItem>();
    auto bundle = chapter ? chapter->AssetBundle() : Core::Shared<BundleLibItem>();
    if (auto assets = GameAssetsController::Instance(); assets && bundle) assets->GetAssetFactory(bundle);
    // The id is copied for the comparison in the callback. If quest 12 is asked for and the banner
    // hides before its sprite arrives, _questId is 0 by then and the sprite is ignored.
    const int shown = _questId;
    quest->LoadSprite(Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, [this, shown](auto sprite) {
        // The banner may show another quest by now.
        if (sprite && _image && _questId == shown) _image->SetSprite(sprite->Name());
    }));
}

void QuestReminder::OnPanelClick() {
    GameWindowManager::OpenQuestWindow({}, true);
    Hide();
}

// ---- The character banner ----

void FactReminder::Bind(Core::Fields& fields) {
    Reminder::Bind(fields);
    FIELDS(fields, _title, _description, _image);
}

void FactReminder::PerformInitReminder() {
    if (const auto* panels = Panels()) SetText(_title, panels->factReminder.title);
}

// Same course as the quest banner, with the character's name as description. Without a character
// or a base bundle the image stays as it was.
void FactReminder::PerformBeforeShowReminder() {
    auto library = NpcLibrary::Instance();
    auto npc = library ? library->GetItem(_npcId) : Core::Shared<NpcLibItem>();
    SetText(_description, npc ? npc->name : std::string());
    auto bundle = npc ? npc->BaseAssetBundle() : Core::Shared<BundleLibItem>();
    if (!bundle) return;
    const int shown = _npcId;
    RecordSprites::Load(*bundle, kCharacterIcon, {},
                        RecordSprites::SpriteCallback(this, [this, shown](Core::Shared<Stage::Sprite> sprite) {
                            if (sprite && _image && _npcId == shown) _image->SetSprite(sprite->Name());
                        }));
}

// ---- The decor banner ----

void DecorReminder::Bind(Core::Fields& fields) {
    Reminder::Bind(fields);
    FIELDS(fields, _description, _image);
}

// Puts the coloured room title in place of each "{roomName}"; gives an empty text when there is no
// locale.
std::string DecorReminder::DescriptionFor(const std::string& roomTitle, bool locked) {
    const auto* panels = Panels();
    if (!panels) return {};
    std::string text = locked ? panels->decorReminder.futureDescription : panels->decorReminder.description;
    const std::string key = "{roomName}";
    const std::string room = "<color=#38FF00>" + roomTitle + "</color>";
    // The search resumes behind the inserted text, so a title that itself held the key could not
    // make the loop endless. With "Hall" and the key at 0, 10 characters become 27 and the next
    // search starts at 27.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + room.size()))
        text.replace(at, key.size(), room);
    return text;
}

void DecorReminder::PerformBeforeShowReminder() {
    auto decors = DecorLibrary::Instance();
    auto decor = decors ? decors->GetItem(_decorId) : Core::Shared<DecorLibItem>();
    auto scene = SceneDecorController::Instance();
    // Looked up on each show and kept for the tap, which needs the same object.
    _sceneDecor = scene && decor ? scene->FindDecor(decor.Get()) : Core::Ref<SceneDecor>();
    auto rooms = RoomLibrary::Instance();
    auto room = rooms && decor ? rooms->GetItem(decor->room) : Core::Shared<RoomLibItem>();
    // No object in the scene counts as locked, so the text is then the one for a future decor.
    const bool locked = !_sceneDecor || _sceneDecor->IsLocked();
    SetText(_description,
            DescriptionFor(room ? (room->title.empty() ? room->name : room->title) : std::string(), locked));
    auto skin = decor ? ShownSkin(*decor) : Core::Shared<DecorSkinLibItem>();
    if (!skin) return;
    const int shown = _decorId;
    DecorSkinPreview::Load(skin->id, Core::Callback<void(Core::Shared<Stage::Sprite>)>(
                                         this, [this, shown](Core::Shared<Stage::Sprite> sprite) {
                                             // The banner may show another decor by now.
                                             if (sprite && _image && _decorId == shown)
                                                 _image->SetSprite(sprite->Name());
                                         }));
}

// Empty when there is no skin library or the decor has no skins; the caller then leaves the image
// unchanged.
Core::Shared<DecorSkinLibItem> DecorReminder::ShownSkin(const DecorLibItem& decor) {
    auto skins = DecorSkinLibrary::Instance();
    if (!skins) return {};
    // The variant the player has put in the room, else the decor's first one.
    auto player = Player::Instance();
    auto decors = player ? player->Decor() : Core::Ref<DecorController>();
    const std::string state = decors ? decors->GetState(decor.scenePath) : std::string();
    // An empty state means no variant is known, and a state without a matching skin ends the same
    // way: both fall through to the first skin.
    if (auto skin = state.empty() ? Core::Shared<DecorSkinLibItem>() : skins->GetItem(decor.id, state)) return skin;
    auto all = skins->EnumerateItemsForDecor(decor.id);
    return all.empty() ? Core::Shared<DecorSkinLibItem>() : all.front();
}

void DecorReminder::OnPanelClick() {
    // A copy of its own, because hiding the banner ends in ClearId, which empties _sceneDecor,
    // while the camera callback needs the decor later.
    auto decor = _sceneDecor;
    auto screens = ScreenManager::Instance();
    auto location = screens ? screens->CurrentLocationScreen() : Core::Ref<LocationScreen>();
    auto camera = CameraController::Instance();
    // If one of these is missing, or the decor is locked, the tap just hides the banner.
    if (decor && !decor->IsLocked() && location && camera) {
        // Places the cutscene camera first, as it is the target the main camera then scrolls to.
        location->SetCutsceneCameraToDecor(decor);
        camera->ScrollMainToCutsceneCamera(Core::Callback<void()>(location.Get(),
                                                                  [location, decor] {
                                                                      if (!location || !decor) return;
                                                                      // Decor editing may have begun while the camera was
                                                                      // moving; it is not started over.
                                                                      if (HudPorts::LocationState() == "EditDecor")
                                                                          return;
                                                                      location->EditDecor(decor, {});
                                                                  }),
                                           kDecorCameraSpeed, false);
    }
    Hide();
}

void DecorReminder::ClearId() {
    _decorId = 0;
    _sceneDecor = {};
}

}  // namespace Quorlin::Game
