#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class RectTransform;
}

namespace Velk {

class EnchantStatus;
class PlayerUnitSet;
class UIExSkillGaugeEffectController;
class UIPlayerStatus;

/// The party's corner panel of the field and dungeon HUD: the current unit in full, the two others small. Hidden in
/// towns. Its gauges stand still while it is not seen, and the main unit's EX gauge fills as the effects of its hits
/// land.
class UIInGamePartyStatus : public UIWindowBase {
public:
    Routine Init() override;
    /// Fills the panel from the party; without a current unit, or in a town, the panel is hidden.
    void SetParameter(const Ptr<PlayerUnitSet>& party);
    /// The main unit's restrictions lock party change, skills, the EX skill and SP recovery.
    void OnUpdateMainPlayerEnchantStatus(const EnchantStatus& status);
    void OnUpdateUserFlag();
    void ForceUpdatePosition();

    Routine Show() override;
    Routine Hide() override;
    void ShowImmediately() override;
    /// Shows or hides the panel at once.
    void SetActiveUI(bool active);
    bool IsVisible() const;

    Action<> onClickMain;
    Action<> onClickSub1;
    Action<> onClickSub2;

private:
    VELK_REFLECT(UIInGamePartyStatus);
    void WhenCreated() override;
    void WhenEnabled() override { ApplyVisibleState(); }
    void WhenDisabled() override { ApplyVisibleState(); }
    void ApplyVisibleState();
    std::vector<Handle<UIPlayerStatus>> AllStatus() const;

    Handle<UIPlayerStatus> m_MainPlayerStatus;
    Handle<UIPlayerStatus> m_SubPlayer1Status;
    Handle<UIPlayerStatus> m_SubPlayer2Status;
    Handle<UIExSkillGaugeEffectController> m_ExSkillEffectController;
    /// The main unit's EX gauge, where its effects land.
    Handle<RectTransform> m_ExSkillEffectToTransform;
    bool m_IsShow = true;
};

} // namespace Velk
