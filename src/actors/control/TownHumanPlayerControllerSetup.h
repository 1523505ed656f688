#pragma once

#include "actors/assembly/ICharacterSetup.h"

namespace Velk {

class PlayerParameter;

/// Installs the town controls on a unit on foot, walking or running.
class TownHumanPlayerControllerSetup final : public Object, public ICharacterSetup {
public:
    TownHumanPlayerControllerSetup(Ptr<PlayerParameter> parameter, bool walk)
        : m_Parameter(std::move(parameter)), m_Walk(walk) {}
    void Process(const Handle<Character>& /*character*/) override {
        VELK_PENDING("TownHumanPlayerControllerSetup::Process");
    }

private:
    Ptr<PlayerParameter> m_Parameter;
    bool m_Walk;
};

} // namespace Velk
