#include "outgame/party/PartyEditScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/scenes/AppGameSceneManager.h"
#include "data/party/UserPartyUnitModel.h"
#include "ingame/map/MapManager.h"
#include "outgame/home/field/HomeController.h"

namespace Velk {
namespace {

constexpr int32_t LEADER_NO = 1;

/// The last unit numbered 1.
Ptr<UserPartyUnitModel> LeaderOf(const std::vector<Ptr<UserPartyUnitModel>>& units) {
    Ptr<UserPartyUnitModel> leader;
    for (const Ptr<UserPartyUnitModel>& unit : units) {
        if (unit && unit->No == LEADER_NO)
            leader = unit;
    }
    return leader;
}

} // namespace

VELK_REGISTER(PartyEditScene) {}
VELK_REGISTER(PartyEditSceneParam) {
    VELK_FIELDS(UserId, PartyNo, IsActiveHomeButton);
}

void PartyEditScene::Back() {
    if (const Ptr<SceneParam> param = Param())
        param->InvokeOnClose();
    PlaceholderScene::Back();
}

Routine PartyEditScene::LoadParty(std::vector<Ptr<UserPartyUnitModel>> units) {
    if (!CharacterManager::HasCurrent())
        co_return;
    CharacterManager& characters = *CharacterManager::I();
    const Ptr<PlayerUnitSet> party = characters.PlayerUnitSet();
    const Handle<Character> before = characters.CurrentPlayerCharacter();
    const Vector3 position = before ? before->GetTransform()->Position() : Vector3{};
    const Vector3 forward = before ? before->GetTransform()->Forward() : Vector3{0, 0, 1};
    party->ResetUnitOrderInSafetySpot(true);

    auto building = std::make_shared<int>(0);
    if (MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town) {
        const Ptr<UserPartyUnitModel> leader = LeaderOf(units);
        const Ptr<PlayerUnit> current = characters.CurrentPlayerUnit();
        const std::string currentCharacter =
            current && current->UserPartyUnit ? std::string(current->UserPartyUnit->UserCharacterId) : std::string();
        if (leader && std::string(leader->UserCharacterId) != currentCharacter) {
            // Taking the old leader out raises no change of unit: the new one takes its place below.
            party->RemoveUnitInSafetySpot(LEADER_NO, false);
            ++*building;
            characters.CreateHumanUnit(leader, false, [building](const Ptr<PlayerUnit>& built) {
                if (built && built->Player && built->Player->GetCharacterRenderer())
                    built->Player->GetCharacterRenderer()->SetFaceSelfShadow(
                        RendererSetting::SelfShadowType::DisableShadow, false);
                --*building;
            });
        }
    }
    co_await WaitWhile([building] { return *building > 0; });

    if (const Ptr<PlayerUnit> current = characters.CurrentPlayerUnit())
        party->SetActiveUnit(current);
    if (const Handle<Character> player = characters.CurrentPlayerCharacter()) {
        if (player->Physics())
            player->Physics()->SetPosition(position);
        player->GetTransform()->SetPosition(position);
        player->LookDirectionImmediately(forward, true);
    }
    if (MapManager::IsValid() && MapManager::I()->GetHomeController())
        MapManager::I()->GetHomeController()->SetPlayerPushbackDontPush();
    characters.PauseAllCharacter();
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(Event::ChangePartyMember);
    if (const Handle<Character> player = characters.CurrentPlayerCharacter())
        player->SetStop(false);
}

} // namespace Velk
