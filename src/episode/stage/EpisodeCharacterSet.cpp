/*
 * Gathers the cast of an episode and switches it between its episode state and its game state.
 * Reservations come first; CreateCharacter then builds the episode's own members and borrows
 * seamless ones from the scene, and those that succeed enter the displaying list, on which the
 * lookups and state changes work. The player's character enters that list directly, without a
 * reservation. Entering the episode state records the pushback settings that the game state
 * restores, and ExitAllCharacter destroys the built members before it gives the others back to the
 * game.
 */
#include "episode/stage/EpisodeCharacterSet.h"

#include "actors/assembly/BuildParams.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/motions/UniqueMotions.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/RootMotion.h"
#include "actors/players/PlayerParameter.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MonsterEnums.h"
#include "data/monsters/MountMonsterModel.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "episode/stage/EpisodeAnimationPlayer.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {
namespace {

/// The layer of players, which the episode's cameras see.
constexpr int PLAYER_LAYER = 8;

// Logged when a seamless member was reserved without an enemy ID: its monster has to be loaded
// beforehand and named by that ID.
const char* const NO_SEAMLESS_ID =
    "シームレス対応のモンスターを利用する場合は、事前にモンスターをロードしてそのIDを指定してください";
// Logged when the scene holds no monster with the ID given, unless the reservation accepts that.
const char* const NO_SEAMLESS_MONSTER =
    "指定したIDのモンスターがおらず、シームレス対応のモンスターの取得ができませんでした";

/// The episode's own light: no self shadow, and on a built human or mount no shadow on the face either.
void WithoutShadows(const Handle<Character>& character, bool face) {
    const Ptr<CharacterRenderer>& renderer = character->GetCharacterRenderer();
    if (!renderer)
        return;
    renderer->SetSelfShadow(RendererSetting::SelfShadowType::DisableShadow);
    if (face)
        renderer->SetFaceSelfShadow(RendererSetting::SelfShadowType::DisableShadow, false);
}

// Picks the builder by kind: a rider together with its mount, a human alone, a mount alone, or a
// plain monster. The reserve methods make an OptionMonster for seamless members alone, and those
// are borrowed, so the default case serves Enemy.
Ptr<CharacterBuilder> BuilderOf(const EpisodeCharacter& member) {
    using Kind = EpisodeCharacter::EpisodeCharacterType;
    switch (member.CharacterType) {
    case Kind::Player:
        if (member.MountType != MountType::None)
            return CharacterBuilder::SimpleMountMonsterAndOutGameHuman(
                PlayerBuildParam(member.HmodelId, member.MModelId, member.HWeaponId, member.MountType,
                                 member.MSequenceId, member.HBodyShape, MonsterCategory::Normal, nullptr));
        {
            const Ptr<CharacterBuilder> builder = CharacterBuilder::Npc(
                HumanBuildParam(member.HmodelId, 0, member.HBodyShape, Gender::Male, member.HWeaponId, nullptr), true);
            // A human with a personality stands idle in its own way.
            if (member.Personality != -1) {
                HumanUniqueMotionListAssetExtensions::HumanUniqueMotionListAsset(*builder, member.Personality,
                                                                                 member.HBodyShape);
                OutgameHumanUniqueMotionSetupExtensions::OutgameHumanUniqueMotionSetup(*builder);
            }
            return builder;
        }
    case Kind::MountMonster:
        return CharacterBuilder::SimpleTalkMountMonster(
            MountMonsterBuildParam(member.MModelId, member.MountType, member.MSequenceId, MonsterCategory::Normal,
                                   ElementalType::None, MonsterVoiceCategory::None, 1));
    default:
        return CharacterBuilder::SimpleMonster(MonsterBuildParam(member.MModelId, member.MSequenceId, member.MMotionId,
                                                                 1, MonsterCategory::Normal, ElementalType::None,
                                                                 MonsterVoiceCategory::None, 1));
    }
}

} // namespace

void EpisodeCharacterSet::ReserveCreateMonsterIfDontReserve(bool isPlayer, int32_t monsterId, int32_t modelId,
                                                            int32_t motionId, int32_t sequenceId, int32_t uniqueId,
                                                            int64_t enemyId, bool isSeamless, bool acceptUnsafe) {
    const auto member = Make<Member>();
    // The kind decides where Borrow looks: an OptionMonster is sought among the characters of the
    // player group, an Enemy among those of the enemy group.
    member->CharacterType = isPlayer && isSeamless ? Kind::OptionMonster : Kind::Enemy;
    // A seamless monster is one already in the scene. Not being an episode NPC makes Create borrow
    // it and keeps ExitAllCharacter from destroying it.
    member->IsEpisodeNPC = !isSeamless;
    member->EnemyID = enemyId;
    // Silences the error for a monster that is not found; the member is still left out of the
    // cast.
    member->AcceptUnSafeSeamlessReserve = acceptUnsafe;
    member->CharaId = monsterId;
    member->MModelId = modelId;
    member->MMotionId = motionId;
    member->MSequenceId = sequenceId;
    member->UniqueID = uniqueId;
    Reserve(member);
}

// Reserves a human, alone when the mount type is None and riding otherwise. The mount monster ID
// is also part of the key by which GetEpisodeCharacter finds the member later.
void EpisodeCharacterSet::ReserveCreateNPCCharacterIfDontReserve(
    MountType mountType, Velk::Gender gender, int32_t charaId, int32_t humanModelId, CharacterBodyShape bodyShape,
    int32_t humanSequenceId, int32_t weaponId, int32_t monsterModelId, int32_t monsterMotionId,
    int32_t monsterSequenceId, int32_t uniqueId, int32_t personality, int64_t mountMonsterId) {
    const auto member = Make<Member>();
    member->CharacterType = Kind::Player;
    member->IsEpisodeNPC = true;
    member->MountType = mountType;
    member->Gender = gender;
    member->CharaId = charaId;
    member->HmodelId = humanModelId;
    member->HBodyShape = bodyShape;
    member->HSequenceId = humanSequenceId;
    member->HWeaponId = weaponId;
    member->MModelId = monsterModelId;
    member->MMotionId = monsterMotionId;
    member->MSequenceId = monsterSequenceId;
    member->UniqueID = uniqueId;
    member->Personality = personality;
    member->MountMonsterId = mountMonsterId;
    Reserve(member);
}

void EpisodeCharacterSet::ReserveCreateNPCMountMonsterIfDontReserve(int32_t monsterId, int32_t modelId,
                                                                    int32_t motionId, int32_t sequenceId,
                                                                    int32_t uniqueId, int64_t mountMonsterId,
                                                                    MountType mountType) {
    const auto member = Make<Member>();
    member->CharacterType = Kind::MountMonster;
    member->IsEpisodeNPC = true;
    member->CharaId = monsterId;
    member->MModelId = modelId;
    member->MMotionId = motionId;
    member->MSequenceId = sequenceId;
    member->UniqueID = uniqueId;
    member->MountMonsterId = mountMonsterId;
    member->MountType = mountType;
    Reserve(member);
}

// The unique ID counts when the new member has a valid one. With valid IDs 2 and 3, a member with
// 3 is new beside a reserved one with 2, while a member without a valid ID matches either if kind,
// character and model agree.
bool EpisodeCharacterSet::CheckReserved(const Member& member) const {
    return std::ranges::any_of(m_ReserveList, [&](const Ptr<Member>& reserved) {
        return reserved->CharacterType == member.CharacterType && reserved->CharaId == member.CharaId &&
               reserved->MModelId == member.MModelId &&
               (!IsValidUniqueId(member.UniqueID) || reserved->UniqueID == member.UniqueID);
    });
}

// The first reservation wins and a repeated one is dropped without notice, so commands may reserve
// the same member again.
void EpisodeCharacterSet::Reserve(Ptr<Member> member) {
    if (!CheckReserved(*member))
        m_ReserveList.push_back(std::move(member));
}

Routine EpisodeCharacterSet::CreateCharacter(Handle<Component> host) {
    if (m_ReserveList.empty())
        co_return;
    std::vector<Handle<Character>> players;
    std::vector<Handle<Character>> enemies;
    // The candidates are gathered before any build starts, so a character built for this cast
    // cannot be borrowed for another member of it.
    if (CharacterManager::IsValid()) {
        players = CharacterManager::I()->FindAll(CharacterGroup::Player, false, false);
        enemies = CharacterManager::I()->FindAll(CharacterGroup::Enemy, false, false);
    }
    std::vector<Ptr<Future<bool>>> reports;
    // The builds are started together and waited for together, not one after another.
    for (const Ptr<Member>& member : m_ReserveList)
        reports.push_back(Create(member, host, players, enemies));
    // A member that fails still completes its report, with false, so one failure does not hold up
    // the cast. The reference to the reports holds because they live in this routine until the
    // wait is over.
    co_await WaitUntil([&reports] {
        return std::ranges::all_of(reports, [](const Ptr<Future<bool>>& report) { return report->Completed(); });
    });
    // The loadings were kept until here so that each could finish; with the reports complete they
    // are no longer needed.
    m_Builds.clear();
}

Ptr<Future<bool>> EpisodeCharacterSet::Create(const Ptr<Member>& member, const Handle<Component>& host,
                                              const std::vector<Handle<Character>>& players,
                                              const std::vector<Handle<Character>>& enemies) {
    if (member->IsEpisodeNPC)
        return Build(member, host);
    // Borrowing needs no loading, so its result is wrapped as a finished future and
    // CreateCharacter can wait for both kinds alike.
    return Future<bool>::FromValue(Borrow(member, member->CharacterType == Kind::OptionMonster ? players : enemies));
}

// Starts a build and reports how it ended. The future completes with false on failure instead of
// failing, so the episode goes on without that member.
Ptr<Future<bool>> EpisodeCharacterSet::Build(const Ptr<Member>& member, const Handle<Component>& host) {
    const auto report = Make<Future<bool>>();
    const Ptr<CharacterBuilder> builder = BuilderOf(*member);
    const Ptr<CharacterBuilder::Loading> loading = builder->Build(host);
    // Held in the set until CreateCharacter has its reports, so that the loading does not end with
    // this call.
    m_Builds.push_back(loading);
    loading->AddCompleted(
        {this, [this, member, host, report](const Handle<Character>& character, const Error& error) {
             if (!character) {
                 VelkLog::Character().Error(
                     "[Episode] A cast member of character {0}, model {1} could not be built: {2}", member->CharaId,
                     member->CharacterType == Kind::Player ? member->HmodelId : member->MModelId,
                     error ? error.Message() : std::string("no character"));
                 report->Success(false);
                 return;
             }
             if (member->IsMonster())
                 character->SetGroupType(CharacterGroup::Enemy);
             if (host)
                 character->GetSceneObject()->GetTransform()->SetParent(host->GetSceneObject()->GetTransform());
             // Set on the whole hierarchy, since a part left on another layer could be missing
             // from the episode's cameras.
             SetLayerRecursively(character->GetSceneObject()->GetTransform(), PLAYER_LAYER);
             // A built member stays hidden until it is shown, as
             // EpisodeCharacterTweener::WarpPosition does once it has placed it.
             character->GetSceneObject()->SetActive(false);
             if (member->CharacterType != Kind::Enemy)
                 WithoutShadows(character, true);
             // Joined before it is listed, as on the other two ways into the list, so that a
             // listed member has its character and animation player set.
             Join(*member, character);
             m_DisplayingCharacters.push_back(member);
             report->Success(true);
         }});
    return report;
}

// Takes a character already in the scene into the cast. Its parent, layer, position and visibility
// stay as they are, since it goes back to the game afterwards.
bool EpisodeCharacterSet::Borrow(const Ptr<Member>& member, const std::vector<Handle<Character>>& candidates) {
    // Zero stands for no ID given, so there is nothing to search for.
    if (member->EnemyID == 0) {
        VelkLog::Character().Error(NO_SEAMLESS_ID);
        return false;
    }
    Handle<Character> found;
    for (const Handle<Character>& candidate : candidates) {
        if (!candidate)
            continue;
        const Ptr<CharacterParameter>& parameter = candidate->Parameter();
        const Ptr<EnemyParameter> enemy = EnemyParameter::Of(*candidate);
        const Ptr<OptionMonsterParameter> companion = parameter.As<OptionMonsterParameter>();
        // The same EnemyID field is compared with a companion's own ID for an OptionMonster and
        // with the enemy ID otherwise. A candidate without the matching kind of parameter is
        // passed over.
        const bool matches = member->CharacterType == Kind::OptionMonster
                                 ? companion && companion->OptionMonsterId() == member->EnemyID
                                 : enemy && enemy->EnemyId() == member->EnemyID;
        if (matches) {
            found = candidate;
            break;
        }
    }
    if (!found) {
        if (!member->AcceptUnSafeSeamlessReserve)
            VelkLog::Character().Error(NO_SEAMLESS_MONSTER);
        return false;
    }
    // The face shadow is left alone here, unlike on a built human or mount.
    WithoutShadows(found, false);
    Join(*member, found);
    m_DisplayingCharacters.push_back(member);
    return true;
}

void EpisodeCharacterSet::Join(Member& member, const Handle<Character>& character) {
    member.Character = character;
    member.AnimePlayer = Make<EpisodeAnimationPlayer>(character);
}

Ptr<EpisodeAnimationPlayer> EpisodeCharacterSet::GetAnimationPlayer(int32_t charaId, bool isKeyTypeMonster,
                                                                    int32_t uniqueId,
                                                                    std::optional<int64_t> mountMonsterId) const {
    const Ptr<Member> member = GetEpisodeCharacter(charaId, isKeyTypeMonster, uniqueId, mountMonsterId);
    return member ? member->AnimePlayer : nullptr;
}

// Adds the character the player controls now as a member the episode did not build. The two
// references are written when it is added, and keep the caller's values when it has no record or
// its character is in the cast already.
void EpisodeCharacterSet::AddDisplayListPlayableCharacter(int32_t& charaId, int32_t& uniqueId) {
    const Handle<Character> character =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    // Each step gives null when the one before did, so the single check of the record covers the
    // whole chain.
    const Ptr<PlayerParameter> parameter = character ? character->Parameter().As<PlayerParameter>() : nullptr;
    const Ptr<UserCharacterModel> user = parameter ? parameter->UserCharacterModel : nullptr;
    const Ptr<PlayableCharacterModel> playable = user ? user->PlayableCharacter() : nullptr;
    const Ptr<CharacterModel> record = playable ? playable->Character() : nullptr;
    if (!record) {
        VelkLog::Character().Error("[Episode] The player's character cannot join the cast: it has no character record");
        return;
    }
    // Compares the character ID alone, so a member of the same character already in the cast keeps
    // the player's own out.
    if (std::ranges::any_of(m_DisplayingCharacters,
                            [&](const Ptr<Member>& member) { return member->CharaId == record->CharacterId; }))
        return;
    const auto member = Make<Member>();
    member->CharacterType = Kind::Player;
    // Keeps ExitAllCharacter from destroying the player's character.
    member->IsEpisodeNPC = false;
    Join(*member, character);
    member->CharaId = record->CharacterId;
    member->UniqueID = 0;
    member->HmodelId = record->ModelId;
    member->HSequenceId = record->SequenceId;
    if (const Ptr<CharacterProfileModel> profile = record->CharacterProfile()) {
        member->HBodyShape = profile->BodyShape;
        member->Gender = profile->Gender;
        member->Personality = profile->Personality;
    }
    member->HWeaponId = 0;
    member->MountType = playable->MountType;
    const Ptr<MountMonsterModel>& mount = parameter->MountMonsterModel;
    // Without a mount the model, motion and sequence IDs are zero.
    member->MModelId = mount ? mount->GetModelId() : 0;
    member->MMotionId = mount ? mount->GetMotionId() : 0;
    member->MSequenceId = mount ? mount->SequenceId : 0;
    // GetEpisodeCharacter uses -1 when the caller gives no mount monster ID, so such a lookup
    // finds the player, even one with a mount.
    member->MountMonsterId = -1;
    m_DisplayingCharacters.push_back(member);
    charaId = member->CharaId;
    uniqueId = 0;
}

// Returns the first member that fits, in the order they joined. A unique ID that is not valid
// matches any member, so a caller who needs one of several copies has to give a valid one.
Ptr<EpisodeCharacter> EpisodeCharacterSet::GetEpisodeCharacter(int32_t charaId, bool isKeyTypeMonster, int32_t uniqueId,
                                                               std::optional<int64_t> mountMonsterId) const {
    for (const Ptr<Member>& member : m_DisplayingCharacters) {
        if (member->IsMonster() != isKeyTypeMonster || member->CharaId != charaId)
            continue;
        if (IsValidUniqueId(uniqueId) && member->UniqueID != uniqueId)
            continue;
        // For a member that is not a monster the mount has to agree as well, and no ID counts as
        // -1. A rider whose mount monster ID is 7 is found with 7 and not with the ID left out.
        if (!isKeyTypeMonster && member->MountMonsterId != mountMonsterId.value_or(-1))
            continue;
        return member;
    }
    return nullptr;
}

Handle<Character> EpisodeCharacterSet::GetCharacter(int32_t charaId, bool isKeyTypeMonster, int32_t uniqueId,
                                                    std::optional<int64_t> mountMonsterId) const {
    const Ptr<Member> member = GetEpisodeCharacter(charaId, isKeyTypeMonster, uniqueId, mountMonsterId);
    return member ? member->Character : nullptr;
}

std::vector<Ptr<EpisodeCharacter>> EpisodeCharacterSet::GetAllEpisodeCharacter(bool isKeyTypeMonster,
                                                                               bool onlyNpc) const {
    std::vector<Ptr<Member>> found;
    for (const Ptr<Member>& member : m_DisplayingCharacters)
        if (member->IsMonster() == isKeyTypeMonster && (!onlyNpc || member->IsEpisodeNPC))
            found.push_back(member);
    return found;
}

// A handle in the result can be empty when its character has gone since it joined, so callers
// check each one.
std::vector<Handle<Character>> EpisodeCharacterSet::GetAllCharacter(bool isKeyTypeMonster, bool onlyNpc) const {
    std::vector<Handle<Character>> found;
    for (const Ptr<Member>& member : GetAllEpisodeCharacter(isKeyTypeMonster, onlyNpc))
        found.push_back(member->Character);
    return found;
}

// Takes the cast out of the game's control so that commands alone move it.
// SetCharacterStateForInGame has to run before this is called again, since a second call would
// record the switched-off pushback as the default.
void EpisodeCharacterSet::SetCharacterStateForEpisode() {
    for (const Ptr<Member>& member : m_DisplayingCharacters) {
        const Handle<Character>& character = member->Character;
        if (!character)
            continue;
        character->SetStop(false);
        // At rate zero a motion does not carry the character along, so its place comes from the
        // commands.
        if (const Ptr<RootMotion>& rootMotion = character->GetRootMotion())
            rootMotion->SetSpeedRate(0);
        if (const Ptr<CharacterPhysics>& physics = character->Physics()) {
            // Both settings are read before they are overridden below. The second is kept the
            // other way round: physics holds "does not receive", the member holds "receives", and
            // the restore turns it back.
            member->DefaultEnablePushback = physics->EnablePushback();
            member->DefaultEnableReceivePushback = !physics->DontRecievePush();
            physics->SetEnablePushback(false);
            physics->SetDontRecievePush(true);
        }
        // A camera that comes close in an episode must not fade the cast out.
        if (const Ptr<CharacterRenderer>& renderer = character->GetCharacterRenderer())
            renderer->SetCameraFadeEnabled(false);
        if (const Ptr<LookDirection>& look = character->Look())
            look->SetActive(false);
        if (const Ptr<CharacterEffectPlayer>& effects = character->EffectPlayer())
            effects->Clear();
        // The -1 asks for the default variation, as in EpisodeAnimationPlayer.
        character->PlayAnimation(MotionKey::Idle, -1, 0, false, 0, {}, {});
        if (member->CharacterType == Kind::Player)
            character->SetBattleState(false);
    }
    SetActiveAllCharacterController(false);
}

// Undoes SetCharacterStateForEpisode for the members still listed. ExitAllCharacter calls it once
// the built members are gone, so there it reaches the borrowed ones and the player's character.
void EpisodeCharacterSet::SetCharacterStateForInGame() {
    const Handle<Character> current =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    for (const Ptr<Member>& member : m_DisplayingCharacters) {
        // Done before the character is checked, so that a member whose character has gone still
        // lets go of its clip player and callbacks.
        if (member->AnimePlayer)
            member->AnimePlayer->Dispose();
        const Handle<Character>& character = member->Character;
        if (!character)
            continue;
        character->SetStop(false);
        character->ResetMoveSpeedrate();
        if (const Ptr<RootMotion>& rootMotion = character->GetRootMotion())
            rootMotion->ResetSpeedRate();
        if (const Ptr<CharacterPhysics>& physics = character->Physics()) {
            // Restores what the episode state recorded and not a fixed value, as a character may
            // have had its pushback off before the episode.
            physics->SetEnablePushback(member->DefaultEnablePushback);
            physics->SetDontRecievePush(!member->DefaultEnableReceivePushback);
        }
        if (const Ptr<CharacterRenderer>& renderer = character->GetCharacterRenderer())
            renderer->SetCameraFadeEnabled(true);
        if (const Ptr<LookDirection>& look = character->Look())
            look->SetActive(true);
        if (member->CharacterType == Kind::Player) {
            // Of the human members, the one the player controls now is shown and the others are
            // hidden. Without a character manager there is no current one, and they are all
            // hidden.
            character->GetSceneObject()->SetActive(character == current);
            character->SetBattleState(true);
        }
    }
    SetActiveAllCharacterController(true);
}

void EpisodeCharacterSet::AllEffectClear() {
    for (const Ptr<Member>& member : m_DisplayingCharacters) {
        if (const Handle<Character>& character = member->Character) {
            if (const Ptr<CharacterEffectPlayer>& effects = character->EffectPlayer())
                effects->Clear();
            character->PlayAnimation(MotionKey::Idle, -1, 0, false, 0, {}, {});
        }
    }
}

// Idle is started before the member is hidden, so that it does not come back in its last episode
// motion when it is shown again.
void EpisodeCharacterSet::AllCharacterMotionClear() {
    for (const Ptr<Member>& member : m_DisplayingCharacters) {
        if (const Handle<Character>& character = member->Character) {
            character->PlayAnimation(MotionKey::Idle, -1, 0, false, 0, {}, {});
            character->GetSceneObject()->SetActive(false);
        }
    }
}

// Switches the game's control of borrowed monsters, so that they do not act on their own during
// the episode. Built members are skipped, and the player's character has no case here and is left
// as it is.
void EpisodeCharacterSet::SetActiveAllCharacterController(bool active) {
    for (const Ptr<Member>& member : m_DisplayingCharacters) {
        if (member->IsEpisodeNPC || !member->Character)
            continue;
        if (member->CharacterType == Kind::OptionMonster) {
            if (const auto controller = member->Character->GetComponent<OptionMonsterController>())
                controller->SetEnabled(active);
        } else if (member->CharacterType == Kind::Enemy) {
            if (const auto controller = member->Character->GetComponent<EnemyController>())
                controller->SetEnabled(active);
        }
    }
}

// Ends the episode for the cast: built members are destroyed and unlisted, the others go back to
// the game.
void EpisodeCharacterSet::ExitAllCharacter() {
    // Goes backwards so that an erase does not shift the members still to be visited. With built
    // A, borrowed B and built C, it erases C at 2, keeps B at 1 and erases A at 0.
    for (std::size_t i = m_DisplayingCharacters.size(); i-- > 0;) {
        const Ptr<Member> member = m_DisplayingCharacters[i];
        if (!member->IsEpisodeNPC)
            continue;
        if (member->Character)
            Destroy(member->Character->GetSceneObject());
        m_DisplayingCharacters.erase(m_DisplayingCharacters.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Has to come after the removal, so that the game state is set on characters that stay and not
    // on those just destroyed.
    SetCharacterStateForInGame();
}

} // namespace Velk
