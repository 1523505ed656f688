#pragma once

namespace Velk {

class Character;
class PlayerParameter;

/// The steps of a player character's assembly that belong to player control.
namespace PlayerControlAssembly {

/// Adds the player controller with the unit's tap combo, skill slots, long-tap and extreme skills.
void InstallController(Character& character, const PlayerParameter& parameter, bool walk);
/// A mounted unit's step, with the step attacks of its mount type.
void AttachStep(Character& character, const PlayerParameter& parameter);

} // namespace PlayerControlAssembly

} // namespace Velk
