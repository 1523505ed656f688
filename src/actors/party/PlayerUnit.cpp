/*
 * Ties one party record to its player character and up to two companions, and passes unit-wide
 * actions such as reviving, hiding or resetting on to them. The constructor wires the parts
 * together: the ability object learns the unit, the companions learn their owner, and the player's
 * companion module learns its companions. Later companion changes go through SetOptionMonster,
 * which repeats the owner link and raises onChangeOptionMonster. Player and companions are handles
 * that may be empty, so the methods test them before use.
 */
#include "actors/party/PlayerUnit.h"

#include "actors/character/Character.h"
#include "actors/control/ControlLinks.h"
#include "actors/party/Party.h"
#include "actors/party/PlayerUnitAbility.h"
#include "actors/skills/UnitOptionMonsterModule.h"
#include "actors/targeting/LockOnTargetingSelector.h"
#include "actors/targeting/Targeting.h"
#include "actors/targeting/TargetingSelector.h"
#include "data/party/UserPartyUnitModel.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

PlayerUnit::PlayerUnit(int32_t partyUnitNo, Ptr<UserPartyUnitModel> userPartyUnit, Handle<Character> player,
                       Handle<Character> leftOptionMonster, Handle<Character> rightOptionMonster)
    : PartyUnitNo(partyUnitNo), UserPartyUnit(std::move(userPartyUnit)), Player(std::move(player)),
      OptionMonsterLeft(std::move(leftOptionMonster)), OptionMonsterRight(std::move(rightOptionMonster)),
      m_Ability(Make<PlayerUnitAbility>()) {
    // The parameters have been moved from by now, so the body reads the members instead.
    if (UserPartyUnit)
        UserCharacter = UserPartyUnit->UserCharacter();
    m_Ability->SetUnit(UserPartyUnit, Player, OptionMonsterLeft, OptionMonsterRight);
    for (const Handle<Character>& companion : {OptionMonsterLeft, OptionMonsterRight})
        if (companion)
            SetCompanionOwner(*companion, Player, PartyUnitNo);
    // The companion module is optional; a player without it still keeps its companions in the two
    // handles.
    if (Player)
        if (const Ptr<UnitOptionMonsterModule> companions = Player->GetModule<UnitOptionMonsterModule>())
            companions->Initialize(OptionMonsterLeft, OptionMonsterRight);
}

void PlayerUnit::SetOptionMonster(const Handle<Character>& monster, OptionMonsterStandType stand, bool warpToPlayer) {
    // Another stand value leaves before anything is stored, so no event is raised for it.
    if (stand != OptionMonsterStandType::Left && stand != OptionMonsterStandType::Right)
        return;
    (stand == OptionMonsterStandType::Left ? OptionMonsterLeft : OptionMonsterRight) = monster;
    if (monster) {
        SetCompanionOwner(*monster, Player, PartyUnitNo);
        if (Player && Player->GetSceneObject()->IsActiveInHierarchy())
            monster->GetSceneObject()->SetActive(true);
        // The stand already holds the new companion when listeners run, so GetOptionMonster gives
        // them the new state.
        onChangeOptionMonster(Ptr<PlayerUnit>(this), stand);
        if (warpToPlayer)
            WarpCompanionToPlayer(*monster);
    } else {
        // Emptying a stand is announced too, so listeners can drop what they kept for it.
        onChangeOptionMonster(Ptr<PlayerUnit>(this), stand);
    }
    // Runs last and undoes the activation above: the companion is active for the event and the
    // warp, then ends hidden. For an emptied stand this does nothing.
    HideOptionMonster(stand);
}

Handle<Character> PlayerUnit::GetOptionMonster(OptionMonsterStandType stand) const {
    switch (stand) {
    case OptionMonsterStandType::Left:
        return OptionMonsterLeft;
    case OptionMonsterStandType::Right:
        return OptionMonsterRight;
    default:
        return nullptr;
    }
}

// Switches the object off at once, unlike the overload without a stand, which lets both companions
// vanish through VanishCompanion.
void PlayerUnit::HideOptionMonster(OptionMonsterStandType stand) {
    if (const Handle<Character> companion = GetOptionMonster(stand))
        companion->GetSceneObject()->SetActive(false);
}

void PlayerUnit::HideOptionMonster() {
    for (const Handle<Character>& companion : {OptionMonsterLeft, OptionMonsterRight})
        if (companion)
            VanishCompanion(*companion);
}

void PlayerUnit::ShowOptionMonster() {
    for (const Handle<Character>& companion : {OptionMonsterLeft, OptionMonsterRight})
        if (companion)
            companion->GetSceneObject()->SetActive(true);
    // The companions are activated first and then brought to the player, as they may have been
    // left elsewhere while hidden.
    ReturnWarpOpmonToPlayer();
}

void PlayerUnit::ReturnWarpOpmonToPlayer() {
    for (const Handle<Character>& companion : {OptionMonsterLeft, OptionMonsterRight})
        if (companion)
            WarpCompanionToPlayer(*companion);
}

void PlayerUnit::ForceRecoverOptionMonsters() {
    for (const Handle<Character>& companion : {OptionMonsterLeft, OptionMonsterRight})
        if (companion)
            companion->FullRecoverHp();
}

void PlayerUnit::Revive() {
    if (!Player)
        return;
    Character& player = *Player;
    // Death is ended before HP and SP are refilled, so the refill acts on a character that is no
    // longer in its death state.
    EndDeath(player);
    player.FullRecoverHp();
    player.FullRecoverSp();
    if (const Ptr<Party> party = player.GetModule<Party>())
        party->ClearCoolTime();
    // A waiting unit whose object is inactive is restored without motion, effect or sound.
    if (player.GetSceneObject()->IsActiveInHierarchy()) {
        player.EnqueueCommand(Make<ActionCommand>(MotionKey::RiseFaceUp, 0, false));
        if (EffectManager::IsValid())
            EffectManager::I()->Play(EffectManager::NameToHash(REVIVE_EFFECT), player.RootTransform()->Position(),
                                     player.RootTransform()->Rotation());
        SoundManager::PlaySE(REVIVE_SOUND);
    }
    // Companions get only their main skill use count back here; their HP is left to
    // ForceRecoverOptionMonsters.
    for (const Handle<Character>& companion : {OptionMonsterLeft, OptionMonsterRight})
        if (companion)
            ResetMainSkillUseCount(*companion);
}

void PlayerUnit::SetActive(bool active) {
    if (Player)
        Player->GetSceneObject()->SetActive(active);
}

void PlayerUnit::ResetForMapChange() {
    if (!Player)
        return;
    // Both selector modules are optional, but the target itself is unset in every case where there
    // is a player.
    if (const Ptr<TargetingSelector> selector = Player->GetModule<TargetingSelector>())
        selector->Reset();
    if (const Ptr<LockOnTargetingSelector> lockOn = Player->GetModule<LockOnTargetingSelector>())
        lockOn->Reset();
    Player->GetTargeting()->UnsetTarget();
}

void PlayerUnit::SetPassiveSkills(const std::vector<Ptr<UnitAdditionalDataModel>>& additionalData) {
    m_Ability->SetPassiveSkills(additionalData);
}

} // namespace Velk
