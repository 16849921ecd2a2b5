/*
 * Carries out the helpers of QZExtension that are not templates, and keeps no state of its own
 * between calls. RandomUpTo and LogWeightDraw serve the weighted draw in the header, which sums
 * the weights, draws, logs and then walks the running sum. Both interpolations ask Degenerate
 * first and go on to their division only when it has no answer.
 */
#include "framework/util/QZExtension.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/Log.h"
#include "base/text/Format.h"
#include "stage/audio/AudioSource.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Core::QZExtensions {
namespace {

constexpr float kSamePointTolerance = 0.001f;

/// The shared answer where the two points meet: y1 when the y values meet too, else NaN.
std::optional<float> Degenerate(float x1, float y1, float x2, float y2) {
    // An empty result sends the caller on to its formula; x values of 1 and 1.0005 count as
    // meeting.
    if (std::fabs(x1 - x2) > kSamePointTolerance) return std::nullopt;
    return std::fabs(y1 - y2) <= kSamePointTolerance ? y1 : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace

// The product is formed in double and `total` is itself a float, so rounding back cannot pass it.
// The weighted draw relies on this: it takes the first element with r <= the running sum, and an r
// above the total would match none. With weights 3 and 1, r = 3.5 passes the first and picks the
// second.
float QZExtension::RandomUpTo(float total) {
    // 53 random bits over 2^53 - 1 reach both ends.
    constexpr std::uint64_t kTop = (std::uint64_t(1) << 53) - 1;
    const double unit = double(Random::NextU64() >> 11) / double(kTop);
    return static_cast<float>(unit * double(total));
}

void QZExtension::LogWeightDraw(float total, float r) {
    Log::Write(LogType::Log, Format("Weight random: total weight = {0}, random = {1}", total, r));
}

// Numbers ------------------------------------------------------------------------------------

std::string QZExtension::ToString(float input, std::string_view format, bool truncateZeroesAtEnd) {
    std::string text = FormatNumber(FormatArg(input), format);
    // Without a "." the zeros are digits of the whole number, and cutting them would turn "100"
    // into "1". Otherwise "2.50" becomes "2.5" and "3.00" becomes "3".
    if (!truncateZeroesAtEnd || text.find('.') == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

float QZExtension::ToLimited(float input, float from, float to) { return std::max(from, std::min(to, input)); }

float QZExtension::Pow(float input, float n) { return std::pow(input, n); }

float QZExtension::Pow(float input, int n) { return std::pow(input, static_cast<float>(n)); }

glm::vec3 QZExtension::Round(glm::vec3 input) {
    return {std::nearbyint(input.x), std::nearbyint(input.y), std::nearbyint(input.z)};
}

// Sizes of 2 by 4 against 4 by 4 give max(2, 1) = 2, the scale at which `input` covers `bounds`
// both ways. Depth plays no part.
float QZExtension::ScaleDiff(const Bounds& input, const Bounds& bounds) {
    const glm::vec3 inputSize = input.extents * 2.0f, boundsSize = bounds.extents * 2.0f;
    return std::max(boundsSize.x / inputSize.x, boundsSize.y / inputSize.y);
}

float QZExtension::LinearInterp(float x1, float y1, float x2, float y2, float input) {
    if (auto same = Degenerate(x1, y1, x2, y2)) return *same;
    return y1 + (y1 - y2) * (input - x1) / (x1 - x2);
}

// Through (0, 0) and (10, 100) with power 2, input 5 gives 100 * 25 / 100 = 25, where LinearInterp
// gives 50.
float QZExtension::NonlinearInterp(float x1, float y1, float x2, float y2, float power, float input) {
    if (auto same = Degenerate(x1, y1, x2, y2)) return *same;
    auto p = [power](float v) { return static_cast<float>(std::pow(double(v), double(power))); };
    return y1 + (y1 - y2) * (p(input) - p(x1)) / (p(x1) - p(x2));
}

// Engine objects -----------------------------------------------------------------------------

Color QZExtension::WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

glm::vec2 QZExtension::UIToCanvasPosition(const Stage::Canvas& canvas, const Stage::RectTransform& element,
                                          std::optional<glm::vec2> newPivot, std::optional<glm::vec2> newAnchor) {
    const Stage::Node& canvasNode = canvas.GetNode();
    const glm::vec3 p = canvasNode.InverseTransformPoint(element.GetNode().Position());
    glm::vec2 canvasSize(0.0f);
    if (auto rect = canvasNode.GetComponent<Stage::RectTransform>()) canvasSize = rect->Size();
    const glm::vec2 size = element.Size();
    const glm::vec2 anchor = newAnchor.value_or(glm::vec2(0.5f));
    const glm::vec2 pivot = newPivot.value_or(glm::vec2(0.5f));
    // Each shift is zero at 0.5. For p.x = 100, a canvas 800 wide and an element 200 wide, anchor
    // 0 adds 400 and pivot 0 takes off 100, giving 400.
    return {p.x + (0.5f - anchor.x) * canvasSize.x + (pivot.x - 0.5f) * size.x,
            p.y + (0.5f - anchor.y) * canvasSize.y + (pivot.y - 0.5f) * size.y};
}

Stage::Rect QZExtension::WorldRect(const Stage::RectTransform& element) {
    const auto corners = element.WorldCorners();  // bottom left, top left, top right, bottom right
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

void QZExtension::PlaySFX(Stage::AudioSource& source, const Shared<Stage::AudioClip>& clip, float volume) {
    if (!clip) return;
    source.PlayOneShot(clip, volume);
}

void QZExtension::PlaySFX(Stage::AudioSource& source) { PlaySFX(source, source.Clip(), 1); }

void QZExtension::PlayMusic(Stage::AudioSource& source, Shared<Stage::AudioClip> clip) {
    source.SetClip(std::move(clip));
    source.Play();
}

void QZExtension::KillWithCallbacks(Stage::Tween tween) {
    // A tween that is already complete is left alone, so its callbacks are not asked for again.
    if (!tween.IsActive() || tween.IsComplete()) return;
    tween.Complete(true);
    tween.Kill();
}

}  // namespace Quorlin::Core::QZExtensions
