/*
 * Creates the shared dummy status on first use and rounds the plain SP cost up: 15 at rate 0.9
 * costs 14.
 */
#include "combat/passive/IPassiveSkillStatus.h"

namespace Velk {

const Ptr<DummyPassiveSkillStatus>& DummyPassiveSkillStatus::Instance() {
    static const Ptr<DummyPassiveSkillStatus> instance = Make<DummyPassiveSkillStatus>();
    return instance;
}

int PlainConsumeSp(int skillConsumeSp, float mainStatusSpRate) {
    return static_cast<int>(std::ceil(static_cast<float>(skillConsumeSp) * mainStatusSpRate));
}

} // namespace Velk
