/*
 * Turns monster records into build parameters and hands them to the character builder, returning
 * the future of the finished character.
 */
#include "app/utility/monsterviewer/MonsterLoader.h"

#include "actors/assembly/CharacterBuilder.h"
#include "data/debug/DebugUnitRecords.h"
#include "data/monsters/MountMonsterModel.h"

namespace Velk::Debugs {
namespace {

constexpr int32_t DEBUG_GRADE = 1;

} // namespace

VELK_REGISTER(MonsterLoader) {}

Ptr<IFuture<Handle<Character>>> MonsterLoader::Load(const MountMonsterModel& mountMonster) {
    // Only the monster part of the mount parameters goes to the builder.
    return CharacterBuilder::SimpleMonster(MountMonsterBuildParam(mountMonster).Monster)->Build(this);
}

Ptr<IFuture<Handle<Character>>> MonsterLoader::Load(const DebugMountMonsterModel& debugMountMonster,
                                                    const DebugMonsterModel& debugMonster) {
    // Model and category come from the monster record, mount type and sequence from the mount
    // record; element and voice stay None.
    const MountMonsterBuildParam param(debugMonster.ModelId, debugMountMonster.MountType, debugMountMonster.SequenceId,
                                       static_cast<MonsterCategory>(debugMonster.Category), ElementalType::None,
                                       MonsterVoiceCategory::None, DEBUG_GRADE);
    return CharacterBuilder::SimpleMountMonster(param)->Build(this);
}

} // namespace Velk::Debugs
