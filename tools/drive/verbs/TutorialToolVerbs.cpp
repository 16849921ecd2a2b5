// The tutorial's screen tools on their own, over whatever the game shows: the dimming with a hole
// over a node, the input lock around it, an arrow, the hand and the text bubble. Each callback is
// counted by name for `expect called` ("dim", "arrow", "bubble", "bubble-hidden", "arrows-removed").
#include <optional>
#include <stdexcept>

#include "base/Callback.h"
#include "base/Enum.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "engine/core/grid/GridDir.h"
#include "framework/app/AppContent.h"
#include "level/hud/LevelHudTemplates.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "tutorial/tools/TutorialBubble.h"
#include "tutorial/tools/TutorialHandTool.h"
#include "tutorial/tools/TutorialHider.h"
#include "tutorial/tools/TutorialInteractionLocker.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr const char* kUsage =
    "tutorial-tools dim PATH [PAD] | lock PATH | unlock | arrow PATH ANGLE DISTANCE | hand PATH tap|dtap|swipe-DIR "
    "| bubble \"TEXT\" HALIGN VALIGN [PADX PADY] | hide";

/// The tools the verb made, over the scene's tutorial references of this start.
struct Tools {
    const Core::AppContent* content = nullptr;
    Core::Shared<TutorialHider> hider;
    Core::Shared<TutorialInteractionLocker> locker;
    Core::Shared<TutorialArrowTool> arrows;
    Core::Shared<TutorialHandTool> hand;
    Core::Ref<TutorialBubble> bubble;
};

Tools& ToolsFor(Session& session) {
    // Kept for the whole run and never torn down at exit, when the frame's tweens are gone.
    static Tools& tools = *new Tools;
    auto* content = Core::AppContent::Instance();
    if (!content || !content->Tutorial.Hider) throw ScriptError("the scene has no tutorial layer yet");
    if (tools.content != content || !tools.bubble) {
        // A new start of the game: the tools of the last one went with its scene.
        tools = Tools{};
        tools.content = content;
        tools.hider = Core::MakeShared<TutorialHider>(content->Tutorial.Hider);
        tools.locker = Core::MakeShared<TutorialInteractionLocker>(content->Tutorial.NonGuiInteractionLocker);
        tools.arrows = Core::MakeShared<TutorialArrowTool>();
        tools.hand = Core::MakeShared<TutorialHandTool>();
        auto node = InstantiateLevelHudTemplate("TutorialBubble", content->Tutorial.ContentLayer);
        tools.bubble = node ? node->GetComponent<TutorialBubble>() : Core::Ref<TutorialBubble>();
        if (!tools.bubble) throw ScriptError("the template TutorialBubble has no bubble");
        tools.bubble->Init();
    }
    (void)session;
    return tools;
}

template <class E>
E EnumWord(const std::string& word, const char* what) {
    auto value = Core::ParseEnum<E>(word);
    if (!value) throw ScriptError(std::string("unknown ") + what + " '" + word + "'");
    return *value;
}

/// The hole over a node: its own tutorial mask image when it has one below it, else its rectangle.
TutorialHiderHole HoleOver(const Core::Ref<Stage::Node>& node, float pad, const Core::AppContent& content) {
    if (auto mask = node->Find("TutorialMask"))
        if (auto image = mask->GetComponent<Stage::Image>()) return TutorialHiderHole::FromGuiObjectRect(image, pad);
    return TutorialHiderHole::FromGuiObjectRect(node, content.Tutorial.MaskTextures.Rect, false, pad);
}

void Hand(Tools& tools, const Core::Ref<Stage::Node>& node, const std::string& gesture) {
    using Action = TutorialHandTool::ActionType;
    if (gesture == "tap") return tools.hand->ShowHand(node, Action::Tap, Engines::GridDir::ZERO);
    if (gesture == "dtap") return tools.hand->ShowHand(node, Action::DoubleTap, Engines::GridDir::ZERO);
    for (const auto* dir : Engines::GridDir::MAIN_4_DIRS)
        if (gesture == "swipe-" + std::string(dir->name)) return tools.hand->ShowHand(node, Action::Swipe, *dir);
    throw ScriptError("unknown gesture '" + gesture + "': tap, dtap or swipe-right|down|left|up");
}

void Bubble(Session& session, Tools& tools, const Words& words) {
    if (words.size() != 4 && words.size() != 6) throw ScriptError(std::string("usage: ") + kUsage);
    TutorialStepLibItem::Layout layout;
    layout.hAlign = EnumWord<TutorialStepLibItem::HAlign>(words[2], "horizontal alignment");
    layout.vAlign = EnumWord<TutorialStepLibItem::VAlign>(words[3], "vertical alignment");
    if (words.size() == 6) {
        layout.padding.x = static_cast<int>(ParseNumber(words[4], "padding x"));
        layout.padding.y = static_cast<int>(ParseNumber(words[5], "padding y"));
    }
    TutorialStepLibItem::Bubble data;
    data.text = words[1];
    data.hLayout = layout;
    data.vLayout = layout;
    if (tools.bubble->IsActive()) tools.bubble->ForceHide();
    tools.bubble->Show(data, Counted(session, "bubble"));
}

void Hide(Session& session, Tools& tools) {
    tools.hider->TryHide();
    tools.locker->Deactivate();
    tools.arrows->RemoveAllArrows(Counted(session, "arrows-removed"));
    tools.hand->HideHand();
    tools.bubble->Hide(Counted(session, "bubble-hidden"));
}

DRIVE_VERB("tutorial-tools", kUsage, 1, 6, [](Session& session, const Words& words) {
    Tools& tools = ToolsFor(session);
    const auto& what = words[0];
    if (what == "dim" && (words.size() == 2 || words.size() == 3)) {
        const float pad = words.size() == 3 ? static_cast<float>(ParseNumber(words[2], "pad")) : 0.0f;
        tools.hider->Show({HoleOver(session.Need(words[1]), pad, *tools.content)}, Counted(session, "dim"));
    } else if (what == "lock" && words.size() == 2) {
        tools.locker->Deactivate();
        tools.locker->AddExcludedGuiObject(session.Need(words[1]));
        tools.locker->Activate();
    } else if (what == "unlock" && words.size() == 1) {
        tools.locker->Deactivate();
    } else if (what == "arrow" && words.size() == 4) {
        tools.arrows->AddArrow(session.Need(words[1]), static_cast<float>(ParseNumber(words[2], "angle")),
                               static_cast<float>(ParseNumber(words[3], "distance")), Counted(session, "arrow"));
    } else if (what == "hand" && words.size() == 3) {
        Hand(tools, session.Need(words[1]), words[2]);
    } else if (what == "bubble") {
        Bubble(session, tools, words);
    } else if (what == "hide" && words.size() == 1) {
        Hide(session, tools);
    } else {
        throw ScriptError(std::string("usage: ") + kUsage);
    }
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
