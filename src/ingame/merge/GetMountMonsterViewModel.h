#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "engine/render/RenderTexture.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"

namespace Velk {

class GetMountMonsterPerformanceSetting;
class MountTypeAnimation;
class SimpleCharacterCreate;
class SimpleCharacterCreatorViewModel;
struct PassiveSkillStatusModel;
struct UserMountMonsterModel;

/// What the obtained-monster popup is opened with, and whom it tells.
class GetMountMonsterPopupParameter final : public Object {
public:
    Ptr<UserMountMonsterModel> userMountMonster;
    bool isNew = false;
    /// Play stands still while the popup is open.
    bool isInGamePause = true;
    /// When the screen finishes.
    Action<> OnComplete;
    /// After a rename or the detail popup.
    Action<> OnChangeMountMonsterName;

    /// Tells the listeners that the monster's name may have changed.
    void UpdateMountMonsterName() { OnChangeMountMonsterName.Invoke(); }
};

/// The obtained-monster popup: the monster's model, name, weapon, element, gender, grade, status bonus and ability
/// badges, revealed one block after another; the reveal can be skipped, and then the footer's buttons work.
class GetMountMonsterViewModel final : public VelkViewModel {
public:
    static constexpr const char* SHOW_ANIMATION = "show";
    static constexpr int GRADE_COUNT = 5;

    void Setup(const Ptr<GetMountMonsterPopupParameter>& parameter, const Ptr<RenderTexture>& renderTexture,
               const Ptr<MountTypeAnimation>& animations, bool isEnableChangeName, bool isEnableSell);
    void SetupMonster(const Ptr<UserMountMonsterModel>& userMountMonster);
    /// Runs the reveal on the resource manager, which outlives screens.
    void StartPerformance(const Handle<GetMountMonsterPerformanceSetting>& setting, bool isFadeIn);
    /// While the reveal runs, its remaining steps go at once and without their sounds.
    void SkipPerformance();
    /// While selling is allowed, a favourite can no longer be sold.
    void UpdateFavorite();
    void OnUpdateName();
    void HideUniqueSkill();
    /// Reports the slot of a tapped badge; none when it holds no passive-skill slot.
    void ClickAbility(const Ptr<AbilityIconViewModel>& icon);

    bool IsSkipActive() const { return m_SkipActive.Get(); }
    bool IsSkip() const { return m_IsSkip; }
    bool IsLoadedMountMonster() const { return m_IsLoadedMountMonster; }
    std::string Name() const { return m_Name.Get(); }
    std::string GetAnimation() const { return m_GetAnimation.Get(); }
    std::string CloseButtonName() const { return m_CloseButtonName.Get(); }
    bool NewActive() const { return m_NewActive.Get(); }
    bool StatusActive() const { return m_StatusActive.Get(); }
    bool AbilityActive() const { return m_AbilityActive.Get(); }
    bool FooterActive() const { return m_FooterActive.Get(); }
    bool InteractableSell() const { return m_InteractableSell.Get(); }
    int32_t Grade() const { return m_Grade.Get(); }
    int32_t MonsterEffect() const { return m_MonsterEffect.Get(); }
    int32_t StatusBonusEffect() const { return m_StatusBonusEffect.Get(); }
    const Collection<AbilityBadgeViewModel>& CurrentAbilities() const;
    const Ptr<UserMountMonsterModel>& CurrentUserMountMonster() const { return m_CurrentUserMountMonster; }
    const Ptr<SimpleCharacterCreatorViewModel>& ModelRenderer() const { return m_ModelRendererViewModel; }

    /// The layout's animations call these at their marks.
    VELK_EVENT(PlayMonsterEffectEvent);
    VELK_EVENT(PlayMonsterVoiceEvent);
    VELK_EVENT(PlayStatusBonusEffectEvent);
    VELK_EVENT(PlayStatusBonusSEEvent);
    /// The buttons.
    VELK_EVENT(OnClickChangeNickNameEvent) { OnClickChangeNickName.Invoke(); }
    VELK_EVENT(OnClickDetailEvent) { OnClickDetail.Invoke(); }
    VELK_EVENT(OnClickSaleEvent) { OnClickSale.Invoke(); }
    VELK_EVENT(OnClickCloseEvent);
    VELK_EVENT(OnClickSkipEvent) { SkipPerformance(); }

    Action<> OnClickChangeNickName;
    Action<> OnClickDetail;
    Action<> OnClickSale;
    Action<> OnClickClose;
    Action<> OnCompletePerformance;
    Action<Ptr<PassiveSkillStatusModel>> OnClickAbility;

private:
    VELK_REFLECT(GetMountMonsterViewModel);

    Routine DoPerformance(Handle<GetMountMonsterPerformanceSetting> setting, bool isFadeIn);
    /// Real time; none at all once skipped.
    Routine Wait(float seconds);
    void PlayUISE(int32_t soundId) const;
    /// Entry `rank` - 1 of the list, for ranks from 1; nothing past its end.
    void PlayUISEOf(const std::vector<int32_t>& sounds, int32_t rank) const;
    void PlayAbilityBadgeSEEvent(int32_t rarity);
    Collection<AbilityBadgeViewModel>& AbilitiesOfGrade(int32_t grade);

    Ptr<GetMountMonsterPopupParameter> m_Model;
    Ptr<MountTypeAnimation> m_MountTypeAnimation;
    Handle<GetMountMonsterPerformanceSetting> m_PerformanceSetting;
    Ptr<UserMountMonsterModel> m_CurrentUserMountMonster;
    Ptr<SimpleCharacterCreate> m_Create;
    Ptr<SimpleCharacterCreatorViewModel> m_ModelRendererViewModel;
    bool m_IsClickClose = false;
    bool m_IsSkip = false;
    bool m_IsLoadedMountMonster = false;
    bool m_IsEnableSell = false;
    int32_t m_CurrentGrade = 1;

    Property<bool> m_BGActive{this, "BGActive"};
    Property<bool> m_NewActive{this, "NewActive"};
    Property<bool> m_StatusActive{this, "StatusActive"};
    Property<bool> m_StatusBonusActive{this, "StatusBonusActive"};
    Property<bool> m_AbilityActive{this, "AbilityActive"};
    Property<bool> m_IsModelRendererImage{this, "IsModelRendererImage"};
    Property<Ptr<Object>> m_ModelRenderer{this, "ModelRenderer"};
    Property<Ptr<RenderTexture>> m_RenderTexture{this, "RenderTexture"};
    Property<std::string> m_Name{this, "Name"};
    Property<WeaponType> m_WeaponType{this, "WeaponType"};
    Property<ElementalType> m_ElementalType{this, "ElementalType"};
    Property<Gender> m_Gender{this, "Gender"};
    Property<int32_t> m_Grade{this, "Grade"};
    Property<int32_t> m_StatusBonusRatio{this, "StatusBonusRatio"};
    DisposableCollection<AbilityBadgeViewModel> m_AbilitiesGrade1{this, "AbilitiesGrade1"};
    DisposableCollection<AbilityBadgeViewModel> m_AbilitiesGrade2{this, "AbilitiesGrade2"};
    DisposableCollection<AbilityBadgeViewModel> m_AbilitiesGrade3{this, "AbilitiesGrade3"};
    DisposableCollection<AbilityBadgeViewModel> m_AbilitiesGrade4{this, "AbilitiesGrade4"};
    DisposableCollection<AbilityBadgeViewModel> m_AbilitiesGrade5{this, "AbilitiesGrade5"};
    Property<std::string> m_GetAnimation{this, "GetAnimation"};
    Property<std::string> m_NewAnimation{this, "NewAnimation"};
    Property<std::string> m_StatusAnimation{this, "StatusAnimation"};
    Property<std::string> m_StatusBonusAnimation{this, "StatusBonusAnimation"};
    Property<std::string> m_AbilityAnimation{this, "AbilityAnimation"};
    Property<int32_t> m_StatusBonusEffect{this, "StatusBonusEffect"};
    Property<int32_t> m_MonsterEffect{this, "MonsterEffect"};
    Property<bool> m_SkipActive{this, "SkipActive"};
    Property<bool> m_SkipImageActive{this, "SkipImageActive", true};
    Property<bool> m_FooterActive{this, "FooterActive"};
    Property<bool> m_ChangeNickNameInteractable{this, "ChangeNickNameInteractable"};
    Property<std::string> m_CloseButtonName{this, "CloseButtonName"};
    Property<bool> m_InteractableSell{this, "InteractableSell"};
};

} // namespace Velk
