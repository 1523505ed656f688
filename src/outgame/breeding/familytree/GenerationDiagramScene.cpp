/*
 * Runs the family tree screen: it requests the tree, waits for the answer, builds the view model
 * from it and loads the layout. The scene's parameter is the monster whose tree is shown, and
 * without it or without nodes the screen closes itself. Taps come back as scene events, of which
 * OpenDetail carries the monster to show in a detail popup.
 */
#include "outgame/breeding/familytree/GenerationDiagramScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/breeding/familytree/GenerationDiagram.h"
#include "outgame/breeding/familytree/GenerationDiagramViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = -2;
constexpr int LAYOUT_PRIORITY = 50;

bool IsQuestRunning() {
    // IsValid is asked first, so the manager is reached only when it exists; the tutorial helpers
    // below follow the same pattern and answer false without a controller.
    return QuestManager::IsValid() && QuestManager::I()->IsQuestStart();
}

Ptr<TutorialController> Tutorial() {
    return GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
}

bool IsUITutorialRunning() {
    const Ptr<TutorialController> tutorial = Tutorial();
    return tutorial && tutorial->IsUITutorialRunning();
}

bool IsBreedingTutorialRunning() {
    const Ptr<TutorialController> tutorial = Tutorial();
    return tutorial && tutorial->IsActiveAnyTutorialType({TutorialType::FarmBreed});
}

} // namespace

VELK_REGISTER(GenerationDiagramScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
    VELK_SCENE_EVENT(GenerationDiagramScene::Event::OpenDetail, OnOpenDetail);
}

std::string GenerationDiagramScene::Title() const {
    const Ptr<UserMountMonsterModel> monster = Param();
    return Format(TextHolder::SystemTxt(TextIdSystem::SomeonesGenerationMap), monster ? monster->GetName() : "");
}

// The home button is off during a quest and during a UI tutorial, where leaving would break the
// running flow.
bool GenerationDiagramScene::IsActiveHome() const {
    return !IsQuestRunning() && !IsUITutorialRunning();
}

void GenerationDiagramScene::StartImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
}

Routine GenerationDiagramScene::OnCreateSceneImpl() {
    const Ptr<UserMountMonsterModel> monster = Param();
    m_GenerationDiagram = Make<GenerationDiagram>();
    Ptr<IFuture<>> answer;
    // The tutorial is tested before the monster, so during the breeding tutorial the prepared tree
    // is requested in place of the monster's own.
    if (IsBreedingTutorialRunning())
        answer =
            Request(m_GenerationDiagram->CreateTutorialFamilyTreeApi(TutorialType::FarmBreed, TutorialStep::Step0));
    else if (monster)
        answer = Request(m_GenerationDiagram->CreateFamilyTreeApi(*monster));
    // No request is made without a monster outside the tutorial; answer is then null and the wait
    // is skipped. The wait ends on completion, and the node list checked next tells whether a tree
    // arrived.
    if (answer)
        co_await WaitUntil([answer] { return answer->Completed(); });
    // Without a tree there is nothing to draw: a failure has been told, and the screen goes.
    if (!monster || m_GenerationDiagram->FamilyTreeNodes().empty()) {
        CloseAtOnce();
        co_return;
    }
    m_ViewModel = Manage(Make<GenerationDiagramViewModel>());
    // Setup reads the nodes at once, so it must come after the wait; the layout then receives a
    // view model that is already filled.
    m_ViewModel->Setup(*monster, *m_GenerationDiagram);
    const Ptr<UIInstance> layout = UI()->Load(ResourcePath, /*isABLoad=*/false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // Creation ends only when the layout has loaded. The lambda captures the pointer by value,
    // which keeps the instance alive across the suspension.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

bool GenerationDiagramScene::ClickBack() {
    Escape();
    return true;
}

bool GenerationDiagramScene::OnOpenDetail(const Value& value) {
    const Ptr<UserMountMonsterModel> monster =
        value.Is<Ptr<UserMountMonsterModel>>() ? value.As<Ptr<UserMountMonsterModel>>() : nullptr;
    // A value of another type or a null monster ends here without opening a popup.
    if (!monster)
        return true;
    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(Make<MountMonsterInfo>(monster));
    detail->isExistChangeNickName = false;
    detail->isExistFavorite = false;
    // The popup offers no way to a generation diagram, so this screen can't be stacked on itself
    // through it.
    detail->isExistGenerationDiagram = false;
    detail->isExistHome = !IsQuestRunning();
    PushIfActive<PartyDetailPopupSceneMountMonster>(Value(detail));
    return true;
}

} // namespace Velk
