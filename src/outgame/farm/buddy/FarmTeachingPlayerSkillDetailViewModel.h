#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "engine/core/time/TimeSpan.h"

namespace Velk {

/// A player skill that a mount monster can teach: its frame and its description.
class FarmTeachingPlayerSkillDetailViewModel final : public VelkViewModel {
public:
    /// The skill's name, SP, description and command; the title and teaching time stay as they were. None shows no
    /// skill.
    void Setup(const Ptr<PlayerSkillModel>& skill);
    void Setup(const std::string& title, const Ptr<PlayerSkillModel>& skill);
    /// With the time that teaching the skill takes, shown.
    void Setup(const std::string& title, const Ptr<PlayerSkillModel>& skill, TimeSpan teachingTime);

    std::string Title() const { return m_Title.Get(); }
    std::string SkillName() const { return m_SkillName.Get(); }
    int32_t ConsumedSp() const { return m_ConsumedSp.Get(); }
    std::string Description() const { return m_Description.Get(); }
    ComboCommandType CommandType() const { return m_ComboCommandType.Get(); }
    bool IsShowTeachingTime() const { return m_IsShowTeachingTime.Get(); }
    TimeSpan TeachingTime() const { return m_TeachingTime.Get(); }

private:
    VELK_REFLECT(FarmTeachingPlayerSkillDetailViewModel);

    Property<std::string> m_Title{this, "Title"};
    Property<std::string> m_SkillName{this, "SkillName"};
    Property<int32_t> m_ConsumedSp{this, "ConsumedSp"};
    Property<std::string> m_Description{this, "Description"};
    Property<ComboCommandType> m_ComboCommandType{this, "ComboCommandType"};
    Property<bool> m_IsShowTeachingTime{this, "IsShowTeachingTime"};
    Property<TimeSpan> m_TeachingTime{this, "TeachingTime"};
};

} // namespace Velk
