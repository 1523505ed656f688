#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/RecordsFwd.h"
#include "engine/core/Action.h"

namespace Velk {

class SkillFrameViewModel;
struct UserMountMonsterModel;

/// A mount monster's flick skills, one frame each in the monster's order; a tap on a frame reports its skill.
class MountMonsterFlickSkillListViewModel final : public VelkViewModel {
public:
    /// The frames made afresh from the monster's skills; none empties the list.
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster);

    const DisposableCollection<SkillFrameViewModel>& Skills() const { return m_Skills; }

    Action<Ptr<MonsterPlayerSkillModel>> OnClickSkill;

private:
    VELK_REFLECT(MountMonsterFlickSkillListViewModel);

    DisposableCollection<SkillFrameViewModel> m_Skills{this, "Skills"};
};

} // namespace Velk
