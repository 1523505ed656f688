/*
 * Does two separate jobs: static functions answer the engine's atlas requests through the resource
 * manager, and an instance counts, per atlas name, the layouts in use.
 */
#include "assets/ui/SpriteAtlasLoader.h"

#include "assets/resources/ResourceManager.h"
#include "assets/ui/Atlas.h"
#include "engine/core/strings/Strings.h"
#include "engine/render/AtlasRequests.h"

namespace Velk {

SpriteAtlasLoader::SpriteAtlasLoader(Ptr<AtlasReferenceList> references) : m_AtlasReferences(std::move(references)) {}

void SpriteAtlasLoader::Register() {
    AtlasRequests::OnRequested().Add(&OnAtlasRequested);
}

void SpriteAtlasLoader::Unregister() {
    AtlasRequests::OnRequested().Remove(&OnAtlasRequested);
}

void SpriteAtlasLoader::OnAtlasRequested(const std::string& tag, const Action<Ptr<SpriteAtlas>>& callback) {
    // The tag is lower-cased to name the asset, so "Common" asks for "common". The callback is
    // attached to success alone.
    ResourceManager::I()
        ->Load<SpriteAtlas>(AssetPath::Atlas::NameData(Strings::ToLower(tag)), false)
        ->ObserveSuccess(callback);
}

void SpriteAtlasLoader::LoadAsset(const std::string& layoutName) {
    if (!m_AtlasReferences)
        return;
    // A new atlas starts from zero. A name that the list gives twice for a layout counts twice,
    // and UnloadAsset() takes it off twice.
    for (const std::string& atlas : m_AtlasReferences->GetAtlasName(layoutName))
        ++m_AtlasReferenceCounts[atlas];
}

void SpriteAtlasLoader::UnloadAsset(const std::string& layoutName) {
    if (!m_AtlasReferences)
        return;
    for (const std::string& atlas : m_AtlasReferences->GetAtlasName(layoutName)) {
        // Looked up without inserting, so an atlas that was never counted gets no entry.
        if (const auto count = m_AtlasReferenceCounts.find(atlas); count != m_AtlasReferenceCounts.end())
            --count->second;
    }
}

} // namespace Velk
