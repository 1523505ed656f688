#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/RecordsFwd.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// The small view models of a unit's detail that other screens show too.

namespace Velk {

class UIModelRendererViewModel;

/// A character's special skill with its preview.
class OmegaDriveViewModel final : public VelkViewModel {
public:
    OmegaDriveViewModel();

    /// The special skill of the playable character; none shows no skill.
    void Setup(const Ptr<PlayableCharacterModel>& character);
    /// The skill with its preview at level 1; none shows no skill and keeps the preview.
    void Setup(const Ptr<PlayerSkillModel>& skill);
    /// Shows no skill.
    void SetupEmpty();
    /// Plays the shown skill again.
    void PlayPreview();
    void StopPreview();

    std::string SkillName() const { return m_SkillName.Get(); }
    std::string Description() const { return m_Description.Get(); }
    Ptr<UIModelRendererViewModel> Model() const;

private:
    VELK_REFLECT(OmegaDriveViewModel);
    VELK_EVENT(Replay) { PlayPreview(); }

    Ptr<PlayerSkillModel> m_Skill;
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<std::string> m_Description{this, "Description"};
    /// A UIModelRendererViewModel.
    Property<Ptr<VelkViewModel>> m_Model{this, "Model"};
};

/// One companion monster's skill.
class OpmonSkillViewModel final : public VelkViewModel {
public:
    OpmonSkillViewModel();

    void Setup(const Ptr<UserOptionMonsterModel>& optionMonster);

    std::string SkillName() const { return m_SkillName.Get(); }
    int32_t CoolTimeSec() const { return m_CoolTimeSec.Get(); }
    int32_t MaxCharge() const { return m_MaxCharge.Get(); }
    std::string Description() const { return m_Description.Get(); }
    Ptr<ThumbnailViewModel> Thumbnail() const;

private:
    VELK_REFLECT(OpmonSkillViewModel);

    Property<Ptr<VelkViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<int32_t> m_CoolTimeSec{this, "CoolTimeSec"};
    Property<int32_t> m_MaxCharge{this, "MaxCharge"};
    Property<std::string> m_Description{this, "Description"};
};

/// The monsters that a skill breaks easily.
class EasyBreakMonstersViewModel final : public VelkViewModel {
public:
    /// None or empty shows the empty text.
    void Setup(const std::vector<Ptr<MonsterModel>>& monsters);

    int MonsterCount() const { return m_Monsters.Count(); }
    bool EmptyTextActivate() const { return m_EmptyTextActivate.Get(); }

private:
    VELK_REFLECT(EasyBreakMonstersViewModel);

    Collection<ThumbnailViewModel> m_Monsters{this, "Monsters"};
    Property<bool> m_EmptyTextActivate{this, "EmptyTextActivate"};
};

} // namespace Velk
