/*
 * Builds one frame per skill result for each of two tabs and keeps one tab shown at a time. Setup
 * stores the parents and then fills both collections; each frame looks its parent up by id to get
 * an icon. Taps on the frames are all forwarded to the one OnClickAbility action.
 */
#include "outgame/breeding/result/BreedingInheritedPassiveSkillDetailViewModel.h"

#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

VELK_REGISTER(InheritAbilityFrameViewModel) {}
VELK_REGISTER(BreedingInheritedPassiveSkillDetailViewModel) {}

void InheritAbilityFrameViewModel::SetupParent(const Ptr<UserMountMonsterModel>& parent) {
    const Ptr<MountMonsterModel> master = parent ? parent->MountMonster() : nullptr;
    // Set in both cases, so an icon from an earlier call does not stay behind.
    m_ParentIcon.Set(master ? AssetPath::MonsterIcon::NameData(master->IconId) : AssetPath::AssetPathData{});
}

void BreedingInheritedPassiveSkillDetailViewModel::Setup(
    const std::vector<Ptr<BreedingPassiveSkillResultModel>>& inherited,
    const std::vector<Ptr<BreedingPassiveSkillResultModel>>& lost, std::vector<Ptr<UserMountMonsterModel>> parents) {
    // Must come before the fills, which search m_Parents for the icon of each result.
    m_Parents = std::move(parents);
    Fill(m_InheritedSkills, inherited);
    Fill(m_LostSkills, lost);
}

void BreedingInheritedPassiveSkillDetailViewModel::Fill(
    DisposableCollection<InheritAbilityFrameViewModel>& frames,
    const std::vector<Ptr<BreedingPassiveSkillResultModel>>& results) {
    // Cleared first, so a second Setup replaces the frames and does not add to them. Null results
    // are skipped, so there can be fewer frames than results.
    frames.Clear();
    std::vector<Ptr<InheritAbilityFrameViewModel>> made;
    for (const Ptr<BreedingPassiveSkillResultModel>& result : results) {
        if (!result)
            continue;
        const auto frame = Make<InheritAbilityFrameViewModel>();
        frame->Setup(result->PassiveSkill);
        frame->SetupFlags(false, result->IsDowngrade);
        // Compares the text of the ids. A result whose parent id matches no entry still gets its
        // frame, with an empty icon.
        const auto parent = std::ranges::find_if(m_Parents, [&](const Ptr<UserMountMonsterModel>& candidate) {
            return candidate && std::string_view(candidate->UserMountMonsterId) ==
                                    std::string_view(result->ParentUserMountMonsterId);
        });
        frame->SetupParent(parent == m_Parents.end() ? nullptr : *parent);
        // OnClickAbility is read at the tap, so a handler added after Setup, as the scene does, is
        // still reached.
        frame->OnClick.Add(this, [this](const Ptr<PassiveSkillStatusModel>& slot) { OnClickAbility(slot); });
        made.push_back(frame);
    }
    frames.AddRange(made);
}

void BreedingInheritedPassiveSkillDetailViewModel::ClickInheritedTab() {
    m_IsShowInherited.Set(true);
    m_IsShowLost.Set(false);
}

void BreedingInheritedPassiveSkillDetailViewModel::ClickLostTab() {
    m_IsShowInherited.Set(false);
    m_IsShowLost.Set(true);
}

} // namespace Velk
