#pragma once

#include "app/scenes/UIScene.h"

// The three popups over the pause menu that show, in a window of their own, what its tabs show: the items obtained
// so far, the party's skills and the party's abilities.

namespace Velk {

class InGamePause;

/// The items and mount monsters obtained so far, packed; read again at each opening.
class InGamePauseItemPopupScene : public UIScene<InGamePause> {
public:
    static constexpr const char* PrefabPath = "New/InGameMain/InGamePause_Item";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    VELK_REFLECT(InGamePauseItemPopupScene);
    Routine OnCreateSceneImpl() override;
};

/// The party's skills or abilities, always from the lowest unit and never touching the pause menu's kept tab.
class InGamePausePartyPopupScene : public UIScene<InGamePause> {
public:
    static constexpr const char* PrefabPath = "New/InGameMain/InGamePause_AbilitySkillInfo";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    void Close() { Complete(); }

protected:
    explicit InGamePausePartyPopupScene(bool isSkillView) : m_IsSkillView(isSkillView) {}

private:
    Routine OnCreateSceneImpl() override;

    bool m_IsSkillView;
};

class InGamePauseSkillPopupScene final : public InGamePausePartyPopupScene {
public:
    InGamePauseSkillPopupScene() : InGamePausePartyPopupScene(true) {}

private:
    VELK_REFLECT(InGamePauseSkillPopupScene);
};

class InGamePauseAbilityPopupScene final : public InGamePausePartyPopupScene {
public:
    InGamePauseAbilityPopupScene() : InGamePausePartyPopupScene(false) {}

private:
    VELK_REFLECT(InGamePauseAbilityPopupScene);
};

} // namespace Velk
