#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/monsters/MonsterEnums.h"
#include "data/quests/QuestEnums.h"
#include "outgame/farm/buddy/TrainedStatusTypeLabelViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

// What a dictionary entry's detail shows: its header (model, label, number, silhouette), the profile, and for a mount
// monster its parameters and breeding pairs, for an option monster its skill.

namespace Velk {

class UIModelRendererViewModel;
struct ItemRecipeSourceItemQuestModel;
struct ModifiedQuestModel;
struct MonsterDescriptionModel;
struct MonsterIndexMountMonsterDetailResponse;
struct MonsterIndexOptionMonsterDetailResponse;
struct MountMonsterModel;
struct MountMonsterThumbnailModel;
struct OptionMonsterSkillModel;
struct PassiveSkillModel;
struct PlayerSkillModel;

/// One of the heroine's comments on a monster.
class MonsterDictionaryVuveCommentViewModel final : public VelkViewModel {
public:
    void Setup(const MonsterDescriptionModel& description);

    bool IsLocked() const { return m_IsLocked.Get(); }
    std::string Comment() const { return m_Comment.Get(); }

private:
    Property<bool> m_IsLocked{this, "IsLocked"};
    Property<DeformedHeroineIconType> m_IconType{this, "IconType"};
    Property<std::string> m_Comment{this, "Comment"};
};

/// A quest where the monster can be met; also a source item's quest of a recipe.
class MonsterDictionaryAppearanceQuestViewModel : public VelkViewModel {
public:
    void Setup(const Ptr<ModifiedQuestModel>& quest);
    void Setup(const ItemRecipeSourceItemQuestModel& sourceItemQuest);
    /// The layout's number for the kind of quest: free walk 3, ranking 0, regular event 1, character 2, others 0.
    static int32_t TypeToInt(QuestType type);

    int32_t Type() const { return m_Type.Get(); }
    std::string EventName() const { return m_EventName.Get(); }
    std::string Name() const { return m_Name.Get(); }
    bool IsQuestHard() const { return m_IsQuestHard.Get(); }
    bool IsRecipe() const { return m_IsRecipe.Get(); }
    bool HasRecipeItem() const { return m_HasRecipeItem.Get(); }

    Ptr<ModifiedQuestModel> Model;

private:
    Property<int32_t> m_Type{this, "Type"};
    Property<std::string> m_EventName{this, "EventName"};
    Property<std::string> m_Name{this, "Name"};
    Property<bool> m_IsRecipe{this, "IsRecipe"};
    Property<bool> m_HasRecipeItem{this, "HasRecipeItem"};
    Property<bool> m_IsQuestHard{this, "IsQuestHard"};
};

/// The profile tab: the comments and the quests where the monster appears.
class MonsterDictionaryMonsterProfileViewModel final : public VelkViewModel {
public:
    /// The quests stay empty when there are none.
    void Setup(std::span<const Ptr<MonsterDescriptionModel>> descriptions,
               std::span<const Ptr<ModifiedQuestModel>> quests);

    const Collection<MonsterDictionaryVuveCommentViewModel>& VuveComments() const { return m_VuveComments; }
    const Collection<MonsterDictionaryAppearanceQuestViewModel>& Quests() const { return m_Quests; }

private:
    DisposableCollection<MonsterDictionaryVuveCommentViewModel> m_VuveComments{this, "VuveComments"};
    DisposableCollection<MonsterDictionaryAppearanceQuestViewModel> m_Quests{this, "Quests"};
};

/// A mount monster's parameter tab: the statuses it trains well and badly, its flick skills (rare ones first) and
/// its unique abilities in the order given.
class MonsterDictionaryMountMonsterParameterViewModel final : public VelkViewModel {
public:
    void Setup(std::span<const MonsterTrainedStatusType> strongs, std::span<const MonsterTrainedStatusType> weaks,
               std::span<const Ptr<PlayerSkillModel>> playerSkills,
               std::span<const Ptr<PlayerSkillModel>> rarePlayerSkills,
               std::span<const Ptr<PassiveSkillModel>> passiveSkills);

    const Collection<SkillFrameViewModel>& FlickSkills() const { return m_FlickSkills; }
    const Collection<AbilitySummaryViewModel>& UniqueAbilities() const { return m_UniqueAbilities; }
    const Collection<TrainedStatusTypeLabelViewModel>& Strong() const { return m_Strong; }
    const Collection<TrainedStatusTypeLabelViewModel>& Weak() const { return m_Weak; }

    Action<Ptr<PlayerSkillModel>> OnClickFlickSkill;

private:
    void AddFlickSkill(const Ptr<PlayerSkillModel>& skill, bool isRare);

    DisposableCollection<TrainedStatusTypeLabelViewModel> m_Strong{this, "StrongStatus"};
    DisposableCollection<TrainedStatusTypeLabelViewModel> m_Weak{this, "WeakStatus"};
    DisposableCollection<SkillFrameViewModel> m_FlickSkills{this, "FlickSkills"};
    DisposableCollection<AbilitySummaryViewModel> m_UniqueAbilities{this, "UniqueAbilities"};
};

/// A parent of a known breeding pair.
class MonsterDictionaryBreedingParentViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<MountMonsterThumbnailModel>& thumbnail);

    std::string Name() const { return m_Name.Get(); }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }

private:
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_Name{this, "Name"};
};

/// A known pair of parents, numbered 1 or 2.
class MonsterDictionaryBreedingPairViewModel final : public VelkViewModel {
public:
    void Setup(int32_t number, const Ptr<MountMonsterThumbnailModel>& parent1,
               const Ptr<MountMonsterThumbnailModel>& parent2);

    int32_t Number() const { return m_Number.Get(); }
    Ptr<MonsterDictionaryBreedingParentViewModel> Parent1() const { return m_Parent1.Get(); }
    Ptr<MonsterDictionaryBreedingParentViewModel> Parent2() const { return m_Parent2.Get(); }

private:
    Property<int32_t> m_Number{this, "Number"};
    DisposableProperty<Ptr<MonsterDictionaryBreedingParentViewModel>> m_Parent1{this, "Parent1"};
    DisposableProperty<Ptr<MonsterDictionaryBreedingParentViewModel>> m_Parent2{this, "Parent2"};
};

/// A mount monster's breeding tab: the pairs that breed it; a monster of the first grade is not bred.
class MonsterDictionaryMountMonsterBreedingViewModel final : public VelkViewModel {
public:
    void Setup(const MountMonsterModel& mountMonster, std::span<const Ptr<MountMonsterThumbnailModel>> combination1,
               std::span<const Ptr<MountMonsterThumbnailModel>> combination2, bool hasOtherCombination);

    bool IsDiscovered() const { return m_IsDiscovered.Get(); }
    bool HasOtherCombination() const { return m_HasOtherCombination.Get(); }
    const Collection<MonsterDictionaryBreedingPairViewModel>& Combinations() const { return m_Combinations; }

private:
    void AddPair(int32_t number, std::span<const Ptr<MountMonsterThumbnailModel>> parents);

    Property<bool> m_IsDiscovered{this, "IsDiscovered"};
    DisposableCollection<MonsterDictionaryBreedingPairViewModel> m_Combinations{this, "Combinations"};
    Property<bool> m_HasOtherCombination{this, "HasOtherCombination"};
};

/// An option monster's skill tab.
class MonsterDictionaryOptionMonsterSkillViewModel final : public VelkViewModel {
public:
    void Setup(const OptionMonsterSkillModel& skill);

    std::string SkillName() const { return m_SkillName.Get(); }
    std::string Description() const { return m_Description.Get(); }

private:
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<std::string> m_Description{this, "Description"};
};

/// What both details share: the model on show, the silhouette, the label, the number and the tabs.
class MonsterDictionaryEntryViewModelBase : public VelkViewModel {
public:
    bool IsSilhouette() const { return m_IsSilhouette.Get(); }
    bool IsActivePaging() const { return m_IsActivePaging.Get(); }
    int32_t Number() const { return m_Number.Get(); }
    int32_t CurrentTabIndex() const { return m_CurrentTabIndex.Get(); }
    Ptr<MonsterDictionaryMonsterProfileViewModel> Profile() const { return m_Profile.Get(); }

    VELK_EVENT(Tab, int32_t index) { m_CurrentTabIndex.Set(index); }
    VELK_EVENT(ClickQuest, const Ptr<MonsterDictionaryAppearanceQuestViewModel>& quest) {
        if (quest)
            OnClickQuest(quest->Model);
    }

    Action<Ptr<ModifiedQuestModel>> OnClickQuest;

protected:
    MonsterDictionaryEntryViewModelBase();
    ~MonsterDictionaryEntryViewModelBase() override;
    /// Steps 1 to 4 of a set-up: the record to show and the header.
    void SetupHeader(const Ptr<Object>& monster, int32_t number, bool isSilhouette, bool isActivePaging);
    /// A silhouette shows only its first tab.
    void KeepFirstTabForSilhouette();
    Ptr<StatusLabelViewModel> StatusLabel() const { return m_StatusLabel.Get(); }

private:
    /// A UIModelRendererViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_Model{this, "Model"};
    Property<bool> m_IsSilhouette{this, "IsSilhouette"};
    DisposableProperty<Ptr<StatusLabelViewModel>> m_StatusLabel{this, "StatusLabel"};
    Property<int32_t> m_Number{this, "Number"};
    Property<bool> m_IsActivePaging{this, "IsActivePaging"};
    Property<int32_t> m_CurrentTabIndex{this, "CurrentTabIndex"};
    DisposableProperty<Ptr<MonsterDictionaryMonsterProfileViewModel>> m_Profile{
        this, "Profile", Make<MonsterDictionaryMonsterProfileViewModel>()};
};

/// A mount monster's detail.
class MonsterDictionaryMountMonsterViewModel final : public MonsterDictionaryEntryViewModelBase {
public:
    /// May run again on the same view model when the screen changes monster.
    void Setup(const MonsterIndexMountMonsterDetailResponse& response, bool isSilhouette, bool isActivePaging);

    Ptr<MonsterDictionaryMountMonsterParameterViewModel> Parameter() const { return m_Parameter.Get(); }
    Ptr<MonsterDictionaryMountMonsterBreedingViewModel> Breeding() const { return m_Breeding.Get(); }

    /// The ability's skill; none for anything else.
    VELK_EVENT(ClickAbility, const Ptr<AbilitySummaryViewModel>& ability);

    Action<Ptr<PassiveSkillModel>> OnClickAbility;
    Action<Ptr<PlayerSkillModel>>& OnClickFlickSkill() { return m_Parameter.Get()->OnClickFlickSkill; }

private:
    DisposableProperty<Ptr<MonsterDictionaryMountMonsterParameterViewModel>> m_Parameter{
        this, "Parameter", Make<MonsterDictionaryMountMonsterParameterViewModel>()};
    DisposableProperty<Ptr<MonsterDictionaryMountMonsterBreedingViewModel>> m_Breeding{
        this, "Breeding", Make<MonsterDictionaryMountMonsterBreedingViewModel>()};
};

/// An option monster's detail.
class MonsterDictionaryOptionMonsterViewModel final : public MonsterDictionaryEntryViewModelBase {
public:
    void Setup(const MonsterIndexOptionMonsterDetailResponse& response, bool isSilhouette, bool isActivePaging);

    Ptr<MonsterDictionaryOptionMonsterSkillViewModel> Skill() const { return m_Skill.Get(); }

private:
    DisposableProperty<Ptr<MonsterDictionaryOptionMonsterSkillViewModel>> m_Skill{
        this, "Skill", Make<MonsterDictionaryOptionMonsterSkillViewModel>()};
};

} // namespace Velk
