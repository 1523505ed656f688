#pragma once

namespace Testing {

/// Gives the registry the combat power coefficients that the boot data would: hit points count once, with no further
/// correction, so that a mount monster's battle power is its hit points. For tests whose account does not boot.
void UsePlainCombatPower();

} // namespace Testing
