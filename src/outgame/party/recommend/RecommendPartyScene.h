#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/party/recommend/PartyRecommendor.h"

namespace Velk {

class RecommendationSetting;
class RecommendationSettingViewModel;

/// What the recommendation popup is opened with: what to do with the chosen condition, and how the opener tells
/// whether the recommendation took. A callback that is not set does nothing.
class RecommendPartySceneParameter final : public Object {
public:
    void OnSubmit(Action<const PartyRecommendor::Condition&> callback) { m_OnSubmit = std::move(callback); }
    void OnSubmited(Action<bool> callback) { m_OnSubmited = std::move(callback); }
    void InvokeSubmit(const PartyRecommendor::Condition& condition) const { m_OnSubmit(condition); }
    void InvokeSubmited(bool succeeded) const { m_OnSubmited(succeeded); }

private:
    Action<const PartyRecommendor::Condition&> m_OnSubmit;
    Action<bool> m_OnSubmited;
};

/// The popup on which the player chooses the elements and mount types that a recommended party may use and the value
/// it maximises. It opens on the last submitted choice, stores a submitted one before handing it to the opener, and
/// closes only when the opener reports that the recommendation took.
class RecommendPartyScene : public UIScene<RecommendPartySceneParameter> {
public:
    using Parameter = RecommendPartySceneParameter;

    static constexpr const char* LAYOUT = "New/Party/New/UIRecommendParty";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

    /// The stored condition: the default when none is stored or it cannot be read, without the values that no
    /// element, mount type or offered focus has.
    static PartyRecommendor::Condition LoadCondition();
    static void StoreCondition(const PartyRecommendor::Condition& condition);

    const Ptr<RecommendationSetting>& Setting() const { return m_Setting; }
    const Ptr<RecommendationSettingViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(RecommendPartyScene);

    bool OnSubmit();
    void OnCancel() { Escape(); }

    Ptr<RecommendationSetting> m_Setting;
    Ptr<RecommendationSettingViewModel> m_ViewModel;
};

} // namespace Velk
