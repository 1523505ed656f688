#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "engine/core/time/TimeSpan.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/PlayerSkillInfo.h"

namespace Velk {

class UIModelRendererViewModel;
struct MountMonsterModel;
struct PlayableCharacterModel;
struct PlayerSkillModel;

/// The content of a skill's detail: name, command, description, SP and level of a flick skill, the total level's
/// rank, and a 3D preview in which a unit performs the skill. The detail screens embed it too and drive the preview.
class SkillDetailPopViewModel final : public VelkViewModel {
public:
    SkillDetailPopViewModel();

    void Setup(const std::string& title, const Ptr<PlayerSkillInfo>& info);
    void Setup(const Ptr<PlayerSkillInfo>& info) { Setup(std::string(), info); }
    /// The character riding the monster, able to play the infos' skills.
    void SetupPreviewModel(const Ptr<PlayableCharacterModel>& previewCharacter,
                           const Ptr<MountMonsterModel>& previewMonster,
                           const std::vector<Ptr<PlayerSkillInfo>>& skills);
    /// Plays the shown skill on the preview unit, at its level or 1.
    void PlayPreview();
    /// The preview unit goes back to standing.
    void StopPreview();

    Ptr<UIModelRendererViewModel> Model() const;
    std::string SkillName() const { return m_SkillName.Get(); }
    bool ConsumedSpActive() const { return m_ConsumedSpActive.Get(); }
    bool LevelActive() const { return m_LevelActive.Get(); }
    SkillTotalLevelRank SkillRank() const { return m_SkillRank.Get(); }
    std::string Title() const { return m_Title.Get(); }

    VELK_EVENT(Replay) { PlayPreview(); }

private:
    Property<std::string> m_Title{this, "Title"};
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<int32_t> m_ConsumedSp{this, "ConsumedSp"};
    Property<bool> m_ConsumedSpActive{this, "ConsumedSpActive"};
    Property<int32_t> m_Level{this, "Level"};
    Property<int32_t> m_MaxLevel{this, "MaxLevel"};
    Property<bool> m_LevelActive{this, "LevelActive"};
    Property<SkillTotalLevelRank> m_SkillRank{this, "SkillRank", SkillTotalLevelRank::Rank1};
    Property<bool> m_TotalLevelActive{this, "TotalLevelActive"};
    Property<std::string> m_Description{this, "Description"};
    Property<ComboCommandType> m_ComboCommandType{this, "ComboCommandType"};
    Property<bool> m_IsShowTeachingTime{this, "IsShowTeachingTime"};
    Property<TimeSpan> m_TeachingTime{this, "TeachingTime"};
    Property<bool> m_EasyBreakActivate{this, "EasyBreakActivate"};
    Collection<ThumbnailViewModel> m_EasyBreakMonsters{this, "EasyBreakMonsters"};
    /// A UIModelRendererViewModel.
    Property<Ptr<VelkViewModel>> m_Model{this, "Model"};

    Ptr<PlayerSkillModel> m_Skill;
    int32_t m_SkillLevel = 0;
};

} // namespace Velk
