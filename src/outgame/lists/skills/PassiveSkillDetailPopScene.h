#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "data/GameEnums.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

namespace Velk {

class SkillFrameViewModel;
struct PassiveSkillModel;
struct PassiveSkillTrainingModel;

/// An ability as screens ask for its detail: its master, and the training entry it comes from, if any.
class PassiveSkillInfo : public Object {
public:
    explicit PassiveSkillInfo(Ptr<PassiveSkillModel> skill) : Skill(std::move(skill)) {}
    /// The entry's ability, found in the master data.
    explicit PassiveSkillInfo(Ptr<PassiveSkillTrainingModel> skillTraining);

    Ptr<PassiveSkillModel> Skill;
    Ptr<PassiveSkillTrainingModel> SkillTraining;
};

/// The abilities that a detail pages through, and the one to show first.
class PassiveSkillInfoSet final : public Object {
public:
    PassiveSkillInfoSet(std::vector<Ptr<PassiveSkillModel>> skills, int32_t selectIndex)
        : Skills(std::move(skills)), SelectIndex(selectIndex) {}

    std::vector<Ptr<PassiveSkillModel>> Skills;
    int32_t SelectIndex = 0;
};

struct PassiveSkillDetailPopSceneParam final : Object {
    /// The one ability, when no list is given.
    Ptr<PassiveSkillInfo> Info;
    std::vector<Ptr<PassiveSkillInfo>> Infos;
    int Index = 0;
};

/// The sections of an ability's detail: its trigger conditions, its effects, the effect's time and its number of uses.
class PassiveSkillDetailSectionsViewModel : public VelkViewModel {
public:
    bool IsActiveTrigger() const { return m_IsActiveTrigger.Get(); }
    bool IsActiveEffect() const { return m_IsActiveEffect.Get(); }
    bool IsActiveEffectDuration() const { return m_IsActiveEffectDuration.Get(); }
    bool IsActiveEffectLimitCount() const { return m_IsActiveEffectLimitCount.Get(); }
    std::string TriggerDescription() const { return m_TriggerDescription.Get(); }
    std::string EffectDescription() const { return m_EffectDescription.Get(); }
    int32_t EffectDuration() const { return m_EffectDuration.Get(); }
    int32_t EffectLimitCount() const { return m_EffectLimitCount.Get(); }

protected:
    /// Hides every section, then shows those the ability has. Without details the effect texts keep their last
    /// values, hidden.
    void HideSections();
    void ShowSections(const PassiveSkillModel& skill);

private:
    Property<bool> m_IsActiveTrigger{this, "IsActiveTrigger"};
    Property<bool> m_IsActiveEffect{this, "IsActiveEffect"};
    Property<bool> m_IsActiveEffectDuration{this, "IsActiveEffectDuration"};
    Property<bool> m_IsActiveEffectLimitCount{this, "IsActiveEffectLimitCount"};
    Property<std::string> m_TriggerDescription{this, "TriggerDescription"};
    Property<std::string> m_EffectDescription{this, "EffectDescription"};
    Property<int32_t> m_EffectDuration{this, "EffectDuration"};
    Property<int32_t> m_EffectLimitCount{this, "EffectLimitCount"};
};

/// The detail of one ability of a list, paged through the list in a ring.
class PassiveSkillDetailDialogViewModel final : public PassiveSkillDetailSectionsViewModel {
public:
    PassiveSkillDetailDialogViewModel();

    /// The list is not empty and the index lies within it.
    void Setup(std::vector<Ptr<PassiveSkillModel>> skills, int32_t index);

    VELK_EVENT(ClickPrev);
    VELK_EVENT(ClickNext);

    int32_t PageIndex() const { return m_PageIndex.Get(); }
    int32_t PageLength() const { return m_PageLength.Get(); }
    bool IsActiveCursor() const { return m_IsActiveCursor.Get(); }
    Ptr<AbilitySummaryViewModel> AbilitySummary() const { return m_AbilitySummary.Get(); }

private:
    void Show();

    std::vector<Ptr<PassiveSkillModel>> m_Skills;
    int32_t m_Index = 0;
    Property<bool> m_IsActiveCursor{this, "IsActiveCursor"};
    Property<int32_t> m_PageIndex{this, "PageIndex"};
    Property<int32_t> m_PageLength{this, "PageLength"};
    DisposableProperty<Ptr<AbilitySummaryViewModel>> m_AbilitySummary{this, "AbilitySummary"};
};

/// The same detail inside another screen, with the ability's skill frame and, for an ability taught by training, the
/// mount type it is taught to.
class PassiveSkillDetailPopViewModel final : public PassiveSkillDetailSectionsViewModel {
public:
    void Setup(const Ptr<PassiveSkillInfo>& info);

    bool IsActiveMountTypeLimitation() const { return m_IsActiveMountTypeLimitation.Get(); }
    Velk::MountType MountTypeLimitation() const { return m_MountTypeLimitation.Get(); }
    Ptr<SkillFrameViewModel> SkillFrame() const { return m_SkillFrame.Get(); }

private:
    Property<bool> m_IsActiveMountTypeLimitation{this, "IsActiveMountTypeLimitation"};
    Property<Velk::MountType> m_MountTypeLimitation{this, "MountTypeLimitation"};
    DisposableProperty<Ptr<SkillFrameViewModel>> m_SkillFrame{this, "SkillFrame"};
};

/// The popup of an ability's detail: its icon and name, its trigger conditions, its effects, the effect's time and
/// its number of uses, with arrows through the list it was opened on.
class PassiveSkillDetailPopScene : public UIScene<PassiveSkillDetailPopSceneParam> {
public:
    using SceneParam = PassiveSkillDetailPopSceneParam;
    static constexpr const char* LAYOUT = "New/OutGameCommon/DialogAbility_W528_H580";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

private:
    VELK_REFLECT(PassiveSkillDetailPopScene);
    void StartImpl() override;
};

} // namespace Velk
