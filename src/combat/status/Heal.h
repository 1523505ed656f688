#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The healing of a character and its handlers, in registration order.
class Heal : public CharacterModule {
public:
    void AddHandler(const Ptr<IHealHandleModule>& /*module*/) { VELK_PENDING("Heal::AddHandler"); }
    void RemoveHandler(const IHealHandleModule& /*module*/) { VELK_PENDING("Heal::RemoveHandler"); }
};

} // namespace Velk
