/*
 * Fills and refreshes the quest goal panel: description, progress count, distance to a destination
 * and remaining time. Setup loads a stage's goal, then UpdateStep keeps the distance current on
 * each call and the count and time at an interval. The quest manager supplies the numbers, and the
 * panel remembers what it last showed so that it rewrites text only on a change. Visibility has
 * separate layers: the object's active state, the canvas alpha with its count of hide requests,
 * and the open or shrunk window.
 */
#include "ingame/hud/UIQuestGoal.h"

#include "app/animation/SimpleAnimationController.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/quests/QuestManager.h"

#include <charconv>

namespace Velk {

VELK_REGISTER(UIQuestGoal) {
    VELK_FIELDS(m_CountRootNode, m_RootCanvas, m_Discription, m_CurrentCount, m_TargetCount, m_DestinationNode,
                m_Destination, m_TimeLimitRootNode, m_TimeLimitText, m_DataSet, m_FewTimeLimitCount,
                m_CurrentCounterAnimation, m_ShrinkAnimationController, m_CounterDelay);
    VELK_METHODS(OnTap);
}

namespace {

QuestManager* Quests() {
    return QuestManager::IsValid() ? QuestManager::I().Get() : nullptr;
}

bool ShowsNoGoal(const QuestStageModel& stage) {
    return stage.QuestType == QuestType::RankingQuest || stage.QuestId == UIQuestGoal::PROLOGUE_QUEST_ID ||
           stage.ClearAction == QuestClearAction::None || stage.ClearAction == QuestClearAction::Defense;
}

bool IsCounted(QuestClearAction action) {
    return action == QuestClearAction::DefeatEnemies || action == QuestClearAction::GatheringItems;
}

void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}

} // namespace

std::string UIQuestGoal::DistanceText(int32_t sqrDistance) {
    // The root is cut, not rounded: a squared distance of 150 shows as 12. Negative input counts
    // as 0.
    const auto metres = static_cast<int64_t>(std::sqrt(static_cast<double>(std::max(sqrDistance, 0))));
    return Format(DISTANCE_FORMAT, metres);
}

std::string UIQuestGoal::TimeLimitText(float remainingSeconds) {
    // Fractions of a second are dropped, so 125.9 shows as 02 and 05 around a full-width colon.
    // Time that has run out shows as zeros.
    const auto seconds = static_cast<int64_t>(std::max(remainingSeconds, 0.0f));
    return Format("{0:D2}\uFF1A{1:D2}", seconds / 60 % 60, seconds % 60);
}

void UIQuestGoal::Setup(const Ptr<QuestStageModel>& questStage, std::optional<Vector3> destination) {
    if (!questStage || ShowsNoGoal(*questStage)) {
        Hidden();
        return;
    }
    // Activation has to come before Expand at the end, which does nothing while the object is
    // inactive in the hierarchy.
    GetSceneObject()->SetActive(true);
    QuestManager* quests = Quests();
    if (IsCounted(questStage->ClearAction)) {
        SetText(m_TargetCount, std::to_string(quests ? quests->GetQuestProgressTotal() : 0));
        // Storing the starting count here keeps the next UpdateCounter from taking it for a change
        // and announcing it.
        m_CurrentDirectionCount = quests ? quests->GetQuestProgressCount() : 0;
        SetText(m_CurrentCount, std::to_string(m_CurrentDirectionCount));
        SetDiscription(questStage->ClearCondition);
        SetActiveCountNode(true);
    } else {
        SetDiscription(questStage->ClearCondition);
        SetActiveCountNode(false);
    }
    SetDestination(destination);

    m_IsTimeLimitQuest = quests && quests->IsTimeLimitQuest();
    SetActive(m_TimeLimitRootNode, m_IsTimeLimitQuest && quests && quests->IsTimeLimitCountEnable);
    // Colour and flag are reset before UpdateTimeLimit, so a new quest starts in white but turns
    // to the warning colour at once if little time is left.
    SetTimeLimitColor(ColorDefine::TEXT_DEFAULT_WHITE);
    m_InFewTimeLimit = false;
    UpdateTimeLimit();
    Expand();
}

void UIQuestGoal::Hidden() {
    SetDiscription({});
    SetActive(m_CountRootNode, true);
    GetSceneObject()->SetActive(false);
}

void UIQuestGoal::Show() {
    // Alpha and raycasts are switched instead of the object, so the panel can be brought back
    // without a new Setup.
    if (m_RootCanvas && !m_IsShown) {
        m_RootCanvas->SetAlpha(1);
        m_RootCanvas->SetBlocksRaycasts(true);
    }
    m_IsShown = true;
    // A direct Show drops all pending hide requests, and their later releases are then ignored.
    m_HideCount = 0;
}

void UIQuestGoal::Hide() {
    if (m_RootCanvas && m_IsShown) {
        m_RootCanvas->SetAlpha(0);
        m_RootCanvas->SetBlocksRaycasts(false);
    }
    m_IsShown = false;
    m_HideCount = 0;
}

void UIQuestGoal::RegisterHide() {
    // Hide sets the counter to 0, so the new count is worked out beforehand and stored afterwards.
    // Two requests need two releases before the panel shows again.
    const int holds = m_HideCount + 1;
    if (holds == 1)
        Hide();
    m_HideCount = holds;
}

void UIQuestGoal::UnRegisterHide() {
    if (m_HideCount <= 0)
        return;
    if (--m_HideCount == 0)
        Show();
}

void UIQuestGoal::Expand() {
    if (!GetSceneObject()->IsActiveInHierarchy() || m_WindowState == WindowState::Open)
        return;
    if (m_ShrinkAnimationController)
        m_ShrinkAnimationController->Play(OPEN_ANIMATION, 0, 1);
    m_WindowState = WindowState::Open;
}

void UIQuestGoal::Shrink() {
    if (!GetSceneObject()->IsActiveInHierarchy() || m_WindowState == WindowState::Close)
        return;
    if (m_ShrinkAnimationController)
        m_ShrinkAnimationController->Play(CLOSE_ANIMATION, 0, 1);
    m_WindowState = WindowState::Close;
}

void UIQuestGoal::OnTap() {
    if (m_WindowState == WindowState::Open)
        Shrink();
    else if (m_WindowState == WindowState::Close)
        Expand();
}

void UIQuestGoal::SetDestination(std::optional<Vector3> destination) {
    m_DestinationPosition = destination;
    SetActive(m_DestinationNode, destination.has_value());
    // No squared distance is negative, so -1 makes UpdateDistance write the text even if the
    // distance happens to be the same as before.
    m_PrevSqrDistance = -1;
    UpdateDistance();
}

void UIQuestGoal::SetEmptyDestination() {
    if (m_DestinationNode && m_DestinationNode->IsActiveSelf())
        SetDestination(std::nullopt);
}

void UIQuestGoal::SetDiscription(const std::string& text) {
    SetText(m_Discription, text);
}

void UIQuestGoal::SetActiveCountNode(bool active) {
    SetActive(m_CountRootNode, active);
}

void UIQuestGoal::OnUpdateCurrentPlayer(const Handle<Transform>& player) {
    m_CurrentPlayer = player;
    m_PrevSqrDistance = -1;
    UpdateDistance();
}

// Per frame.

void UIQuestGoal::UpdateStep() {
    UpdateDistance();
    bool timeLimitDone = false;
    // While the time node of a timed quest is still off, it is checked on every step, so it
    // appears as soon as the manager enables the countdown and does not wait for the interval.
    if (m_TimeLimitRootNode && !m_TimeLimitRootNode->IsActiveSelf() && m_IsTimeLimitQuest) {
        UpdateTimeLimit();
        timeLimitDone = true;
    }
    m_CountTime += Engine::Clock::DeltaTime();
    if (m_CountTime < COUNT_REFRESH_INTERVAL)
        return;
    UpdateCounter();
    if (!timeLimitDone)
        UpdateTimeLimit();
    m_CountTime = 0;
}

void UIQuestGoal::WhenEnabled() {
    m_CountTime = 0;
    if (QuestManager* quests = Quests();
        quests && m_CurrentCount && m_CountRootNode && m_CountRootNode->IsActiveSelf()) {
        // The count may have moved on while the panel was off. It is written directly, without the
        // delay or the count-up animation.
        m_CurrentDirectionCount = quests->GetQuestProgressCount();
        SetText(m_CurrentCount, std::to_string(m_CurrentDirectionCount));
    }
}

void UIQuestGoal::WhenDisabled() {
    m_CountTime = 0;
}

void UIQuestGoal::UpdateDistance() {
    if (!m_DestinationPosition || !m_CurrentPlayer || !m_Destination)
        return;
    const float sqr = (*m_DestinationPosition - m_CurrentPlayer->Position()).SqrMagnitude();
    const auto sqrDistance = static_cast<int32_t>(std::min(sqr, static_cast<float>(INT32_MAX)));
    // The comparison uses whole squared units, so movement too small to change them costs no text
    // update.
    if (sqrDistance == m_PrevSqrDistance)
        return;
    m_PrevSqrDistance = sqrDistance;
    m_Destination->SetText(DistanceText(sqrDistance));
}

void UIQuestGoal::UpdateCounter() {
    QuestManager* quests = Quests();
    // A count that changes while its node is hidden is not recorded, so it is still noticed once
    // the node shows again.
    if (!quests || !m_CountRootNode || !m_CountRootNode->IsActiveInHierarchy())
        return;
    const int32_t count = quests->GetQuestProgressCount();
    if (count == m_CurrentDirectionCount)
        return;
    // Recorded before the delayed display; otherwise each refresh during the wait would see the
    // same change and restart it.
    m_CurrentDirectionCount = count;
    // A later change replaces a display still waiting, so the panel ends on the latest count.
    m_CounterUpdate.Stop();
    m_CounterUpdate = StartRoutine(ShowCountLater(count));
}

Routine UIQuestGoal::ShowCountLater(int32_t count) {
    co_await WaitRealSeconds(m_CounterDelay);
    // Checked after the wait, since the text may have gone in the meantime.
    if (!m_CurrentCount)
        co_return;
    int shown = 0;
    const std::string& text = m_CurrentCount->GetText();
    // The text on screen still holds the old count, while m_CurrentDirectionCount already has the
    // new one. The animation plays only when the whole text is a number below the new count: from
    // "3" to 5 it plays, from "5" to 3 the text just changes.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    if (error == std::errc{} && end == text.data() + text.size() && shown < count && m_CurrentCounterAnimation)
        m_CurrentCounterAnimation->Play(COUNT_UP_ANIMATION);
    SetText(m_CurrentCount, std::to_string(count));
}

void UIQuestGoal::UpdateTimeLimit() {
    QuestManager* quests = Quests();
    if (!quests || !quests->IsTimeLimitCountEnable || !m_TimeLimitRootNode)
        return;
    // This has to precede the hierarchy check below, which would otherwise return on the node's
    // own inactive state.
    if (m_IsTimeLimitQuest && !m_TimeLimitRootNode->IsActiveSelf())
        m_TimeLimitRootNode->SetActive(true);
    if (!m_TimeLimitRootNode->IsActiveInHierarchy())
        return;
    const float remaining = quests->TimeLimitRemainingTime();
    // The flag lets the colour change happen once; it then lasts until the next Setup.
    if (!m_InFewTimeLimit && remaining < m_FewTimeLimitCount) {
        m_InFewTimeLimit = true;
        SetTimeLimitColor(ColorDefine::TEXT_WEAK_ENHANCE);
    }
    SetText(m_TimeLimitText, TimeLimitText(remaining));
}

void UIQuestGoal::SetText(const Handle<Text>& text, const std::string& value) {
    if (text && text->GetText() != value)
        text->SetText(value);
}

void UIQuestGoal::SetTimeLimitColor(ColorDefine define) {
    if (m_TimeLimitText && m_DataSet)
        m_TimeLimitText->SetColor(m_DataSet->GetColor(define));
}

} // namespace Velk
