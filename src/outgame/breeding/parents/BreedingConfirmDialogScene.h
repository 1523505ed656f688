#pragma once

#include "app/binding/SimpleModel.h"
#include "app/scenes/IApiRequester.h"
#include "app/scenes/UIScene.h"
#include "outgame/breeding/Breeding.h"

namespace Velk {

struct PassiveSkillStatusModel;
struct UserMountMonsterModel;

class BreedingConfirmViewModel;
class UIPadInputController;

/// The question before breeding: both parents and the child their preview gives, OK or cancel. It closes when the
/// breeding's state moves on: back to the choice of parents, or to the breeding itself, which it hands to the screen
/// below.
class BreedingConfirmDialogScene : public UIScene<IBreedingController>, public IApiRequester {
public:
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingConfirm";
    /// The dialog that explains why two special parents may not pair yet.
    static constexpr const char* SPECIAL_PARENTS_DIALOG = "notehatch";

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }

    const Ptr<BreedingConfirmViewModel>& ViewModel() const { return m_ViewModel; }
    /// Whether the pair may breed by the rules of the special parents: two different special parents of one kind
    /// pair only once the player may breed that kind.
    static bool IsAllowedParents(const IBreedingController& controller);

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteOpenUI() override;
    void OnStartDestroyScene() override;
    bool Escape() override;
    void WatchApiRequest(const Ptr<IFuture<>>& request) override { Request(request); }

private:
    VELK_REFLECT(BreedingConfirmDialogScene);

    void SetupViewModel();
    void OnChangeState(FriendBreedingUserState state);
    void OnClickOk();
    void OnClickCancel();
    /// Leaves the breeding for teaching that parent, with the pair kept for the way back.
    void ToSkillTraining(const Ptr<UserMountMonsterModel>& parent);
    bool OnUpdateNickName();
    /// A monster's detail opened over the dialog offers no favourite mark: the pair was checked for favourites.
    bool OnDetailMonster(const Value& param);
    /// A learned ability shows its detail, an empty slot what the slot is for.
    void OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot);
    /// While the breeding tutorial runs, the gamepad guide offers no detail.
    void EditGuideForTutorial();

    Ptr<IBreedingController> m_Controller;
    Ptr<SimpleModel<FriendBreedingUserState>> m_State = Make<SimpleModel<FriendBreedingUserState>>();
    Ptr<BreedingConfirmViewModel> m_ViewModel;
    Ptr<UIPadInputController> m_PadInputController;
    bool m_Subscribed = false;
    /// Whether this dialog's preview has arrived; the controller's may be of an earlier pair.
    bool m_HasPreview = false;
};

} // namespace Velk
