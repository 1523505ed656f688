#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/UIWindowBase.h"
#include "data/social/SocialEnums.h"
#include "engine/ui/widgets/Toggle.h"

namespace Velk {

/// What the public setting is opened with.
class PublicSettingSceneParameter final : public Object {
public:
    /// The player's setting now.
    FriendPrivacySettings PrivacySettings = FriendPrivacySettings::All;
    /// Told of the new setting once the server has taken it.
    Action<FriendPrivacySettings> OnDecidePrivacySetting;
};

/// Who may see the player's unit detail: everyone, friends only or nobody. A changed choice is saved on the server
/// after the popup has closed.
class PublicSettingScene : public UIScene<PublicSettingSceneParameter> {
public:
    using Parameter = PublicSettingSceneParameter;
    enum class Event {
        Decide = 0
    };

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(PublicSettingScene);

    bool Decide(const Value& setting);
};

/// The three choices of the public setting, in the order All, Friend, Secret, and its decide button.
class UIPublicSetting final : public UIWindowBase {
public:
    /// Turns on exactly the choice of the setting, and keeps it.
    void Setup(FriendPrivacySettings setting);
    /// A changed choice is told to the screen; then the popup closes.
    void OnClickDecide();

private:
    VELK_REFLECT(UIPublicSetting);

    std::vector<Handle<Toggle>> m_Toggles;
    FriendPrivacySettings m_Setting = FriendPrivacySettings::All;
};

} // namespace Velk
