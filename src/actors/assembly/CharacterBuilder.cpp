#include "actors/assembly/CharacterBuilder.h"

#include "actors/character/Character.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "framework/futures/Future.h"

namespace Velk {

MountMonsterBuildParam::MountMonsterBuildParam(int32_t mountMonsterModelId, Velk::MountType mountType,
                                               int32_t sequenceId, MonsterCategory monsterCategory,
                                               ElementalType element, MonsterVoiceCategory voiceCategory, int32_t grade)
    : Monster{.ModelId = mountMonsterModelId,
              .SequenceId = sequenceId,
              .Category = monsterCategory,
              .Element = element,
              .VoiceCategory = voiceCategory,
              .Grade = grade},
      MountType(mountType) {}

MountMonsterBuildParam::MountMonsterBuildParam(const MountMonsterModel& mountMonster)
    : MountMonsterBuildParam(mountMonster.GetModelId(), mountMonster.MountType, mountMonster.SequenceId, {},
                             mountMonster.ElementalType, {}, mountMonster.Grade) {
    if (const Ptr<MonsterModel> monster = mountMonster.Monster()) {
        Monster.Category = monster->Category;
        Monster.VoiceCategory = monster->VoiceCategory;
    }
}

Ptr<CharacterBuilder> CharacterBuilder::SimpleMonster(const MonsterBuildParam&) {
    VELK_PENDING("CharacterBuilder::SimpleMonster");
    return Make<CharacterBuilder>();
}

Ptr<CharacterBuilder> CharacterBuilder::SimpleMountMonster(const MountMonsterBuildParam&) {
    VELK_PENDING("CharacterBuilder::SimpleMountMonster");
    return Make<CharacterBuilder>();
}

Ptr<CharacterBuilder> CharacterBuilder::Player(const PlayerBuildParam&) {
    VELK_PENDING("CharacterBuilder::Player");
    return Make<CharacterBuilder>();
}

Ptr<CharacterBuilder> CharacterBuilder::Enemy(const EnemyBuildParam&) {
    VELK_PENDING("CharacterBuilder::Enemy");
    return Make<CharacterBuilder>();
}

Ptr<CharacterBuilder> PlayerBuildParamExtensions::Human_NoAttack(const PlayerBuildParam&) {
    VELK_PENDING("PlayerBuildParamExtensions::Human_NoAttack");
    return Make<CharacterBuilder>();
}

Ptr<IFuture<Handle<Character>>> CharacterBuilder::Build(const Handle<Component>&) {
    VELK_PENDING("CharacterBuilder::Build");
    return Future<Handle<Character>>::FromValue(nullptr);
}

} // namespace Velk
