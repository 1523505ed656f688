#pragma once

#include "actors/hate/HateModule.h"

namespace Velk {

/// Enemies and companion monsters: chooses the hate target each tick.
class CharacterHateModule : public HateModule {
public:
    static constexpr float m_Renge = 30;
    using HateModule::HateModule;

protected:
    void Update() override;
};

} // namespace Velk
