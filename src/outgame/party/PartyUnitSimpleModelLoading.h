#pragma once

#include "actors/assembly/CharacterBuilder.h"
#include "data/party/PartyEnums.h"

namespace Velk {

class UIPartyUnitModelRenderer;

/// The model loads of one unit on the party stage: its rider on the mount monster and its two companions. Any of them
/// may be absent.
class PartyUnitSimpleModelLoading final : public Nivora::Loading<Handle<UIPartyUnitModelRenderer>> {
public:
    using CharacterLoading = CharacterBuilder::Loading;

    PartyUnitSimpleModelLoading(Ptr<CharacterLoading> mountAndCharacter, Ptr<CharacterLoading> leftOpmon,
                                Ptr<CharacterLoading> rightOpmon)
        : m_MountAndCharacterLoading(std::move(mountAndCharacter)), m_LeftOpmonLoading(std::move(leftOpmon)),
          m_RightOpmonLoading(std::move(rightOpmon)) {}

    /// Calls `onLoaded` with the companion once its load succeeds: the right one's for `Right`, else the left one's.
    /// Nothing for a side without a load.
    void ObserveSuccessOpmon(OptionMonsterStandType standType, const Action<Handle<Character>>& onLoaded);
    /// Cancels each load that there is, then itself.
    void Cancel() override;

    const Ptr<CharacterLoading>& MountAndCharacterLoading() const { return m_MountAndCharacterLoading; }

private:
    Ptr<CharacterLoading> m_MountAndCharacterLoading;
    Ptr<CharacterLoading> m_LeftOpmonLoading;
    Ptr<CharacterLoading> m_RightOpmonLoading;
};

} // namespace Velk
