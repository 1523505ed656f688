/*
 * Drives the screens shown when a quest is given up or left. Accepting the confirmation opens the
 * retire screen, which sends the request and waits for its answer; a normal retire then goes to
 * the bonus screen, the other kinds first list what was lost, and a ranking quest skips both. One
 * QuestRetire is handed from scene to scene, so the rewards stored by the answer are the ones the
 * bonus screen reads. Its Retire call comes last, after these screens or a tip dialog. The
 * return-home confirmation stands apart from this chain.
 */
#include "ingame/popups/QuestRetireScenes.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/items/GeneralItemModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/pause/InGamePauseScene.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/popups/QuestRetire.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "outgame/quests/result/QuestResultReward.h"
#include "outgame/quests/result/QuestResultRewardViewModel.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(QuestRetireItemsViewModel) {}
VELK_REGISTER(UIDungeonRetire) {
    VELK_FIELDS(m_AnimationName, m_AnimationController);
}
VELK_REGISTER(QuestRetireConfirmSceneParameter) {}
VELK_REGISTER(QuestRetireConfirmScene) {}
VELK_REGISTER(QuestRetireScene) {}
VELK_REGISTER(QuestTimeLimitRetireScene) {}
VELK_REGISTER(QuestRetireBonusScene) {}
VELK_REGISTER(QuestReturnHomeConfirmScene) {}

namespace {

// Shared by every layout loaded here, so the screens of the chain open at the same priority.
constexpr int LAYOUT_PRIORITY = 50;

std::string ItemLine(const GeneralItemModel& item) {
    return Format("{0} x{1}", GeneralItemModelExtensions::GetName(item), item.Count);
}

std::vector<std::string> LostLines(const QuestRetire& retire) {
    std::vector<std::string> lines;
    for (const Ptr<GeneralItemModel>& item : retire.LostItems())
        lines.push_back(ItemLine(*item));
    return lines;
}

} // namespace

// The items

void QuestRetireItemsViewModel::SetLines(const std::vector<std::string>& lines, const std::string& emptyText) {
    // The break goes in front of a line once text has been written, so two lines get one break
    // between them and none at the end.
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    m_Items.Set(lines.empty() ? emptyText : text);
    m_IsEmpty.Set(lines.empty());
}

void QuestRetireItemsViewModel::SetupLost(const QuestRetire& retire) {
    const std::vector<std::string> lines = LostLines(retire);
    // The question says what the lines under it are.
    m_Message.Set(
        TextHolder::SystemTxt(lines.empty() ? TextIdSystem::QuestRetirementText : TextIdSystem::RetireLostItems));
    SetLines(lines, TextHolder::SystemTxt(TextIdSystem::RetireLostNothing));
}

void QuestRetireItemsViewModel::SetupLostAtTimeUp(const QuestRetire& retire) {
    const std::vector<std::string> lines = LostLines(retire);
    m_Message.Set(
        TextHolder::SystemTxt(lines.empty() ? TextIdSystem::TimeUpLostNothing : TextIdSystem::TimeUpLostItemText));
    SetLines(lines, {});
}

// Mount monsters come first, by name alone, then the items with their counts; the list is empty
// only when both are.
void QuestRetireItemsViewModel::SetupObtained(const QuestRetire& retire) {
    std::vector<std::string> lines;
    for (const Ptr<UserMountMonsterModel>& monster : retire.AllObtainMountMonsters())
        lines.push_back(monster->Name);
    for (const Ptr<GeneralItemModel>& item : retire.AllObtainItems())
        lines.push_back(ItemLine(*item));
    SetLines(lines, TextHolder::SystemTxt(TextIdSystem::NoItemsObtained));
}

// Without a controller the completion runs at once, so a caller that waits for it is not left
// hanging.
void UIDungeonRetire::PlayAnimation(Action<> onComplete) {
    if (m_AnimationController)
        m_AnimationController->Play(m_AnimationName, -1, 1, std::move(onComplete));
    else
        onComplete();
}

// The confirmation

void QuestRetireConfirmScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    const auto viewModel = Make<QuestRetireItemsViewModel>();
    if (param && param->Retire)
        viewModel->SetupLost(*param->Retire);
    // The callback holds the parameter, and with it the retire, for as long as the listener
    // exists. The submit action runs before the scene changes; without a parameter the button does
    // nothing.
    viewModel->onNext.Add(this, [this, param] {
        if (!param)
            return;
        param->OnSubmitAction();
        Change<QuestRetireScene>(param->Retire);
    });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(viewModel);
}

// The tip of a lost fight

namespace {

// False when the manager, the unit set or the controlled character is gone, so a missing character
// does not bring up the tip.
bool IsControlledCharacterDead() {
    if (!CharacterManager::IsValid())
        return false;
    const Ptr<PlayerUnitSet>& units = CharacterManager::I()->PlayerUnitSet();
    const Handle<Character> controlled = units ? units->CurrentControlCharacter() : nullptr;
    return controlled && controlled->IsDead();
}

/// The tip dialog that takes a retire screen's place when the controlled character fell and the quest has a tip;
/// the retire goes on once it has finished. None otherwise.
Ptr<InGameTutorialDialogScene::SceneParam> RetireTipDialog(const Ptr<QuestRetire>& retire) {
    if (!IsControlledCharacterDead() || !QuestManager::IsValid())
        return nullptr;
    std::string tip = QuestManager::I()->GetQuestRetireTipAssetName();
    if (tip.empty())
        return nullptr;
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    param->assetName = std::move(tip);
    // The callback owns a reference to the retire, which it needs after the scene that made the
    // dialog has been replaced. A caller that shows this dialog must not call Retire itself, or it
    // would run twice.
    param->onFinish = {retire, [retire] { retire->Retire(); }};
    param->isOperatingPauseResume = false;
    return param;
}

} // namespace

// The retire itself

std::string QuestRetireScene::AnimationLayout(int32_t retireType) {
    // The kind arrives as an integer because the header only forward-declares QuestRetire and so
    // cannot name its nested enum. 1 gives the time-limit layout; a value such as 7 matches no
    // case and gives an empty string, for which StartImpl loads nothing.
    switch (static_cast<QuestRetire::RetireType>(retireType)) {
    case QuestRetire::RetireType::Normal:
        return "New/InGameMain/Dungeon/UIDungeonRetire";
    case QuestRetire::RetireType::TimeLimit:
        return "New/InGameMain/Dungeon/UITimeLimitRetire";
    case QuestRetire::RetireType::DefenseFailure:
        return "New/InGameMain/Dungeon/UIFailedRetire";
    }
    return {};
}

// Starts the request before loading the animation, which does not wait for the answer. A missing
// retire counts as 0, the normal kind.
void QuestRetireScene::StartImpl() {
    if (InGameManager::IsValid())
        InGameManager::I()->Situation()->Activate(InGameSituation::QuestComplete);
    StartRoutine(SendRetire());
    const Ptr<QuestRetire> retire = Param();
    if (const std::string layout = AnimationLayout(retire ? static_cast<int32_t>(retire->retireType) : 0);
        !layout.empty())
        UI()->Load(layout, false, LAYOUT_PRIORITY)
            ->Setup<UIDungeonRetire>({this, [](const Handle<UIDungeonRetire>& ui) {
                                          if (ui)
                                              ui->PlayAnimation({});
                                      }});
}

// Sets m_IsApiComplete without a quest manager as well as in the answer's callback, even for a
// null answer, because GoOn polls that flag and would otherwise stay on this screen.
Routine QuestRetireScene::SendRetire() {
    if (!QuestManager::IsValid()) {
        m_IsApiComplete = true;
        co_return;
    }
    const Ptr<QuestRetire> retire = Param();
    co_await QuestManager::I()->ExecuteQuestRetire({this,
                                                    [this, retire](const Ptr<QuestRetireResponse>& response) {
                                                        if (retire && response)
                                                            retire->Update(*response);
                                                        m_IsApiComplete = true;
                                                    }},
                                                   false);
}

// GoOn starts only once creation is complete, so a fast answer cannot change the scene while it is
// being set up; the flag stays set until GoOn reads it.
void QuestRetireScene::OnCompleteCreateScene() {
    UIScene<QuestRetire>::OnCompleteCreateScene();
    StartRoutine(GoOn());
}

Routine QuestRetireScene::GoOn() {
    while (!m_IsApiComplete)
        co_await NextFrame();
    const Ptr<QuestRetire> retire = Param();
    if (!retire) {
        Complete();
        co_return;
    }
    // A ranking quest shows neither losses nor bonus: it ends through the tip dialog or right
    // here, where the local pointer keeps the retire alive after the scene completes.
    if (retire->isRankingQuest) {
        if (const Ptr<InGameTutorialDialogScene::SceneParam> tip = RetireTipDialog(retire)) {
            Change<InGameTutorialDialogScene>(tip);
            co_return;
        }
        Complete();
        retire->Retire();
        co_return;
    }
    // TimeLimit and DefenseFailure both take the second branch and reach the bonus from that
    // screen.
    if (retire->retireType == QuestRetire::RetireType::Normal)
        Change<QuestRetireBonusScene>(retire);
    else
        Change<QuestTimeLimitRetireScene>(retire);
}

// The time is up

void QuestTimeLimitRetireScene::StartImpl() {
    const Ptr<QuestRetire> retire = Param();
    const auto viewModel = Make<QuestRetireItemsViewModel>();
    if (retire)
        viewModel->SetupLostAtTimeUp(*retire);
    viewModel->onNext.Add(this, [this, retire] { Change<QuestRetireBonusScene>(retire); });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(viewModel);
}

// The bonus

void QuestRetireBonusScene::StartImpl() {
    const auto reward = Make<QuestResultReward>();
    if (const Ptr<QuestRetire> retire = Param())
        reward->rewardList = retire->ConvertToQuestResultReward();
    const auto viewModel = Make<QuestResultRewardViewModel>();
    viewModel->SetupSimple(reward);
    viewModel->onBackHome.Add(this, [this] { BackHome(); });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(viewModel);
}

// Retire runs by one way only: the tip dialog calls it on finishing, or this method does after
// completing the scene. The pointer is taken first because it is still needed after Complete.
void QuestRetireBonusScene::BackHome() {
    const Ptr<QuestRetire> retire = Param();
    if (const Ptr<InGameTutorialDialogScene::SceneParam> tip = retire ? RetireTipDialog(retire) : nullptr) {
        Change<InGameTutorialDialogScene>(tip);
        return;
    }
    Complete();
    if (retire)
        retire->Retire();
}

// Going home

void QuestReturnHomeConfirmScene::StartImpl() {
    const Ptr<QuestRetire> retire = Param();
    const auto viewModel = Make<QuestRetireItemsViewModel>();
    if (retire)
        viewModel->SetupObtained(*retire);
    // Retire listeners, when there are any, take over the way home; the ReturnHome event is
    // dispatched only when there is no retire or nobody listens.
    viewModel->onNext.Add(this, [retire] {
        if (retire && retire->InvokeRetire())
            return;
        if (AppGameSceneManager::I())
            AppGameSceneManager::I()->Dispatch(InGamePauseScene::Event::ReturnHome);
    });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(viewModel);
}

} // namespace Velk
