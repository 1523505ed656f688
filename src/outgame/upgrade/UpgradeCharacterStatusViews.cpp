/*
 * Feeds the status panel and the flick-skill panel of the character upgrade. The status view model
 * wraps each estimation value in a view model of its own and copies the maximum values as plain
 * numbers. The flick-skill view model stores the rarity's step levels in Setup, and
 * SetToCharacterLevel works out from them the skill level at a chosen character level.
 */
#include "outgame/upgrade/UpgradeCharacterStatusViews.h"

#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/units/status/EstimationValue.h"
#include "outgame/upgrade/CharacterUpgradeController.h"
#include "outgame/upgrade/UpgradeCharacterDataCalculator.h"

namespace Velk {

VELK_REGISTER(UpgradeCharacterStatusViewModel) {}
VELK_REGISTER(UpgradeFlickSkillFrameViewModel) {}

namespace {

// Makes a new view model on each call, so a repeated Setup replaces the old ones instead of
// pointing them at other values.
Ptr<EstimationValueViewModel> Follow(const Ptr<EstimationValue>& value) {
    const auto viewModel = Make<EstimationValueViewModel>();
    viewModel->Setup(value);
    return viewModel;
}

} // namespace

// The other overload sets the current values and the element; the maximum values are set only
// here.
void UpgradeCharacterStatusViewModel::Setup(const UpgradeCharacterStatus& status) {
    Setup(status.HP, status.SP, status.Attack, status.PhysicalDefense, status.MagicalDefense, status.Elemental,
          status.ElementalType);
    m_MaxHp.Set(status.MaxHP);
    m_MaxSp.Set(status.MaxSP);
    m_MaxAttack.Set(status.MaxAttack);
    m_MaxPhysicsDefense.Set(status.MaxPhysicalDefense);
    m_MaxMagicDefence.Set(status.MaxMagicalDefense);
    m_MaxElemental.Set(status.MaxElemental);
}

void UpgradeCharacterStatusViewModel::Setup(const Ptr<EstimationValue>& hp, const Ptr<EstimationValue>& sp,
                                            const Ptr<EstimationValue>& attack,
                                            const Ptr<EstimationValue>& physicalDefense,
                                            const Ptr<EstimationValue>& magicalDefense,
                                            const Ptr<EstimationValue>& elemental, ElementalType elementalType) {
    m_Hp.Set(Follow(hp));
    m_Sp.Set(Follow(sp));
    m_Attack.Set(Follow(attack));
    m_PhysicsDefense.Set(Follow(physicalDefense));
    m_MagicDefence.Set(Follow(magicalDefense));
    m_ElementalType.Set(elementalType);
    // A character without an element gets a view model that was set up with null, whatever
    // elemental holds.
    m_Elemental.Set(Follow(elementalType == ElementalType::None ? nullptr : elemental));
    // The exchange returns the old flag, so the observer is added on the first Setup only. Another
    // one on each call would raise OnClickMaxUpgradeValue several times for one change.
    if (!std::exchange(m_IsFollowingVisibility, true))
        m_VisibleMaxUpgradedValue.Observe(this, [this](bool visible) { OnClickMaxUpgradeValue(visible); });
}

// Without a skill the name and the icon keep their earlier values, while the levels are always set
// again. The current level, the default level and the steps must be in place before
// SetToCharacterLevel, which reads them.
void UpgradeFlickSkillFrameViewModel::Setup(const Ptr<UserCharacterModel>& character) {
    m_Character = character;
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    if (const Ptr<PlayerSkillModel> skill = playable ? playable->PlayerSkill() : nullptr) {
        m_Name.Set(std::string(skill->Name));
        m_FlickSkillIcon.Set(skill->CommandType);
    }
    m_CurrentLevel.Set(character ? character->PlayerSkillLevel : 0);
    m_DefaultLevel = playable ? playable->DefaultPlayerSkillLevel : 0;
    const Ptr<CharacterRarityDependenceModel> row =
        playable ? UpgradeCharacterDataCalculator().GetRarityDependence(playable->Rarity) : nullptr;
    m_StepLevels =
        row ? std::vector<int32_t>(row->PlayerSkillLevelUpLevels.begin(), row->PlayerSkillLevelUpLevels.end())
            : std::vector<int32_t>();
    // Each step is worth one skill level: default level 1 with three steps gives a maximum of 4.
    m_MaxLevel.Set(m_DefaultLevel + static_cast<int32_t>(m_StepLevels.size()));
    SetToCharacterLevel(character ? character->Level : 0);
}

// Counts the steps that lie above the present skill level and whose character level is reached.
// With default level 1, steps at 10, 20 and 30 and current skill level 2, character level 20 skips
// the first step, takes the second and misses the third, so the next level is 3. It starts from
// the current level each time, so the chosen level may go down as well as up.
void UpgradeFlickSkillFrameViewModel::SetToCharacterLevel(int32_t level) {
    const int32_t current = m_CurrentLevel.Get();
    int32_t next = current;
    for (size_t step = 0; step < m_StepLevels.size(); ++step)
        if (current < m_DefaultLevel + static_cast<int32_t>(step) + 1 && m_StepLevels[step] <= level)
            ++next;
    m_NextLevel.Set(next);
    m_IsLevelUp.Set(next != current);
}

} // namespace Velk
