#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/widgets/dropdown/DropdownViewModel.h"
#include "engine/window/Screen.h"
#include "outgame/settings/OptionData.h"

namespace Velk {

/// The sound tab: each slider applies and stores its volume as it moves.
class SoundOptionViewModel : public VelkViewModel {
public:
    void Setup(float bgm, float se, float voice);
    OptionData::Sound SoundOption() const;

private:
    Property<float> m_BGMVolume{this, "BGMVolume"};
    Property<float> m_SEVolume{this, "SEVolume"};
    Property<float> m_VocalVolume{this, "VocalVolume"};
    Property<float> m_VoiceChatVolume{this, "VoiceChatVolume"};
    Property<float> m_MicrophoneVolume{this, "MicrophoneVolume"};
    Property<bool> m_IsPc{this, "IsPc"};
    bool m_Setuped = false;
};

/// The graphics tab: brightness, window mode, vertical sync, frame rate and resolution apply as they change; the
/// quality waits for the save.
class GraphicOptionViewModel : public VelkViewModel {
public:
    static constexpr std::array<int, 3> FRAMERATE{30, 60, 120};

    void Setup(const OptionData::Graphic& graphic);
    OptionData::Graphic GraphicOption() const;
    /// 30 for an index outside the list.
    int GetFrameRate() const;
    /// 0 for a rate that is not in the list.
    static int GetFrameRateIndex(int frameRate);

private:
    Property<float> m_Brightness{this, "Brightness"};
    Property<int> m_GraphicQuality{this, "GraphicQuality", 1};
    Property<int> m_WindowMode{this, "WindowMode"};
    Property<bool> m_EnableVSync{this, "EnableVSync", true};
    Property<int> m_FrameRate{this, "FrameRate", 1};
    Property<Ptr<DropdownViewModel<ScreenResolution>>> m_Resolution{this, "Resolution"};
    Property<bool> m_IsPc{this, "IsPc"};
    bool m_Setuped = false;
};

/// The battle tab: its own copy of the battle part, which every control writes.
class BattleOptionViewModel : public VelkViewModel {
public:
    void Setup(const OptionData::Battle& battle);
    OptionData::Battle BattleOption() const { return m_Option; }

    // The toggles of the layout count from 1.
    static int IngameUILayoutToToggleInt(UILayout layout) { return static_cast<int>(layout) + 1; }
    static int IngameSettingToToggleInt(IngameSaveData::Setting setting) { return static_cast<int>(setting) + 1; }
    static int BoolToToggleInt(bool value) { return value ? 2 : 1; }
    static bool ToggleIntToBool(int value) { return value != 1; }
    static IngameSaveData::Setting ToggleIntToIngameSetting(int value) {
        return static_cast<IngameSaveData::Setting>(value - 1);
    }
    static UILayout ToggleIntToIngameUILayout(int value) { return static_cast<UILayout>(value - 1); }

private:
    void Subscribe();

    Property<int> m_ButtonLayout{this, "ButtonLayout"};
    Property<bool> m_CustomVirtualStickEnable{this, "CustomVirtualStickEnable"};
    Property<bool> m_IsShowCameraDetailOption{this, "IsShowCameraDetailOption"};
    Property<float> m_CameraDistance{this, "CameraDistance"};
    Property<int> m_CameraHeight{this, "CameraHeight"};
    Property<bool> m_AutoLockOnBoss{this, "AutoLockOnBoss"};
    Property<bool> m_MinimapAutoRotation{this, "MinimapAutoRotation"};
    Property<bool> m_DisablePassiveSkillCutin{this, "DisablePassiveSkillCutin"};
    Property<float> m_GamePadCameraSensitivity{this, "GamePadCameraSensitivity"};
    Property<bool> m_ReleaseConfig{this, "ReleaseConfig"};
    Property<bool> m_IsPc{this, "IsPc"};
    OptionData::Battle m_Option;
    bool m_Setuped = false;
};

/// The notifications tab. Switching invitations on raises OnClickRealtimeInviteNotificationON, for the screen to
/// confirm.
class NotificationOptionViewModel : public VelkViewModel {
public:
    void Setup(const OptionData::Notification& notification);
    OptionData::Notification NotificationOption() const { return m_Option; }
    static int BoolToToggleInt(bool value) { return value ? 2 : 1; }
    static bool ToggleIntToBool(int value) { return value > 1; }

    Action<> OnClickRealtimeInviteNotificationON;

private:
    void OnChangeRealTimeInvite(bool isOn);
    void OnChangePush(bool isOn);

    Property<bool> m_RealTimeInviteNotification{this, "RealTimeInviteNotification"};
    Property<bool> m_FarmProgressNotification{this, "FarmProgressNotification"};
    Property<bool> m_PushNotification{this, "PushNotification"};
    Property<bool> m_IsPc{this, "IsPc"};
    OptionData::Notification m_Option;
    bool m_Setuped = false;
};

/// The system tab: voice chat and the language, whose change the screen carries out.
class SystemOptionViewModel : public VelkViewModel {
public:
    void Setup(bool autoActivateVoiceChatEnabled);
    OptionData::System SystemOption() const { return {m_AutoActivateVoiceChat.Get()}; }
    /// Asks first, and dispatches the screen's language change on yes; the language in use does nothing.
    void ClickLanguage(int language);

    /// Never raised: the screen hears of a change through its scene event.
    Action<int> OnChangeLanguage;

private:
    Property<bool> m_AutoActivateVoiceChat{this, "AutoActivateVoiceChat"};
    Property<bool> m_ReleaseConfig{this, "ReleaseConfig"};
    Property<int> m_Language{this, "Language"};
    Property<bool> m_IsPc{this, "IsPc"};
    EventMethod m_ClickLanguage{this, "ClickLanguage", &SystemOptionViewModel::ClickLanguage};
};

/// The settings screen's five tabs over one record.
class OptionViewModel : public VelkViewModel {
public:
    void Setup(const OptionData& data);
    /// New tabs from the record's parts.
    void Update(const OptionData& data);
    /// The record as the tabs show it; its PC-input part is empty.
    OptionData GetOptionData() const;
    OptionData::Category TabIndex() const { return static_cast<OptionData::Category>(m_TabIndex.Get()); }

    Action<OptionData, OptionData::Category> OnInitialize;
    Action<OptionData> OnSubmit;
    Action<OptionData> OnClickCustomVirtualStick;
    Action<> OnClickBatchDownload;
    Action<> OnClickBatchDownloadExcludeVoice;
    Action<> OnClickControllerSetting;
    Action<> OnClickMouseKeyboardSetting;
    Action<> OnClickRealtimeInviteNotificationON;

    void Reset() { OnInitialize(GetOptionData(), TabIndex()); }
    void Submit() { OnSubmit(GetOptionData()); }
    void ChangeTab(int index) { m_TabIndex.Set(index); }
    void ClickCustomVirtualStick() { OnClickCustomVirtualStick(GetOptionData()); }
    void ClickControllerSetting() { OnClickControllerSetting(); }
    void ClickMouseKeyboardSetting() { OnClickMouseKeyboardSetting(); }
    void ClickBatchDownload() { OnClickBatchDownload(); }
    void ClickBatchDownloadExclusiveVoice() { OnClickBatchDownloadExcludeVoice(); }

    const Ptr<BattleOptionViewModel>& BattleOption() const { return m_Battle; }
    const Ptr<NotificationOptionViewModel>& NotificationOption() const { return m_Notification; }

private:
    Property<Ptr<SoundOptionViewModel>> m_SoundOption{this, "SoundOption"};
    Property<Ptr<GraphicOptionViewModel>> m_GraphicOption{this, "GraphicOption"};
    Property<Ptr<BattleOptionViewModel>> m_BattleOption{this, "BattleOption"};
    Property<Ptr<NotificationOptionViewModel>> m_NotificationOption{this, "NotificationOption"};
    Property<Ptr<SystemOptionViewModel>> m_SystemOption{this, "SystemOption"};
    Property<bool> m_IsPc{this, "IsPc"};
    Property<bool> m_IsUnlockedBattleOption{this, "IsUnlockedBattleOption"};
    /// An `OptionData::Category` of the first five.
    Property<int> m_TabIndex{this, "TabIndex"};

    Ptr<SoundOptionViewModel> m_Sound;
    Ptr<GraphicOptionViewModel> m_Graphic;
    Ptr<BattleOptionViewModel> m_Battle;
    Ptr<NotificationOptionViewModel> m_Notification;
    Ptr<SystemOptionViewModel> m_System;

    EventMethod m_Reset{this, "ResetConfig", &OptionViewModel::Reset};
    EventMethod m_Submit{this, "SubmitConfig", &OptionViewModel::Submit};
    EventMethod m_ChangeTab{this, "ChangeTab", &OptionViewModel::ChangeTab};
    EventMethod m_ClickCustomVirtualStick{this, "ClickCustomVirtualStick", &OptionViewModel::ClickCustomVirtualStick};
    EventMethod m_ClickControllerSetting{this, "ClickControllerSetting", &OptionViewModel::ClickControllerSetting};
    EventMethod m_ClickMouseKeyboardSetting{this, "ClickMouseKeyboardSetting",
                                            &OptionViewModel::ClickMouseKeyboardSetting};
    EventMethod m_ClickBatchDownload{this, "ClickBatchdownload", &OptionViewModel::ClickBatchDownload};
    EventMethod m_ClickBatchDownloadExclusiveVoice{this, "ClickBatchdownloadExcludeVoice",
                                                   &OptionViewModel::ClickBatchDownloadExclusiveVoice};
};

} // namespace Velk
