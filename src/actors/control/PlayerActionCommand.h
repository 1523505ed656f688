#pragma once

#include "actors/character/CharacterCommands.h"
#include "data/skills/ISkillModel.h"

namespace Velk {

/// Plays a player skill when the character can attack now, or, for a skill other than a tap, when the running
/// sequence lets the next skill start; `forcePlay` plays it regardless.
class PlayerActionCommand final : public CharacterCommand {
public:
    PlayerActionCommand(Ptr<ISkillModel> skillSlot, bool isLookToTarget, bool isImmediate, int index, double startTime,
                        std::function<void()> onComplete, bool forcePlay)
        : skillSlot(std::move(skillSlot)), isLookToTarget(isLookToTarget), isImmediate(isImmediate), index(index),
          startTime(startTime), onComplete(std::move(onComplete)), forcePlay(forcePlay) {}

    void Execute(Character& character) override;

    Ptr<ISkillModel> skillSlot;
    bool isLookToTarget = true;
    bool isImmediate = false;
    int index = 0;
    double startTime = 0;
    std::function<void()> onComplete;
    bool forcePlay = false;
};

} // namespace Velk
