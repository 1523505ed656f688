#include "outgame/party/PartyEditScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/scenes/AppGameSceneManager.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/party/PartyEditModel.h"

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

Routine PartyEditScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param();
    m_Model = Make<PartyEditModel>(
        Make<PartyEditInfoModel>(param ? param->UserId : std::string(), param ? param->PartyNo : 0));
    m_Model->SetHomeButtonActive(!param || param->IsActiveHomeButton);
    co_await MountMonsterExpUpdater::I().RequestUpdate(false);
    co_await PlaceholderScene::OnCreateSceneImpl();
}

void PartyEditScene::Back() {
    if (std::exchange(m_IsClickedBackButton, true))
        return;
    SetUIInteractable(false);
    if (!m_Model || !m_Model->InnerModel()->IsSelf()) {
        Leave(false);
        return;
    }
    StartRoutine(SavePartyIfModified(
        {this, [this] { StartRoutine(SelectPartyRoutine({this, [this](bool changed) { Leave(changed); }})); }}));
}

void PartyEditScene::Leave(bool changed) {
    const Ptr<SceneParam> param = Param();
    if (changed && param)
        param->OnChangePartyUnit();
    if (changed && MapManager::IsValid() && MapManager::I()->GetHomeController())
        MapManager::I()->GetHomeController()->RequestRefreshNPC();
    SetUIInteractable(false);
    if (param)
        param->InvokeOnClose();
    PlaceholderScene::Back();
}

Routine PartyEditScene::SavePartyIfModified(Action<> onComplete) {
    if (m_Model && (m_Model->IsModified() || m_Model->IsEditByRecommend()))
        co_await SaveParty({});
    onComplete();
}

Routine PartyEditScene::SaveParty(Action<> onComplete) {
    SetUIInteractable(false);
    // A changed unit or a recommendation sends the whole party, which carries the name too: the name alone would
    // lose an exchange of units that the field already shows.
    if (m_Model->IsEditByRecommend() || m_Model->IsUnitModified()) {
        m_Model->ResetRecommendedFlag();
        const auto saved = SavePartyUnits();
        co_await saved;
    } else if (m_Model->IsModifiedSimply()) {
        co_await SavePartySimple();
    }
    SetUIInteractable(true);
    onComplete();
}

Routine PartyEditScene::SavePartySimple() {
    const Ptr<PartyEditSimplyApi> api = m_Model->CreatePartyEditSimplyApi();
    api->Param->Unit1SwapNo = 1;
    api->Param->Unit2SwapNo = 2;
    api->Param->Unit3SwapNo = 3;
    const auto answer = Request(api);
    co_await answer;
}

Routine PartyEditScene::SaveSelectedParty() {
    const auto answer = Request(m_Model->CreatePartySelectApi());
    co_await answer;
}

Ptr<IFuture<std::vector<Ptr<UserPartyUnitModel>>>> PartyEditScene::SavePartyUnits() {
    const auto saved = Make<Future<std::vector<Ptr<UserPartyUnitModel>>>>();
    const auto units = std::make_shared<std::vector<Ptr<UserPartyUnitModel>>>();
    const Ptr<PartyEditApi> api = m_Model->CreatePartyEditApi();
    api->OnSuccess.Add(Action<Ptr<PartyEditResponse>>(this, [this, units](const Ptr<PartyEditResponse>& response) {
        if (response)
            units->assign(response->UserPartyUnits.begin(), response->UserPartyUnits.end());
        // The registry has taken the saved records: the copies start from them again.
        for (const Ptr<PartyEditUnitModel>& unit : m_Model->Units())
            unit->Reset();
    }));
    Request(api)->ObserveComplete(Action<>(saved, [saved, units] { saved->Success(*units); }));
    return saved;
}

Routine PartyEditScene::SelectPartyRoutine(Action<bool> onComplete) {
    SetUIInteractable(false);
    const std::vector<Ptr<UserPartyUnitModel>> modified = m_Model->GetModifiedUnitsFrom(0);
    const Ptr<MyUser> me = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserPartyModel> shown = m_Model->InnerModel()->Party();
    bool changed = false;
    if ((shown && me && shown->No != me->GetCurrentPartyNo()) || !modified.empty()) {
        co_await SaveSelectedParty();
        changed = true;
    }
    if (!modified.empty())
        co_await LoadParty(modified);
    SetUIInteractable(true);
    onComplete(changed);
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
