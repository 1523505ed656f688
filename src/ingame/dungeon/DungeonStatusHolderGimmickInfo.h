#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

class Character;
class CharacterObjectParameter;
class CharacterStatus;

/// A defended object as a challenge or a defence shows it: its parameters, where it stood when the record was made,
/// and its live status.
class DungeonStatusHolderGimmickInfo final : public Object {
public:
    DungeonStatusHolderGimmickInfo() = default;
    explicit DungeonStatusHolderGimmickInfo(const Handle<Character>& character);

    Ptr<CharacterObjectParameter> ObjectParameter() const { return m_ObjectParameter.Pin(); }
    /// 0 without parameters.
    int32_t UniqueId() const;
    /// The object's number among those of its area, nearest to the player first; 0 without parameters.
    int32_t No() const;

    Vector3 Position;
    Ptr<CharacterStatus> Status;

private:
    Weak<CharacterObjectParameter> m_ObjectParameter;
};

} // namespace Velk
