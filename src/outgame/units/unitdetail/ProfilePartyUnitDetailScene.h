/*
 * Declares the scene that shows one profile unit in the tabbed detail, and the parameter that
 * carries this unit in. The overrides settle the header and the shared UI, while the private
 * handlers react to scene events and to the view model, which the scene makes at creation and
 * keeps together with the open tab.
 */
#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/units/unitdetail/PartyUnitDetailViewModel.h"

namespace Velk {

class GamePadControllInfo;
struct UserPartyUnitModel;

/// What the profile's unit detail shows.
class ProfilePartyUnitDetailSceneParameter final : public Object {
public:
    // The member bears the name of its type, so the type needs Velk:: in front to be found inside
    // this class.
    Ptr<Velk::UserPartyUnitModel> UserPartyUnitModel;
};

/// The detail of a profile's unit in the five tabs of a party's unit, without paging or stage: the unit's model
/// stands in the layout, over the blurred background.
class ProfilePartyUnitDetailScene : public UIScene<ProfilePartyUnitDetailSceneParameter>,
                                    public IHasOutGameHeader,
                                    public IRequireSharedSceneUI {
public:
    using Parameter = ProfilePartyUnitDetailSceneParameter;
    using Tab = PartyUnitDetailViewModel::Tab;

    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    // Matches the header and the blurred background that OnCreateSceneImpl sets up.
    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    bool HideUIOnPause() const override { return false; }

    Tab ActiveMenuType() const { return m_ActiveMenuType; }
    const Ptr<PartyUnitDetailViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(ProfilePartyUnitDetailScene);

    bool OnZoom();
    bool OnDetailPopOptionMonster(const Value& value);
    bool OnDetailPopAccessory(const Value& value);
    bool OnClickBack();

    void OnChangeTab(Tab tab);
    void ShowStatusDetail();
    void ShowPassiveSkillDetail(const Ptr<Object>& skill, int32_t index);
    Ptr<UserPartyUnitModel> ShownUnit() const;

    Ptr<PartyUnitDetailViewModel> m_ViewModel;
    // Starts at the tab that the view model opens in Setup, before OnChangeTab is subscribed.
    Tab m_ActiveMenuType = Tab::Parameter;
};

} // namespace Velk
