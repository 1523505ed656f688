#pragma once

namespace Velk {

class Character;

/// The four step motions replaced by a skill's own, through the character's motion-key override module.
struct StepMotionOverrides {
    std::string forward;
    std::string back;
    std::string left;
    std::string right;

    void Set(Character& character, int priority) const;
    void Remove(Character& character) const;
};

} // namespace Velk
