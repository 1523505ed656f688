/*
 * Boss fights run from a queue of seen bosses or from a ready description; either way the new
 * situation gets the controller's handlers and joins m_ActiveBattle. From there the situation's
 * own events drive the rest: a finished encounter direction is passed on to listeners, and each
 * state change recounts the fights. When a fight raises OnBattleInActive, its registration is
 * taken apart and it leaves the list. Callbacks can therefore change m_ActiveBattle while a loop
 * walks it, which is why the loops here copy the list or hold a Ptr to the current entry.
 */
#include "combat/boss/BossBattleController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "combat/boss/BossBattleSituation.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"

namespace Velk {

/// The controller's handlers on one registered fight, dropped together when the fight ends.
struct BossBattleController::Registration {
    // Weak, so that a registration does not keep its fight alive.
    Weak<BossBattleSituation> situation;
    std::vector<Subscription> subscriptions;
    // The Action objects are kept because removing them later takes the same Action that was
    // added; the Subscription entries above end through Dispose instead.
    Action<const BossBattleSituation*> onFinishEncount;
    Action<Ptr<PlayerUnit>, Ptr<PlayerUnit>> onChangeUnit;
    Action<const ISituationCondition&> onCondition;
};

BossBattleController::BossBattleController() = default;
BossBattleController::~BossBattleController() = default;

// A late listener misses nothing: fights already in IsActive are reported to it at once, and later
// ones reach it through OnStartBattle.
void BossBattleController::AddOnActiveBossBattle(const Action<const BossBattleSituation*>& handler) {
    m_OnActiveBossBattle.Add(handler);
    for (std::size_t i = 0; i < m_ActiveBattle.size(); ++i) {
        const Ptr<BossBattleSituation> battle = m_ActiveBattle[i];
        if (battle->CurrentSituation() == BattleSituation::Situation::IsActive)
            handler(battle.Get());
    }
}

void BossBattleController::RemoveOnActiveBossBattle(const Action<const BossBattleSituation*>& handler) {
    m_OnActiveBossBattle.Remove(handler);
}

// Ignores a null handle, a boss already in a registered fight and one already queued, so repeated
// sightings of the same boss leave a single entry.
void BossBattleController::Add(const Handle<Character>& character) {
    if (!character)
        return;
    // Running fights are compared by unique id, and null boss handles in them are skipped.
    const int32_t id = character->UniqueId();
    const bool fighting = std::ranges::any_of(m_ActiveBattle, [&](const Ptr<BossBattleSituation>& battle) {
        const std::vector<Handle<Character>> bosses = battle->GetBattleBoss();
        return std::ranges::any_of(bosses,
                                   [&](const Handle<Character>& boss) { return boss && boss->UniqueId() == id; });
    });
    if (fighting || std::ranges::find(m_QueueingCharacter, character) != m_QueueingCharacter.end())
        return;
    // Handles that have become null are dropped before the queue grows. Walking from the back
    // keeps the indexes still to be visited valid after an erase.
    for (std::size_t i = m_QueueingCharacter.size(); i > 0; --i) {
        if (!m_QueueingCharacter[i - 1])
            m_QueueingCharacter.erase(m_QueueingCharacter.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
    m_QueueingCharacter.push_back(character);
}

void BossBattleController::Encount(bool /*force*/) {
    StartQueued(std::nullopt);
}

void BossBattleController::Encount(BossBattle::EncountDirectionType type, bool /*force*/) {
    StartQueued(type);
}

// Returns null and starts nothing when the queue is empty. A given type selects the Encount
// overload that takes it; otherwise the situation gets no type from here.
Ptr<BossBattleSituation> BossBattleController::StartQueued(std::optional<BossBattle::EncountDirectionType> type) {
    if (m_QueueingCharacter.empty())
        return nullptr;
    auto situation = Make<BossBattleSituation>(Weak<IBossBattleBgmHandler>(this));
    // Registered before Encount, so events raised during that call already reach the controller.
    RegisterCommonHandlers(situation);
    situation->AddBattleEnemies(m_QueueingCharacter);
    if (type)
        situation->Encount(*type, false, true);
    else
        situation->Encount(false, true);
    m_ActiveBattle.push_back(situation);
    // The queue is emptied before OnAddBoss is raised, so a listener that calls Add fills a fresh
    // queue instead of altering the vector being walked.
    const std::vector<Handle<Character>> queued = std::exchange(m_QueueingCharacter, {});
    for (const Handle<Character>& character : queued)
        OnAddBoss(character);
    return situation;
}

void BossBattleController::Encount(const Ptr<BossBattle>& description) {
    if (!description)
        return;
    const Ptr<BossBattleSituation> situation = description->CreateSituation(true, nullptr);
    RegisterCommonHandlers(situation);
    m_ActiveBattle.push_back(situation);
    for (const Handle<Character>& boss : situation->GetBattleBoss())
        OnAddBoss(boss);
}

// Connects one fight to the controller, the player unit set and the in-game conditions, and stores
// what is needed to disconnect it. Parts whose manager is absent are skipped, and their Action
// stays empty, which the teardown below tests.
void BossBattleController::RegisterCommonHandlers(const Ptr<BossBattleSituation>& situation) {
    auto registration = std::make_unique<Registration>();
    Registration& r = *registration;
    r.situation = situation;
    r.subscriptions.push_back(situation->OnBattleActive.Subscribe(this, &BossBattleController::CheckActiveCount));
    r.onFinishEncount = {this, [this](const BossBattleSituation* started) { OnStartBattle(started); }};
    situation->AddOnFinishEncountDirection(r.onFinishEncount);
    r.subscriptions.push_back(situation->OnBattleInActive.Subscribe(this, &BossBattleController::CheckActiveCount));
    r.subscriptions.push_back(situation->OnBattlePending.Subscribe(this, &BossBattleController::CheckActiveCount));
    r.subscriptions.push_back(situation->OnStartEncountDirection.Subscribe(this, [this] { OnEncountSomeBattle(); }));
    if (CharacterManager::IsValid()) {
        // The long-lived player unit set receives a weak reference, so its handler neither
        // prolongs the fight nor calls into a destroyed one.
        const Weak<BossBattleSituation> weak = situation;
        r.onChangeUnit = {this, [weak](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) {
                              if (const Ptr<BossBattleSituation> target = weak.Pin())
                                  target->OnChangePlayerUnit(unit ? unit->Player : Handle<Character>());
                          }};
        CharacterManager::I()->PlayerUnitSet()->RegisterChangeUnitEvent(r.onChangeUnit, true);
    }
    if (InGameManager::IsValid() && InGameManager::I()->Situation()) {
        const Weak<BossBattleSituation> weak = situation;
        r.onCondition = {this, [weak](const ISituationCondition& condition) {
                             if (const Ptr<BossBattleSituation> target = weak.Pin())
                                 target->OnUpdateSituationCondition(condition);
                         }};
        InGameManager::I()->Situation()->AddOnUpdateCondition(r.onCondition);
    }
    // The address identifies this registration. It stays the same when the unique_ptr moves into
    // m_Registrations, because only the pointer moves, not the object.
    Registration* const raw = registration.get();
    r.subscriptions.push_back(situation->OnBattleInActive.Subscribe(this, [this, raw] {
        // A second OnBattleInActive finds no entry and does nothing.
        const auto found = std::ranges::find_if(m_Registrations, [raw](const auto& each) { return each.get() == raw; });
        if (found == m_Registrations.end())
            return;
        // Moved into a local first, so the registration outlives its removal from the vector and
        // its handlers can still be read below.
        const std::unique_ptr<Registration> ended = std::move(*found);
        m_Registrations.erase(found);
        if (const Ptr<BossBattleSituation> target = ended->situation.Pin()) {
            std::erase(m_ActiveBattle, target);
            target->RemoveOnFinishEncountDirection(ended->onFinishEncount);
        }
        if (ended->onChangeUnit && CharacterManager::IsValid())
            CharacterManager::I()->PlayerUnitSet()->UnregisterChangeUnitEvent(ended->onChangeUnit);
        if (ended->onCondition && InGameManager::IsValid() && InGameManager::I()->Situation())
            InGameManager::I()->Situation()->RemoveOnUpdateCondition(ended->onCondition);
        for (Subscription& subscription : ended->subscriptions)
            subscription.Dispose();
    }));
    m_Registrations.push_back(std::move(registration));
}

void BossBattleController::OnStartBattle(const BossBattleSituation* situation) {
    onStartBossBattle(situation);
    OnStartSomeBattle();
    m_OnActiveBossBattle(situation);
}

// Raises events only when the total crosses between zero and some. With two active fights, one
// ending takes the count from 2 to 1 and raises nothing; the second takes it to 0 and raises
// OnInActiveAll. Pending fights count as not active, and going by state means an ended fight still
// in the list does not count either.
void BossBattleController::CheckActiveCount() {
    const auto count = std::ranges::count_if(m_ActiveBattle, [](const Ptr<BossBattleSituation>& battle) {
        const BattleSituation::Situation state = battle->CurrentSituation();
        return state != BattleSituation::Situation::InActive && state != BattleSituation::Situation::IsPending;
    });
    if (count > 0 && !m_Active) {
        m_Active = true;
        OnActiveSomeOne();
    } else if (count == 0 && m_Active) {
        m_Active = false;
        OnInActiveAll();
    }
}

// The first fight in registry order with a boss of the same group takes the character, and the
// search stops there. The boss is added before OnMergeBoss is raised.
bool BossBattleController::TryMergeBossGroup(const Handle<Character>& character, const Ptr<EnemyParameter>& parameter) {
    for (std::size_t i = 0; i < m_ActiveBattle.size(); ++i) {
        const Ptr<BossBattleSituation> battle = m_ActiveBattle[i];
        if (!battle->ContainsSameGroupBoss(parameter))
            continue;
        battle->AddBattleEnemy(character);
        OnMergeBoss(character, battle.Get());
        return true;
    }
    return false;
}

void BossBattleController::Remove(const Handle<Character>& character, float musicFadeSeconds) {
    for (std::size_t i = m_ActiveBattle.size(); i > 0; --i) {
        // Removing a boss can end fights and shrink the list during the walk. With three fights,
        // if the call at i = 3 leaves one, i = 2 is skipped and i = 1 is still handled.
        if (i > m_ActiveBattle.size())
            continue;
        const Ptr<BossBattleSituation> battle = m_ActiveBattle[i - 1];
        battle->RemoveBattleEvenmy(character, musicFadeSeconds);
    }
    // Raised once per call, whether or not a fight held the character.
    OnRemoveBoss(character);
}

void BossBattleController::OnUpdate() {
    for (std::size_t i = 0; i < m_ActiveBattle.size(); ++i) {
        // The Ptr copy keeps the fight alive through its own update, even if it ends there and is
        // erased from the list.
        const Ptr<BossBattleSituation> battle = m_ActiveBattle[i];
        battle->OnUpdate();
    }
}

void BossBattleController::ResetAllBattle() {
    // Walks a copy, because a fight that ends during its reset erases itself from m_ActiveBattle.
    const std::vector<Ptr<BossBattleSituation>> battles = m_ActiveBattle;
    for (const Ptr<BossBattleSituation>& battle : battles)
        battle->ResetAllBattle();
    // Forgets the remaining holders without calling StopBgm on them.
    m_BgmRefList.clear();
}

void BossBattleController::EscapeAllEnemy() {
    const std::vector<Ptr<BossBattleSituation>> battles = m_ActiveBattle;
    for (const Ptr<BossBattleSituation>& battle : battles)
        battle->EscapeAllEnemy();
}

Ptr<BossBattleSituation> BossBattleController::Find(const Handle<Character>& character) const {
    for (auto battle = m_ActiveBattle.rbegin(); battle != m_ActiveBattle.rend(); ++battle) {
        if ((*battle)->HasCharacter(character))
            return *battle;
    }
    return nullptr;
}

bool BossBattleController::ActiveMidBossBattle() const {
    return std::ranges::any_of(m_ActiveBattle,
                               [](const Ptr<BossBattleSituation>& battle) { return battle->ActiveMidBossBattle(); });
}

bool BossBattleController::IsWaveBossBattlActive() const {
    return std::ranges::any_of(m_ActiveBattle,
                               [](const Ptr<BossBattleSituation>& battle) { return battle->IsWaveBossBattle(); });
}

// A requester counts once however often it asks. If A and then B are added, only A gets PlayBgm;
// once A leaves, B still holds the music, and when B leaves, StopBgm is called on B.
void BossBattleController::AddBgmRefCount(IBossBattleBgmRequester& requester) {
    if (m_BgmRefList.empty())
        requester.PlayBgm();
    if (std::ranges::find(m_BgmRefList, &requester) == m_BgmRefList.end())
        m_BgmRefList.push_back(&requester);
}

void BossBattleController::SubBgmRefCount(IBossBattleBgmRequester& requester) {
    std::erase(m_BgmRefList, &requester);
    if (m_BgmRefList.empty())
        requester.StopBgm();
}

} // namespace Velk
