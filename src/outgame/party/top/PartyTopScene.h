#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class PartyTopViewModel;

/// What the party top is opened with.
class PartyTopSceneParameter final : public Object {
public:
    /// Told once the screen is destroyed.
    Action<> OnComplete;
};

/// The party menu of the home town: the camera stands before the current party's figures on the home field, and a
/// menu leads to the party editor, the character and option-monster upgrades and crafting.
class PartyTopScene : public UIScene<PartyTopSceneParameter>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    using Parameter = PartyTopSceneParameter;
    /// The episode that the crafting lock message names.
    static constexpr int32_t UNLOCK_CONTENTS_EPISODE = 3;

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<PartyTopViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsHidePartyTopUnits() const { return m_IsHidePartyTopUnits; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void PauseImpl() override;
    void OnStartResumeScene() override;
    Routine OnResumeScene() override;
    void FinishImpl() override;
    void OnCompleteCloseUI() override;
    void OnCompleteDestroyScene() override;

private:
    VELK_REFLECT(PartyTopScene);

    void EditParty();
    void UpgradeCharacter();
    void UpgradeOptionMonster();
    void CreateWeapon();
    void OnChangePartyUnit();
    Routine WaitFinishChangeScene();
    void StopWaitingRoutine();

    bool ClickBack();
    bool ClickHome();
    bool OnDeparture();
    bool OnUpdateParty();

    Ptr<PartyTopViewModel> m_ViewModel;
    bool m_IsDeparture = false;
    bool m_IsRequestUpdateParty = false;
    RoutineHandle m_WaitFinishChangeScene;
    bool m_IsHidePartyTopUnits = false;
};

} // namespace Velk
