/*
 * Starts and stops the test machine from a single toggle, with a transparent, full-size tap
 * catcher shown while it runs. Initialize builds the catcher hidden and hooks up the buttons; the
 * start button and a tap on the catcher both end in OnStartButton, which flips _onStart and drives
 * the machine. The machine sits in a process-wide slot instead of a widget field, so a stop leaves
 * it there for the next start, and OnDismiss empties the slot.
 */
#include "devtools/hacks/testmachine/TestMachineQuestWidget.h"

#include "devtools/hacks/testmachine/Context.h"
#include "devtools/hud/HUDDelegate.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::TestMachine {

STAGE_REGISTER(TestMachineQuestWidget);

namespace {

const Core::Color kIdleColor{1, 1, 1, 1};
const Core::Color kRunningColor{0, 1, 0, 1};
/// Clear, yet it takes taps.
const Core::Color kBlockerColor{0, 0, 0, 0};

}  // namespace

void TestMachineQuestWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _closeBtn, _startBtn);
}

// May be null, as the slot is empty before a first start and after a dismissal; callers test the
// result or fill the slot first.
Core::Shared<Context> TestMachineQuestWidget::Machine() {
    return Core::SharedCast<Context>(Core::TestMachineQuestWidget::Context());
}

void TestMachineQuestWidget::Initialize() {
    CreateBlocker();
    if (_startBtn) {
        _btnImage = _startBtn->GetNode().GetComponent<Stage::Image>();
        _startBtn->AddClickListener(this, &TestMachineQuestWidget::OnStartClick);
    }
    if (_closeBtn) _closeBtn->AddClickListener(this, &TestMachineQuestWidget::OnClose);
}

void TestMachineQuestWidget::CreateBlocker() {
    // Under the overlay's own content, so its open button and the widgets stay above it.
    Core::Ref<Stage::Node> root;
    if (auto overlay = HUDDebug::HUDDelegate::Instance()) root = overlay->NodeRef();
    if (!root) root = GetNode().Parent();
    _blocker = Stage::Node::Create(kBlockerName, root);
    _blocker->SetAsFirstSibling();
    _blockerRect = _blocker->AddComponent<Stage::RectTransform>();
    // Anchors from 0 to 1 with zero offsets stretch the blocker over its whole parent at any size.
    _blockerRect->SetAnchors({0, 0}, {1, 1});
    _blockerRect->SetPivot({0.5f, 0.5f});
    _blockerRect->SetOffsetMin({0, 0});
    _blockerRect->SetOffsetMax({0, 0});
    _blocker->SetLocalScale(glm::vec3(1.0f));
    _blockerImage = _blocker->AddComponent<Stage::Image>();
    _blockerImage->SetColor(kBlockerColor);
    _blockerImage->SetRaycastTarget(true);
    _blockerBtn = _blocker->AddComponent<Stage::Button>();
    _blockerBtn->OnClick.Add(this, &TestMachineQuestWidget::OnClickBlocker);
    _blocker->SetActive(false);
}

void TestMachineQuestWidget::OnStartClick(Core::Ref<BaseButton> /*button*/) { OnStartButton(); }

void TestMachineQuestWidget::OnStartButton() {
    if (_onStart) {
        _onStart = false;
        if (_btnImage) _btnImage->SetColor(kIdleColor);
        if (auto machine = Machine()) machine->Deactivate();
        if (_blocker) _blocker->SetActive(false);
        return;
    }
    _onStart = true;
    if (_btnImage) _btnImage->SetColor(kRunningColor);
    // A stop keeps the machine in its slot, so a second start reuses it and creates one just when
    // the slot is empty.
    if (!Machine()) Core::TestMachineQuestWidget::SetContext(Context::Create());
    auto machine = Machine();
    machine->Activate();
    machine->OpenWindowQuest();
    if (_blocker) _blocker->SetActive(true);
}

void TestMachineQuestWidget::OnClickBlocker() {
    // OnStartButton is a toggle: without this test a tap on the blocker while idle would start the
    // machine.
    if (!_onStart) return;
    OnStartButton();
    if (_blocker) _blocker->SetActive(false);
}

void TestMachineQuestWidget::OnClose(Core::Ref<BaseButton> /*button*/) { CloseThroughNode(); }

void TestMachineQuestWidget::OnDismiss() {
    if (_startBtn) _startBtn->RemoveClickListener(this, &TestMachineQuestWidget::OnStartClick);
    if (_closeBtn) _closeBtn->RemoveClickListener(this, &TestMachineQuestWidget::OnClose);
    if (_blockerBtn) _blockerBtn->OnClick.Remove(this, &TestMachineQuestWidget::OnClickBlocker);
    // The blocker hangs under the overlay or the widget's parent, not under the widget, so it has
    // to be destroyed by hand.
    if (_blocker) _blocker->Destroy();
    _blocker = {};
    if (auto machine = Machine()) {
        machine->Deactivate();
        machine->Dispose();
        // Empties the slot so that a later start creates a new machine and does not pick up the
        // disposed one.
        Core::TestMachineQuestWidget::SetContext(nullptr);
    }
    HUDWidget::OnDismiss();
}

}  // namespace Quorlin::Game::TestMachine
