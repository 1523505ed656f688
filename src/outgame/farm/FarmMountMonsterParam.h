#pragma once

#include "actors/assembly/BuildParams.h"
#include "data/monsters/MonsterEnums.h"

namespace Velk {

struct MountMonsterModel;
struct UserMountMonsterModel;

/// A mount monster to build as an actor on the farm or for a town performance: an owned one, or the default monster
/// of a mount type.
class FarmMountMonsterParam : public Object {
public:
    static Ptr<FarmMountMonsterParam> Create(const Ptr<UserMountMonsterModel>& userMountMonster);
    static Ptr<FarmMountMonsterParam> Create(Velk::MountType mountType);

    virtual Velk::MountType MountType() const = 0;
    virtual MonsterVoiceCategory VoiceCategory() const = 0;
    virtual MountMonsterBuildParam CreateBuildParam() const = 0;
};

class FarmUserMountMonsterParam final : public FarmMountMonsterParam {
public:
    explicit FarmUserMountMonsterParam(Ptr<UserMountMonsterModel> userMountMonster);

    Velk::MountType MountType() const override;
    MonsterVoiceCategory VoiceCategory() const override;
    MountMonsterBuildParam CreateBuildParam() const override;
    const Ptr<UserMountMonsterModel>& UserMountMonster() const { return m_UserMountMonster; }

private:
    Ptr<UserMountMonsterModel> m_UserMountMonster;
};

class FarmDefaultMountMonsterParam final : public FarmMountMonsterParam {
public:
    /// The default master monster of the mount type.
    explicit FarmDefaultMountMonsterParam(Velk::MountType mountType);

    Velk::MountType MountType() const override;
    MonsterVoiceCategory VoiceCategory() const override;
    MountMonsterBuildParam CreateBuildParam() const override;

private:
    Ptr<MountMonsterModel> m_MountMonster;
};

} // namespace Velk
