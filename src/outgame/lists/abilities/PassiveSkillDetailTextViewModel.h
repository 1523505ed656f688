#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

struct PassiveSkillDetailModel;

/// One line of a passive skill's effects: what it does and by how much.
class PassiveSkillDetailTextViewModel final : public VelkViewModel {
public:
    /// None shows an empty line.
    void Setup(const Ptr<PassiveSkillDetailModel>& detail);

    std::string TypeText() const { return m_TypeText.Get(); }
    std::string ValueText() const { return m_ValueText.Get(); }

private:
    VELK_REFLECT(PassiveSkillDetailTextViewModel);

    Property<std::string> m_TypeText{this, "TypeText"};
    Property<std::string> m_ValueText{this, "ValueText"};
};

} // namespace Velk
