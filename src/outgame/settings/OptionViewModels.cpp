/*
 * Backs the settings screen with one model per tab, built from a settings record and read back
 * into one. In the sound, graphics, battle and notification tabs, Setup fills the bound properties
 * first and attaches observers afterwards, on the first call only, so a freshly made tab loads its
 * values without running its own handlers. Volume changes and most graphics changes go straight to
 * their managers, while battle and notification changes collect in a private copy of their part.
 * The parent model replaces all the tabs on each update and hands the collected record to its
 * listeners when the screen resets or submits.
 */
#include "outgame/settings/OptionViewModels.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/account/AccountEnums.h"
#include "engine/core/format/Format.h"
#include "net/store/LanguageUtility.h"
#include "outgame/settings/OptionMainScene.h"
#include "presentation/graphics/GraphicsUtils.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

using SoundDef::PREFS_TYPE;

void PlaySliderSound() {
    SoundManager::PlaySEforUX(SE_ID::SLIDER);
}

/// A slider that applies its value as it moves, with the slider's sound.
template <class Apply>
auto SliderHandler(Apply apply) {
    // The callback is captured by value because the returned handler outlives this call.
    return [apply](float value) {
        PlaySliderSound();
        apply(value);
    };
}

// The validity test comes first, so without a game manager the feature simply counts as not
// released.
bool IsKeyConfigReleased() {
    return GameManager::IsValid() && GameManager::I()->IsUserFlag(UserFlagType::KeyConfig);
}

} // namespace

void SoundOptionViewModel::Setup(float bgm, float se, float voice) {
    m_BGMVolume.Set(bgm);
    m_SEVolume.Set(se);
    m_VocalVolume.Set(voice);
    // A later Setup refreshes the values but must not observe again, or each change would run its
    // handler twice.
    if (m_Setuped)
        return;
    m_Setuped = true;
    // Builds one handler per volume type; the type is copied in because the handler runs long
    // after Setup has returned.
    const auto volume = [](PREFS_TYPE type) {
        return SliderHandler([type](float value) { SoundManager::I()->UpdatePrefsVolume(type, value); });
    };
    m_BGMVolume.Observe(this, volume(PREFS_TYPE::BGM));
    m_SEVolume.Observe(this, volume(PREFS_TYPE::SE));
    m_VocalVolume.Observe(this, volume(PREFS_TYPE::Voice));
}

OptionData::Sound SoundOptionViewModel::SoundOption() const {
    // The values are matched by position, so this order has to follow the record's; swapping two
    // of them would still compile.
    return {m_BGMVolume.Get(), m_SEVolume.Get(), m_VocalVolume.Get()};
}

void GraphicOptionViewModel::Setup(const OptionData::Graphic& graphic) {
    m_Brightness.Set(graphic.brightness);
    // No observer is attached to the quality below, so a new choice is only picked up when
    // GraphicOption reads it.
    m_GraphicQuality.Set(static_cast<int>(graphic.drawingQuality));
    m_WindowMode.Set(graphic.windowMode);
    m_EnableVSync.Set(graphic.enableVSync);
    // The property holds a position in FRAMERATE, not a rate: 60 is stored as 1.
    m_FrameRate.Set(GetFrameRateIndex(graphic.frameRate));

    // Made anew on every Setup, ahead of the early return, so the list and its handler always
    // belong together.
    const auto resolutions = Make<DropdownViewModel<ScreenResolution>>();
    const ScreenResolution current{graphic.resolutionWidth, graphic.resolutionHeight};
    // An entry of 1920 by 1080 is labelled "1920x1080". The last function marks the entry equal to
    // the record's resolution as the current one.
    resolutions->Setup(
        GraphicsUtils::GetOptimumResolutionList(),
        [](ScreenResolution resolution) { return Format("{0}x{1}", resolution.width, resolution.height); },
        [current](ScreenResolution resolution) { return resolution == current; });
    // Added after the list is filled, so picking the initial entry cannot trigger a resolution
    // change.
    resolutions->OnSelectionChange.Add(
        this, [](ScreenResolution resolution) { GraphicsManager::I()->ChangeResolution(resolution); });
    m_Resolution.Set(resolutions);

    if (m_Setuped)
        return;
    m_Setuped = true;
    m_Brightness.Observe(this, SliderHandler([](float value) { GraphicsManager::I()->SetBrightness(value); }));
    m_WindowMode.Observe(
        this, [](int mode) { GraphicsManager::I()->ChangeWindowMode(static_cast<GraphicsManager::WindowMode>(mode)); });
    m_EnableVSync.Observe(this, [](bool enable) { GraphicsManager::I()->SetVSyncEnable(enable); });
    // Ignores the index it is given and goes through GetFrameRate, which turns a bad index into a
    // valid rate. This relies on the property already holding the new index when observers run.
    m_FrameRate.Observe(this, [this](int) { GraphicsManager::I()->SetTargetFrameRate(GetFrameRate()); });
}

OptionData::Graphic GraphicOptionViewModel::GraphicOption() const {
    const Ptr<DropdownViewModel<ScreenResolution>> resolutions = m_Resolution.Get();
    // Before the first Setup there is no list, and a default resolution is reported instead.
    const ScreenResolution resolution = resolutions ? resolutions->CurrentSelection() : ScreenResolution();
    return {.drawingQuality = static_cast<VelkQuality>(m_GraphicQuality.Get()),
            .brightness = m_Brightness.Get(),
            .windowMode = m_WindowMode.Get(),
            .resolutionWidth = resolution.width,
            .resolutionHeight = resolution.height,
            .enableVSync = m_EnableVSync.Get(),
            .frameRate = GetFrameRate()};
}

int GraphicOptionViewModel::GetFrameRate() const {
    const int index = m_FrameRate.Get();
    return index >= 0 && index < std::ssize(FRAMERATE) ? FRAMERATE[static_cast<std::size_t>(index)] : FRAMERATE[0];
}

// Inverse of GetFrameRate for listed rates: 120 gives 2, which reads back as 120. An unlisted 144
// gives 0 and so reads back as 30.
int GraphicOptionViewModel::GetFrameRateIndex(int frameRate) {
    const auto found = std::ranges::find(FRAMERATE, frameRate);
    return found == FRAMERATE.end() ? 0 : static_cast<int>(found - FRAMERATE.begin());
}

void BattleOptionViewModel::Setup(const OptionData::Battle& battle) {
    m_ReleaseConfig.Set(IsKeyConfigReleased());
    // The whole part is copied first, so any field without a control here comes back unchanged
    // from BattleOption.
    m_Option = battle;
    // Toggle numbers are one above the enum value: layout 0 selects toggle 1. Subscribe takes the
    // one off again when the toggle changes.
    m_ButtonLayout.Set(IngameUILayoutToToggleInt(battle.UiLayout));
    m_GamePadCameraSensitivity.Set(battle.GamePadCameraSpeed);
    m_CameraDistance.Set(battle.CameraDistanceSetting);
    m_CameraHeight.Set(IngameSettingToToggleInt(battle.CameraHeightSetting));
    m_AutoLockOnBoss.Set(battle.AutoRockOnBoss);
    m_MinimapAutoRotation.Set(battle.RotateMinimapEnabled);
    m_DisablePassiveSkillCutin.Set(battle.DisablePassiveSkillCutin);
    m_CustomVirtualStickEnable.Set(battle.UseDefaultVirtualStick);
    if (m_Setuped)
        return;
    m_Setuped = true;
    Subscribe();
}

// Each handler writes a single field of m_Option and nothing else, so no manager is touched from
// here. Capturing this is what lets BattleOption return the current choices at any time.
void BattleOptionViewModel::Subscribe() {
    m_ButtonLayout.Observe(this, [this](int value) { m_Option.UiLayout = ToggleIntToIngameUILayout(value); });
    m_GamePadCameraSensitivity.Observe(this,
                                       SliderHandler([this](float value) { m_Option.GamePadCameraSpeed = value; }));
    m_CameraDistance.Observe(this, SliderHandler([this](float value) { m_Option.CameraDistanceSetting = value; }));
    m_CameraHeight.Observe(this, [this](int value) { m_Option.CameraHeightSetting = ToggleIntToIngameSetting(value); });
    m_AutoLockOnBoss.Observe(this, [this](bool value) { m_Option.AutoRockOnBoss = value; });
    m_MinimapAutoRotation.Observe(this, [this](bool value) { m_Option.RotateMinimapEnabled = value; });
    m_DisablePassiveSkillCutin.Observe(this, [this](bool value) { m_Option.DisablePassiveSkillCutin = value; });
    m_CustomVirtualStickEnable.Observe(this, [this](bool value) { m_Option.UseDefaultVirtualStick = value; });
}

void NotificationOptionViewModel::Setup(const OptionData::Notification& notification) {
    m_Option = notification;
    m_RealTimeInviteNotification.Set(notification.SubNotificationPollingEnabled);
    m_FarmProgressNotification.Set(notification.FarmProgressNotificationEnabled);
    // Push starts off whatever the record holds, since OnChangePush does not let it stay on.
    m_PushNotification.Set(false);
    if (m_Setuped)
        return;
    m_Setuped = true;
    m_RealTimeInviteNotification.Observe(this, &NotificationOptionViewModel::OnChangeRealTimeInvite);
    m_FarmProgressNotification.Observe(this, [this](bool isOn) { m_Option.FarmProgressNotificationEnabled = isOn; });
    m_PushNotification.Observe(this, &NotificationOptionViewModel::OnChangePush);
}

void NotificationOptionViewModel::OnChangeRealTimeInvite(bool isOn) {
    // Stored before the action is raised, so a listener that reads NotificationOption already sees
    // the new choice. Switching off is stored silently.
    m_Option.SubNotificationPollingEnabled = isOn;
    if (isOn)
        OnClickRealtimeInviteNotificationON();
}

void NotificationOptionViewModel::OnChangePush(bool isOn) {
    // Also ends the round trip started below: resetting the toggle reports false, which must not
    // open a second dialog.
    if (!isOn)
        return;
    // Off once the dialog is up: the toggle is still reporting its change now.
    CommonDialogParam::Ok("", TextHolder::SystemTxt(TextIdSystem::OptionComingSoon))
        ->OnOpen({this, [this](const Ptr<CommonDialogHandle>&) { m_PushNotification.Set(false); }})
        ->Show();
}

// Nothing is observed in this tab, so it needs no first-call flag; SystemOption reads the voice
// chat property directly.
void SystemOptionViewModel::Setup(bool autoActivateVoiceChatEnabled) {
    m_AutoActivateVoiceChat.Set(autoActivateVoiceChatEnabled);
    m_ReleaseConfig.Set(IsKeyConfigReleased());
    m_Language.Set(LanguageUtility::GetLanguageNum());
}

void SystemOptionViewModel::ClickLanguage(int language) {
    if (language == m_Language.Get())
        return;
    // The answer arrives after this method has returned, so the language is copied into the
    // handler. m_Language is left alone, and declining therefore keeps the current language
    // selected.
    CommonDialogParam::YesNo("", TextHolder::SystemTxt(TextIdSystem::ChangeLanguageGoTitle))
        ->OnSubmit({this,
                    [language] {
                        if (AppGameSceneManager::I())
                            AppGameSceneManager::I()->Dispatch(OptionMainScene::Event::ChangeLanguage, language);
                    }})
        ->Show();
}

void OptionViewModel::Setup(const OptionData& data) {
    Update(data);
    m_IsUnlockedBattleOption.Set(true);
}

// Each tab is filled before it is published through its property, so bindings receive a complete
// model. As the tabs are new, their Setup takes the first-call path and subscribes.
void OptionViewModel::Update(const OptionData& data) {
    m_Sound = Make<SoundOptionViewModel>();
    m_Sound->Setup(data.sound.bgmVolume, data.sound.seVolume, data.sound.voiceVolume);
    m_Graphic = Make<GraphicOptionViewModel>();
    m_Graphic->Setup(data.graphic);
    m_Battle = Make<BattleOptionViewModel>();
    m_Battle->Setup(data.battle);
    m_Notification = Make<NotificationOptionViewModel>();
    m_Notification->Setup(data.notification);
    // Passes the child's action on through the parent, so a listener on the parent survives the
    // tabs being replaced. Added after Setup, so loading a record with invitations on raises
    // nothing.
    m_Notification->OnClickRealtimeInviteNotificationON.Add(this, [this] { OnClickRealtimeInviteNotificationON(); });
    m_System = Make<SystemOptionViewModel>();
    m_System->Setup(data.system.AutoActivateVoiceChatEnabled);
    m_SoundOption.Set(m_Sound);
    m_GraphicOption.Set(m_Graphic);
    m_BattleOption.Set(m_Battle);
    m_NotificationOption.Set(m_Notification);
    m_SystemOption.Set(m_System);
}

OptionData OptionViewModel::GetOptionData() const {
    // Starts from a default record; until Update has made the tabs, the missing parts keep those
    // defaults.
    OptionData data;
    if (m_Sound)
        data.sound = m_Sound->SoundOption();
    if (m_Graphic)
        data.graphic = m_Graphic->GraphicOption();
    if (m_Battle)
        data.battle = m_Battle->BattleOption();
    if (m_Notification)
        data.notification = m_Notification->NotificationOption();
    if (m_System)
        data.system = m_System->SystemOption();
    return data;
}

} // namespace Velk
