/*
 * Shows an overlay, raises its dimming layer's click event by hand, and checks that hiding starts
 * from a direct Hide call and not from the clicks.
 */
#include <gtest/gtest.h>

#include "stage/canvas_Fixture.h"
#include "ui/widgets/small/BankLoadingOverlay.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {
namespace {

using BankLoadingOverlayTest = Stage::Testing::CanvasFixture;

TEST_F(BankLoadingOverlayTest, TapsOnTheDimmingLayerNeverCloseItOnlyItsOwnerDoes) {
    auto node = Stage::Node::Create("BankLoadingOverlay", root);
    node->AddComponent<Stage::RectTransform>();
    auto overlay = node->AddComponent<BankLoadingOverlay>();
    int hideStarts = 0;
    auto owner = Core::MakeShared<Core::Object>();
    overlay->OnHideStarted.Add(owner.Get(), [&](Core::Ref<Overlay>) { ++hideStarts; });
    overlay->Show();
    // Sixty steps make one second of frames, so the clicks come well after Show and not in the
    // same frame.
    for (int i = 0; i < 60; ++i) Stage::World::Instance().Step(1.0f / 60);
    for (int tap = 0; tap < 5; ++tap) overlay->Hider()->OnHiderClick.Raise();
    EXPECT_EQ(hideStarts, 0);
    EXPECT_TRUE(node->ActiveSelf());

    // OnHideStarted is raised inside Hide, so the count is read without stepping.
    overlay->Hide();
    EXPECT_EQ(hideStarts, 1);
    overlay->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game
