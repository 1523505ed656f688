#pragma once

#include "app/binding/SimpleModel.h"
#include "outgame/units/details/PartyDetailPopupSceneBase.h"

namespace Velk {

class DetailStatusAccessoryViewModel;
class DetailStatusWeaponViewModel;
struct PassiveSkillModel;

/// The detail popups of the player's things, over the screen that asked for them (see PartyDetailPopupSceneBase).
/// Each kind shows its own status.
class PartyDetailPopupSceneCharacter : public UIScene<DetailPopParameterCharacter> {
public:
    /// `LastSelectedCharacter`: a popup paged through a list closed, with the character shown last.
    VELK_MEMBER_ENUM(Event, LastSelectedCharacter = 0);
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneCharacter);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneCharacter"); }
};

class PartyDetailPopupSceneMountMonster : public UIScene<DetailPopParameterMountMonster> {
public:
    /// `UpdateNickName`: an open popup shows the monster's name again. `LastSelectedMonster`: the monster shown last,
    /// for the list that opened the popup to choose.
    VELK_MEMBER_ENUM(Event, UpdateNickName = 0, LastSelectedMonster = 1);

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneMountMonster);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneMountMonster"); }
};

class PartyDetailPopupSceneOptionMonster : public UIScene<DetailPopParameterOptionMonster> {
public:
    VELK_MEMBER_ENUM(Event, LastSelectedMonster = 0);
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneOptionMonster);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneOptionMonster"); }
};

/// A weapon's detail: its spinning model, status and abilities, and its favourite mark when it is the player's.
class PartyDetailPopupSceneWeapon : public PartyDetailPopupSceneBase<DetailPopParameterWeapon, Ptr<IHasWeaponDetail>> {
public:
    VELK_MEMBER_ENUM(Event, LastSelectedWeapon = 0);

    std::string Title() const override;
    const Ptr<DetailStatusWeaponViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    ElementalType Element() const override;
    void SetupUI() override;
    void SetupLeftUI() override {}
    void LoadRightUI() override;
    void SetupRightUI() override;
    void UpdateContents() override;
    void UpdateGenericStatus() override {}
    bool IsExistTargetInfo() const override { return static_cast<bool>(GetInfo()); }
    void OnToggleFavorite(const Action<>& onFinished) override;
    bool Escape() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(PartyDetailPopupSceneWeapon);

    void OnClickAbility(const Ptr<PassiveSkillModel>& skill);

    Ptr<SimpleModel<Ptr<IHasWeaponDetail>>> m_WeaponDetail;
    Ptr<DetailStatusWeaponViewModel> m_ViewModel;
};

/// An accessory's detail: its large icon, status and abilities, and its favourite mark when it is the player's.
class PartyDetailPopupSceneAccessory
    : public PartyDetailPopupSceneBase<DetailPopParameterAccessory, Ptr<IHasAccessoryDetail>> {
public:
    VELK_MEMBER_ENUM(Event, LastSelectedAccessory = 0);

    std::string Title() const override;
    const Ptr<DetailStatusAccessoryViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void SetupUI() override;
    void SetupLeftUI() override {}
    void LoadRightUI() override;
    void SetupRightUI() override;
    void UpdateContents() override;
    void UpdateGenericStatus() override {}
    bool IsExistTargetInfo() const override { return static_cast<bool>(GetInfo()); }
    void OnToggleFavorite(const Action<>& onFinished) override;
    bool Escape() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(PartyDetailPopupSceneAccessory);

    void OnClickAbility(const Ptr<PassiveSkillModel>& skill);

    Ptr<SimpleModel<Ptr<IHasAccessoryDetail>>> m_AccessoryDetail;
    Ptr<DetailStatusAccessoryViewModel> m_ViewModel;
};

class PartyDetailPopupSceneMysteriousEgg : public UIScene<DetailPopParameterMysteriousEgg> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneMysteriousEgg);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneMysteriousEgg"); }
};

} // namespace Velk
