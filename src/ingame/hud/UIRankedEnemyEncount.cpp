/*
 * Queues enemies and plays the banner of one at a time. Queueing and situation updates both lead
 * to Execute, which keeps the queue waiting, empties it, or hands its front enemy to Show. When a
 * banner's clip ends, OnBannerEnd returns to Execute for the next enemy, or turns the
 * ranked-encounter situation off once the queue is empty. Setup has to come first, since no banner
 * plays until a situation update has arrived.
 */
#include "ingame/hud/UIRankedEnemyEncount.h"

#include "app/animation/SimpleAnimationController.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "presentation/sound/ui/UIAnimationSePlayer.h"

namespace Velk {

VELK_REGISTER(UIRankedEnemyEncount) {
    VELK_FIELDS(m_MediumEncountUI, m_LargeEncountUI, m_ExtraLargeEncountUI, m_GiantEncountUI);
}

namespace {

Ptr<InGameSituationManager> Situations() {
    return InGameManager::IsValid() ? InGameManager::I()->Situation() : nullptr;
}

constexpr EnemySize BANNER_SIZES[] = {EnemySize::Medium, EnemySize::Large, EnemySize::ExtraLarge, EnemySize::Giant};

} // namespace

void UIRankedEnemyEncount::Setup() {
    // Without a situation manager the flag stays false, so a later Setup can still subscribe; once
    // it is set, another Setup adds no second callback.
    if (const Ptr<InGameSituationManager> situations = Situations(); situations && !m_IsSubscribed) {
        m_IsSubscribed = true;
        situations->AddOnUpdateCondition({this, &UIRankedEnemyEncount::OnUpdateCondition});
    }
    for (const EnemySize size : BANNER_SIZES)
        if (const Handle<SimpleAnimationController> banner = GetUiAnimationController(size)) {
            banner->ImmediateEnd(HIDE, true);
            for (const Handle<UIAnimationSePlayer>& sounds :
                 banner->GetSceneObject()->GetComponentsInChildren<UIAnimationSePlayer>(Inactive::Include))
                sounds->Setup();
        }
}

void UIRankedEnemyEncount::Dispose() {
    // The exchange makes a repeated call return at once, which matters because WhenDestroyed calls
    // this again after an explicit Dispose.
    if (!std::exchange(m_IsSubscribed, false))
        return;
    if (const Ptr<InGameSituationManager> situations = Situations())
        situations->RemoveOnUpdateCondition({this, &UIRankedEnemyEncount::OnUpdateCondition});
}

Handle<SimpleAnimationController> UIRankedEnemyEncount::GetUiAnimationController(EnemySize size) const {
    switch (size) {
    case EnemySize::Large:
        return m_LargeEncountUI;
    case EnemySize::ExtraLarge:
        return m_ExtraLargeEncountUI;
    case EnemySize::Giant:
        return m_GiantEncountUI;
    default:
        return m_MediumEncountUI;
    }
}

void UIRankedEnemyEncount::Queueing(Ptr<EnemyUnitModel> enemy) {
    m_Queue.push_back(std::move(enemy));
    Execute();
}

void UIRankedEnemyEncount::OnUpdateCondition(const ISituationCondition&) {
    m_HasCondition = true;
    Execute();
}

void UIRankedEnemyEncount::Execute() {
    const Ptr<InGameSituationManager> situations = Situations();
    if (m_IsShowing || m_Queue.empty() || !m_HasCondition || !situations)
        return;
    if (situations->IsActive(InGameSituation::AnnihilationPlayer)) {
        // Emptied before the situation changes, so that if the change calls back into Execute, it
        // finds nothing to show.
        m_Queue.clear();
        SetRankedSituation(false);
        return;
    }
    // These situations only delay the announcement: the queue is kept, and the next update or
    // Queueing tries again.
    if (situations->IsActive(InGameSituation::FirstEncountMountMonster) ||
        situations->IsActive(InGameSituation::BossEncount))
        return;
    if (situations->IsMonitoringUnidentifiedMonster(nullptr, m_Queue.front()))
        return;
    // With the situation off, waiting enemies are dropped rather than kept, so once an update has
    // arrived it must be on before Queueing is called.
    if (!situations->IsActive(InGameSituation::RankedEnemyEncount)) {
        m_Queue.clear();
        return;
    }
    const Ptr<EnemyUnitModel> enemy = m_Queue.front();
    // Popped before Show, because OnBannerEnd decides by what is left in the queue.
    m_Queue.pop_front();
    Show(enemy);
}

void UIRankedEnemyEncount::Show(const Ptr<EnemyUnitModel>& enemy) {
    // Random has no entry in BANNER_SIZES, so a null enemy matches no banner and is passed over.
    const EnemySize size = enemy ? enemy->EnemySize : EnemySize::Random;
    Handle<SimpleAnimationController> shown;
    for (const EnemySize each : BANNER_SIZES) {
        const Handle<SimpleAnimationController> banner = GetUiAnimationController(each);
        if (!banner)
            continue;
        banner->GetSceneObject()->SetActive(each == size);
        if (each == size)
            shown = banner;
    }
    if (!shown) {
        // Moves straight on to the next enemy. The calls back into Execute end because each pass
        // has already popped one.
        OnBannerEnd();
        return;
    }
    m_IsShowing = true;
    shown->Play(START, 0, 1, {this, [this] {
                                  // Cleared first, since Execute returns at once while it is set
                                  // and the next banner would not start.
                                  m_IsShowing = false;
                                  OnBannerEnd();
                              }});
}

void UIRankedEnemyEncount::OnBannerEnd() {
    if (m_Queue.empty())
        SetRankedSituation(false);
    else
        Execute();
}

void UIRankedEnemyEncount::SetRankedSituation(bool active) {
    if (const Ptr<InGameSituationManager> situations = Situations())
        situations->SetActive(InGameSituation::RankedEnemyEncount, active);
}

} // namespace Velk
