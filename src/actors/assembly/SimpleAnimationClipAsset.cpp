/*
 * Wraps one loaded clip in a new set list, which exists from the end of the load in Execute until
 * Dispose drops it.
 */
#include "actors/assembly/SimpleAnimationClipAsset.h"

namespace Velk {

Routine SimpleAnimationClipAsset::Execute() {
    co_await m_Loader.LoadToAwait(m_Path);
    m_Asset = Make<AnimationSetList>();
    m_Asset->GetAnimationSetList().push_back(Make<AnimationSet>("", m_Loader.GetLoadAsset()));
}

void SimpleAnimationClipAsset::Dispose() {
    m_Asset = nullptr;
    m_Loader.Release(/*unloadAll=*/true, /*unloadAllDepend=*/false);
}

} // namespace Velk
