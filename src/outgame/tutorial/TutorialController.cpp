#include "outgame/tutorial/TutorialController.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/registry/Database.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/tutorial/TutorialApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/tutorial/UITutorial.h"

namespace Velk {
namespace {

bool IsSceneStackBusy() {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes && scenes->IsBusy();
}

Handle<HomeController> Home() {
    return MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
}

} // namespace

TutorialType TutorialController::NextTutorialType() const {
    return m_TutorialTypeList.empty() ? TutorialType{} : m_TutorialTypeList.front();
}

bool TutorialController::CanStartTutorial() const {
    return !m_TutorialTypeList.empty() && !m_UITutorial && !m_IsShowTutorialDialog && !m_IsStartTutorial;
}

bool TutorialController::HasTutorial(const std::vector<TutorialType>& types) const {
    return std::ranges::any_of(types, [this](TutorialType type) {
        return std::ranges::find(m_TutorialTypeList, type) != m_TutorialTypeList.end();
    });
}

bool TutorialController::IsUITutorialStep(std::string_view stepName) const {
    return m_UITutorial && m_UITutorial->IsCurrentStep(stepName);
}

void TutorialController::SetTutorialTypes(std::vector<TutorialType> types) {
    m_TutorialTypeList = std::move(types);
}

void TutorialController::StartTutorial(Action<bool> onComplete, bool isStandaloneWin, Action<> onStart) {
    m_IsStartTutorial = true;
    if (GameManager::IsValid())
        GameManager::I()->StartRoutine(
            StartTutorialRoutine(std::move(onComplete), isStandaloneWin, std::move(onStart)));
}

Routine TutorialController::StartTutorialRoutine(Action<bool> onComplete, bool /*isStandaloneWin*/,
                                                 Action<> /*onStart*/) {
    co_await WaitWhile([] { return IsSceneStackBusy(); });
    m_IsStartTutorial = false;
    // No pending type has a guided tutorial or a dialog here (see the class), so the walk over the list finds none to
    // start, and the list stays as it is.
    onComplete(false);
}

void TutorialController::EndTutorial(TutorialType type, Action<> onComplete) {
    if (const auto found = std::ranges::find(m_TutorialTypeList, type); found != m_TutorialTypeList.end())
        m_TutorialTypeList.erase(found);
    if (!NetworkManager::IsValid())
        return;
    const auto api = Make<TutorialCompleteApi>();
    api->Param->TutorialTypes = {type};
    NetworkManager::I()
        ->Request(api, false)
        ->ObserveSuccess(
            Action<Ptr<TutorialCompleteResponse>>(this, [onComplete](const Ptr<TutorialCompleteResponse>& response) {
                onComplete();
                if (!response)
                    return;
                if (response->MaxBreedingGrade != 0)
                    if (const Handle<HomeController> home = Home())
                        home->UpdateMaxBreedingGrade(response->MaxBreedingGrade);
                if (response->UserPartyDataSet)
                    Database::I().UpdatePlayerActionDataSet(response->UserPartyDataSet->CurrentPartyActionDataSet);
            }));
}

void TutorialController::SetHomeToFarmTutorialEpisode(std::optional<std::string> episodeAssetName, int32_t farmIndex) {
    m_HomeToFarmEpisodeAssetName = std::move(episodeAssetName);
    m_HomeToFarmTargetFarmIndex = farmIndex;
}

} // namespace Velk
