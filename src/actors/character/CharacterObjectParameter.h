#pragma once

#include "actors/character/CharacterParameter.h"

namespace Velk {

struct StatusHolderObjectModel;

/// The parameter of a battle object with hit points, such as a defended object.
class CharacterObjectParameter : public CharacterParameter {
public:
    /// Of the group Object, named by the record, with a fresh unique id.
    static Ptr<CharacterObjectParameter> CreateFrom(const Ptr<StatusHolderObjectModel>& model);
    /// Takes the record and its name.
    void Initialize(const Ptr<StatusHolderObjectModel>& model);

    std::string Name() const override { return m_Name; }
    CharacterType Type() const override { return CharacterType::Object; }
    /// Built from the record; none without one.
    Ptr<CharacterStatus> CreateStatus(Character& character) override;

    Ptr<StatusHolderObjectModel> Model;
    /// The rank of a defended object by its distance to the player, from 1; -1 before the gimmicks have ranked it.
    int32_t NoInArea = -1;

private:
    std::string m_Name;
};

} // namespace Velk
