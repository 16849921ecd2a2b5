/*
 * Moves replays between the running level, a text code, the clipboard and playback. A code gets
 * into the code field from the current round, by typing or by pasting; ReadCode decodes it for
 * both checking and playing. Checking fills the level and page fields from the replay, yet playing
 * takes the level and page from those fields, so an edit there overrides the replay's own. Two
 * flags tell the widget's writes to these fields from the user's. All feedback goes through one
 * text and one timer.
 */
#include "devtools/hud/log/ReplayWidget.h"

#include <vector>

#include "base/text/Format.h"
#include "device/SystemClipboard.h"
#include "devtools/kit/WholeNumber.h"
#include "engine/core/BaseM3.h"
#include "engine/core/M3Exception.h"
#include "engine/core/replay/BaseReplayDecoder.h"
#include "engine/rules/replay/Replay.h"
#include "framework/Debug.h"
#include "framework/platform/clipboard/Clipboard.h"
#include "framework/tween/DOVirtualDbg.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3Screen.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/level/LevelLibrary.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/IMainScreen.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(ReplayWidget);

namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr const char* kNotOnLevelScreen = "Получить реплей можно только\nнаходясь на экране уровня!";
constexpr const char* kNoCode = "Не вставлен код реплея!";
constexpr const char* kBadCode = "Не удалось распознать код реплея!\n";
// Filled by CheckCode: level 12, page index 0, seed 7, no actions and gold mode off give "lvl:12,
// pg:1, seed:7, acts:0, t:0, gold:N".
constexpr const char* kInfoFormat = "lvl:{0}, pg:{1}, seed:{2}, acts:{3}, t:{4}, gold:{5}";
constexpr const char* kCopied = "Скопировано в буфер обмена";
constexpr const char* kClipboardEmpty = "Буфер обмена пуст!";
constexpr const char* kClipboardWrong = "В буфере обмена что-то не то!";
constexpr const char* kNotOnMainScreen = "Запуск реплея возможен только\nна одном из главных экранов";
constexpr const char* kLevelNotFound = "Нужный уровень не найден!\nid = {0}";
constexpr const char* kPageNotFound = "Нужная страница на  уровне не найдена!\nlevel id = {0}. page num = {1}";
/// Replay codes start with this letter.
constexpr char kCodePrefix = 'R';

void SetColor(const Core::Ref<Stage::InputField>& field, Core::Color color) {
    if (!field) return;
    if (auto text = field->TextComponent()) text->SetColor(color);
}

/// The round's replay time of its last action, "0" without one.
std::string LastActionTime(const Engines::Replay& replay) {
    if (replay.inputActionLogItems.empty()) return "0";
    return std::to_string(replay.inputActionLogItems.back().time / kMillisecondsPerSecond) + "s";
}

// True when the current screen also implements IMainScreen; no manager or no screen counts as
// false.
bool OnMainScreen() {
    auto screens = ScreenManager::Instance();
    auto screen = screens ? screens->CurrentScreen() : Core::Ref<BaseScreen>();
    return screen && dynamic_cast<const IMainScreen*>(screen.Get());
}

}  // namespace

void ReplayWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _getReplayBtn, _executeReplayBtn, _copyCodeBtn, _pasteCodeBtn, _checkCodeBtn, _cancelBtn,
           _codeInputField, _levelIdInputField, _levelPageInputField, _messageText);
}

void ReplayWidget::Initialize() {
    HideMessage();
    if (_getReplayBtn) _getReplayBtn->AddClickListener(this, &ReplayWidget::OnGetReplay);
    if (_executeReplayBtn) _executeReplayBtn->AddClickListener(this, &ReplayWidget::OnExecuteReplay);
    if (_copyCodeBtn) _copyCodeBtn->AddClickListener(this, &ReplayWidget::OnCopyCode);
    if (_pasteCodeBtn) _pasteCodeBtn->AddClickListener(this, &ReplayWidget::OnPasteCode);
    if (_checkCodeBtn) _checkCodeBtn->AddClickListener(this, &ReplayWidget::OnCheckCode);
    if (_cancelBtn) _cancelBtn->AddClickListener(this, &ReplayWidget::OnCancel);
    for (auto* field : {&_levelIdInputField, &_levelPageInputField}) {
        if (!*field) continue;
        (*field)->OnValueChanged.Add(this, &ReplayWidget::OnLevelFieldEdited);
        // Counts as an edit when it changes the text, as typing "0" would.
        (*field)->SetText("0");
    }
    // Paints the fields even if SetText changed nothing and so no edit event did it.
    UpdateFieldColor();
}

void ReplayWidget::OnDismiss() {
    // Stops the timer, whose callback uses this widget, before the widget goes away.
    HideMessage();
    for (auto* button :
         {&_getReplayBtn, &_executeReplayBtn, &_copyCodeBtn, &_pasteCodeBtn, &_checkCodeBtn, &_cancelBtn})
        if (*button) (*button)->RemoveListenersOf(this);
    for (auto* field : {&_levelIdInputField, &_levelPageInputField})
        if (*field) (*field)->OnValueChanged.Remove(this, &ReplayWidget::OnLevelFieldEdited);
    HUDWidget::OnDismiss();
}

void ReplayWidget::OnLevelFieldEdited(const std::string& /*text*/) {
    if (_skipLevelIdInputFieldEvents) return;
    // A hand edit of either field turns both to the manual colour.
    _autoDetectLevelMode = false;
    UpdateFieldColor();
}

void ReplayWidget::UpdateFieldColor() {
    const auto color = _autoDetectLevelMode ? kAutoDetectColor : kManualColor;
    SetColor(_levelIdInputField, color);
    SetColor(_levelPageInputField, color);
}

void ReplayWidget::AutoDetectLevel(const Engines::Replay& replay) {
    _autoDetectLevelMode = true;
    // The flag surrounds both writes: without it, a changed text would reach OnLevelFieldEdited
    // and switch the mode back to manual.
    _skipLevelIdInputFieldEvents = true;
    if (_levelIdInputField) _levelIdInputField->SetText(std::to_string(replay.levelId));
    // Index 0 is shown as page 1; OnExecuteReplay takes the 1 off again.
    if (_levelPageInputField) _levelPageInputField->SetText(std::to_string(replay.pageIndex + 1));
    UpdateFieldColor();
    _skipLevelIdInputFieldEvents = false;
}

void ReplayWidget::OnGetReplay(Core::Ref<BaseButton> /*button*/) {
    auto screen = Match3Screen::Instance();
    auto round = screen ? screen->LevelRound() : Core::Ref<CompositeLevelRound>();
    auto replay = round ? Core::SharedCast<Engines::Replay>(round->GetReplay()) : Core::Shared<Engines::Replay>();
    // A seed of 0 is treated like having no replay.
    if (!replay || replay->randomSeed == 0) {
        ShowMessage(kNotOnLevelScreen, kError);
        return;
    }
    // The replay came from round, so round is set here.
    const std::string code = round->GetEncodedReplay();
    if (_codeInputField) _codeInputField->SetText(code);
    Core::Debug::Log("M3 Info\nLevel: " + Engines::M3Exception::currentLevelInfo + "\nReplay: " + code);
    AutoDetectLevel(*replay);
}

Core::Shared<Engines::Replay> ReplayWidget::ReadCode() {
    const std::string code = _codeInputField ? _codeInputField->GetText() : std::string();
    if (code.empty()) {
        ShowMessage(kNoCode, kError);
        return {};
    }
    auto m3 = Engines::BaseM3::Instance();
    Core::Shared<Engines::BaseReplay> decoded;
    // A starting value for the message when there is no BaseM3 instance and nothing was decoded.
    auto error = Engines::BaseReplayDecoder::DecodeErrorType::NotReplay;
    if (!m3 || !m3->ReplayDecoder().TryCreateReplayFromString(code, decoded, error)) {
        ShowMessage(kBadCode + Engines::BaseReplayDecoder::ErrorToDebugString(error), kError);
        return {};
    }
    auto replay = Core::SharedCast<Engines::Replay>(decoded);
    // The code was decoded, but into another kind of replay; the message is shown and the empty
    // pointer returned.
    if (!replay) {
        ShowMessage(kBadCode + Engines::BaseReplayDecoder::ErrorToDebugString(
                                   Engines::BaseReplayDecoder::DecodeErrorType::NotSupportedData),
                    kError);
    }
    return replay;
}

void ReplayWidget::CheckCode() {
    auto replay = ReadCode();
    if (!replay) return;
    ShowMessage(Core::Format(kInfoFormat, replay->levelId, replay->pageIndex + 1, replay->randomSeed,
                             static_cast<int>(replay->inputActionLogItems.size()), LastActionTime(*replay),
                             replay->goldMode ? "Y" : "N"),
                kReplayInfo);
    // Replaces whatever was typed in the level fields with the replay's own level and page.
    AutoDetectLevel(*replay);
}

void ReplayWidget::OnCheckCode(Core::Ref<BaseButton> /*button*/) { CheckCode(); }

void ReplayWidget::OnCopyCode(Core::Ref<BaseButton> /*button*/) {
    // With no code to copy, the click leaves the clipboard alone and shows nothing.
    if (!_codeInputField || _codeInputField->GetText().empty()) return;
    Core::Clipboard::Push(_codeInputField->GetText());
    ShowMessage(kCopied, kHint);
}

void ReplayWidget::OnPasteCode(Core::Ref<BaseButton> /*button*/) {
    const std::string text = Device::SystemClipboard::Text();
    if (text.empty()) {
        ShowMessage(kClipboardEmpty, kError);
        return;
    }
    // Looks at the first letter only, and front needs a character, so empty text is turned away
    // above. Full decoding follows in CheckCode.
    if (text.front() != kCodePrefix) {
        ShowMessage(kClipboardWrong, kError);
        return;
    }
    // Written first, because CheckCode reads the code back from the field.
    if (_codeInputField) _codeInputField->SetText(text);
    CheckCode();
}

void ReplayWidget::OnExecuteReplay(Core::Ref<BaseButton> /*button*/) {
    // Tested before the code is read, so on a wrong screen this message is shown rather than a
    // decoding error.
    if (!OnMainScreen()) {
        ShowMessage(kNotOnMainScreen, kError);
        return;
    }
    auto replay = ReadCode();
    if (!replay) return;
    // The fields decide, not the replay: they may name another level than the one stored in the
    // code. If either gives no whole number, the click ends here and the widget stays open.
    const auto levelId = ReadWholeNumber(_levelIdInputField.Get());
    const auto page = ReadWholeNumber(_levelPageInputField.Get());
    if (!levelId || !page) return;
    auto library = LevelLibrary::Instance();
    auto level = library ? library->GetItem(*levelId) : Core::Shared<LevelLibItem>();
    if (!level) {
        ShowMessage(Core::Format(kLevelNotFound, *levelId), kError);
        return;
    }
    // Checked while still counting from 1: with 3 pages, 1 to 3 pass and become 0 to 2 in the call
    // below.
    if (*page < 1 || *page > level->PageCount()) {
        ShowMessage(Core::Format(kPageNotFound, *levelId, *page), kError);
        return;
    }
    if (auto screens = ScreenManager::Instance()) screens->TrySwitchToMatch3ScreenForReplay(level, *page - 1, replay);
    CloseWidgetAndMenu();
}

void ReplayWidget::OnCancel(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

void ReplayWidget::ShowMessage(const std::string& text, const MessageKind& kind) {
    // Kills the timer of the previous message; otherwise an error's 3-second timer could blank a
    // 10-second replay summary shown right after it.
    HideMessage();
    if (!_messageText) return;
    _messageText->SetColor(kind.color);
    _messageText->SetText(text);
    // Real time: a developer reads the message while the game may run slowed or paused.
    _messageTimerRoutine = Core::DOVirtualDbg::DelayedCall(
        this, "ReplayWidget::ShowMessage", kind.seconds, [this] { HideMessage(); }, true);
}

void ReplayWidget::HideMessage() {
    // Also runs before any message was shown, so the tween may still be empty here.
    _messageTimerRoutine.Kill();
    _messageTimerRoutine = {};
    if (_messageText) _messageText->SetText("");
}

}  // namespace Quorlin::Game::HUDDebug
