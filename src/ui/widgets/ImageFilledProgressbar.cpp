/*
 * Drives an image's fill and a percent label from one value. The fill amount is the only stored
 * state, so Value() reads it back from the image.
 */
#include "ui/widgets/ImageFilledProgressbar.h"

#include <cmath>
#include <string>

#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(ImageFilledProgressbar);

namespace {

// Absorbs float error so that 0.29 reads 29% while 0.999 still reads 99%.
constexpr double FilledBarPercentSlack = 1e-3;

}  // namespace

void ImageFilledProgressbar::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _filler, _progressLabel);
}

void ImageFilledProgressbar::OnCreated() { SetValue(0); }

float ImageFilledProgressbar::Value() const { return _filler ? _filler->FillAmount() : 0.0f; }

void ImageFilledProgressbar::SetValue(float value) {
    // NaN or infinity would have no valid conversion to an integer below.
    if (!std::isfinite(value)) value = 0;
    if (_filler) _filler->SetFillAmount(value);
    // The slack takes the sign of the value, so -0.29 reads -29% just as 0.29 reads 29%. The label
    // has no upper limit: 1.5 reads 150%.
    const auto percent = static_cast<long long>(
        std::trunc(static_cast<double>(value) * 100.0 + (value >= 0 ? FilledBarPercentSlack : -FilledBarPercentSlack)));
    if (_progressLabel) _progressLabel->SetText(std::to_string(percent) + "%");
}

}  // namespace Quorlin::Game
