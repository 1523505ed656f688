#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// What still locks a character quest group: the characters to own and the quests to clear, each with its mark.

namespace Velk {

struct TriggerGroupModel;
struct TriggerModel;

/// One condition of a block.
class IReleaseTriggerViewModel {
public:
    virtual ~IReleaseTriggerViewModel() = default;
    virtual void Setup(const TriggerModel& trigger) = 0;
};

/// A character to own: its name and thumbnail, marked once owned.
class CharacterQuestReleaseCharacterConditionItemViewModel final : public VelkViewModel,
                                                                   public IReleaseTriggerViewModel {
public:
    void Setup(const TriggerModel& trigger) override;

    std::string Name() const { return m_Name.Get(); }
    bool IsPossession() const { return m_IsPossession.Get(); }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }

private:
    Property<std::string> m_Name{this, "Name"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<bool> m_IsPossession{this, "IsPossession"};
    Property<int32_t> m_Language{this, "Language"};
};

/// A quest to clear, marked once cleared.
class CharacterQuestReleaseConditionQuestItemViewModel final : public VelkViewModel, public IReleaseTriggerViewModel {
public:
    void Setup(const TriggerModel& trigger) override;

    std::string Description() const { return m_Description.Get(); }
    bool IsClear() const { return m_IsClear.Get(); }

private:
    Property<std::string> m_Description{this, "Description"};
    Property<bool> m_IsClear{this, "IsClear"};
};

/// A block of conditions under its heading.
class CharacterQuestReleaseConditionViewModel : public VelkViewModel {
public:
    std::string ConditionTitle() const { return m_ConditionTitle.Get(); }

protected:
    void SetTitle(std::string title) { m_ConditionTitle.Set(std::move(title)); }

private:
    Property<std::string> m_ConditionTitle{this, "ConditionTitle"};
};

/// The block of one kind of condition, an item per trigger of its group.
template <class T>
class CharacterQuestReleaseConditionViewModelOf final : public CharacterQuestReleaseConditionViewModel {
public:
    void Setup(const TriggerGroupModel& group);
    const Collection<T>& Conditions() const { return m_Conditions; }

private:
    DisposableCollection<T> m_Conditions{this, "Conditions"};
};

using CharacterQuestReleaseCharacterConditions =
    CharacterQuestReleaseConditionViewModelOf<CharacterQuestReleaseCharacterConditionItemViewModel>;
using CharacterQuestReleaseQuestConditions =
    CharacterQuestReleaseConditionViewModelOf<CharacterQuestReleaseConditionQuestItemViewModel>;

/// The dialog: the character block, the quest block, the scout and the close buttons.
class CharacterQuestReleaseConditionDialogViewModel final : public VelkViewModel {
public:
    /// The last group of each kind makes its block; other kinds show nothing.
    void Setup(const std::vector<Ptr<TriggerGroupModel>>& triggerGroups);
    void ClickScout() { OnClickScout.Invoke(); }
    void ClickClose() { OnClickClose.Invoke(); }

    Ptr<CharacterQuestReleaseCharacterConditions> CharacterTriggers() const { return m_CharacterTriggers.Get(); }
    Ptr<CharacterQuestReleaseQuestConditions> QuestTriggers() const { return m_QuestTriggers.Get(); }
    bool ActiveCharaTrigger() const { return m_ActiveCharaTrigger.Get(); }
    bool ActiveQuestTriggers() const { return m_ActiveQuestTriggers.Get(); }

    Action<> OnClickScout;
    Action<> OnClickClose;

private:
    DisposableProperty<Ptr<CharacterQuestReleaseCharacterConditions>> m_CharacterTriggers{this, "CharacterTriggers"};
    Property<bool> m_ActiveCharaTrigger{this, "ActiveCharaTrigger", false};
    DisposableProperty<Ptr<CharacterQuestReleaseQuestConditions>> m_QuestTriggers{this, "QuestTriggers"};
    Property<bool> m_ActiveQuestTriggers{this, "ActiveQuestTriggers", false};
    EventMethod m_ClickScout{this, "ClickScout", &CharacterQuestReleaseConditionDialogViewModel::ClickScout};
    EventMethod m_ClickClose{this, "ClickClose", &CharacterQuestReleaseConditionDialogViewModel::ClickClose};
};

} // namespace Velk
