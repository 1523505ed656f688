#pragma once

#include "engine/scene/Component.h"
#include "framework/futures/IFuture.h"

namespace Velk {
class Character;
struct DebugMonsterModel;
struct DebugMountMonsterModel;
struct MountMonsterModel;
} // namespace Velk

namespace Velk::Debugs {

/// Assembles bare monster models on its object, for viewing.
class MonsterLoader final : public Component {
public:
    /// The plain monster model of a mount monster.
    Ptr<IFuture<Handle<Character>>> Load(const MountMonsterModel& mountMonster);
    /// A mount monster put together from debug records: the monster's model on the mount's way of moving.
    Ptr<IFuture<Handle<Character>>> Load(const DebugMountMonsterModel& debugMountMonster,
                                         const DebugMonsterModel& debugMonster);

private:
    VELK_REFLECT(MonsterLoader);
};

} // namespace Velk::Debugs
