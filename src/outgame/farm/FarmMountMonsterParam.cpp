/*
 * Puts an owned mount monster and a bare mount type behind one interface that yields mount type,
 * voice category and build parameters. The Create overload picks the source: the owned variant
 * asks its user record for the master on each call, while the default variant looks its master up
 * once, in its constructor. Both answer None for type and voice when there is no master.
 */
#include "outgame/farm/FarmMountMonsterParam.h"

#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"

namespace Velk {
namespace {

// Either link may be missing, the master or its monster record; both cases end in None.
MonsterVoiceCategory VoiceCategoryOf(const Ptr<MountMonsterModel>& mountMonster) {
    const Ptr<MonsterModel> monster = mountMonster ? mountMonster->Monster() : nullptr;
    return monster ? monster->VoiceCategory : MonsterVoiceCategory::None;
}

} // namespace

Ptr<FarmMountMonsterParam> FarmMountMonsterParam::Create(const Ptr<UserMountMonsterModel>& userMountMonster) {
    return Make<FarmUserMountMonsterParam>(userMountMonster);
}

Ptr<FarmMountMonsterParam> FarmMountMonsterParam::Create(Velk::MountType mountType) {
    return Make<FarmDefaultMountMonsterParam>(mountType);
}

FarmUserMountMonsterParam::FarmUserMountMonsterParam(Ptr<UserMountMonsterModel> userMountMonster)
    : m_UserMountMonster(std::move(userMountMonster)) {}

MountType FarmUserMountMonsterParam::MountType() const {
    const Ptr<MountMonsterModel> master = m_UserMountMonster->MountMonster();
    return master ? master->MountType : MountType::None;
}

MonsterVoiceCategory FarmUserMountMonsterParam::VoiceCategory() const {
    return VoiceCategoryOf(m_UserMountMonster->MountMonster());
}

// Builds from the owned record itself rather than its master. The record is dereferenced, so it
// must not be null.
MountMonsterBuildParam FarmUserMountMonsterParam::CreateBuildParam() const {
    return MountMonsterBuildParam(*m_UserMountMonster);
}

FarmDefaultMountMonsterParam::FarmDefaultMountMonsterParam(Velk::MountType mountType)
    : m_MountMonster(Database::I().GetDefaultMountMonster(mountType)) {}

MountType FarmDefaultMountMonsterParam::MountType() const {
    return m_MountMonster ? m_MountMonster->MountType : MountType::None;
}

MonsterVoiceCategory FarmDefaultMountMonsterParam::VoiceCategory() const {
    return VoiceCategoryOf(m_MountMonster);
}

// Needs the master to exist: unlike the two getters above, it has no fallback.
MountMonsterBuildParam FarmDefaultMountMonsterParam::CreateBuildParam() const {
    return MountMonsterBuildParam(*m_MountMonster);
}

} // namespace Velk
