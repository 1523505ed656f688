/*
 * Runs the graphics manager from its prefab and checks what reaches the window, the render
 * quality, the shader globals and the post-process volumes below it. The tests act on the manager
 * through its handle, while the volumes are looked up through its singleton, so a manager has to
 * be running first. A restart is played by destroying the manager's object, putting the global
 * state back and instantiating the prefab again. Whatever then still holds has come from the
 * stored settings.
 */
#include "presentation/graphics/GraphicsManager.h"
#include "engine/content/JsonSerializer.h"
#include "engine/content/Resources.h"
#include "engine/render/pipeline/RenderQuality.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/window/Screen.h"
#include "ingame/map/MapSetting.h"
#include "net/store/SaveData.h"
#include "presentation/graphics/PostEffects.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

Handle<GraphicsManager> StartManager() {
    return Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
}

// Needs a running manager whose prefab has a child of this name with a volume and a profile. A
// profile without a setting of type T gives null, which the tests use to tell that an effect is
// not applied.
template <class T>
Ptr<T> SettingOn(std::string_view volume) {
    return GraphicsManager::I()
        ->GetTransform()
        ->Find(volume)
        ->GetComponent<PostProcessVolume>()
        ->profile->GetSetting<T>();
}

TEST(GraphicsManagerTest, RanksPhonesByTheirGpu) {
    using enum VelkQuality;
    // The rank does not simply grow with the model number: Adreno 610 is Low although 540 is
    // Middle, and Mali-G710 is Low although G76 is High. A suffix such as "MC4" leaves the rank of
    // Mali-G76 as it is.
    const std::pair<const char*, VelkQuality> cases[] = {
        {"Adreno (TM) 530", Low}, {"Adreno (TM) 540", Middle}, {"Adreno (TM) 610", Low}, {"Adreno (TM) 630", High},
        {"Mali-G71", Low},        {"Mali-G72", Middle},        {"Mali-G76", High},       {"Mali-G710", Low},
        {"Mali-T880", Low},       {"Mali-400 MP", High},       {"Mali-G76 MC4", High},   {"PowerVR Rogue GE8320", Low}};
    for (const auto& [name, quality] : cases)
        EXPECT_EQ(GraphicsUtils::DetectAndroidQuality(name), quality) << name;
}

TEST(GraphicsManagerTest, SettingsApplyAndOutlastARestart) {
    // The height matters below: Low renders 600 lines, so the scale expected on this window is 600
    // / 1080, about 0.56.
    Screen::SetMetrics({.size = {1920, 1080}});
    const auto first = StartManager();
    first->SetBrightness(0.25f);
    first->UpdateSetting(VelkQuality::Low);
    DestroyImmediately(first->GetSceneObject());
    // The first manager has already written these globals. Without the reset the expectations
    // would pass even if the second manager applied nothing.
    RenderQuality::Current() = {};
    Shader::Globals().Clear();

    EXPECT_EQ(StartManager()->CurrentQuality(), VelkQuality::Low);
    EXPECT_FLOAT_EQ(RenderQuality::Current().renderScale, 600.0f / 1080);
    EXPECT_FALSE(RenderQuality::Current().softShadows);
    // The vector carries the brightness and what is left of it to 1: 0.25 and 0.75.
    EXPECT_EQ(Shader::Globals().GetVector("_ScreenBrightness"), Vector4(0.25f, 0.75f, 0, 0));
}

// Replaces the caller's handle, as the old one dies with its object. The window goes back to 1280
// by 720 and not full screen before the new manager starts, so another size or mode afterwards
// must come from the store. The vertical sync is left alone, and callers set it themselves
// beforehand.
void Restart(Handle<GraphicsManager>& manager) {
    DestroyImmediately(manager->GetSceneObject());
    Screen::SetMetrics({.size = {1280, 720}, .supportedResolutions = {{1920, 1080}}});
    Screen::SetFullScreen(false);
    manager = StartManager();
}

TEST(GraphicsManagerTest, TheDesktopDisplayActsAtOnceAndHoldsAfterARestart) {
    Screen::SetMetrics({.size = {1280, 720}, .supportedResolutions = {{1920, 1080}}});
    auto manager = StartManager();
    EXPECT_EQ(manager->ScreenResolution(), (ScreenResolution{1280, 720})) << "the window's own until one is chosen";
    Restart(manager);
    EXPECT_EQ(Screen::Width(), 1280) << "nothing stored leaves the window as it opened";
    // Both values are tried because a fixed default would pass one of the two rounds by chance.
    for (const bool syncs : {true, false}) {
        Screen::SetVSyncEnabled(syncs);
        Restart(manager);
        EXPECT_EQ(manager->VsyncEnable(), syncs) << "nothing stored: the setting is what the display does";
        EXPECT_EQ(Screen::IsVSyncEnabled(), syncs);
    }

    // From here on the choices are stored. The window has to follow at once, before a restart.
    manager->ChangeResolution({1366, 768});
    manager->ChangeWindowMode(GraphicsManager::WindowMode::FullScreen);
    manager->SetVSyncEnable(true);
    manager->SetTargetFrameRate(120);
    EXPECT_EQ(Screen::Width(), 1366);
    EXPECT_TRUE(Screen::IsFullScreen());
    EXPECT_TRUE(Screen::IsVSyncEnabled());
    // Turned against the stored choice, so that finding it on after the restart proves that the
    // manager applied it.
    Screen::SetVSyncEnabled(false);
    Restart(manager);
    EXPECT_EQ(manager->ScreenResolution(), (ScreenResolution{1366, 768}));
    EXPECT_EQ(Screen::Width(), 1366);
    EXPECT_TRUE(Screen::IsFullScreen());
    EXPECT_TRUE(manager->VsyncEnable());
    EXPECT_TRUE(Screen::IsVSyncEnabled());
    EXPECT_EQ(manager->TargetFrameRate(), 120);

    // Stored values out of range: windowed, at the first size of the list.
    for (const auto& [mode, width] : {std::pair{7, 1366}, std::pair{0, 1234}}) {
        // One value is spoilt per round: first the mode 7 beside the width 1366 that was accepted
        // above, then the width 1234. Either is enough for the window to start windowed at the
        // first size of the list.
        SaveData::SetInt(SaveData::Key::GraphicsSetting, GraphicsManager::WINDOW_MODE_SETTING, mode);
        SaveData::SetInt(SaveData::Key::GraphicsSetting, GraphicsManager::RESOLUTION_WIDTH_SETTING, width);
        Restart(manager);
        EXPECT_FALSE(Screen::IsFullScreen()) << mode << " " << width;
        EXPECT_EQ(manager->ScreenResolution(), GraphicsUtils::GetOptimumResolutionList().front())
            << mode << " " << width;
        EXPECT_EQ(Screen::Width(), GraphicsUtils::GetOptimumResolutionList().front().width);
    }
}

// The quality switches occlusion off by changing the setting in the profile. Done on the profile
// handed in, that would alter it for its other users, so the volumes must hold copies.
TEST(GraphicsManagerTest, OcclusionFollowsTheQualityOnACopyOfTheProfile) {
    const auto manager = StartManager();
    const auto profile = Make<PostProcessProfile>();
    const auto original = profile->AddSetting<VelkAO>();
    // The same profile is given for both ends of the fade, so that "Current" and "Pair" both carry
    // the occlusion setting read below.
    manager->FadePostProcess(profile, profile, 0.5f);
    // Middle comes before High to show that the switched off effect comes back on.
    for (const VelkQuality quality : {VelkQuality::Middle, VelkQuality::High}) {
        manager->UpdateSetting(quality);
        EXPECT_EQ(SettingOn<VelkAO>("Current")->active, quality == VelkQuality::High);
        EXPECT_EQ(SettingOn<VelkAO>("Pair")->active, quality == VelkQuality::High);
        EXPECT_TRUE(original->active);
    }
}

// The newest out-game setting is the one enabled, and the map's comes back when the last of them
// is popped.
TEST(GraphicsManagerTest, OutGameSetsStackOverThePausedMap) {
    const auto manager = StartManager();
    std::array<Handle<MapSetting>, 3> settings;
    for (auto& setting : settings)
        setting = SceneObject::Create()->AddComponent<MapSetting>();
    const auto& [map, lower, upper] = settings;
    // The settings of screens are out-game ones, which never become the map's.
    for (const Handle<MapSetting>& outGame : {lower, upper})
        ReadJson(Json(Json::Members{{"isOutGame", true}}), *outGame);
    manager->SetCurrentMapSetting(map);
    const auto profile = Make<PostProcessProfile>();
    profile->AddSetting<VelkBlur>();

    const auto first = manager->PushOutGameMapSetting(lower);
    const auto second = manager->PushOutGameMapSetting(upper);
    // Changes the lower entry while the upper one covers it: the blur must not show yet, but has
    // to appear once the upper one is popped.
    first->UpdatePostProcessProfile(profile);
    EXPECT_FALSE(SettingOn<VelkBlur>("Current"));
    // The map's setting is enabled just for the length of the callback. The next line checks that
    // the top of the stack has taken over again afterwards.
    manager->TemporaryApplyInGameSetting([&] { EXPECT_TRUE(map->IsEnabled() && !upper->IsEnabled()); });
    EXPECT_TRUE(!map->IsEnabled() && !lower->IsEnabled() && upper->IsEnabled());

    manager->PopOutGameMapSetting(second);
    EXPECT_TRUE(SettingOn<VelkBlur>("Current"));
    EXPECT_TRUE(!map->IsEnabled() && lower->IsEnabled());
    manager->PopOutGameMapSetting(first);
    EXPECT_TRUE(map->IsEnabled());
}

TEST(GraphicsManagerTest, AZoomBlurReplacesTheOneBeforeAndSwitchesItselfOff) {
    const auto manager = StartManager();
    manager->PlayZoomBlur(9, 0, 0.1f, 5, 0.1f);
    // Started while the first blur still runs. After 0.2 seconds the power is this call's 2 and
    // not 9, and after 0.7 in all the effect is off, although the first call passed 5 where this
    // one passes 0.3.
    manager->PlayZoomBlur(2, 0.1f, 0.1f, 0.3f, 0.1f);
    RunSeconds(0.2);
    EXPECT_TRUE(SettingOn<VelkZoomBlur>("Global")->active);
    EXPECT_EQ(SettingOn<VelkZoomBlur>("Global")->power, 2);
    RunSeconds(0.5);
    EXPECT_FALSE(SettingOn<VelkZoomBlur>("Global")->active);
}

} // namespace
} // namespace Velk
