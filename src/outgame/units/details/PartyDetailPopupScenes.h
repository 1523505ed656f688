#pragma once

#include "app/binding/SimpleModel.h"
#include "outgame/units/details/PartyDetailPopupSceneBase.h"

namespace Velk {

class DetailStatusAccessoryViewModel;
class DetailStatusCharacterViewModel;
class DetailStatusMountMonsterViewModel;
class UIPadInputController;
class DetailStatusOptionMonsterViewModel;
class DetailStatusWeaponViewModel;
class PassiveSkillInfo;
struct PassiveSkillModel;
struct PassiveSkillStatusModel;
struct UserMountMonsterModel;
struct PassiveSkillTrainingModel;
struct PlayableCharacterModel;
struct UserCharacterModel;

/// The detail popups of the player's things, over the screen that asked for them (see PartyDetailPopupSceneBase).
/// Each kind shows its own status.
///
/// A character's detail: its model, status, teachable abilities and skills. A popup opened on a character the player
/// has pages through owned characters, one opened on a master record through master records.
class PartyDetailPopupSceneCharacter final
    : public PartyDetailPopupSceneBase<DetailPopParameterCharacter, Ptr<UserCharacterInfo>> {
public:
    /// `LastSelectedCharacter`: a popup paged through a list closed, with the character shown last.
    VELK_MEMBER_ENUM(Event, LastSelectedCharacter = 0);

    std::string Title() const override;
    const Ptr<DetailStatusCharacterViewModel>& ViewModel() const { return m_ViewModel; }
    /// The abilities' details that a tapped ability opens among, in the order the list shows them.
    const std::vector<Ptr<PassiveSkillInfo>>& PassiveSkillInfos() const { return m_PassiveSkillInfos; }

protected:
    ElementalType Element() const override;
    bool IsEnableEscape() const override { return IsActive(); }
    void SetupUI() override;
    void SetupLeftUI() override {}
    void LoadRightUI() override;
    void SetupRightUI() override;
    void UpdateContents() override;
    void UpdateGenericStatus() override {}
    bool IsExistTargetInfo() const override { return static_cast<bool>(GetInfo()); }
    void OnZoom() override;
    bool Escape() override;

private:
    VELK_REFLECT(PartyDetailPopupSceneCharacter);

    void UpdatePassiveSkillInfos();
    void OnClickAbility(const Ptr<PassiveSkillTrainingModel>& training);

    std::vector<Ptr<PassiveSkillInfo>> m_PassiveSkillInfos;
    /// The shown character's trainings, one per entry of m_PassiveSkillInfos.
    std::vector<Ptr<PassiveSkillTrainingModel>> m_Trainings;
    Ptr<SimpleModel<Ptr<UserCharacterModel>>> m_UserCharacter = Make<SimpleModel<Ptr<UserCharacterModel>>>();
    Ptr<SimpleModel<Ptr<PlayableCharacterModel>>> m_PlayableCharacter =
        Make<SimpleModel<Ptr<PlayableCharacterModel>>>();
    Ptr<DetailStatusCharacterViewModel> m_ViewModel;
};

/// A mount monster's detail: its model, parameters, skills and abilities, its favourite mark when it is the player's,
/// the generation diagram of a bred one, and its model full screen. Opened during the breeding tutorial, it holds the
/// tutorial until it finishes.
class PartyDetailPopupSceneMountMonster final
    : public PartyDetailPopupSceneBase<DetailPopParameterMountMonster, Ptr<MountMonsterInfo>> {
public:
    /// `UpdateNickName`: an open popup shows the monster's name again. `LastSelectedMonster`: the monster shown last,
    /// for the list that opened the popup to choose.
    VELK_MEMBER_ENUM(Event, UpdateNickName = 0, LastSelectedMonster = 1);

    std::string Title() const override;
    const Ptr<DetailStatusMountMonsterViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsFavoriteShown() const { return m_IsFavorite->GetValue(); }

protected:
    ElementalType Element() const override;
    void StartImpl() override;
    void ResumeImpl() override;
    void SetupUI() override {}
    void SetupLeftUI() override {}
    void LoadRightUI() override;
    void SetupRightUI() override;
    void UpdateContents() override;
    void UpdateGenericStatus() override {}
    bool IsExistTargetInfo() const override;
    void OnZoom() override;
    void OnClickGenerationDiagram() override;
    void OnToggleFavorite(const Action<>& onFinished) override;
    bool Escape() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(PartyDetailPopupSceneMountMonster);

    Ptr<UserMountMonsterModel> CurrentMonster() const;
    bool IsBreedingTutorial() const;
    void OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool isInactive);
    void OnClickTab(int32_t tab);
    void OnClickInheritedAbilityDetail();

    Ptr<SimpleModel<Ptr<UserMountMonsterModel>>> m_UserMountMonster = Make<SimpleModel<Ptr<UserMountMonsterModel>>>();
    Ptr<SimpleModel<bool>> m_IsFavorite = Make<SimpleModel<bool>>();
    Ptr<DetailStatusMountMonsterViewModel> m_ViewModel;
    /// Whether the popup opened during the breeding tutorial, which it holds until it finishes.
    bool m_IsBreedingTutorial = false;
};

/// A companion monster's detail: its status frame, skill and element, its favourite mark when it is the player's, and
/// its model full screen.
class PartyDetailPopupSceneOptionMonster
    : public PartyDetailPopupSceneBase<DetailPopParameterOptionMonster, Ptr<IHasOptionMonsterDetail>> {
public:
    VELK_MEMBER_ENUM(Event, LastSelectedMonster = 0);

    std::string Title() const override;
    const Ptr<DetailStatusOptionMonsterViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsFavoriteShown() const { return m_IsFavorite->GetValue(); }

protected:
    ElementalType Element() const override;
    void SetupUI() override;
    void SetupLeftUI() override {}
    void LoadRightUI() override;
    void SetupRightUI() override;
    void UpdateContents() override;
    void UpdateGenericStatus() override {}
    bool IsExistTargetInfo() const override { return static_cast<bool>(GetInfo()); }
    void OnZoom() override;
    void OnToggleFavorite(const Action<>& onFinished) override;
    bool Escape() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(PartyDetailPopupSceneOptionMonster);

    void UpdateFavorite(const Ptr<IHasOptionMonsterDetail>& detail);

    Ptr<SimpleModel<bool>> m_IsFavorite = Make<SimpleModel<bool>>();
    Ptr<SimpleModel<Ptr<IHasOptionMonsterDetail>>> m_OptionMonsterDetail =
        Make<SimpleModel<Ptr<IHasOptionMonsterDetail>>>();
    Ptr<DetailStatusOptionMonsterViewModel> m_ViewModel;
};

/// What the weapon's and the accessory's popups share: one layout, a detail model that paging updates, the
/// favourite mark of an owned one, the abilities' detail among the thing's own, and closing with the kind's
/// last-selected event. Its two forms are made in the .cpp.
template <class TParam, class TDetail, class TViewModel>
class PartyDetailPopupSceneEquipment : public PartyDetailPopupSceneBase<TParam, Ptr<TDetail>> {
public:
    const Ptr<TViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    /// The kind's event that names the thing shown last as the popup closes.
    virtual Value LastSelectedEvent() const = 0;

    void SetupUI() override;
    void SetupLeftUI() override {}
    void LoadRightUI() override;
    void SetupRightUI() override;
    void UpdateContents() override;
    void UpdateGenericStatus() override {}
    bool IsExistTargetInfo() const override { return static_cast<bool>(this->GetInfo()); }
    bool Escape() override;
    void FinishImpl() override;

    Ptr<SimpleModel<Ptr<TDetail>>> m_Detail;
    Ptr<TViewModel> m_ViewModel;

private:
    void OnClickAbility(const Ptr<PassiveSkillModel>& skill);
};

/// A weapon's detail: its spinning model, status and abilities, and its favourite mark when it is the player's.
class PartyDetailPopupSceneWeapon
    : public PartyDetailPopupSceneEquipment<DetailPopParameterWeapon, IHasWeaponDetail, DetailStatusWeaponViewModel> {
public:
    VELK_MEMBER_ENUM(Event, LastSelectedWeapon = 0);

    std::string Title() const override;

protected:
    ElementalType Element() const override;
    Value LastSelectedEvent() const override { return Event::LastSelectedWeapon; }
    void UpdateContents() override;
    void OnToggleFavorite(const Action<>& onFinished) override;

private:
    VELK_REFLECT(PartyDetailPopupSceneWeapon);
};

/// An accessory's detail: its large icon, status and abilities, and its favourite mark when it is the player's.
class PartyDetailPopupSceneAccessory
    : public PartyDetailPopupSceneEquipment<DetailPopParameterAccessory, IHasAccessoryDetail,
                                            DetailStatusAccessoryViewModel> {
public:
    VELK_MEMBER_ENUM(Event, LastSelectedAccessory = 0);

    std::string Title() const override;

protected:
    Value LastSelectedEvent() const override { return Event::LastSelectedAccessory; }
    /// On a gamepad, the LB entry of the guide names the accessory's change of view.
    void LoadRightUI() override;
    void OnToggleFavorite(const Action<>& onFinished) override;
    void FinishImpl() override;

private:
    VELK_REFLECT(PartyDetailPopupSceneAccessory);
};

/// The egg of a breeding: the child it will give, in the mount monster's breeding-preview form, with no paging, no
/// favourite and no title.
class PartyDetailPopupSceneMysteriousEgg final
    : public PartyDetailPopupSceneBase<DetailPopParameterMysteriousEgg, bool> {
public:
    const Ptr<DetailStatusMountMonsterViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void SetupUI() override {}
    void SetupLeftUI() override {}
    void LoadRightUI() override;
    void SetupRightUI() override;
    void UpdateGenericStatus() override {}
    bool IsExistTargetInfo() const override { return true; }

private:
    VELK_REFLECT(PartyDetailPopupSceneMysteriousEgg);

    Ptr<DetailStatusMountMonsterViewModel> m_ViewModel;
};

} // namespace Velk
