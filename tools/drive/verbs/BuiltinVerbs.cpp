// The verbs every scenario can use: waiting, fingers, keys, expectations, the clock, the window,
// the tree and pictures.
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/mesh/MeshRenderer.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/Node.h"
#include "stage/scene/TextFields.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Drive {
namespace {

bool IsActive(const Core::Ref<Stage::Node>& node) { return node && node->ActiveInHierarchy(); }

// Frames or game seconds, as the word says.
void WaitFor(Session& session, const Amount& amount) {
    if (!amount.seconds) {
        session.Step(static_cast<int>(amount.value));
        return;
    }
    double end = Stage::Time::Now() + amount.value;
    while (Stage::Time::Now() + 1e-9 < end) session.Step();
}

glm::vec2 CentreOf(Session& session, const std::string& path) { return session.ActiveCentre(path); }

// The node and its ancestors, the root first.
std::vector<const Stage::Node*> Lineage(const Stage::Node& node) {
    std::vector<const Stage::Node*> line;
    for (const Stage::Node* at = &node; at; at = at->Parent().Get()) line.insert(line.begin(), at);
    return line;
}

// True when `upper` comes later in drawing order than `lower` and is not one of its ancestors.
bool DrawsOver(const Stage::Node& upper, const Stage::Node& lower) {
    const auto a = Lineage(upper), b = Lineage(lower);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == 0) return false;         // two scene roots: no order between them
    if (i == b.size()) return false;  // `upper` lies inside `lower`, or is it
    if (i == a.size()) return false;  // `lower` lies inside `upper`
    return a[i]->SiblingIndex() > b[i]->SiblingIndex();
}

DRIVE_VERB("wait", "wait FRAMES | wait SECONDSs | wait PATH", 1, 1, [](Session& session, const Words& words) {
    try {
        WaitFor(session, ParseAmount(words[0]));
        return;
    } catch (const ScriptError&) {
        if (!words[0].empty() && std::isdigit(static_cast<unsigned char>(words[0][0]))) throw;
    }
    const auto& path = words[0];
    session.StepUntil([&] { return IsActive(session.Find(path)); }, session.WaitLimit(), path);
});

DRIVE_VERB("wait text", "wait text \"TEXT\"", 1, 1, [](Session& session, const Words& words) {
    session.StepUntil([&] { return session.AnyTextIs(words[0]); }, session.WaitLimit(), "text \"" + words[0] + "\"");
});

// At the node's centre, or that many window pixels beside it (a dimmer around a window).
DRIVE_VERB("tap", "tap PATH [DX DY]", 1, 3, [](Session& session, const Words& words) {
    if (words.size() == 2) throw ScriptError("usage: tap PATH [DX DY]");
    glm::vec2 offset(0.0f);
    if (words.size() == 3) offset = {ParseNumber(words[1], "dx"), ParseNumber(words[2], "dy")};
    session.Tap(CentreOf(session, words[0]) + offset);
});

// A point of the window rather than a node: beside a window the tap lands on what lies under it
// (the dimming layer).
DRIVE_VERB("tap at", "tap at X Y", 2, 2, [](Session& session, const Words& words) {
    session.Tap({ParseNumber(words[0], "x"), ParseNumber(words[1], "y")});
});

DRIVE_VERB("drag", "drag PATH DX DY | drag PATH to PATH", 3, 3, [](Session& session, const Words& words) {
    glm::vec2 from = CentreOf(session, words[0]);
    glm::vec2 to = words[1] == "to" ? CentreOf(session, words[2])
                                    : from + glm::vec2(ParseNumber(words[1], "dx"), ParseNumber(words[2], "dy"));
    session.Drag(from, to);
});

DRIVE_VERB("type", "type \"TEXT\"", 1, 1, [](Session& session, const Words& words) { session.Type(words[0]); });

// A finger that stays down on a node (a button held) until `lift`; a finger of its own, so that taps
// and drags can go on beside it.
constexpr int kHoldFinger = 3;
std::optional<glm::vec2> g_heldAt;

DRIVE_VERB("hold", "hold PATH (a finger goes down at the node's centre and stays until lift)", 1, 1,
           [](Session& session, const Words& words) {
               if (g_heldAt) throw ScriptError("a finger is held already: lift it first");
               const glm::vec2 at = CentreOf(session, words[0]);
               g_heldAt = at;
               session.GetHost().AfterInput([at] { Stage::Input::InjectFingerDown(kHoldFinger, at); });
               session.Step();
           });

DRIVE_VERB("lift", "lift (the finger of hold comes up where it went down)", 0, 0, [](Session& session, const Words&) {
    if (!g_heldAt) throw ScriptError("no finger is held");
    const glm::vec2 at = *g_heldAt;
    g_heldAt.reset();
    session.GetHost().AfterInput([at] { Stage::Input::InjectFingerUp(kHoldFinger, at); });
    session.Step();
});

DRIVE_VERB("expect exists", "expect exists PATH", 1, 1,
           [](Session& session, const Words& words) { session.Need(words[0]); });

DRIVE_VERB("expect active", "expect active PATH", 1, 1, [](Session& session, const Words& words) {
    if (!IsActive(session.Need(words[0]))) throw ScriptError(words[0] + " is not active");
});

// The colour a card of the 3D tree is tinted with: its material's "_Color" (a character's hair colour).
// Written RRGGBB or RRGGBBAA, without "#", since that starts a comment.
DRIVE_VERB("expect tint", "expect tint PATH RRGGBB[AA] [TOLERANCE] (the mesh renderer's material colour)", 2, 3,
           [](Session& session, const Words& words) {
               auto node = session.Need(words[0]);
               auto renderer = node->GetComponentInChildren<Stage::MeshRenderer>(true);
               if (!renderer) throw ScriptError(words[0] + " has no mesh renderer");
               float wanted[4] = {0.0f, 0.0f, 0.0f, 1.0f};
               const std::string hex = words[1].starts_with('#') ? words[1] : "#" + words[1];
               if (!Stage::TextFields::ParseColour(hex, wanted))
                   throw ScriptError("a tint is written RRGGBB or RRGGBBAA, not " + words[1]);
               const double tolerance = words.size() == 3 ? ParseNumber(words[2], "tolerance") : 1.0 / 255.0;
               const glm::vec4 tint = renderer->SharedMaterial()->Color();
               for (int i = 0; i < 4; ++i)
                   if (std::abs(tint[i] - wanted[i]) > tolerance) {
                       char shown[64];
                       std::snprintf(shown, sizeof shown, "%.3f %.3f %.3f %.3f", tint.r, tint.g, tint.b, tint.a);
                       throw ScriptError(words[0] + " is tinted " + shown + ", not " + words[1]);
                   }
           });

DRIVE_VERB("expect inactive", "expect inactive PATH", 1, 1, [](Session& session, const Words& words) {
    if (IsActive(session.Find(words[0]))) throw ScriptError(words[0] + " is active");
});

DRIVE_VERB("expect text", "expect text PATH \"TEXT\"", 2, 2, [](Session& session, const Words& words) {
    auto text = session.TextOf(*session.Need(words[0]));
    if (!text) throw ScriptError(words[0] + " shows no text");
    if (*text != words[1]) throw ScriptError(words[0] + " shows \"" + *text + "\", not \"" + words[1] + "\"");
});

DRIVE_VERB("expect count", "expect count PATH N", 2, 2, [](Session& session, const Words& words) {
    auto node = session.Need(words[0]);
    int active = 0;
    for (const auto& child : node->Children()) active += child->ActiveInHierarchy() && !child->IsDestroyed();
    double expected = ParseNumber(words[1], "count");
    if (active != expected)
        throw ScriptError(words[0] + " has " + std::to_string(active) + " active children, not " + words[1]);
});

// Children draw in their order, a later one over an earlier one and over all that one holds.
DRIVE_VERB("expect over", "expect over PATH PATH", 2, 2, [](Session& session, const Words& words) {
    if (!DrawsOver(*session.Need(words[0]), *session.Need(words[1])))
        throw ScriptError(words[0] + " is not drawn over " + words[1]);
});

// expect unseen PATH: nothing of the node draws: it is missing or inactive, or every active image
// and label in it is clear (its colour's alpha with the canvas groups' above it).
DRIVE_VERB("expect unseen", "expect unseen PATH", 1, 1, [](Session& session, const Words& words) {
    constexpr float kClear = 0.01f;
    auto node = session.Find(words[0]);
    if (!node || !node->ActiveInHierarchy()) return;
    for (const auto& graphic : node->GetComponentsInChildren<Stage::Graphic>())
        if (graphic->IsActiveAndEnabled() && graphic->DrawColor().a > kClear)
            throw ScriptError(words[0] + " shows " + graphic->GetNode().Name() + " at alpha " +
                              std::to_string(graphic->DrawColor().a));
});

// The labels in the node that show a text under `least` canvas units: the size their best fit drew
// them at, times the label's scale within its root canvas (a window springing in, a cell scaled down
// by its row); one line each, "name \"text\" size". Counts in `shown` the labels that show a text.
std::string LabelsUnder(const Stage::Node& node, double least, int& shown) {
    constexpr float kClear = 0.01f;
    std::string small;
    shown = 0;
    for (const auto& label : node.GetComponentsInChildren<Stage::Text>()) {
        if (!label->IsActiveAndEnabled() || label->DisplayText().empty() || label->DrawColor().a <= kClear) continue;
        auto canvas = label->GetNode().GetComponentInParent<Stage::Canvas>();
        if (!canvas) continue;
        const float canvasScale = canvas->RootCanvas().GetNode().LossyScale().y;
        if (canvasScale <= 0.0f) continue;
        ++shown;
        const double size = label->DrawnFontSize() * label->GetNode().LossyScale().y / canvasScale;
        if (size + 0.05 >= least) continue;
        char line[64];
        std::snprintf(line, sizeof line, " %.1f", size);
        small += "\n  " + label->GetNode().Name() + " \"" + label->DisplayText() + "\"" + line;
    }
    return small;
}

// expect legible PATH [SIZE]: every label in the node that shows a text draws it at SIZE canvas units
// or more (32 by default). Failing, it names each smaller one.
DRIVE_VERB("expect legible", "expect legible PATH [SIZE]", 1, 2, [](Session& session, const Words& words) {
    auto node = session.Need(words[0]);
    if (!node->ActiveInHierarchy()) throw ScriptError(words[0] + " is not active");
    const double least = words.size() == 2 ? ParseNumber(words[1], "size") : 32.0;
    int shown = 0;
    const std::string small = LabelsUnder(*node, least, shown);
    if (shown == 0) throw ScriptError(words[0] + " shows no label");
    if (!small.empty())
        throw ScriptError(words[0] + " has labels under " + std::to_string(std::lround(least)) + " units:" + small);
});

// legible PATH [SIZE]: prints the labels in the node under SIZE units (32 by default), as the check
// above names them, and goes on: a look over the windows of a scenario.
DRIVE_VERB("legible", "legible PATH [SIZE]", 1, 2, [](Session& session, const Words& words) {
    auto node = session.Find(words[0]);
    if (!node || !node->ActiveInHierarchy()) {
        session.Out() << "  legible " << words[0] << ": not active\n";
        return;
    }
    const double least = words.size() == 2 ? ParseNumber(words[1], "size") : 32.0;
    int shown = 0;
    const std::string small = LabelsUnder(*node, least, shown);
    session.Out() << "  legible " << words[0] << ": " << shown << " labels";
    if (!small.empty()) session.Out() << ", under " << std::lround(least) << ":" << small;
    session.Out() << "\n";
});

DRIVE_VERB("time advance", "time advance SECONDS", 1, 1, [](Session& session, const Words& words) {
    session.MoveClock(ParseNumber(words[0], "seconds"));
    session.Step();
});

DRIVE_VERB("resize", "resize WxH", 1, 1, [](Session& session, const Words& words) {
    auto [w, h] = ParseSize(words[0]);
    session.GetHost().Resize({w, h});
    session.Step(2);
});

DRIVE_VERB("where", "where PATH", 1, 1, [](Session& session, const Words& words) {
    auto centre = CentreOf(session, words[0]);
    session.Out() << "  where " << words[0] << " " << std::lround(centre.x) << " " << std::lround(centre.y) << "\n";
});

// Where a node settled, in window pixels (within TOLERANCE, by default 2).
DRIVE_VERB("expect where", "expect where PATH X Y [TOLERANCE]", 3, 4, [](Session& session, const Words& words) {
    const auto centre = CentreOf(session, words[0]);
    const double x = ParseNumber(words[1], "x"), y = ParseNumber(words[2], "y");
    const double tolerance = words.size() == 4 ? ParseNumber(words[3], "tolerance") : 2.0;
    if (std::abs(centre.x - x) > tolerance || std::abs(centre.y - y) > tolerance)
        throw ScriptError(words[0] + " has its centre at " + std::to_string(std::lround(centre.x)) + " " +
                          std::to_string(std::lround(centre.y)) + ", not " + words[1] + " " + words[2]);
});

// The centre is what a finger would hit: a panel left beside the window fails here.
DRIVE_VERB("expect onscreen", "expect onscreen PATH", 1, 1, [](Session& session, const Words& words) {
    const auto centre = CentreOf(session, words[0]);
    const glm::vec2 size = session.GetHost().Size();
    if (centre.x < 0 || centre.y < 0 || centre.x > size.x || centre.y > size.y)
        throw ScriptError(words[0] + " has its centre at " + std::to_string(std::lround(centre.x)) + " " +
                          std::to_string(std::lround(centre.y)) + ", outside the " +
                          std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y)) + " window");
});

// The node's rectangle on the window, in pixels: the least box around its four corners.
struct ScreenBox {
    glm::vec2 min, max;
};
ScreenBox BoxOf(Session& session, const std::string& path) {
    auto node = session.Need(path);
    if (!node->ActiveInHierarchy()) throw ScriptError(path + " is not active");
    auto rect = node->GetComponent<Stage::RectTransform>();
    auto canvas = node->GetComponentInParent<Stage::Canvas>();
    if (!rect || !canvas) throw ScriptError(path + " has no rectangle on a canvas");
    Stage::Canvas::PrepareFrame();
    ScreenBox box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const auto& corner : rect->WorldCorners()) {
        const glm::vec2 at = canvas->WorldToScreen(corner);
        box.min = glm::min(box.min, at);
        box.max = glm::max(box.max, at);
    }
    return box;
}

// expect apart PATH PATH: the two nodes' rectangles on the window do not overlap (an arrow beside
// a title, a button off a panel's content).
DRIVE_VERB("expect apart", "expect apart PATH PATH", 2, 2, [](Session& session, const Words& words) {
    const auto a = BoxOf(session, words[0]), b = BoxOf(session, words[1]);
    const glm::vec2 common = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    if (common.x > 0 && common.y > 0)
        throw ScriptError(words[0] + " and " + words[1] + " overlap by " + std::to_string(std::lround(common.x)) +
                          " x " + std::to_string(std::lround(common.y)) + " pixels");
});

DRIVE_VERB("tree", "tree", 0, 0, [](Session& session, const Words&) { session.Out() << session.Tree() << std::flush; });

DRIVE_VERB("shot", "shot NAME", 1, 1, [](Session& session, const Words& words) {
    if (words[0].find_first_of("/\\") != std::string::npos || words[0].starts_with("."))
        throw ScriptError("a shot name is a plain file name: " + words[0]);
    session.Out() << "  picture " << session.Shot(words[0]) << "\n";
});

}  // namespace
}  // namespace Quorlin::Game::Drive
