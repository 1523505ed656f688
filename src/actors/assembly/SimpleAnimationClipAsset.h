#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "assets/resources/ResourceLoader.h"
#include "presentation/animation/AnimationSet.h"

namespace Velk {

/// For a character that plays a single clip: loads it, and offers it as a list of one nameless set.
class SimpleAnimationClipAsset final : public Object, public ICharacterAssetBase {
public:
    explicit SimpleAnimationClipAsset(AssetPath::AssetPathData path) : m_Path(std::move(path)) {}

    bool Completed() const override { return m_Loader.IsCompleted(); }
    /// None until it is loaded.
    const Ptr<AnimationSetList>& GetAsset() const { return m_Asset; }

    Routine Execute() override;
    void Dispose() override;

private:
    AssetPath::AssetPathData m_Path;
    ResourceHolderLoader<AnimationClip> m_Loader;
    Ptr<AnimationSetList> m_Asset;
};

} // namespace Velk
