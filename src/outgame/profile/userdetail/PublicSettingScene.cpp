/*
 * Shows the privacy choices as a popup and saves a changed one. The screen hands the current
 * setting to the window, which turns on the matching toggle. On decide the window dispatches the
 * new setting to the screen if it differs, then closes, while the screen's request runs on and
 * reports to the opener's callback.
 */
#include "outgame/profile/userdetail/PublicSettingScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "engine/ui/widgets/Toggle.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/OutGameMenu/Profile/UIPublicSetting";
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(PublicSettingScene) {
    VELK_SCENE_EVENT(PublicSettingScene::Event::Decide, Decide);
}
VELK_REGISTER(PublicSettingSceneParameter) {}
VELK_REGISTER(UIPublicSetting) {
    VELK_FIELDS(m_Toggles);
    VELK_METHODS(OnClickDecide);
}

void PublicSettingScene::StartImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, /*isABLoad=*/false, LAYOUT_PRIORITY);
    const Ptr<Parameter> param = Param();
    const FriendPrivacySettings setting = param ? param->PrivacySettings : FriendPrivacySettings::All;
    layout->Setup<UIPublicSetting>({this, [setting](const Handle<UIPublicSetting>& window) {
                                        if (window)
                                            window->Setup(setting);
                                    }});
}

bool PublicSettingScene::Decide(const Value& value) {
    const auto setting = value.As<FriendPrivacySettings>();
    const auto api = Make<UserChangePrivacySettingsApi>();
    api->Param->PrivacySettings = setting;
    // Input stays locked from here until the request completes, whether it succeeds or fails.
    const Ptr<LockHandle> lock = HandleInputLock();
    const auto answer = NetworkManager::I()->Request(api);
    // Copied out now, because the callback must outlive the popup. For the same reason the
    // observers below capture values and not this screen.
    const Action<FriendPrivacySettings> told =
        Param() ? Param()->OnDecidePrivacySetting : Action<FriendPrivacySettings>();
    // The popup closes at once; the answer and the callback come after it.
    answer->ObserveComplete(Action<>([lock] { lock->Dispose(); }));
    answer->ObserveSuccess(Action<>([told, setting] { told(setting); }));
    return true;
}

void UIPublicSetting::Setup(FriendPrivacySettings setting) {
    m_Setting = setting;
    // Settings count from 1 and toggles from 0, so setting 2 turns on the toggle at index 1. The
    // order of m_Toggles therefore carries meaning, and a null entry still takes up its place.
    const int chosen = static_cast<int>(setting) - 1;
    for (int i = 0; i < static_cast<int>(m_Toggles.size()); ++i) {
        // Set without notifying, so that showing the stored setting does not pass for a choice by
        // the player.
        if (m_Toggles[i])
            m_Toggles[i]->SetIsOnWithoutNotify(i == chosen);
    }
}

void UIPublicSetting::OnClickDecide() {
    for (int i = 0; i < static_cast<int>(m_Toggles.size()); ++i) {
        // The first toggle that is on decides. If none is on, nothing is sent and the popup just
        // closes.
        if (!m_Toggles[i] || !m_Toggles[i]->IsOn())
            continue;
        const auto setting = static_cast<FriendPrivacySettings>(i + 1);
        if (setting != m_Setting)
            Dispatch(PublicSettingScene::Event::Decide, setting);
        break;
    }
    Close();
}

} // namespace Velk
