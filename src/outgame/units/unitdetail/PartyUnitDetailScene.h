#pragma once

#include "app/binding/SimpleModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/units/unitdetail/PartyUnitDetailViewModel.h"

namespace Velk {

class GamePadControllInfo;
class IPartyUnitDetails;
class PartyEditUnitModel;
class UIPartyBackground;

/// What the detail of a party's unit is opened with: the party, the unit shown first and, from party editing, its
/// stage. Without a stage the screen loads its own and keeps it here.
class PartyUnitDetailSceneParameter final : public Object {
public:
    Ptr<IPartyUnitDetails> model;
    int32_t targetUnitNo = 1;
    Handle<UIPartyBackground> backgroundUI;
};

/// The detail of one unit of a party in five tabs, over the party's stage, paging through the units that hold a
/// character and wrapping at both ends; the stage moves to the next unit before the tabs change. Opened from party
/// editing, it tells the edit screen to come back as it closes.
class PartyUnitDetailScene : public UIScene<PartyUnitDetailSceneParameter>,
                             public IHasOutGameHeader,
                             public IRequireSharedSceneUI {
public:
    using Parameter = PartyUnitDetailSceneParameter;
    using Tab = PartyUnitDetailViewModel::Tab;

    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    bool HideUIOnPause() const override { return false; }
    bool IsPreventDeactivatePrevSceneModelRenderer() const override { return m_IsPartyEditChild; }

    int32_t SelectedUnitNo() const { return m_SelectedUnitNo; }
    Tab ActiveMenuType() const { return m_ActiveMenuType; }
    const Ptr<PartyUnitDetailViewModel>& ViewModel() const { return m_ViewModel; }
    /// Moves to the unit of that number, wrapping past the lowest and the highest unit that holds a character.
    void ChangeUnit(int32_t unitNo);

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    void ResumeImpl() override;
    bool Escape() override;
    void OnSetActiveModelRenderers(bool isActive) override;

private:
    VELK_REFLECT(PartyUnitDetailScene);

    bool OnNext();
    bool OnPrev();
    bool OnZoom();
    bool OnUpdateNickName();
    bool OnDetailPopOptionMonster(const Value& value);
    bool OnDetailPopAccessory(const Value& value);
    bool OnClose();

    void OnChangeTab(Tab tab);
    void ShowStatusDetail();
    void ShowPassiveSkillDetail(const Ptr<Object>& skill, int32_t index);
    void EditGamePadGuide(GamePadControllInfo& info) const;
    Ptr<UserPartyUnitModel> ShownUnit() const;

    int32_t m_SelectedUnitNo = 1;
    bool m_IsPartyEditChild = false;
    Ptr<SimpleModel<Ptr<PartyEditUnitModel>>> m_UnitProvider = Make<SimpleModel<Ptr<PartyEditUnitModel>>>();
    Ptr<PartyUnitDetailViewModel> m_ViewModel;
    Tab m_ActiveMenuType = Tab::Parameter;
};

} // namespace Velk
