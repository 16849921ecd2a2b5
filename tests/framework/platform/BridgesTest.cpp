#include <gtest/gtest.h>

#include "device/SystemClipboard.h"
#include "device/desktop/DesktopDevice.h"
#include "framework/FrameworkFixture.h"
#include "framework/platform/FakeJava.h"
#include "framework/platform/alert/AlertDialog.h"
#include "framework/platform/alert/AndroidAlertDialog.h"
#include "framework/platform/alert/AndroidAlertDialogListener.h"
#include "framework/platform/clipboard/AndroidClipboard.h"
#include "framework/platform/clipboard/Clipboard.h"
#include "framework/platform/review/AndroidStoreReview.h"
#include "framework/platform/review/AndroidStoreReviewListener.h"
#include "framework/platform/review/StoreReview.h"
#include "framework/platform/webview/WebView.h"
#include "framework/settings/ComponentUtility.h"
#include "stage/scene/Node.h"

namespace Quorlin::Core {
namespace {

using Device::JavaArgs;
using Device::JavaBridge;
using Device::JavaValue;
using Testing::FakeJava;

/// The Android modules against a Java side that writes their calls down.
class AndroidBridgesTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        java->classes = {std::string(JavaBridge::EnginePlayerClass), AndroidAlertDialog::JavaClassName,
                         AndroidStoreReview::JavaClassName, "android.content.ClipData"};
        java->Returns("StagePlayerActivity.field:currentActivity", java->MakeObject("activity"));
    }

    Shared<FakeJava> java = MakeShared<FakeJava>();
    Device::JavaRuntime::Override use{java};
};

/// Counts the clicks that reach it.
class ClickCounter : public Object {
public:
    void OnFirst() { ++first; }
    void OnSecond() { ++second; }
    int first = 0;
    int second = 0;
};

TEST_F(AndroidBridgesTest, AlertShowsThroughThePlugInAndTheLastCallbackHearsEachClick) {
    AndroidAlertDialog dialog;
    auto counter = MakeShared<ClickCounter>();
    dialog.Show("Disk full", "Free some space", "OK", Callback<void()>(counter.Get(), &ClickCounter::OnFirst));
    dialog.Show("Disk full", "Still full", "OK", Callback<void()>(counter.Get(), &ClickCounter::OnSecond));
    EXPECT_EQ(java->calls,
              (std::vector<std::string>{"PopupDelegate.ShowMessagePopup(\"Disk full\", \"Free some space\", \"OK\")",
                                        "PopupDelegate.ShowMessagePopup(\"Disk full\", \"Still full\", \"OK\")"}));

    JavaBridge::SendMessage("PopupListiner", "OnClick", "any tag");
    JavaBridge::SendMessage("PopupListiner", "OnClick", "");
    JavaBridge::Pump();
    EXPECT_EQ(counter->first, 0);
    EXPECT_EQ(counter->second, 2);

    // Without a callback the stored one is cleared: a click then does nothing.
    dialog.Show("t", "m", "OK", {});
    JavaBridge::SendMessage("PopupListiner", "OnClick", "ok");
    JavaBridge::Pump();
    EXPECT_EQ(counter->second, 2);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(AndroidBridgesTest, TheAlertUsesAnExistingListenerWhereverItIs) {
    auto own = Stage::Node::Create("SomewhereElse");
    auto listener = own->AddComponent<AndroidAlertDialogListener>();
    AndroidAlertDialog dialog;
    auto counter = MakeShared<ClickCounter>();
    dialog.Show("t", "m", "OK", Callback<void()>(counter.Get(), &ClickCounter::OnFirst));
    EXPECT_TRUE(listener->OnOkBtnClick);
    EXPECT_FALSE(ComponentUtility::PersistentScene().FindRoot("PopupListiner"));
}

TEST_F(AndroidBridgesTest, ReviewInitialisesOnceAndRequestsEachTime) {
    AndroidStoreReview review;
    review.RequestReview();
    review.RequestReview();
    EXPECT_EQ(java->calls, (std::vector<std::string>{"ReviewDelegate.Initialize()", "ReviewDelegate.CreateReview()",
                                                     "ReviewDelegate.CreateReview()"}));
    auto listener = ComponentUtility::PersistentScene().FindRoot("StoreListener");
    ASSERT_TRUE(listener);
    EXPECT_TRUE(listener->GetComponent<AndroidStoreReviewListener>());
    // The outcome arrives and is ignored; an unknown method is reported.
    for (const char* method : {"OnRequestReviewFlowComplete", "OnRequestReviewFlowFailure",
                               "OnLaunchReviewFlowComplete", "OnLaunchReviewFlowFailure", "OnSomethingElse"})
        JavaBridge::SendMessage("StoreListener", method, "info");
    JavaBridge::Pump();
    EXPECT_EQ(logged, std::vector<std::string>{"SendMessage OnSomethingElse has no receiver on 'StoreListener'"});
}

TEST_F(AndroidBridgesTest, ClipboardWritesOnTheUiThreadAfterPushReturns) {
    java->Returns("activity.getSystemService", java->MakeObject("manager"));
    java->Returns("ClipData.newPlainText", java->MakeObject("clip"));
    JavaValue posted;
    java->answers["activity.runOnUiThread"] = [&](JavaArgs args) {
        posted = args[0];
        return JavaValue();
    };
    AndroidClipboard clipboard;
    clipboard.Push("");
    EXPECT_EQ(java->calls, (std::vector<std::string>{"StagePlayerActivity.field:currentActivity()",
                                                     "activity.runOnUiThread(runnable)"}));
    java->calls.clear();
    posted.AsRunnable()();
    EXPECT_EQ(java->calls,
              (std::vector<std::string>{"activity.getSystemService(\"clipboard\")",
                                        "ClipData.newPlainText(\"text\", \"\")", "manager.setPrimaryClip(clip)"}));
}

TEST_F(AndroidBridgesTest, BridgeFailuresReachTheCaller) {
    java->classes.erase(AndroidAlertDialog::JavaClassName);
    EXPECT_THROW(AndroidAlertDialog(), Device::JavaException);
    java->Returns("StagePlayerActivity.field:currentActivity", JavaValue());
    EXPECT_THROW(AndroidClipboard().Push("x"), Device::JavaException);
}

/// The facades on the desktop, answered by the stand-in.
class DesktopBridgesTest : public Testing::FrameworkTest {};

TEST_F(DesktopBridgesTest, ClipboardPushReachesTheSystemClipboardInTheNextPump) {
    Device::SystemClipboard::SetText("old");
    Clipboard::Push("ad id 1234");
    EXPECT_EQ(Device::SystemClipboard::Text(), "old");
    JavaBridge::Pump();
    EXPECT_EQ(Device::SystemClipboard::Text(), "ad id 1234");
    int writes = Device::SystemClipboard::Writes();
    Clipboard::Push("");
    JavaBridge::Pump();
    EXPECT_EQ(Device::SystemClipboard::Text(), "");
    EXPECT_EQ(Device::SystemClipboard::Writes(), writes + 1);
}

TEST_F(DesktopBridgesTest, AlertIsAnsweredThroughTheListenerObject) {
    auto counter = MakeShared<ClickCounter>();
    AndroidAlertDialog dialog;  // the facade's own lives in an earlier world
    dialog.Show("No space", "The disk is full", "Quit", Callback<void()>(counter.Get(), &ClickCounter::OnFirst));
    ASSERT_EQ(Device::DesktopDevice::Popups().size(), 1u);
    EXPECT_EQ(Device::DesktopDevice::Popups()[0].buttonText, "Quit");
    EXPECT_EQ(counter->first, 0);  // answers come on the main thread, in the pump
    JavaBridge::Pump();
    EXPECT_EQ(counter->first, 1);

    Device::DesktopDevice::Get().popupAnswersAtOnce = false;
    dialog.Show("t", "m", "OK", Callback<void()>(counter.Get(), &ClickCounter::OnSecond));
    JavaBridge::Pump();
    EXPECT_EQ(counter->second, 0);
    Device::DesktopDevice::PressPopupButton();
    JavaBridge::Pump();
    EXPECT_EQ(counter->second, 1);
}

TEST_F(DesktopBridgesTest, ReviewFacadeRequestsEachTimeAndInitialisesOnlyWhenMade) {
    StoreReview::RequestReview();
    int initializations = Device::DesktopDevice::ReviewInitializations();
    StoreReview::RequestReview();
    StoreReview::RequestReview();
    EXPECT_EQ(Device::DesktopDevice::ReviewRequests(), 3);
    EXPECT_EQ(Device::DesktopDevice::ReviewInitializations(), initializations);
    EXPECT_LE(initializations, 1);
}

TEST_F(DesktopBridgesTest, BrowserHooksDoNothing) {
    EXPECT_EQ(WebView::WebGl::GetData(), "");
    WebView::WebGl::SetLoadingProgress(0.5f);
    WebView::WebGl::RestoreCanvasSize(100, 200);
    EXPECT_EQ(JavaBridge::Pending(), 0u);
}

}  // namespace
}  // namespace Quorlin::Core
