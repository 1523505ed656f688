#pragma once

#include "actors/assembly/ICharacterSetup.h"

namespace Velk {

class PlayerParameter;

/// The controls of the town character on foot, without attacks: the ordinary controller, whose town module ends the
/// walk on the first frame without a swipe.
class TownHumanPlayerControllerSetup final : public Object, public ICharacterSetup {
public:
    TownHumanPlayerControllerSetup(Ptr<PlayerParameter> parameter, bool walk)
        : m_Parameter(std::move(parameter)), m_Walk(walk) {}
    void Process(const Handle<Character>& character) override;

private:
    Ptr<PlayerParameter> m_Parameter;
    bool m_Walk;
};

} // namespace Velk
