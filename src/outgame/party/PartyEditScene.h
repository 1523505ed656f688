#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/RecordsFwd.h"
#include "framework/futures/Future.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/party/recommend/PartyRecommendor.h"
#include "outgame/party/unitchange/PartyUnitChangeTarget.h"

namespace Velk {

class PartyEditModel;
class PartyChangeUnitElementParameter;
class PartyEditUnitModel;
class PartyEditViewModel;
class UIInstance;
class UIPartyBackground;
class UIPartyEdit;
class UserCharacterInfo;

/// What the party edit screen is opened with.
class PartyEditSceneParam final : public Object {
public:
    /// The user whose party is edited.
    std::string UserId;
    /// 0 or less: the user's current party.
    int32_t PartyNo = 0;
    bool IsActiveHomeButton = true;
    /// The entry regulations of the quest that the party is edited for; empty for none.
    std::vector<Ptr<QuestEntranceRegulationModel>> RegulationModels;
    /// Told when the screen is left and the party in play changed.
    Action<> OnChangePartyUnit;

    void OnClose(const Action<>& action) { m_OnClose = action; }
    void InvokeOnClose() const { m_OnClose(); }

private:
    Action<> m_OnClose;
};

/// The party edit screen: the three units of a party on the party stage, paged, renamed and changed, saved as the
/// player leaves.
class PartyEditScene : public UIScene<PartyEditSceneParam>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    class ChangeWarningNotification;

    using SceneParam = PartyEditSceneParam;
    /// The bounds of a party's name, in UTF-16 units.
    static constexpr int32_t PART_NAME_MIN = 1;
    static constexpr int32_t PART_NAME_MAX = 10;
    VELK_MEMBER_ENUM(Event, ShowUnit = 0, ChangePartyMember = 1, ComeBack = 2, ComeBackFromChangeLeader = 3,
                     ShowChangeCharacter = 4, ShowChangeBuddy = 5, ShowChangeMinion = 6, ShowChangeWeapon = 7,
                     ShowChangeAccessory = 8, ShowUnitSkill = 10, ShowSkillPop = 12, ShowPassiveSkillPop = 13);
    /// Moves the field party to these units: in town the leader walks as a human, built anew when the leader changed;
    /// the player keeps its place and facing, and the screens are told that the party changed.
    static Routine LoadParty(std::vector<Ptr<UserPartyUnitModel>> units);
    /// What is wrong with a party's name, or empty.
    static std::string ValidatePartyName(const std::string& name);

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool HideUIOnPause() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

    /// None until the screen is created.
    const Ptr<PartyEditModel>& Model() const { return m_Model; }
    const Ptr<PartyEditViewModel>& ViewModel() const { return m_ViewModel; }
    /// None until the stage's layout is loaded.
    const Handle<UIPartyBackground>& Background() const { return m_BackgroundUI; }
    const Handle<UIPartyEdit>& FrontWindow() const { return m_PartyEditUI; }

    /// Saves the shown party when it changed, then calls back.
    Routine SavePartyIfModified(Action<> onComplete);
    /// Sends the whole party when a unit changed or a recommendation filled it, and the name alone when only the name
    /// changed; then calls back, also when nothing was sent or the request failed.
    Routine SaveParty(Action<> onComplete);
    /// The name alone, the units in their order.
    Routine SavePartySimple();
    /// Makes the shown party the one in play.
    Routine SaveSelectedParty();
    /// Makes the shown party the one in play when it is another or its units changed since the screen opened, and
    /// moves the field party to the changed units; calls back with whether the party in play changed.
    Routine SelectPartyRoutine(Action<bool> onComplete);
    /// Completes with the saved unit records; none when the request failed. While the mount-monster party tutorial
    /// runs it saves as that tutorial's step.
    Ptr<IFuture<std::vector<Ptr<UserPartyUnitModel>>>> SavePartyUnits();
    Ptr<IFuture<std::vector<Ptr<UserPartyUnitModel>>>> SavePartyUnitsNormal();
    Ptr<IFuture<std::vector<Ptr<UserPartyUnitModel>>>> SavePartyUnitsInTutorial();
    /// The questions that the change being submitted asks.
    const Ptr<ChangeWarningNotification>& ChangeWarnings() const { return m_ChangeWarningNotification; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    /// Back from a screen above: the party tutorial saves the recommended party there.
    void ResumeImpl() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(PartyEditScene);

    void WireViewModel();
    void OnStageReady(const Handle<UIPartyBackground>& stage);
    void RebuildStage();
    void Back();
    void Leave(bool changed);
    void OpenNameInput();
    void SwitchParty(bool next);
    void OpenChangeLeader();
    void OpenRecommend();
    /// Adds the quest's regulations to the chosen condition, lets the model take the recommended party and shows it
    /// on the stage; false when the model could not.
    bool ApplyRecommendation(PartyRecommendor::Condition condition);
    void ClickHomeButton();
    /// Saves the recommended party as the party tutorial's step, which that save finishes.
    Routine SaveRecommendedPartyInTutorial();
    /// The stage's animations lock the UI until they end; without a stage the completion runs at once.
    void RunStageAnimation(const std::function<void(UIPartyBackground&, Action<>)>& play, Action<> onComplete);

    bool ClickBack();
    bool OnWindowClose();
    bool OnClickHome();
    bool ShowUnit(const Value& value);
    bool ComeBack(const Value& value);
    bool ComeBackFromChangeLeader(const Value& value);
    bool ShowChangeCharacter(const Value& value);
    bool ShowChangeBuddy(const Value& value);
    bool ShowChangeCharaMoumon(const Ptr<PartyChangeUnitElementParameter>& change, PartyUnitChangeTarget target);
    bool ShowChangeMinion(const Value& value);
    bool ShowChangeWeapon(const Value& value);
    bool ShowChangeAccessory(const Value& value);
    bool ShowChangeEquipments(const Ptr<PartyChangeUnitElementParameter>& change, PartyUnitChangeTarget target);
    bool ShowUnitSkill(const Value& value);
    bool ShowSkillPop(const Value& value);
    bool ShowPassiveSkillPop(const Value& value);
    // The detail popups of the party's own things: each pages through the party's records of that kind, in slot order,
    // and lets the event pass on to the scene that opens the popup.
    bool DetailPopCharacter(const Value& value);
    bool DetailPopMountMonster(const Value& value);
    bool DetailPopOptionMonster(const Value& value);
    bool DetailPopWeapon(const Value& value);
    bool DetailPopAccessory(const Value& value);
    /// The working units of the slots that hold a character, in slot order.
    std::vector<Ptr<UserPartyUnitModel>> UnitsWithCharacter() const;

    // The choices of the unit change screens: each asks what it must, then applies the change and saves it at once.
    bool SubmitChangeCharacter(const Value& value);
    bool SubmitChangeBuddy(const Value& value);
    bool SubmitChangeMinion(const Value& value);
    bool SubmitChangeWeapon(const Value& value);
    bool SubmitChangeAccessory(const Value& value);
    bool SubmitChangeUnitSkill(const Value& value);
    /// Gives the unit the strongest free mount monster and weapon that the character can use.
    void FitEquipmentToCharacter(const Ptr<PartyEditUnitModel>& target, const UserCharacterInfo& character);
    /// Moves the units that hold a character to the front.
    void CompactParty();
    /// Saves the party, then runs the rest and resets those units, or the other way round, and tells the views.
    void SaveAndRefresh(std::vector<Ptr<PartyEditUnitModel>> units, Action<> onSaved, bool resetFirst = false);
    /// The first unit, in slot order, whose working unit the test accepts; the target is among them.
    Ptr<PartyEditUnitModel> FindUnit(const std::function<bool(const UserPartyUnitModel&)>& holds) const;

    Ptr<PartyEditModel> m_Model;
    Ptr<PartyEditViewModel> m_ViewModel;
    Ptr<UIInstance> m_BackgroundInstance;
    Ptr<UIInstance> m_EditInstance;
    Handle<UIPartyBackground> m_BackgroundUI;
    Handle<UIPartyEdit> m_PartyEditUI;
    Ptr<ChangeWarningNotification> m_ChangeWarningNotification;
    bool m_IsClickHome = false;
    bool m_IsClickedBackButton = false;
    bool m_IsChildClickHome = false;
    bool m_IsWaitClickHome = true;
};

} // namespace Velk
