#pragma once

#include "ingame/gimmicks/DynamicGimmickType.h"
#include "ingame/gimmicks/InteractiveObject.h"

#include <queue>

namespace Velk {

class BulletStatus;

/// A gimmick that skills and attacks create during play, taken from a pool of its kind.
class DynamicGimmickObject : public ContactWhileInteractionObject {
public:
    virtual DynamicGimmickType GimmickType() const { return m_GimmickType; }
    virtual void OnInitialize() {}
    virtual void OnSet(Vector3 /*position*/, Quaternion /*rotation*/, const Ptr<BulletStatus>& /*status*/) {}
    virtual void OnDeinitialize() {}

    void Setup(Vector3 position, Quaternion rotation, const Ptr<BulletStatus>& status);
    void Finish() { OnDeinitialize(); }

private:
    VELK_REFLECT(DynamicGimmickObject);

    DynamicGimmickType m_GimmickType = DynamicGimmickType::None;
};

/// The pool of dynamic gimmicks; its templates stay loaded across maps.
class DynamicGimmickController final : public Object {
public:
    static constexpr std::size_t KIND_COUNT = static_cast<std::size_t>(DynamicGimmickType::Max);

    Routine LoadDynamicGimmicks(std::vector<DynamicGimmickType> kinds);
    Routine LoadDynamicGimmick(DynamicGimmickType kind);
    bool IsLoadedGimmickAsset(DynamicGimmickType kind) const;
    static std::string GetGimmickAssetName(DynamicGimmickType kind);

    /// A pooled or new object of the kind, initialised and set. The kind's template must be loaded.
    Handle<DynamicGimmickObject> Set(DynamicGimmickType kind, Vector3 position, Quaternion rotation,
                                     const Ptr<BulletStatus>& status);
    Handle<DynamicGimmickObject> Create(DynamicGimmickType kind);
    /// An object that is not in use is ignored.
    void Return(const Handle<DynamicGimmickObject>& object);
    void ReturnAll(DynamicGimmickType kind);
    int GetGimmickCount(DynamicGimmickType kind) const;
    bool Exists(DynamicGimmickType kind) const { return GetGimmickCount(kind) > 0; }
    std::vector<Handle<DynamicGimmickObject>> GetGimmickObjects(DynamicGimmickType kind) const;

    void Initialize() { ClearCache(); }
    void Deinitialize() { ClearCache(); }
    /// Forgets the pooled and used objects, which go with the map scene.
    void ClearCache();

    /// For tests and the sequences that bring their own templates.
    void SetGimmickPrefab(DynamicGimmickType kind, Ptr<SceneObject> prefab);

private:
    std::array<Ptr<SceneObject>, KIND_COUNT> m_GimmickPrefabs;
    std::array<std::optional<std::queue<Handle<DynamicGimmickObject>>>, KIND_COUNT> m_GimmickCaches;
    std::vector<Handle<DynamicGimmickObject>> m_UseGimmicks;
};

} // namespace Velk
