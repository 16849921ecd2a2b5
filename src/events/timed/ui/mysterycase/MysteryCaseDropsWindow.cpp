/*
 * Fills, scrolls and clears the row of collected rewards for the windows derived from it. A
 * derived window calls TakeController first, then SetDrops, which asks the controller's drops for
 * their pictures; the answer comes later to FillDrops, which makes the views and works out the
 * arrows' step. The counter _dropsFill ties each answer to its request, so an outdated one adds no
 * views.
 */
#include "events/timed/ui/mysterycase/MysteryCaseDropsWindow.h"

#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/ui/mysterycase/MysteryCaseDropItem.h"
#include "events/timed/ui/mysterycase/MysteryCaseDropRow.h"
#include "framework/Juggler.h"
#include "library/rewards/Drops.h"
#include "player/Player.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game {
namespace {

/// Frames the row takes to lay its views out before it scrolls to the start.
constexpr int RowSettleFrames = 2;

}  // namespace

void MysteryCaseDropsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description, _dropItem, _scrollRect, _layout, _leftArrowBtn, _rightArrowBtn);
}

void MysteryCaseDropsWindow::TakeController() {
    auto player = Player::Instance();
    _controller = player ? player->MysteryCaseEvent() : Ref<MysteryCaseEventController>();
}

// Without a controller the old row is still cleared and stays empty.
void MysteryCaseDropsWindow::SetDrops(bool crossed) {
    ClearDrops();
    if (!_controller) return;
    // Read after ClearDrops has raised the counter. If this fill is number 1 and a second SetDrops
    // raises it to 2, the answer carrying 1 is dropped and the row is not filled twice.
    const int fill = _dropsFill;
    _controller->GainedRewardsDrops().ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, fill, crossed](const std::vector<UIDropData>& rows) {
            if (fill == _dropsFill) FillDrops(rows, crossed);
        }));
}

void MysteryCaseDropsWindow::FillDrops(const std::vector<UIDropData>& rows, bool crossed) {
    MysteryCaseDropRow::Fill(_drops, _dropItem, _layout, rows, crossed);
    // Seven views give 1 / (7 - 4), so three taps go from one end to the other. Four views give an
    // infinite step, which Scroll clamps to an end.
    _scrollStep = MysteryCaseDropRow::ScrollStep(_drops.size());
    // The hub's frame call: the window is filled while it waits inactive.
    Core::Juggler::InvokeAfterWaitFrame(Core::Callback<void()>(this,
                                                               [this] {
                                                                   if (_scrollRect)
                                                                       _scrollRect->SetHorizontalNormalizedPosition(0);
                                                               }),
                                        RowSettleFrames);
}

void MysteryCaseDropsWindow::ClearDrops() {
    // Raised even when the row is empty, since a load may still be under way.
    ++_dropsFill;
    MysteryCaseDropRow::Clear(_drops);
}

void MysteryCaseDropsWindow::AttachRowListeners() {
    // Detaching first keeps one listener per arrow when a window attaches again.
    DetachRowListeners();
    if (_leftArrowBtn) _leftArrowBtn->AddClickListener(this, &MysteryCaseDropsWindow::OnLeftArrClick);
    if (_rightArrowBtn) _rightArrowBtn->AddClickListener(this, &MysteryCaseDropsWindow::OnRightArrClick);
}

void MysteryCaseDropsWindow::DetachRowListeners() {
    if (_leftArrowBtn) _leftArrowBtn->RemoveClickListener(this, &MysteryCaseDropsWindow::OnLeftArrClick);
    if (_rightArrowBtn) _rightArrowBtn->RemoveClickListener(this, &MysteryCaseDropsWindow::OnRightArrClick);
}

void MysteryCaseDropsWindow::OnLeftArrClick(Ref<BaseButton> /*button*/) {
    MysteryCaseDropRow::Scroll(_scrollRect, _scrollStep, -1);
}

void MysteryCaseDropsWindow::OnRightArrClick(Ref<BaseButton> /*button*/) {
    MysteryCaseDropRow::Scroll(_scrollRect, _scrollStep, +1);
}

}  // namespace Quorlin::Game
