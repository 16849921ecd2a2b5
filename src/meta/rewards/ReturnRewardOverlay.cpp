/*
 * Presents a gift record and, on a tap, credits it and sends it flying to the HUD. Load resets the
 * last showing, then starts the text fades, the characters' walk and the MakeItems routine. The
 * end of the walk unlocks Hide, which calls Give, and OnFlightDone closes the overlay and runs the
 * caller's callback. _goList and _itemEntries run in parallel, and the entries point at drops held
 * by _drop, so that must stay unchanged while they are in use. Running animations are kept in
 * _sequences and _itemTweens for KillTweens.
 */
#include "meta/rewards/ReturnRewardOverlay.h"

#include "base/Random.h"
#include "base/text/Utf8.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/prompts/RewardLibItem.h"
#include "library/rewards/RewardSprites.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/HudDrop.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/LivesPanel.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(ReturnRewardItem);
STAGE_REGISTER(ReturnRewardOverlay);

using Tweens = Core::DebugTweenShortcutExtensions;

namespace {

constexpr int kHardCurrency = 2;

std::string TapContinueText() {
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->overlays.tap.tapContinue : std::string();
}

std::string SpriteName(const Core::Shared<Stage::Sprite>& sprite) { return sprite ? sprite->Name() : std::string(); }

void SetAlpha(const Core::Ref<Stage::Graphic>& graphic, float alpha) {
    if (!graphic) return;
    Core::Color color = graphic->Color();
    color.a = alpha;
    graphic->SetColor(color);
}

// Copies the anchored position, not the world one, so the two coincide only if they share a parent
// and anchor settings.
void PlaceAt(const Core::Ref<Stage::Node>& node, const Core::Ref<Stage::Node>& anchor) {
    auto rect = RectOf(node), at = RectOf(anchor);
    if (rect && at) rect->SetAnchoredPosition(at->AnchoredPosition());
}

}  // namespace

void ReturnRewardItem::Set(const std::string& sprite, const std::string& label) {
    if (_image) {
        _image->SetSprite(sprite);
        // Lets a tap on the picture through to whatever lies beneath it.
        _image->SetRaycastTarget(false);
    }
    if (_label) _label->SetText(label);
}

// Returns a reference, so the case without a label needs a string that outlives the call.
const std::string& ReturnRewardItem::Label() const {
    static const std::string none;
    return _label ? _label->GetText() : none;
}

void ReturnRewardItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _image, _label);
}

// Integer division would give 0 below 10, and an icon has to carry something. So 7 gives 1, 35
// gives 3 and 100 gives 10.
int ReturnRewardOverlay::HardDropsPerIcon(int hardAmount) {
    return hardAmount < HardPartDivisor ? 1 : hardAmount / HardPartDivisor;
}

void ReturnRewardOverlay::Load(Core::Shared<RewardLibItem> reward, Core::Callback<void()> onDone) {
    // The presentation starts here, so the overlay is up from now on.
    GetNode().SetActive(true);
    // Goes before the items are destroyed, so that no tween or waiting routine of the last showing
    // acts on them.
    KillTweens();
    for (auto& item : _goList)
        if (item) item->GetNode().Destroy();
    _goList.clear();
    // Emptied together with _goList and before _drop is replaced, since its pointers refer to the
    // old gift.
    _itemEntries.clear();
    _onDone = std::move(onDone);
    _reward = std::move(reward);
    _drop = _reward ? _reward->Drop() : Drops();
    // A negative value means that this gift has not been credited yet.
    _transaction = -1;
    _interactionAllowed = false;
    if (auto hider = Hider()) {
        // Removing first keeps a single subscription when Load runs again before a tap. Hide is
        // virtual, so the click arrives at the override in this class.
        hider->OnHiderClick.Remove(this, &Overlay::Hide);
        hider->OnHiderClick.Add(this, &Overlay::Hide);
    }
    // Stays hidden until MakeItems has put at least one item in the rows.
    if (_allDrop) _allDrop->SetActive(false);
    if (_topGroup) _topGroup->SetActive(true);
    if (_bottomGroup) _bottomGroup->SetActive(true);
    if (_title) {
        _title->SetText(Core::Utf8::ToUpper(_reward ? _reward->text1 : std::string()));
        _title->GetNode().SetLocalScale(glm::vec3(1.0f));
        _title->GetNode().SetActive(true);
    }
    // Undoes the fade that Give left on the title. The title stands at full strength from the
    // start, and only the subtitle and the tap hint fade in.
    if (_titleCanvasGroup) _titleCanvasGroup->SetAlpha(1);
    auto fadeIn = Stage::Sequence(this);
    if (_subtitle) {
        _subtitle->SetText(_reward ? _reward->text2 : std::string());
        _subtitle->GetNode().SetActive(true);
        SetAlpha(_subtitle, 0);
        fadeIn.Insert(
            0, Tweens::DOFadeDbg(Core::Ref<Stage::Graphic>(_subtitle), "ReturnRewardOverlay:Load(1)", 1, TextFadeIn));
    }
    if (_tapDescription) {
        _tapDescription->SetText(TapContinueText());
        _tapDescription->GetNode().SetActive(true);
        SetAlpha(_tapDescription, 0);
        fadeIn.Insert(0, Tweens::DOFadeDbg(Core::Ref<Stage::Graphic>(_tapDescription), "ReturnRewardOverlay:Load(2)", 1,
                                           TextFadeIn));
    }
    _sequences.push_back(fadeIn);
    if (_bgParticles) _bgParticles->Play();
    CharactersIn();
    _itemsRoutine = StartRoutine(MakeItems());
}

// The place in the list sets the delay: the second figure of a side starts SecondFigureDelay after
// the first. Left follows the same rule.
std::vector<ReturnRewardOverlay::Figure> ReturnRewardOverlay::Right() const {
    return {{_rightFigure1, _rightFigure1Finish}, {_rightFigure2, _rightFigure2Finish}};
}

std::vector<ReturnRewardOverlay::Figure> ReturnRewardOverlay::Left() const {
    return {{_leftFigure1, _leftFigure1Finish}, {_leftFigure2, _leftFigure2Finish}};
}

// Fades both pairs in while each figure walks from its side's off-stage point to its own finish. A
// figure without a rect or a finish gets no walk, and the others go on.
void ReturnRewardOverlay::CharactersIn() {
    auto walk = Stage::Sequence(this);
    int tag = 1;
    for (auto* pair : {&_rightCharacters, &_leftCharacters}) {
        if (!*pair) continue;
        (*pair)->SetAlpha(0);
        walk.Insert(0, Tweens::DOFadeDbg(*pair, "ReturnRewardOverlay:CharactersIn(" + std::to_string(tag++) + ")", 1,
                                         CharactersFadeIn));
    }
    auto pairs = {std::make_pair(Right(), _rightFinish), std::make_pair(Left(), _leftFinish)};
    for (const auto& [figures, offStage] : pairs)
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const auto& figure = figures[i];
            // Sets the starting point before the tween is made, so a repeated showing walks in
            // from off stage again.
            PlaceAt(figure.figure, offStage);
            auto rect = RectOf(figure.figure), to = RectOf(figure.finish);
            if (!rect || !to) continue;
            walk.Insert(static_cast<float>(i) * SecondFigureDelay,
                        Tweens::DOAnchorPosDbg(rect, "ReturnRewardOverlay:CharactersIn(" + std::to_string(tag++) + ")",
                                               to->AnchoredPosition(), CharactersWalkIn)
                            .SetEase(Stage::Ease::OutBack));
        }
    // Appended, so it runs after the longest tween: the second figures start at 0.12 s and walk
    // for 1 s, which opens the tap at about 1.12 s.
    walk.AppendCallback([this] { _interactionAllowed = true; });
    _sequences.push_back(walk);
}

// Builds the items in a fixed order: infinite lives, boosts, then hard currency. That order
// decides who gets the top row. Entries with no positive value are left out.
Core::Routine ReturnRewardOverlay::MakeItems() {
    const auto hard = _drop.GetMoneyDropByCurrencyId(kHardCurrency);
    // Kept for Give, which sizes the flying icons by it. A positive count also proves that hard is
    // not null where it is dereferenced below.
    _coinsCount = hard ? hard->value : 0;
    const auto& infinite = _drop.infiniteLives;
    if (infinite && infinite->value > 0 && _livesPanel) _livesPanel->Show();
    if (infinite && infinite->value > 0)
        MakeItem(*infinite, SpriteName(infinite->GetPreview()),
                 Utils::TimeUtil::GetHoursOrMinutesText(infinite->value));
    for (const auto& boost : _drop.boosts)
        if (boost && boost->value > 0)
            MakeItem(*boost, SpriteName(boost->GetPreview()), "x" + std::to_string(boost->value));
    if (_coinsCount > 0) {
        if (_hardPanel) _hardPanel->Show();
        MakeItem(*hard, SpriteName(RewardSprites::Money(kHardCurrency)), std::to_string(_coinsCount));
    }
    if (_allDrop && !_goList.empty()) _allDrop->SetActive(true);
    // Bob takes each item's current height as its base, so the rows get the rest of the frame to
    // lay the new items out first.
    co_await Core::WaitEndOfFrame{};
    Bob();
}

void ReturnRewardOverlay::MakeItem(const DropItem& entry, const std::string& sprite, const std::string& label) {
    if (!_item) return;
    // Counts the items already made, so five gifts split into three above and two below.
    const bool top = _goList.size() < TOP_GROUP_ITEM_COUNT;
    auto row = top ? _topGroup : _bottomGroup;
    if (!row) return;
    auto node = _item->Clone(row);
    node->SetActive(true);
    auto item = node->GetComponent<ReturnRewardItem>();
    if (!item) {
        Core::Debug::LogError("ReturnRewardOverlay: the item template has no ReturnRewardItem");
        node->Destroy();
        return;
    }
    item->Set(sprite, label);
    // Both lists grow together and only once the item is complete. FlightStartPositions relies on
    // equal indexes meaning the same gift.
    _goList.push_back(item);
    _itemEntries.push_back(&entry);
}

// Moves the child named "bob" when the item has one, leaving the item itself where its row put it.
// Otherwise the item's own rect moves.
void ReturnRewardOverlay::Bob() {
    int tag = 1;
    for (const auto& item : _goList) {
        if (!item) continue;
        auto rect = item->GetNode().GetComponent<Stage::RectTransform>();
        auto inner = item->GetNode().Find("bob");
        auto target = inner ? RectOf(inner) : rect;
        if (!target) continue;
        // A random length for each item keeps them from moving in step. A random value of 0.5
        // gives 0.8 + 0.5 * 0.4 = 1.0 s.
        const float duration = BobMinDuration + Core::Random::Value() * (BobMaxDuration - BobMinDuration);
        // Loops without end, up and back, until KillTweens stops it.
        _itemTweens.push_back(Tweens::DOAnchorPosYDbg(target, "ReturnRewardOverlay:Bob(" + std::to_string(tag++) + ")",
                                                      target->AnchoredPosition().y + BobHeight, duration)
                                  .SetLoops(-1, Stage::LoopType::Yoyo));
    }
}

void ReturnRewardOverlay::Hide() {
    if (!_interactionAllowed) return;
    // Locked before anything else happens, so a second tap cannot credit the gift again. The
    // overlay itself stays up until OnFlightDone.
    _interactionAllowed = false;
    Give();
    if (auto hider = Hider()) hider->OnHiderClick.Remove(this, &Overlay::Hide);
}

// Credits first, because the flights need the transaction number that crediting returns. The start
// positions are read before the rows are hidden further down.
void ReturnRewardOverlay::Give() {
    auto player = Player::Instance();
    if (_transaction < 0) {
        if (player && player->Drop())
            _transaction = player->Drop()->ApplyAnimatedDrop(_drop);
        else
            Core::Debug::LogError("ReturnRewardOverlay: no player to credit the gift to");
    }
    // Without HUD flights the end still goes through a delayed call of zero length. A direct call
    // would close the overlay and run the callback before the fades below were even created.
    if (auto flights = GameHudDropController::Instance())
        flights->ShowHudDrop(_drop, FlightStartPositions(), _transaction, HardDropsPerIcon(_coinsCount),
                             PreviewType::size150x150, Core::Callback<void()>(this, &ReturnRewardOverlay::OnFlightDone),
                             true, HudDrop::ANIM_DURATION, false);
    else
        Stage::Tween::DelayedCall(this, 0.0f, [this] { OnFlightDone(); });
    FadeOut(_subtitle, "ReturnRewardOverlay:Give(1)");
    FadeOut(_tapDescription, "ReturnRewardOverlay:Give(2)");
    auto fades = Stage::Sequence(this);
    if (_titleCanvasGroup)
        fades.Insert(0, Tweens::DOFadeDbg(_titleCanvasGroup, "ReturnRewardOverlay:Give(3)", 0, TitleFadeOut));
    if (_rightCharacters)
        fades.Insert(0, Tweens::DOFadeDbg(_rightCharacters, "ReturnRewardOverlay:Give(4)", 0, CharactersFadeOut));
    if (_leftCharacters)
        fades.Insert(0, Tweens::DOFadeDbg(_leftCharacters, "ReturnRewardOverlay:Give(5)", 0, CharactersFadeOut));
    _sequences.push_back(fades);
    WalkOff();
    // The rows vanish at once, while the texts and characters take their time to fade.
    if (_topGroup) _topGroup->SetActive(false);
    if (_bottomGroup) _bottomGroup->SetActive(false);
    _transaction = -1;
}

std::vector<glm::vec3> ReturnRewardOverlay::FlightStartPositions() const {
    // One start per flying entry: the item that shows it, or the middle of the rows for an entry
    // that has no item of its own (soft coins, lives, skins).
    const glm::vec3 middle = _allDrop ? _allDrop->Position() : glm::vec3(0.0f);
    std::vector<glm::vec3> positions;
    // The result has one position per flying item and in the same order, so index i of both lists
    // belongs together.
    for (const auto& entry : GameHudDropController::FlyingItems(_drop)) {
        glm::vec3 from = middle;
        // Matches by address, not by content, so two gifts of the same kind and amount still start
        // from their own items.
        for (std::size_t i = 0; i < _itemEntries.size() && i < _goList.size(); ++i)
            if (_itemEntries[i] == entry.Get() && _goList[i]) from = _goList[i]->GetNode().Position();
        positions.push_back(from);
    }
    return positions;
}

void ReturnRewardOverlay::FadeOut(const Core::Ref<Stage::Text>& text, const char* tag) {
    if (!text) return;
    auto fade = Stage::Sequence(this);
    fade.Insert(0, Tweens::DOFadeDbg(Core::Ref<Stage::Graphic>(text), tag, 0, TextFadeOut));
    _sequences.push_back(fade);
}

// The way back of CharactersIn, from wherever each figure stands to its side's off-stage point.
// The second figures finish at 0.12 + 0.5 = 0.62 s, before the one-second fade of the pairs is
// over.
void ReturnRewardOverlay::WalkOff() {
    auto walk = Stage::Sequence(this);
    int tag = 1;
    auto pairs = {std::make_pair(Right(), _rightFinish), std::make_pair(Left(), _leftFinish)};
    for (const auto& [figures, offStage] : pairs)
        for (std::size_t i = 0; i < figures.size(); ++i) {
            auto rect = RectOf(figures[i].figure), to = RectOf(offStage);
            if (!rect || !to) continue;
            walk.Insert(static_cast<float>(i) * SecondFigureDelay,
                        Tweens::DOAnchorPosDbg(rect, "ReturnRewardOverlay:WalkOff(" + std::to_string(tag++) + ")",
                                               to->AnchoredPosition(), CharactersWalkOff)
                            .SetEase(Stage::Ease::InBack));
        }
    _sequences.push_back(walk);
}

void ReturnRewardOverlay::OnFlightDone() {
    if (_title) _title->GetNode().SetActive(false);
    KillTweens();
    // Calls the base version by name: this class's own Hide would return early, as the tap has
    // already locked it.
    Overlay::Hide();
    if (_hardPanel) _hardPanel->Hide();
    if (_livesPanel) _livesPanel->Hide();
    // Moved out and cleared before the call, so the callback can load this overlay again without
    // its new callback being wiped afterwards.
    auto done = std::move(_onDone);
    _onDone = {};
    if (done) done();
}

// The routine is stopped first so that it cannot wake up and start new bobbing after the lists are
// emptied. Load, OnFlightDone and PerformDispose all rely on this.
void ReturnRewardOverlay::KillTweens() {
    StopRoutine(_itemsRoutine);
    for (auto& tween : _itemTweens) tween.Kill();
    _itemTweens.clear();
    for (auto& sequence : _sequences) sequence.Kill();
    _sequences.clear();
}

// Does not run _onDone: an overlay disposed before its flight has landed ends without telling the
// caller.
void ReturnRewardOverlay::PerformDispose() {
    KillTweens();
    if (_bgParticles) _bgParticles->Stop(true);
    // Either panel may have been disposed of already, hence the check before each call.
    if (_hardPanel && !_hardPanel->IsDisposed()) _hardPanel->Dispose();
    if (_livesPanel && !_livesPanel->IsDisposed()) _livesPanel->Dispose();
}

void ReturnRewardOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _hardPanel, _livesPanel, _title, _titleCanvasGroup, _subtitle, _tapDescription, _topGroup,
           _bottomGroup, _allDrop, _item, _bgParticles, _rightCharacters, _leftCharacters, _rightFinish, _leftFinish);
    FIELDS(fields, _rightFigure1, _rightFigure1Finish, _rightFigure2, _rightFigure2Finish, _leftFigure1,
           _leftFigure1Finish, _leftFigure2, _leftFigure2Finish);
}

}  // namespace Quorlin::Game
