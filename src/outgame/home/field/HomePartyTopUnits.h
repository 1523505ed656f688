#pragma once

#include "actors/assembly/CharacterBuilder.h"
#include "data/RecordsFwd.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "framework/futures/Future.h"
#include "outgame/home/field/HomeNodeContainer.h"

namespace Velk {

class Character;
class CharacterAnimationClipPlayer;

/// The party top's line-up on the home field: each unit of the current party that holds a character, standing with
/// its mount monster at the unit's party top spots in a talk pose. Builds still running when it is released are
/// cancelled, so none of their completions runs afterwards.
class HomePartyTopUnits final : public Object {
public:
    /// `host` runs the builds; the line-up lives no longer than it.
    explicit HomePartyTopUnits(Handle<Component> host) : m_Host(std::move(host)) {}

    /// Builds a figure pair for each unit of `party` with a character, on the node of the same number.
    void Create(const Ptr<UserPartyModel>& party, const std::array<HomeNodeContainer::PartyTopUnitNode, 3>& nodes);
    void Release();
    /// Shows or hides every built figure; figures that finish loading while hidden stay hidden.
    void SetActive(bool active);

    bool IsHidden() const { return m_IsHidden; }
    const std::vector<Handle<Character>>& Characters() const { return m_Characters; }
    /// Builds and clip loads still running.
    size_t LoadingCount() const { return m_CharacterLoadings.size() + m_AnimationLoadings.size(); }

private:
    void CreateUnit(const HomeNodeContainer::PartyTopUnitNode& node, const Ptr<UserPartyUnitModel>& unit);
    void CreateCharacter(const Handle<Transform>& spot, const Ptr<UserPartyUnitModel>& unit);
    void CreateMountMonster(const HomeNodeContainer::PartyTopUnitNode& node, const Ptr<UserPartyUnitModel>& unit);
    /// Builds with the builder and loads the clip side by side, then places the figure at the spot.
    void Load(const Ptr<CharacterBuilder>& builder, const Ptr<IFuture<Ptr<AnimationClip>>>& clip,
              const Handle<Transform>& spot, bool isHuman);
    void Place(const Handle<Character>& character, const Ptr<AnimationClip>& clip, const Handle<Transform>& spot,
               bool isHuman);

    Handle<Component> m_Host;
    std::vector<Handle<Character>> m_Characters;
    std::vector<Ptr<CharacterAnimationClipPlayer>> m_AnimationPlayers;
    std::vector<Ptr<CharacterBuilder::Loading>> m_CharacterLoadings;
    std::vector<Ptr<IFuture<Ptr<AnimationClip>>>> m_AnimationLoadings;
    bool m_IsHidden = false;
};

} // namespace Velk
