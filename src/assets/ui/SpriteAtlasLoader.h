#pragma once

#include "engine/render/Sprite.h"

namespace Velk {

class AtlasReferenceList;

/// Answers the engine's requests for sprite atlases from the asset bundles, and counts the layouts that use each.
class SpriteAtlasLoader final : public Object {
public:
    /// Without a list nothing is counted.
    explicit SpriteAtlasLoader(Ptr<AtlasReferenceList> references = nullptr);

    static void Register();
    static void Unregister();
    static void OnAtlasRequested(const std::string& tag, const Action<Ptr<SpriteAtlas>>& callback);

    void LoadAsset(const std::string& layoutName);
    void UnloadAsset(const std::string& layoutName);

private:
    std::map<std::string, int> m_AtlasReferenceCounts;
    Ptr<AtlasReferenceList> m_AtlasReferences;
};

} // namespace Velk
