#include "combat/passive/IPassiveSkillStatus.h"

namespace Velk {

const Ptr<DummyPassiveSkillStatus>& DummyPassiveSkillStatus::Instance() {
    static const Ptr<DummyPassiveSkillStatus> instance = Make<DummyPassiveSkillStatus>();
    return instance;
}

int DummyPassiveSkillStatus::CalcConsumeSp(int skillConsumeSp, ComboCommandType /*commandType*/,
                                           float mainStatusSpRate) const {
    return static_cast<int>(std::ceil(static_cast<float>(skillConsumeSp) * mainStatusSpRate));
}

} // namespace Velk
