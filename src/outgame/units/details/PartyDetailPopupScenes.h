#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/units/details/DetailPopParameter.h"

namespace Velk {

/// The detail popups of the player's things, over the screen that asked for them: a background in the thing's
/// element, the header with a title, and the status, skills and abilities of the thing shown, paging through the
/// parameter's list. Each kind shows its own status.
class PartyDetailPopupSceneCharacter : public UIScene<DetailPopParameterCharacter> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneCharacter);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneCharacter"); }
};

class PartyDetailPopupSceneMountMonster : public UIScene<DetailPopParameterMountMonster> {
public:
    /// `UpdateNickName`: an open popup shows the monster's name again.
    VELK_MEMBER_ENUM(Event, UpdateNickName = 0);

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneMountMonster);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneMountMonster"); }
};

class PartyDetailPopupSceneOptionMonster : public UIScene<DetailPopParameterOptionMonster> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneOptionMonster);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneOptionMonster"); }
};

class PartyDetailPopupSceneWeapon : public UIScene<DetailPopParameterWeapon> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneWeapon);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneWeapon"); }
};

class PartyDetailPopupSceneAccessory : public UIScene<DetailPopParameterAccessory> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneAccessory);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneAccessory"); }
};

class PartyDetailPopupSceneMysteriousEgg : public UIScene<DetailPopParameterMysteriousEgg> {
public:
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(PartyDetailPopupSceneMysteriousEgg);
    void StartImpl() override { VELK_PENDING("PartyDetailPopupSceneMysteriousEgg"); }
};

} // namespace Velk
