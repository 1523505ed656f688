/*
 * Passes success observers and cancellation on to the separate character loads behind one stage
 * unit, skipping any that is absent.
 */
#include "outgame/party/PartyUnitSimpleModelLoading.h"

namespace Velk {

void PartyUnitSimpleModelLoading::ObserveSuccessOpmon(OptionMonsterStandType standType,
                                                      const Action<Handle<Character>>& onLoaded) {
    const Ptr<CharacterLoading>& loading =
        standType == OptionMonsterStandType::Right ? m_RightOpmonLoading : m_LeftOpmonLoading;
    if (loading)
        loading->ObserveSuccess(onLoaded);
}

void PartyUnitSimpleModelLoading::Cancel() {
    // The constructor hands these loads to no base class, so the base cancel alone would not reach
    // them.
    for (const Ptr<CharacterLoading>& loading : {m_MountAndCharacterLoading, m_LeftOpmonLoading, m_RightOpmonLoading}) {
        if (loading)
            loading->Cancel();
    }
    Loading::Cancel();
}

} // namespace Velk
