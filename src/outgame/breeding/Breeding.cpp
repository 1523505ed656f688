/*
 * Runs the breeding of two of the player's own monsters, and holds the static helpers that the
 * controller interface offers its implementers. The seated pair lives in m_MonsterPair, and each
 * request reads the ids from it at the moment it is made. A preview's answer is stored and
 * announced, while a completion's answer is stored and also handed back through the returned
 * future. RequestTutorialBreedingTarget has to succeed before RequestBreedingComplete if the
 * tutorial's endpoint is to be used.
 */
#include "outgame/breeding/Breeding.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/IApiRequester.h"
#include "app/shell/GameManager.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/farm/BreedingApis.h"
#include "net/endpoints/tutorial/TutorialFarmApis.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/home/field/HomeController.h"
#include "text/TextHolder.h"

namespace Velk {

namespace {

// Reads as not set while there is no GameManager, so the breed checks can be called at that time
// too.
bool IsUserFlag(UserFlagType flag) {
    return GameManager::IsValid() && GameManager::I()->IsUserFlag(flag);
}

} // namespace

Breeding::Breeding(Ptr<FarmBreedingDataSetModel> farmDataSet)
    : m_MonsterPair(Make<BreedingMonsterPair>()), m_FarmDataSet(std::move(farmDataSet)) {}

Ptr<UserMountMonsterModel> Breeding::LeftUserMountMonster() const {
    return m_MonsterPair->MaleMonster();
}

Ptr<UserMountMonsterModel> Breeding::RightUserMountMonster() const {
    return m_MonsterPair->FemaleMonster();
}

void Breeding::SubscribeChangeState(const Action<FriendBreedingUserState>& onChange) {
    m_UserState->Subscribe(onChange);
}

void Breeding::UnsubscribeChangeState(const Action<FriendBreedingUserState>& onChange) {
    m_UserState->Unsubscribe(onChange);
}

void Breeding::SelectLeftMountMonster(const Ptr<UserMountMonsterModel>& monster) {
    // IsSameMonster is false as soon as either side is none, so putting none on an empty left side
    // passes this test and still raises OnChangeMaleMonster.
    if (IsSameMonster(monster, m_MonsterPair->MaleMonster()))
        return;
    m_MonsterPair->SetMaleMonster(monster);
}

// Unlike the left side, none over none raises nothing here.
void Breeding::SelectRightMountMonster(const Ptr<UserMountMonsterModel>& monster) {
    if (IsSameMonster(monster, m_MonsterPair->FemaleMonster()) || (!monster && !m_MonsterPair->FemaleMonster()))
        return;
    m_MonsterPair->SetFemaleMonster(monster);
}

void Breeding::DecideMountMonster(Location location, const Ptr<UserMountMonsterModel>& monster) {
    switch (location) {
    case Location::Left:
        return SelectLeftMountMonster(monster);
    case Location::Right:
        return SelectRightMountMonster(monster);
    }
}

// Goes through the selecting methods rather than the pair's Clear, so the right side's listeners
// hear of it only when a monster was seated there, while the left side's hear of it each time.
void Breeding::Refresh() {
    SelectLeftMountMonster(nullptr);
    SelectRightMountMonster(nullptr);
}

bool IBreedingController::RefuseFavoriteParents(const Ptr<UserMountMonsterModel>& male,
                                                const Ptr<UserMountMonsterModel>& female) {
    const bool maleIsFavorite = male && male->IsFavorite;
    if (!maleIsFavorite && !(female && female->IsFavorite))
        return false;
    // Past the test above at least one parent is a favourite, so when the male is not, the female
    // is there and can be asked for her name. With two favourites only the male is named.
    const std::string name = (maleIsFavorite ? male : female)->GetName();
    CommonDialogParam::Ok("", Format(TextHolder::SystemTxt(TextIdSystem::NoBreedingBecauseFavorites), name),
                          TextHolder::ButtonTxt(TextIdButton::OK))
        ->Small()
        ->Show();
    return true;
}

void IBreedingController::ShowHomeMotions(const std::vector<Ptr<FarmMotionModel>>& motions) {
    if (motions.empty())
        return;
    // The home may not exist at this moment; the motions are then dropped, not kept for later.
    const Handle<HomeController> home = MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
    if (!home)
        return;
    home->UpdateHomeMotions(motions);
    home->RequestRefreshNPC();
}

bool Breeding::CheckFavoriteBreedingMonster() {
    return RefuseFavoriteParents(m_MonsterPair->MaleMonster(), m_MonsterPair->FemaleMonster());
}

bool Breeding::CanBreedDivirav() const {
    return IsUserFlag(UserFlagType::BreedDivirav);
}

bool Breeding::CanBreedRivadur() const {
    return IsUserFlag(UserFlagType::BreedRivadur);
}

// Gives two entries, the male's first. An empty side yields an empty string instead of being left
// out, so a lone female gives {"", her id}.
std::vector<std::string> Breeding::PairIds() const {
    const auto idOf = [](const Ptr<UserMountMonsterModel>& monster) {
        return monster ? std::string(monster->UserMountMonsterId) : std::string();
    };
    return {idOf(m_MonsterPair->MaleMonster()), idOf(m_MonsterPair->FemaleMonster())};
}

void Breeding::StartApi(const Ptr<IFuture<>>& request) {
    // Raised before the observer is attached, so that an observer called at once would still leave
    // the flag down. The preview and both kinds of completion share this one flag; the request for
    // the tutorial's target does not touch it.
    m_IsApiRunning = true;
    request->ObserveComplete(this, [this] { m_IsApiRunning = false; });
}

Ptr<IFuture<>> Breeding::RequestBreedingPreview(IApiRequester& requester) {
    const auto api = Make<BreedingPreviewApi>();
    for (const std::string& id : PairIds())
        api->Param->UserMountMonsterIds.push_back(id);
    const auto request = requester.ApiRequest(api);
    StartApi(request);
    request->ObserveSuccess(this, [this](const Ptr<BreedingPreviewResponse>& response) {
        // Stored before the event is raised, so a listener that asks BreedMountMonsterInfo gets
        // the new preview and not the previous one.
        m_BreedMountMonsterInfo = Make<BreedingPreviewMonster>(*response);
        OnBreedMountMonsterChange(m_BreedMountMonsterInfo);
    });
    return request;
}

Ptr<IFuture<Ptr<MountMonsterBornResultModel>>> Breeding::RequestBreedingComplete(IApiRequester& requester) {
    const std::vector<std::string> ids = PairIds();
    // Tests only whether the prescribed ids have arrived, not whether they match: the ids sent
    // below are still those of the seated pair.
    if (m_TutorialTargetUserMountMonsterIds) {
        const auto api = Make<TutorialBreedingCompleteApi>();
        const auto tutorial = Make<TutorialRequestBreedingCompleteModel>();
        tutorial->TutorialType = TutorialType::FarmBreed;
        tutorial->TutorialStep = TutorialStep::Step0;
        for (const std::string& id : ids)
            tutorial->UserMountMonsterIds.push_back(id);
        tutorial->IsFavorite = false;
        api->Param->TutorialRequestBreedingComplete = tutorial;
        const auto request = requester.ApiRequest(api);
        StartApi(request);
        request->ObserveSuccess(
            this, [this](const Ptr<TutorialBreedingCompleteResponse>& response) { m_BornResult = response->Result; });
        // The observer above keeps the result for BornResult, while this future gives the same
        // result to the caller. Home motions are shown only in the ordinary branch below.
        return request->Concat([](const Ptr<TutorialBreedingCompleteResponse>& response) { return response->Result; });
    }
    const auto api = Make<BreedingCompleteApi>();
    for (const std::string& id : ids)
        api->Param->UserMountMonsterIds.push_back(id);
    const auto request = requester.ApiRequest(api);
    StartApi(request);
    request->ObserveSuccess(this, [this](const Ptr<BreedingCompleteResponse>& response) {
        m_BornResult = response->Result;
        ShowHomeMotions(response->HomeMotions);
    });
    return request->Concat([](const Ptr<BreedingCompleteResponse>& response) { return response->Result; });
}

Ptr<IFuture<>> Breeding::RequestTutorialBreedingTarget(IApiRequester& requester) {
    const auto request = requester.ApiRequest(Make<TutorialBreedingTargetApi>());
    request->ObserveSuccess(this, [this](const Ptr<TutorialBreedingTargetResponse>& response) {
        // From here on RequestBreedingComplete takes the tutorial's branch for as long as this
        // object lives, since nothing in the class empties the value again.
        m_TutorialTargetUserMountMonsterIds =
            std::vector<std::string>(response->UserMountMonsterIds.begin(), response->UserMountMonsterIds.end());
    });
    return request;
}

} // namespace Velk
