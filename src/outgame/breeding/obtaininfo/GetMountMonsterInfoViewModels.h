#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/breeding/dictionary/MonsterDictionaryEntryViewModels.h"

namespace Velk {

class ThumbnailViewModel;
struct ModifiedQuestModel;
struct MountMonsterQuestDropModel;
struct TriggerParamMountMonsterObtainModel;
struct UserMountMonsterModel;

/// One quest in which the monster drops, with the chance of it; a separator line follows all but the last.
class GetMountMonsterInfoQuestAppearanceViewModel final : public MonsterDictionaryAppearanceQuestViewModel {
public:
    void Setup(std::string probabilityText, const Ptr<ModifiedQuestModel>& quest, bool isEnableLine);

    std::string ProbabilityText() const { return m_ProbabilityText.Get(); }
    bool IsEnableLine() const { return m_IsEnableLine.Get(); }

private:
    Property<std::string> m_ProbabilityText{this, "ProbabilityText"};
    Property<bool> m_IsEnableLine{this, "IsEnableLine"};
};

/// A monster of the popup: its thumbnail and name, the quests in which it drops and, for a parent species, whether
/// the player owns a male and a female of it.
class GetMountMonsterFrameViewModel final : public VelkViewModel {
public:
    void Setup(const MountMonsterQuestDropModel& entry);
    void Setup(const MountMonsterQuestDropModel& entry, bool hasMale, bool hasFemale);

    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }
    std::string Name() const { return m_Name.Get(); }
    bool IsShowGengerPossession() const { return m_IsShowGengerPossession.Get(); }
    bool HasMale() const { return m_HasMale.Get(); }
    bool HasFemale() const { return m_HasFemale.Get(); }
    const Collection<GetMountMonsterInfoQuestAppearanceViewModel>& Quests() const { return m_Quests; }

private:
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_Name{this, "Name"};
    Property<bool> m_IsShowGengerPossession{this, "IsShowGengerPossession"};
    Property<bool> m_HasMale{this, "HasMale"};
    Property<bool> m_HasFemale{this, "HasFemale"};
    DisposableCollection<GetMountMonsterInfoQuestAppearanceViewModel> m_Quests{this, "Quests"};
};

/// How to get the monster that a quest's unlock asks for: breeding it from its parent species, with the button that
/// breeds an owned pair, and the quests in which it drops.
class GetMountMonsterInfoPopupViewModel final : public VelkViewModel {
public:
    void Setup(const TriggerParamMountMonsterObtainModel& trigger,
               std::span<const Ptr<UserMountMonsterModel>> ownedParents);

    bool IsBreedingInfo() const { return m_IsBreedingInfo.Get(); }
    const Collection<GetMountMonsterFrameViewModel>& ParentMountMonsters() const { return m_ParentMountMonsters; }
    bool IsEnableBreedingButton() const { return m_IsEnableBreedingButton.Get(); }
    bool IsQuestInfo() const { return m_IsQuestInfo.Get(); }
    Ptr<GetMountMonsterFrameViewModel> QuestInfo() const { return m_QuestInfo.Get(); }

    VELK_EVENT(ClickBreeding) { OnClickBreeding(); }
    VELK_EVENT(ClickQuest, const Ptr<MonsterDictionaryAppearanceQuestViewModel>& quest);
    VELK_EVENT(ClickClose) { OnClickClose(); }

    Action<> OnClickBreeding;
    Action<Ptr<ModifiedQuestModel>> OnClickQuest;
    Action<> OnClickClose;

private:
    Property<bool> m_IsBreedingInfo{this, "IsBreedingInfo"};
    DisposableCollection<GetMountMonsterFrameViewModel> m_ParentMountMonsters{this, "ParentMountMonsters"};
    Property<bool> m_IsEnableBreedingButton{this, "IsEnableBreedingButton"};
    Property<bool> m_IsQuestInfo{this, "IsQuestInfo"};
    DisposableProperty<Ptr<GetMountMonsterFrameViewModel>> m_QuestInfo{this, "QuestInfo"};
};

} // namespace Velk
