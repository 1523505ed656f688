/*
 * Builds the clip sets of a character's common actions from its sequence and motion lists and
 * hands them, with the attack clip sets if there are any, to a controller it adds to the
 * character's scene object. The setters only store assets and return the object itself, so the
 * three functions at the end chain them on a fresh instance and pass the result to the builder.
 * The lists are read when Process runs, so the assets must be set before that. A null asset leaves
 * its part empty and does not stop the set-up.
 */
#include "outgame/farm/FarmCharacterControllerSetup.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/Step.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "actors/motions/CharacterSequenceAssets.h"
#include "actors/motions/PlayerAttackAnimations.h"
#include "combat/damage/Blow.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "outgame/farm/FarmCharacterController.h"
#include "presentation/sequences/SequenceData.h"

namespace Velk {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Each name is the lookup key in the sequence list and also the name its clip set carries.
const std::vector<std::string>& FarmCharacterControllerSetup::CommonActionNames() {
    static const std::vector<std::string> names = {"idle_001", "idle_normal_001", "run_f",          "run_f_normal",
                                                   "walk_f",   "faceup_fall_lp",  "faceup_fall_ed", "fall",
                                                   "dodge",    "faceup_rise",     "step_r",         "step_l"};
    return names;
}

Ptr<FarmCharacterControllerSetup> FarmCharacterControllerSetup::SetCommonSequence(Ptr<CharacterSequenceAsset> sequence,
                                                                                  Ptr<PlayerSubMotionAsset> subMotion) {
    m_CommonSequence = std::move(sequence);
    m_CommonSubAnimation = std::move(subMotion);
    return Ptr<FarmCharacterControllerSetup>(this);
}

Ptr<FarmCharacterControllerSetup> FarmCharacterControllerSetup::SetAttackAnimation(
    Ptr<PlayerAttackAnimationAsset> attackAnimations) {
    m_AttackAnimations = std::move(attackAnimations);
    return Ptr<FarmCharacterControllerSetup>(this);
}

std::vector<Ptr<CharacterAnimationSet>> FarmCharacterControllerSetup::CreateCommonAnimationSet() const {
    std::vector<Ptr<CharacterAnimationSet>> sets;
    const Ptr<SequenceSetList> sequences = m_CommonSequence ? m_CommonSequence->SequenceSetList() : nullptr;
    const Ptr<AnimationSetList> motions = m_CommonSequence ? m_CommonSequence->MotionList() : nullptr;
    if (!sequences || !motions)
        return sets;
    // Null when no sub clips were given, which also switches off the sub clip test in the loop.
    const Ptr<AnimationSetList> subMotions = m_CommonSubAnimation ? m_CommonSubAnimation->GetAsset() : nullptr;
    for (const std::string& actionName : CommonActionNames()) {
        const Ptr<SequenceSet> set = sequences->GetSequenceByActionName(actionName);
        // Only the first sequence of an action counts. An action without one is passed over
        // silently, unlike the bad clip index below, which is logged.
        const Ptr<MotionSequence> first = set ? set->GetSequence(0) : nullptr;
        if (!first)
            continue;
        // The sequence stores indexes: the main one points into the sequence asset's own motion
        // list, the sub one into the separate sub motion list.
        const Ptr<AnimationSet> main = motions->GetAnimationSetByIndex(first->AnimationClipId());
        const Ptr<AnimationSet> sub =
            subMotions ? subMotions->GetAnimationSetByIndex(first->SubAnimationClipId()) : nullptr;
        // With a sub motion list, a missing sub clip drops the whole action, even if its main clip
        // was found.
        if (!main || (subMotions && !sub)) {
            EngineLog::Error(Format("The action {0} names a clip outside its list", actionName));
            continue;
        }
        sets.push_back(Make<CharacterAnimationSet>(actionName, main->clip, sub ? sub->clip : nullptr));
    }
    // May be shorter than the name list, so a set must be found by name and not by position:
    // without "dodge", "faceup_rise" moves from index 9 to 8.
    return sets;
}

void FarmCharacterControllerSetup::Process(const Handle<Character>& character) {
    const Handle<FarmCharacterController> controller =
        character->GetSceneObject()->AddComponent<FarmCharacterController>();
    std::vector<Ptr<CharacterAnimationSet>> attacks;
    if (m_AttackAnimations)
        attacks = m_AttackAnimations->GetAsset();
    controller->Initialize(character, CreateCommonAnimationSet(), std::move(attacks));
    Ptr<ChangeableWeapon> weapon;
    // Characters without a weapon module skip both calls.
    if (character->Optional().Weapon.TryGetModule(weapon)) {
        weapon->SetAutoUnequip(false);
        weapon->SetActive(true);
    }
    // The attack collision, down and fall modules every character has from its creation.
    character->Optional().Blow.Attach(Make<Blow>());
    character->Optional().Step.Attach(Make<Step>());
}

namespace Extensions = FarmCharacterControllerSetupExtensions;

void Extensions::FarmCharacterControllerSetup(CharacterBuilder& builder) {
    // Inside this namespace the plain name means the function, so the class needs the Velk
    // qualifier.
    builder.AddSetup(
        Make<Velk::FarmCharacterControllerSetup>()
            ->SetCommonSequence(builder.FindAsset<PlayerSequenceAsset>(), builder.FindAsset<PlayerSubMotionAsset>())
            ->SetAttackAnimation(builder.FindAsset<PlayerAttackAnimationAsset>()));
}

void Extensions::FarmCharacterControllerSetup_MountMonster(CharacterBuilder& builder) {
    builder.AddSetup(Make<Velk::FarmCharacterControllerSetup>()
                         ->SetCommonSequence(builder.FindAsset<PlayerSequenceAsset>(), nullptr)
                         ->SetAttackAnimation(builder.FindAsset<PlayerAttackAnimationAsset>()));
}

// With no attack asset the controller receives an empty attack list.
void Extensions::FarmCharacterControllerSetup_MonsterNoAttackAnimation(CharacterBuilder& builder) {
    builder.AddSetup(Make<Velk::FarmCharacterControllerSetup>()->SetCommonSequence(
        builder.FindAsset<MonsterCommonSequenceAsset>(), nullptr));
}

} // namespace Velk
