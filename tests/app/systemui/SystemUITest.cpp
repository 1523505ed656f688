/*
 * Exercises the system UI layer that lies above the ordinary screens: locks, fades, alerts, the
 * web page scene, camera captures, the safe area and the tap effect. Most tests use the
 * SystemLayer fixture and go through the shared UIManager, so a fade, lock or alert left by one
 * statement is the state the next one meets. Callbacks append to a string or raise a counter,
 * which makes their order and number checkable. An expectation placed before any RunFrames or
 * RunSeconds demands a result at once. The last suite stacks the layers in one picture and
 * compares pixels.
 */
#include "app/input/pad/GamePadControllInfo.h"
#include "app/systemui/Alert.h"
#include "app/systemui/ConnectionIndicator.h"
#include "app/systemui/SafeArea.h"
#include "app/systemui/UIAlert.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/backgrounds/CameraImages.h"
#include "app/systemui/webview/UIWebViewScene.h"
#include "engine/window/Platform.h"
#include "engine/window/Screen.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectNameDefine.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/SampleScreens.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using namespace Testing;
using Multilingual::Language;
using SystemLayer = ScreenTest;

// Events do not pair up with calls: two Lock calls give one L, three Unlock calls give two U, and
// the handle taken first adds nothing. A listener must not count on as many U as L.
TEST_F(SystemLayer, QueuedLocksRaiseEventsAndHandlesDoNot) {
    const Handle<UIManager> manager = UIManager::I();
    PushSample({.name = "A"});
    std::string events;
    manager->OnLock.Add([&] { events += "L"; });
    manager->OnUnlock.Add([&] { events += "U"; });
    const Ptr<LockHandle> handle = manager->HandleLock();
    manager->Lock();
    manager->Lock();
    for (int i = 0; i < 3; ++i)
        manager->Unlock();
    RunFrames();
    EXPECT_EQ(events, "LUU");
    // The surplus Unlock must not use up the handle. The button stays blocked until the handle
    // itself is disposed, and is reachable straight after that, with no frame in between.
    EXPECT_FALSE(IsReachable(FindUI("A/Close")));
    handle->Dispose();
    EXPECT_TRUE(IsReachable(FindUI("A/Close")));
}

// A fade that is replaced still owes its callback, otherwise code waiting for it would hang. The
// order of reports is not the order of calls: the second Out reports before the first, and both
// have reported by the time In returns.
TEST_F(SystemLayer, OverlappingFadesCompleteOneAnother) {
    const Handle<UIFade> fade = UIManager::I()->Fade();
    std::string done;
    fade->Out({1, 0, 0, 0.5f}, [&] { done += "out "; });
    fade->Out(UIFade::FadeOutColor, [&] { done += "again "; });
    RunFrames(3);
    fade->In([&] { done += "in"; });
    EXPECT_EQ(done, "again out ");
    // In starts from a full cover, although the first Out asked for an alpha of only 0.5.
    EXPECT_EQ(fade->FadeAlpha(), 1);
    RunSeconds(0.6);
    EXPECT_EQ(done, "again out in");
    EXPECT_FALSE(fade->IsFadeImage());

    // The expected warning is registered before the call that logs it: the cover is already gone,
    // so this In has nothing to uncover.
    ExpectWarning("フェードアウトしてないのに");
    fade->In();
    fade->Immediate(UIFade::FadeOutColor);
    // With the keep flag set, the fade-in routine ends as soon as it is started and the cover
    // stays complete.
    fade->SetIsFadeOutKeep(true);
    EXPECT_FALSE(fade->StartRoutine(fade->InCoroutine()).IsRunning());
    EXPECT_TRUE(fade->IsCompletedFadeOut());
}

// The callback runs while the fade-in is finishing, so the clean-up of that fade-in must not hide
// the image the new Out has just claimed. The test above finishes a fade-in within 0.6 seconds, so
// 1.2 leaves room for one fade each way.
TEST_F(SystemLayer, AFadeOutStartedByAFadeInsCallbackStaysInView) {
    const Handle<UIFade> fade = UIManager::I()->Fade();
    int covered = 0;
    fade->Immediate(UIFade::FadeOutColor);
    fade->In([&] { fade->Out(UIFade::FadeOutColor, [&] { ++covered; }); });
    RunSeconds(1.2);
    EXPECT_TRUE(fade->IsFadeImage() && fade->IsCompletedFadeOut());
    EXPECT_EQ(fade->FadeAlpha(), 1);
    EXPECT_EQ(covered, 1);
}

TEST_F(SystemLayer, AlertsTakeTurnsAboveTheFadeAndTheirOwnLock) {
    // The screen is fully covered first, so the taps below get through only if alerts lie above
    // the fade.
    UIManager::I()->Fade()->Immediate(UIFade::FadeOutColor);
    std::string pressed;
    Alert::Show("Title", "First", "Retry", [&] { pressed += "retry "; }, true, {}, true);
    // Shown while the first alert is still open, so it has to wait: the message read below is
    // still "First".
    Alert::Builder().Message("Second").OnCancel([&] { pressed += "ok"; }).PreventBackToTitleOnCancel().Show();
    RunSeconds(0.3);
    EXPECT_EQ(TextOfUI("Message"), "First");
    EXPECT_EQ(TextOfUI("Submit"), "Retry");
    EXPECT_TRUE(FindUI("Cancel") && UIManager::I()->IsLocked());

    Tap(FindUI("Submit"));
    RunSeconds(0.3);
    EXPECT_EQ(TextOfUI("Message"), "Second");
    // The second alert has no continue action and therefore no Cancel button. Its Submit button
    // runs the OnCancel callback instead, which is where "ok" comes from.
    EXPECT_FALSE(FindUI("Cancel") || FindUI("Banner"));
    Tap(FindUI("Submit"));
    EXPECT_EQ(pressed, "retry ok");
    EXPECT_FALSE(UIManager::I()->IsLocked());
}

// Given both actions, an alert shows two buttons, and Cancel takes the supplied label and runs
// OnCancel. Both callbacks assign to the same string, so "clear" also shows that the continue
// action did not run afterwards.
TEST_F(SystemLayer, AnAlertsCancelButtonSaysWhatItWasGiven) {
    std::string pressed;
    Alert::Builder()
        .Message("Stuck")
        .OnContinue([&] { pressed = "retry"; })
        .CancelText("Clear Cache")
        .OnCancel([&] { pressed = "clear"; })
        .PreventBackToTitleOnCancel()
        .Show();
    RunSeconds(0.3);
    EXPECT_EQ(TextOfUI("Cancel"), "Clear Cache");
    Tap(FindUI("Cancel"));
    EXPECT_EQ(pressed, "clear");
}

TEST_F(SystemLayer, AClosedAlertIgnoresFurtherPresses) {
    int actions = 0;
    Alert::Show("", "Message", [&] { ++actions; }, [&] { ++actions; }, false);
    // The view is fetched and pressed without running a frame, like several presses arriving
    // together. Only the first may act, whichever button follows, so both callbacks share one
    // counter.
    const auto view = UIManager::I()->GetComponentInChildren<UIAlert>();
    view->PressCancel();
    view->PressCancel();
    view->PressContinue();
    EXPECT_EQ(actions, 1);
}

TEST_F(SystemLayer, AnAlertStaysReachableWhenTheLoadingTipsTakeTheCamera) {
    Alert::Show("", "Message");
    UIManager::I()->ShowLoading();
    RunSeconds(0.3);
    // Establishes the condition under test: the system UI now has a camera of its own. With a
    // single camera the reachability check below would prove nothing.
    EXPECT_NE(UIManager::I()->SystemUICamera(), UIManager::I()->GetCamera());
    EXPECT_TRUE(IsReachable(FindUI("Submit")));
}

TEST(AlertGuide, ListsCancelOnlyWhenItIsThereAndRelabelsSubmit) {
    Alert alert;
    EXPECT_EQ(Alert::AlertGamePadControllInfo(alert)->buttonInfoList.size(), 1u);
    alert.continueAction = [] {};
    alert.continueText = "Retry";
    const auto guide = Alert::AlertGamePadControllInfo(alert)->buttonInfoList;
    // Asserted rather than expected, because the lines below index the list. Cancel comes first
    // with the B icon, and the submit entry follows with its new label.
    ASSERT_EQ(guide.size(), 2u);
    EXPECT_EQ(guide[0].iconType1, GamePadIconType::B);
    EXPECT_EQ(guide[1].overwriteText, "Retry");
}

TEST_F(SystemLayer, TheWebViewOpensOnlyHttpsAddresses) {
    std::vector<std::string> opened;
    const Subscription browser =
        Platform::OnOpenUrl().Subscribe([&](const std::string& url) { opened.push_back(url); });
    // Remembered before the loop so that each round can show that Back returned to the same
    // screen.
    const auto root = TopScreen();
    for (const char* url : {"https://example.com/a", "http://example.com", "file:///etc/passwd", "; reboot", ""}) {
        UIWebViewScene::Parameter::Create("Terms").WithUrl(url).Show();
        SettleScreens();
        EXPECT_EQ(TextOfUI("Header/Title"), "Terms");
        Tap(FindUI("Page/Open"));
        Tap(FindUI("Header/Back"));
        SettleScreens();
        EXPECT_TRUE(root->IsActive());
    }
    // The https address occurs once in the loop but is expected twice, so one visit including the
    // tap on Open reports it two times. The other four addresses must add nothing, though their
    // pages still open and close normally.
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://example.com/a"));
}

TEST_F(SystemLayer, ACaptureImageShowsOnlyWhileItHasAPicture) {
    const auto object = SceneObject::Create("Capture", UIManager::I()->SceneUIRoot());
    const auto image = object->AddComponent<RawImage>();
    const auto capture = object->AddComponent<ScreenCaptureRawImage>();
    capture->SetTargetCamera(UIManager::I()->GetCamera());
    EXPECT_FALSE(image->IsEnabled());
    // The camera was assigned after the component was added, so switching it off and on is what
    // makes it take a picture.
    capture->SetEnabled(false);
    capture->SetEnabled(true);
    EXPECT_TRUE(image->IsEnabled() && image->GetTexture());
    // The camera must not keep a render target after the capture, or it would go on drawing into
    // the texture instead of the screen.
    EXPECT_FALSE(UIManager::I()->GetCamera()->targetTexture);
}

TEST(SafeArea, FitsTheWidenedSafeArea) {
    struct Case {
        ScreenResolution screen;
        Rect safeArea;
        float anchorX, scale, offsetY;
    };
    // In the 2436x1125 row, 28 of the 63 pixels at the bottom remain as inset: the scale is 1 -
    // 28/1125 = 0.9751 and the offset is half the inset on a 720 high layout, 28 * 720/1125 / 2 =
    // 8.96. The 2400x1080 row keeps 16 of 50: 1 - 16/1080 = 0.9852 and 16 * 720/1080 / 2 = 5.333.
    // A safe area of zero size counts as the whole screen.
    for (const Case& device :
         {Case{{1280, 720}, {0, 0, 1280, 720}, 0, 1, 0},
          Case{{2436, 1125}, {132, 63, 2172, 1062}, 0.0428f, 0.9751f, 8.96f},
          Case{{2400, 1080}, {0, 50, 2400, 1030}, 0, 0.9852f, 5.333f}, Case{{2048, 1536}, {0, 0, 2048, 1536}, 0, 1, 0},
          Case{{1280, 720}, {0, 0, 0, 0}, 0, 1, 0}}) {
        SCOPED_TRACE(device.safeArea.width);
        // Set before the component is added, since the fit is checked right after AddComponent
        // without running a frame.
        Screen::SetMetrics({.size = device.screen, .safeArea = device.safeArea});
        const auto object = SceneObject::Create();
        const auto rect = RectTransform::Of(*object);
        object->AddComponent<SafeAreaRoot>();
        EXPECT_NEAR(rect->AnchorMin().x, device.anchorX, 1e-3);
        EXPECT_NEAR(rect->AnchorMax().x, 1 - device.anchorX, 1e-3);
        EXPECT_NEAR(rect->LocalScale().y, device.scale, 1e-3);
        EXPECT_NEAR(rect->AnchoredPosition().y, device.offsetY, 1e-2);
    }
}

TEST(SafeArea, FitsAgainWhenTheWindowIsResized) {
    Screen::SetMetrics({.size = {2400, 1080}, .safeArea = Rect{0, 50, 2400, 1030}});
    const auto object = SceneObject::Create();
    const auto rect = RectTransform::Of(*object);
    object->AddComponent<SafeAreaRoot>();
    // Makes sure the first fit really shrank the content, so that a scale of 1 below can only come
    // from fitting again.
    ASSERT_LT(rect->LocalScale().y, 0.99f);
    Screen::SetMetrics({.size = {1024, 768}});
    EXPECT_NEAR(rect->LocalScale().y, 1, 1e-3);
    EXPECT_NEAR(rect->AnchoredPosition().y, 0, 1e-2);
}

TEST(TapEffect, SparklesOverTheScreens) {
    OffScreen screen;
    StartScreens();
    StartAssets();
    const auto effects = SceneObject::Create()->AddComponent<EffectManager>();
    const RoutineHandle loading = effects->LoadEffect(std::string(EffectNameDefine::TAP));
    // The effect has to be loaded before the tap, or there would be nothing to draw.
    ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    PushSample({.name = "A"});
    const Bitmap before = screen.Capture();
    TapAt({640, 360});
    RunFrames(4);
    EXPECT_FALSE(screen.Screenshot("tap").pixels == before.pixels);
}

// Has no screen fixture as its base: the test creates the OffScreen first and then starts the
// screens itself in the language under test.
class SystemLayerLook : public testing::TestWithParam<Language> {};

TEST_P(SystemLayerLook, EachLayerCoversTheOnesBelow) {
    OffScreen screen;
    StartScreens(GetParam());
    const std::string suffix = GetParam() == Language::English ? "-en" : "-ja";
    // Saves a picture under a name for each language and returns one pixel near the edge, beside
    // the popup's content.
    const auto corner = [&](const std::string& name) { return screen.Screenshot(name + suffix).At(640, 60); };

    UIWebViewScene::Parameter::Create(TextHolder::HeadingTxt(TextIdHeading::Help))
        .WithUrl("https://example.com/web/help/?l=1")
        .Show();
    SettleScreens();
    const Color32 page = corner("web-view");
    PushSample({.name = "Popup", .isPopup = true});
    const Ptr<LockHandle> connecting = ConnectionIndicator::I()->HandledLock();
    RunSeconds(0.2);
    // The popup darkens what lies behind it, so the same pixel has less blue than the page had
    // alone.
    EXPECT_LT(corner("popup").b, page.b);

    UIManager::I()->Fade()->Immediate(UIFade::FadeOutColor);
    EXPECT_TRUE(IsColor(screen.Capture().At(640, 360), Color::Black()));
    Alert::Show(
        TextHolder::HeadingTxt(TextIdHeading::NetworkError), TextHolder::ErrorTxt(TextIdError::TimeOutRetry),
        TextHolder::ErrorTxt(TextIdError::RetryButton), [] {}, true, {}, true);
    RunSeconds(0.3);
    // The cover was black at the centre before the alert was shown, so another colour here means
    // the alert is drawn above the fade.
    EXPECT_FALSE(IsColor(screen.Screenshot("alert" + suffix).At(400, 300), Color::Black()));
}

INSTANTIATE_TEST_SUITE_P(Languages, SystemLayerLook, testing::Values(Language::English, Language::Japanese));

} // namespace
} // namespace Velk
