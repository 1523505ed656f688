/*
 * Fills a floor layout in two passes: records whose part id has a stashed part reuse it, and the
 * rest are instantiated from loaded templates. The cache and the list of installed parts are the
 * shared state. A floor change calls StashParts first, which moves the installed parts into the
 * cache, and then Install, which pulls matches out, loads what is missing, destroys the leftovers
 * and replaces the installed list. A part that cannot be made leaves an empty slot and does not
 * stop the others.
 */
#include "ingame/dungeon/DungeonPartsInstaller.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceHolder.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/dungeon/DungeonUtils.h"

namespace Velk {

namespace {

Quaternion TurnOf(int32_t angleY) {
    return Quaternion::Euler(0, static_cast<float>(angleY), 0);
}

/// Names from the server become bundle and asset names only when they name nothing beyond them.
bool IsPlainName(const std::string& name) {
    // "room_01" passes, while an empty name, "a/b", "a\b" and anything containing ".." are
    // refused, even "a..b".
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

} // namespace

std::size_t DungeonPartsInstaller::CachedCount() const {
    std::size_t count = 0;
    for (const auto& [id, parts] : m_PartCacheMap)
        count += parts.size();
    return count;
}

Handle<DungeonParts> DungeonPartsInstaller::TryPullOutCache(uint64_t partId) {
    const auto found = m_PartCacheMap.find(partId);
    // Handles can outlive their parts, so dead ones are popped and dropped until a live part turns
    // up or the list runs out. Popping also hands the part over: a second record with the same id
    // gets another copy or none.
    while (found != m_PartCacheMap.end() && !found->second.empty()) {
        const Handle<DungeonParts> part = found->second.back();
        found->second.pop_back();
        if (part)
            return part;
    }
    return nullptr;
}

// The cache key is the id in the part's own data, whereas Install looks up the record's PartId, so
// the two must agree for a part to be reused. The id is read after ResetPart, which therefore has
// to leave the parts data in place.
void DungeonPartsInstaller::AddCache(const Handle<DungeonParts>& part) {
    if (!part || !part->PartsData())
        return;
    part->GetTransform()->SetParent(m_StashRoot);
    part->ResetPart();
    part->ResetFaders();
    m_PartCacheMap[part->PartsData()->Id()].push_back(part);
}

void DungeonPartsInstaller::CleanCache() {
    // TryPullOutCache removes what it returns, so the parts still here are ones that no slot uses.
    for (auto& [id, parts] : m_PartCacheMap)
        for (const Handle<DungeonParts>& part : parts)
            if (part) {
                part->ResetPart();
                part->ResetFaders();
                Destroy(part->GetSceneObject());
            }
    m_PartCacheMap.clear();
}

void DungeonPartsInstaller::StashParts() {
    if (m_InstalledParts.empty())
        return;
    // The list is emptied before the loop, so a second call finds nothing to stash. Empty slots
    // from failed parts are skipped.
    for (const Handle<DungeonParts>& part : std::exchange(m_InstalledParts, {}))
        if (part) {
            part->ResetPart();
            AddCache(part);
        }
}

void DungeonPartsInstaller::InstallPart(const Ptr<DungeonPartInstallData>& installData,
                                        const Handle<DungeonParts>& part,
                                        const Handle<Transform>& placementRoot) const {
    const Handle<Transform>& transform = part->GetTransform();
    // The pose kept by the change of parent is overwritten at once by the record's position and
    // angle.
    transform->SetParent(placementRoot, KeepPose::World);
    transform->SetPositionAndRotation(installData->Position, TurnOf(installData->AngleY));
    part->SetInstallData(installData);
}

Handle<DungeonParts> DungeonPartsInstaller::InstallPartTemplate(const Ptr<DungeonPartInstallData>& installData,
                                                                const Ptr<SceneObject>& partTemplate,
                                                                const Handle<Transform>& placementRoot) const {
    if (!partTemplate)
        return nullptr;
    const Handle<SceneObject> copy =
        Instantiate(partTemplate.Get(), installData->Position, TurnOf(installData->AngleY), placementRoot);
    const Handle<DungeonParts> part = copy ? copy->GetComponent<DungeonParts>() : nullptr;
    if (!part) {
        VELK_LOG_ERROR(VelkLog::Gimmick(), "[Dungeon] Part {0} has no part component; its slot stays empty",
                       installData->PartName);
        if (copy)
            Destroy(copy);
        return nullptr;
    }
    part->SetInstallData(installData);
    // Only a fresh copy records its renderers here; a part from the cache goes through
    // InstallPart, which does not repeat it.
    part->ResetRendererCache();
    return part;
}

Routine DungeonPartsInstaller::LoadDungeonPartTemplates(
    std::vector<Ptr<DungeonPartInstallData>> records, std::shared_ptr<std::map<uint64_t, Ptr<SceneObject>>> templates) {
    m_LoadedBundleCount = 0;
    // One template serves all records with the same part id: ids 7, 7 and 9 leave two records to
    // load. Null records, which stand for slots already filled, drop out here too.
    std::set<uint64_t> seen;
    std::vector<Ptr<DungeonPartInstallData>> wanted;
    for (const Ptr<DungeonPartInstallData>& record : records)
        if (record && seen.insert(record->PartId).second)
            wanted.push_back(record);
    if (templateSource) {
        // A template source is asked for one record at a time and opens no bundles, so the bundle
        // count stays at zero.
        for (const Ptr<DungeonPartInstallData>& record : wanted) {
            const Ptr<IFuture<Ptr<SceneObject>>> loading = templateSource(record);
            if (!loading)
                continue;
            co_await loading;
            if (loading->Succeeded() && loading->GetValue())
                (*templates)[record->PartId] = loading->GetValue();
        }
        co_return;
    }
    if (!ResourceManager::IsValid())
        co_return;
    std::map<std::string, Ptr<ResourceLoading<Ptr<ResourceHolder<SceneObject>>>>> holders;
    // Every bundle starts loading before the first wait below, so they can load side by side.
    // Records with the same lowercased visual name share one loading and count once.
    for (const Ptr<DungeonPartInstallData>& record : wanted) {
        const std::string visual = Strings::ToLower(DungeonUtils::CreateVisualName(record->VisualId, record->EventId));
        if (!holders.contains(visual)) {
            holders[visual] = ResourceManager::I()->LoadHolder<SceneObject>(AssetPath::DungeonAsset::NameData(visual));
            ++m_LoadedBundleCount;
        }
    }
    for (const Ptr<DungeonPartInstallData>& record : wanted) {
        const std::string visual = Strings::ToLower(DungeonUtils::CreateVisualName(record->VisualId, record->EventId));
        const auto& holder = holders.at(visual);
        // Records sharing a bundle wait on the same loading object, so this may be one that has
        // already finished.
        co_await holder;
        if (!holder->Succeeded() || !holder->GetValue()) {
            VELK_LOG_ERROR(VelkLog::Gimmick(), "[Dungeon] The bundle of part {0} does not load; its slot stays empty",
                           record->PartName);
            continue;
        }
        if (!IsPlainName(record->PartName)) {
            VELK_LOG_ERROR(VelkLog::Gimmick(), "[Dungeon] Part name \"{0}\" is refused; its slot stays empty",
                           record->PartName);
            continue;
        }
        const auto asset = holder->GetValue()->LoadAsync<SceneObject>(record->PartName);
        co_await asset;
        if (asset->Succeeded() && asset->GetValue())
            (*templates)[record->PartId] = asset->GetValue();
        else
            VELK_LOG_ERROR(VelkLog::Gimmick(), "[Dungeon] Part {0} is not in its bundle; its slot stays empty",
                           record->PartName);
        m_TemplateHolders.push_back(holder->GetValue());
    }
}

Routine DungeonPartsInstaller::Install(std::vector<Ptr<DungeonPartInstallData>> installList,
                                       Handle<Transform> placementRoot, PartInstalled onInstalled,
                                       InstallCompleted onCompleted) {
    // Both lists are as long as the input, so an index means the same slot in all three. With A
    // cached and B not, the list A, null, B leaves slot 1 empty and puts only B, at index 2, into
    // the missing list.
    std::vector<Handle<DungeonParts>> result(installList.size());
    std::vector<Ptr<DungeonPartInstallData>> missing(installList.size());
    bool anyMissing = false;
    for (std::size_t index = 0; index < installList.size(); ++index) {
        const Ptr<DungeonPartInstallData>& record = installList[index];
        if (!record)
            continue;
        if (const Handle<DungeonParts> cached = TryPullOutCache(record->PartId)) {
            InstallPart(record, cached, placementRoot);
            // Cached parts are reported before any loading, so the callbacks need not come in list
            // order.
            onInstalled(record, cached);
            result[index] = cached;
        } else {
            missing[index] = record;
            anyMissing = true;
        }
    }
    if (anyMissing) {
        const auto templates = std::make_shared<std::map<uint64_t, Ptr<SceneObject>>>();
        co_await LoadDungeonPartTemplates(missing, templates);
        for (std::size_t index = 0; index < missing.size(); ++index) {
            const Ptr<DungeonPartInstallData>& record = missing[index];
            if (!record)
                continue;
            // A part whose template did not load has no entry here, and its slot stays empty.
            const auto found = templates->find(record->PartId);
            if (found == templates->end())
                continue;
            if (const Handle<DungeonParts> part = InstallPartTemplate(record, found->second, placementRoot)) {
                onInstalled(record, part);
                result[index] = part;
            }
        }
    } else {
        m_LoadedBundleCount = 0;
    }
    // This must follow the pass over the cache. With two stashed parts of id 7 and one record for
    // it, one part is placed and the other is destroyed here.
    CleanCache();
    // The list is replaced, not extended, and is set before the callback so that InstalledParts
    // already shows the new floor.
    m_InstalledParts = result;
    onCompleted(result);
}

} // namespace Velk
