#include "episode/stage/EpisodeCharacterSet.h"

#include "actors/assembly/BuildParams.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/companions/OptionMonsterController.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyParameter.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {
namespace {

/// The layer of players, which the episode's cameras see.
constexpr int PLAYER_LAYER = 8;

const char* const NO_SEAMLESS_ID =
    "シームレス対応のモンスターを利用する場合は、事前にモンスターをロードしてそのIDを指定してください";
const char* const NO_SEAMLESS_MONSTER =
    "指定したIDのモンスターがおらず、シームレス対応のモンスターの取得ができませんでした";

Ptr<CharacterBuilder> BuilderOf(const EpisodeCharacter& member) {
    using Kind = EpisodeCharacter::EpisodeCharacterType;
    switch (member.CharacterType) {
    case Kind::Player:
        if (member.MountType != MountType::None)
            return CharacterBuilder::SimpleMountMonsterAndOutGameHuman(
                PlayerBuildParam(member.HmodelId, member.MModelId, member.HWeaponId, member.MountType,
                                 member.MSequenceId, member.HBodyShape, MonsterCategory::Normal, nullptr));
        return CharacterBuilder::Npc(
            HumanBuildParam(member.HmodelId, 0, member.HBodyShape, Gender::Male, member.HWeaponId, nullptr), true);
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
    member->CharacterType = isPlayer && isSeamless ? Kind::OptionMonster : Kind::Enemy;
    member->IsEpisodeNPC = !isSeamless;
    member->EnemyID = enemyId;
    member->AcceptUnSafeSeamlessReserve = acceptUnsafe;
    member->CharaId = monsterId;
    member->MModelId = modelId;
    member->MMotionId = motionId;
    member->MSequenceId = sequenceId;
    member->UniqueID = uniqueId;
    Reserve(member);
}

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

bool EpisodeCharacterSet::CheckReserved(const Member& member) const {
    return std::ranges::any_of(m_ReserveList, [&](const Ptr<Member>& reserved) {
        return reserved->CharacterType == member.CharacterType && reserved->CharaId == member.CharaId &&
               reserved->MModelId == member.MModelId &&
               (!IsValidUniqueId(member.UniqueID) || reserved->UniqueID == member.UniqueID);
    });
}

void EpisodeCharacterSet::Reserve(Ptr<Member> member) {
    if (!CheckReserved(*member))
        m_ReserveList.push_back(std::move(member));
}

Routine EpisodeCharacterSet::CreateCharacter(Handle<Component> host) {
    if (m_ReserveList.empty())
        co_return;
    std::vector<Handle<Character>> players;
    std::vector<Handle<Character>> enemies;
    if (CharacterManager::IsValid()) {
        players = CharacterManager::I()->FindAll(CharacterGroup::Player, false, false);
        enemies = CharacterManager::I()->FindAll(CharacterGroup::Enemy, false, false);
    }
    std::vector<Ptr<Future<bool>>> reports;
    for (const Ptr<Member>& member : m_ReserveList)
        reports.push_back(Create(member, host, players, enemies));
    co_await WaitUntil([&reports] {
        return std::ranges::all_of(reports, [](const Ptr<Future<bool>>& report) { return report->Completed(); });
    });
}

Ptr<Future<bool>> EpisodeCharacterSet::Create(const Ptr<Member>& member, const Handle<Component>& host,
                                              const std::vector<Handle<Character>>& players,
                                              const std::vector<Handle<Character>>& enemies) {
    if (member->IsEpisodeNPC)
        return Build(member, host);
    return Future<bool>::FromValue(Borrow(member, member->CharacterType == Kind::OptionMonster ? players : enemies));
}

Ptr<Future<bool>> EpisodeCharacterSet::Build(const Ptr<Member>& member, const Handle<Component>& host) {
    const auto report = Make<Future<bool>>();
    const Ptr<CharacterBuilder> builder = BuilderOf(*member);
    builder->Build(host)->AddCompleted(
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
             SetLayerRecursively(character->GetSceneObject()->GetTransform(), PLAYER_LAYER);
             character->GetSceneObject()->SetActive(false);
             member->Character = character;
             m_DisplayingCharacters.push_back(member);
             report->Success(true);
         }});
    return report;
}

bool EpisodeCharacterSet::Borrow(const Ptr<Member>& member, const std::vector<Handle<Character>>& candidates) {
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
    member->Character = found;
    m_DisplayingCharacters.push_back(member);
    return true;
}

Ptr<EpisodeCharacter> EpisodeCharacterSet::GetEpisodeCharacter(int32_t charaId, bool isKeyTypeMonster, int32_t uniqueId,
                                                               std::optional<int64_t> mountMonsterId) const {
    for (const Ptr<Member>& member : m_DisplayingCharacters) {
        if (member->IsMonster() != isKeyTypeMonster || member->CharaId != charaId)
            continue;
        if (IsValidUniqueId(uniqueId) && member->UniqueID != uniqueId)
            continue;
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

std::vector<Handle<Character>> EpisodeCharacterSet::GetAllCharacter(bool isKeyTypeMonster, bool onlyNpc) const {
    std::vector<Handle<Character>> found;
    for (const Ptr<Member>& member : GetAllEpisodeCharacter(isKeyTypeMonster, onlyNpc))
        found.push_back(member->Character);
    return found;
}

void EpisodeCharacterSet::SetCharacterStateForEpisode() {
    for (const Ptr<Member>& member : m_DisplayingCharacters) {
        if (const Handle<Character>& character = member->Character) {
            character->SetStop(false);
            character->PlayAnimation(MotionKey::Idle, -1, 0, false, 0, {}, {});
        }
    }
    SetActiveAllCharacterController(false);
}

void EpisodeCharacterSet::SetCharacterStateForInGame() {
    const Handle<Character> current =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    for (const Ptr<Member>& member : m_DisplayingCharacters) {
        const Handle<Character>& character = member->Character;
        if (!character)
            continue;
        character->SetStop(false);
        if (member->CharacterType == Kind::Player)
            character->GetSceneObject()->SetActive(character == current);
    }
    SetActiveAllCharacterController(true);
}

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

void EpisodeCharacterSet::ExitAllCharacter() {
    for (std::size_t i = m_DisplayingCharacters.size(); i-- > 0;) {
        const Ptr<Member> member = m_DisplayingCharacters[i];
        if (!member->IsEpisodeNPC)
            continue;
        if (member->Character)
            Destroy(member->Character->GetSceneObject());
        m_DisplayingCharacters.erase(m_DisplayingCharacters.begin() + static_cast<std::ptrdiff_t>(i));
    }
    SetCharacterStateForInGame();
}

} // namespace Velk
