#pragma once

#include "app/utility/coordination/Observers.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/scene/Component.h"

namespace Velk {

class UIOpmonSkillCutIn;

/// Pops the name and role of a companion's skill when it activates, on up to `m_StackCount` banners at once; a newer
/// skill cuts the banner used last short when all are busy. Each party panel notifies it through a subject of its own.
class UIOpmonSkillCutinController : public Component {
public:
    struct LogParam {
        std::string SkillName;
        OptionMonsterRole Role{};
    };
    VELK_MEMBER_ENUM(Notify, Activate = 0);
    using Observer = ObserverBase<LogParam, Notify>;
    class Subject final : public Object, public SubjectBase<Observer, LogParam, Notify> {};

    /// One banner; busy from its pop until its animation ends, or while it is missing.
    struct ItemInfo {
        bool IsBusy() const;
        void Pop(const LogParam& param, Action<> onEnd) const;

        Handle<UIOpmonSkillCutIn> m_Item;
    };

    /// Makes the banners once, and shows one for each activation the subject notifies.
    void Initialize(const Ptr<Subject>& subject);
    void Add(const LogParam& param);
    /// The first banner that is not busy, or none.
    const ItemInfo* GetActiveItemInfo() const;
    int GetActiveItemInfoCount() const;

    const std::vector<ItemInfo>& Items() const { return m_LogInfos; }

private:
    VELK_REFLECT(UIOpmonSkillCutinController);
    void CreateItems();
    static void Hide(const ItemInfo& info);

    int m_StackCount = 1;
    Handle<UIOpmonSkillCutIn> m_Prefab;
    std::vector<ItemInfo> m_LogInfos;
    std::optional<std::size_t> m_PeekInfo;
};

} // namespace Velk
