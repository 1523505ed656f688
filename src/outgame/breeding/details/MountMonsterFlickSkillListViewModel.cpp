/*
 * Turns each of a monster's player skills into a frame whose tap is passed on with that skill.
 */
#include "outgame/breeding/details/MountMonsterFlickSkillListViewModel.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

namespace Velk {

VELK_REGISTER(MountMonsterFlickSkillListViewModel) {}

void MountMonsterFlickSkillListViewModel::Setup(const Ptr<UserMountMonsterModel>& userMountMonster) {
    m_Skills.Clear();
    if (!userMountMonster)
        return;
    for (const Ptr<MonsterPlayerSkillModel>& skill : userMountMonster->PlayerSkills) {
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(skill, Ptr<BreedingResultPlayerSkill>());
        // The skill is captured by value, so each frame reports its own after the loop has moved
        // on.
        frame->OnClick = {this, [this, skill] { OnClickSkill.Invoke(skill); }};
        m_Skills.Add(frame);
    }
}

} // namespace Velk
