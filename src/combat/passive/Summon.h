#pragma once

#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterModule.h"

namespace Velk {

/// Lets an enemy call up a summon group of further enemies when a summon effect is granted to it.
class Summon final : public CharacterModule {
public:
    void OnSummon(int32_t summonGroupNo);

protected:
    void OnAttach(Character& character) override;

private:
    Handle<Character> m_Character;
};

/// Calls up the summon group at the character's next update, when its summon module is attached and active.
class SummonCommand final : public CharacterCommand {
public:
    explicit SummonCommand(int32_t groupId) : m_GroupId(groupId) {}
    void Execute(Character& character) override;

private:
    int32_t m_GroupId = 0;
};

} // namespace Velk
