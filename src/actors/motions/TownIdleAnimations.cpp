/*
 * Gives town humans and talking mount monsters their special idle and starts it. Each setup takes
 * clips from an optional idle list, wraps them in sequence sets made at runtime, adds them to the
 * character's sequence player and points the ordinary Idle key at the new name. The human's setup
 * also picks run motions by the personality in the character's record. The order is fixed: a
 * motion is added first, then made the idle, then played. The functions at the end connect the
 * setups to the list asset found in the builder.
 */
#include "actors/motions/TownIdleAnimations.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/core/format/Format.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

namespace {

// Positions in the idle list. The town and talk idles are both 0 because they come from different
// lists.
constexpr int TOWN_IDLE_CLIP = 0;
constexpr int BOARD_IDLE_CLIP = 1;
constexpr int TALK_IDLE_CLIP = 0;

// Follows the character's parameter down to its profile and gives -1 as soon as one link is
// missing, so a character without a party unit is no error.
int32_t PersonalityOf(const Character& character) {
    const auto parameter = character.Parameter().As<PlayerParameter>();
    const auto unit = parameter ? parameter->UserPartyUnitModel : nullptr;
    const auto userCharacter = unit ? unit->UserCharacter() : nullptr;
    const auto playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    const auto record = playable ? playable->Character() : nullptr;
    const auto profile = record ? record->CharacterProfile() : nullptr;
    return profile ? profile->Personality : -1;
}

} // namespace

AssetPath::SharedPathData PlayerTownHumanIdleAnimationAsset::CreateAssetName() const {
    // Any gender other than Male takes the "f" files. A male of body shape 1 gives
    // "pm_00_01_town_idle_lp".
    const char* body = m_Gender == Gender::Male ? "m" : "f";
    return AssetPath::Player_Town::SharedNameData(
        Format("p{0}_00_{1:D2}_town_idle_lp", body, static_cast<int32_t>(m_BodyShape)));
}

// Several personalities share one variant of the run motions. Personality 4 appends "_001" and 7
// appends "_002", while an unlisted value, such as the -1 of a missing profile, leaves the plain
// motion name.
std::string PlayerTownHumanSequenceSetup::PersonalitySuffix(int32_t personality) {
    switch (personality) {
    case 0:
    case 1:
    case 2:
    case 7:
        return "_002";
    case 3:
    case 4:
    case 5:
    case 6:
        return "_001";
    default:
        return {};
    }
}

std::string PlayerTownHumanSequenceSetup::GetTownRunAnimationName(int32_t personality) {
    return MotionKeyToString::Get(MotionKey::TownRun) + PersonalitySuffix(personality);
}

std::string PlayerTownHumanSequenceSetup::GetTownRunEndLeftAnimationName(int32_t personality) {
    return MotionKeyToString::Get(MotionKey::TownRunEndLeft) + PersonalitySuffix(personality);
}

std::string PlayerTownHumanSequenceSetup::GetTownRunEndRightAnimationName(int32_t personality) {
    return MotionKeyToString::Get(MotionKey::TownRunEndRight) + PersonalitySuffix(personality);
}

void PlayerTownHumanSequenceSetup::Process(const Handle<Character>& character) {
    const int32_t personality = PersonalityOf(*character);
    const Ptr<SequencePlayer>& player = character->GetSequencePlayer();
    const Ptr<AnimationSetList> idles = m_IdleAnimation ? m_IdleAnimation->GetAsset() : nullptr;
    // Without its idle list the town human keeps the shared idle of its common list.
    if (idles && idles->Count() > TOWN_IDLE_CLIP) {
        const std::string townIdle = MotionKeyToString::Get(MotionKey::TownIdle);
        player->AddSequence(SequenceSet::CreateAssetRuntime(townIdle, TOWN_IDLE_CLIP), idles, nullptr);
        // The board idle is optional: a list with a single clip provides the town idle alone.
        if (idles->Count() > BOARD_IDLE_CLIP)
            player->AddSequence(
                SequenceSet::CreateAssetRuntime(MotionKeyToString::Get(MotionKey::BoardIdle), BOARD_IDLE_CLIP), idles,
                nullptr);
        // Redirected only inside this branch, where the town idle has just been added, so Idle is
        // not pointed at a motion that this setup failed to supply.
        player->SetForceChangeKeyName(MotionKey::Idle, townIdle);
    }
    // The run names depend on the personality alone, so they are set even when the idle list is
    // missing.
    player->SetForceChangeKeyName(MotionKey::Run, GetTownRunAnimationName(personality));
    player->SetForceChangeKeyName(MotionKey::TownRunEndLeft, GetTownRunEndLeftAnimationName(personality));
    player->SetForceChangeKeyName(MotionKey::TownRunEndRight, GetTownRunEndRightAnimationName(personality));
    // Made the idle without a town idle to play, it would leave the human with none at all.
    if (!player->HasMotion(MotionKeyToString::Get(MotionKey::TownIdle)))
        return;
    player->SetIdle(MotionKey::TownIdle, 0);
    character->PlayAnimation(MotionKey::TownIdle, -1, 0, true, 0, nullptr, nullptr);
}

AssetPath::SharedPathData NpcTalkMountMonsterIdleAnimationAsset::CreateAssetName() const {
    return AssetPath::MountMonster_Talk_AnimationSet::SharedNameData(static_cast<int32_t>(m_MountType));
}

void NpcTalkMountMonsterSequenceSetup::Process(const Handle<Character>& character) {
    const Ptr<SequencePlayer>& player = character->GetSequencePlayer();
    const Ptr<AnimationSetList> idles = m_IdleAnimation ? m_IdleAnimation->GetAsset() : nullptr;
    // Without its idle list the monster keeps the idle of its common list.
    if (!idles || idles->Count() <= TALK_IDLE_CLIP)
        return;
    const std::string talkIdle = MotionKeyToString::Get(MotionKey::TalkIdle);
    player->AddSequence(SequenceSet::CreateAssetRuntime(talkIdle, TALK_IDLE_CLIP), idles, nullptr);
    player->SetForceChangeKeyName(MotionKey::Idle, talkIdle);
    // Making it the idle does not replace the call below, which starts the motion at once.
    player->SetIdle(MotionKey::TalkIdle, 0);
    character->PlayAnimation(MotionKey::TalkIdle, -1, 0, true, 0, nullptr, nullptr);
}

void PlayerTownHumanSequenceSetupExtensions::PlayerTownHumanSequenceSetup(CharacterBuilder& builder) {
    // The qualified name is needed because the function's own name hides the class here. The list
    // asset is looked up during this call, so it has to be in the builder already; if none is
    // found, the setup skips adding idle clips.
    builder.AddSetup(
        Make<Velk::PlayerTownHumanSequenceSetup>()->SetIdleAnimation(builder.FindAsset<AnimationSetListAsset>()));
}

void NpcTalkMountMonsterSequenceSetupExtensions::NpcTalkMountMonsterSequenceSetup(CharacterBuilder& builder) {
    // The lookup goes by type alone, the same type as for the town human, so the builder should
    // hold the talk idle list under it.
    builder.AddSetup(
        Make<Velk::NpcTalkMountMonsterSequenceSetup>()->SetIdleAnimation(builder.FindAsset<AnimationSetListAsset>()));
}

} // namespace Velk
