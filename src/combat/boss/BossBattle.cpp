/*
 * Collects the description of a boss fight through chained calls and turns it into a running
 * situation. Bosses, callbacks and direction options are only stored until Start hands the
 * description to the in-game boss battle. CreateSituation then registers the callbacks, adds the
 * bosses and, if asked, starts the encounter. A fog request creates the situation early, and
 * CreateSituation reuses it. The callbacks are unsubscribed when the battle becomes inactive.
 */
#include "combat/boss/BossBattle.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/enemies/EnemyController.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/BossBattleSituation.h"
#include "ingame/boss/UIBossEncountController.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"

namespace Velk {

namespace {

/// What a description subscribed on its fight, dropped when the fight ends.
struct DescriptionSubscriptions final : Object {
    // Shared with the cleanup callback, so the list outlives RegisterCallbacks.
    std::vector<Subscription> list;
};

} // namespace

Ptr<BossBattle> BossBattle::Create() {
    return Make<BossBattle>();
}

Ptr<BossBattle> BossBattle::Create(const Handle<Character>& boss) {
    return Create()->AddCharacter(boss);
}

Ptr<BossBattle> BossBattle::Create(const std::vector<Handle<Character>>& bosses) {
    return Create()->AddCharacter(bosses);
}

// Appends without checking for null or duplicates. Later steps that touch the bosses skip empty
// handles themselves.
Ptr<BossBattle> BossBattle::AddCharacter(const Handle<Character>& boss) {
    m_BossList.push_back(boss);
    return this;
}

Ptr<BossBattle> BossBattle::AddCharacter(const std::vector<Handle<Character>>& bosses) {
    m_BossList.insert(m_BossList.end(), bosses.begin(), bosses.end());
    return this;
}

// Like the other callback setters, keeps one callback, so a second call replaces the first. It
// takes effect only if set before CreateSituation registers the callbacks.
Ptr<BossBattle> BossBattle::OnEncount(Action<> callback) {
    m_OnEncount = std::move(callback);
    return this;
}

Ptr<BossBattle> BossBattle::OnFinishEncountDirection(Action<const BossBattleSituation*> callback) {
    m_OnFinishEncountDirection = std::move(callback);
    return this;
}

Ptr<BossBattle> BossBattle::OnBattleActive(Action<> callback) {
    m_OnBattleActive = std::move(callback);
    return this;
}

Ptr<BossBattle> BossBattle::OnAnnihilation(Action<> callback) {
    m_OnAnnihilation = std::move(callback);
    return this;
}

Ptr<BossBattle> BossBattle::OnDefeated(Action<> callback) {
    m_OnDefeated = std::move(callback);
    return this;
}

Ptr<BossBattle> BossBattle::OnBattleInActive(Action<> callback) {
    m_OnBattleInActive = std::move(callback);
    return this;
}

Ptr<BossBattle> BossBattle::OnStartEncountDirection(Action<> callback) {
    m_OnStartEncountDirection = std::move(callback);
    return this;
}

Ptr<BossBattle> BossBattle::ForceEncountDirection(bool force) {
    m_ForceEncountDirection = force;
    return this;
}

Ptr<BossBattle> BossBattle::EncountDirectionAutoHideUI(bool hide) {
    m_EncountDirectionAutoHideUI = hide;
    return this;
}

Ptr<BossBattle> BossBattle::SetEncountDirectionType(EncountDirectionType type) {
    m_DirectionType = type;
    return this;
}

Ptr<BossBattle> BossBattle::PrepareCreateEnemyFog(const std::vector<Vector3>& positions, Action<> onLoaded,
                                                  const Handle<Transform>& parent) {
    // Fog needs a situation before the fight starts, so one is made on the first request and
    // shared by later ones.
    if (!m_PrepareBossBattleSituation)
        m_PrepareBossBattleSituation = Make<BossBattleSituation>();
    m_PrepareBossBattleSituation->CreateEnemyFog(positions, std::move(onLoaded), parent);
    return this;
}

// Acts at once on the bosses added so far, so AddCharacter has to come first in the chain.
Ptr<BossBattle> BossBattle::SetEnemiesTransparency(float alpha) {
    for (auto boss = m_BossList.rbegin(); boss != m_BossList.rend(); ++boss) {
        if (*boss)
            if (const Ptr<CharacterRenderer> renderer = (*boss)->GetCharacterRenderer())
                renderer->SetTransparency(alpha);
    }
    return this;
}

Ptr<BossBattle> BossBattle::SetEnemiesEnableEnemyController() {
    for (auto boss = m_BossList.rbegin(); boss != m_BossList.rend(); ++boss) {
        if (!*boss)
            continue;
        const Handle<EnemyController> controller = (*boss)->GetSceneObject()->GetComponent<EnemyController>();
        if (controller && !controller->IsEnabled())
            controller->SetEnabled(true);
    }
    return this;
}

void BossBattle::Start() {
    const Ptr<InGameSituationManager> situation = InGameManager::IsValid() ? InGameManager::I()->Situation() : nullptr;
    if (situation && situation->BossBattle())
        situation->BossBattle()->Encount(Ptr<BossBattle>(this));
    // Dropped even when no boss battle took the description. A CreateSituation call after this
    // point makes a new situation without the prepared fog.
    m_PrepareBossBattleSituation = nullptr;
}

Ptr<BossBattleSituation> BossBattle::CreateSituation(bool startNow, Weak<IBossBattleBgmHandler> bgmHandler) {
    const Ptr<BossBattleSituation> situation =
        m_PrepareBossBattleSituation ? m_PrepareBossBattleSituation : Make<BossBattleSituation>(bgmHandler);
    // Callbacks and bosses go in before Encount, so the events it raises already reach the
    // callbacks and the enemy list is filled.
    RegisterCallbacks(*situation);
    situation->AddBattleEnemies(m_BossList);
    if (startNow) {
        // Without a chosen type the overload without one is called, which leaves the choice to the
        // situation.
        if (m_DirectionType)
            situation->Encount(*m_DirectionType, m_ForceEncountDirection, m_EncountDirectionAutoHideUI);
        else
            situation->Encount(m_ForceEncountDirection, m_EncountDirectionAutoHideUI);
    }
    return situation;
}

void BossBattle::RegisterCallbacks(BossBattleSituation& situation) {
    const auto subscriptions = Make<DescriptionSubscriptions>();
    // Unset callbacks are skipped, so no empty action is subscribed.
    const auto keep = [&](const Action<>& callback, Action<>& event) {
        if (callback)
            subscriptions->list.push_back(event.Subscribe(callback));
    };
    keep(m_OnEncount, situation.OnEncount);
    keep(m_OnBattleActive, situation.OnBattleActive);
    keep(m_OnAnnihilation, situation.OnAnnihilation);
    keep(m_OnDefeated, situation.OnFinishBossDefeatPerformance);
    keep(m_OnBattleInActive, situation.OnBattleInActive);
    keep(m_OnStartEncountDirection, situation.OnStartEncountDirection);
    // Copied so that the cleanup can remove the same action it added, even if the description is
    // gone or has been given another callback by then. This event has its own add and remove calls
    // instead of a Subscription.
    const Action<const BossBattleSituation*> onFinish = m_OnFinishEncountDirection;
    if (onFinish)
        situation.AddOnFinishEncountDirection(onFinish);
    // The cleanup is stored in the situation's own event, so a strong pointer here would make the
    // situation keep itself alive.
    const Weak<BossBattleSituation> weak(&situation);
    subscriptions->list.push_back(situation.OnBattleInActive.Subscribe(Action<>([subscriptions, weak, onFinish] {
        if (onFinish)
            if (const Ptr<BossBattleSituation> ended = weak.Pin())
                ended->RemoveOnFinishEncountDirection(onFinish);
        for (Subscription& subscription : subscriptions->list)
            subscription.Dispose();
    })));
}

// Plays the direction for the listed bosses on its own, without creating a situation or raising
// any of the stored callbacks. Completion is reported only through onComplete.
void BossBattle::PlayEncountDirection(EncountDirectionType type, bool autoHideUI, Action<> onComplete) {
    UIBossEncountController controller;
    controller.CreateBossDirection(m_BossList, type, nullptr, std::move(onComplete), autoHideUI, std::nullopt);
}

} // namespace Velk
