#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "actors/character/NodeSettingModule.h"
#include "actors/enemies/forms/ReplaceMaterialPreset.h"
#include "assets/resources/ResourceLoader.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "presentation/effects/EffectPlacement.h"
#include "presentation/facial/FacialData.h"

namespace Velk {

class FollowCameraParameterSetting;
struct StatusHolderObjectModel;

/// Whether the manifest lists the bundle; logs an error naming a required one that it lacks.
bool IsInManifest(const AssetPath::AssetPathData& name, bool required = true);

/// One asset looked up in the manifest first: a name that the manifest lacks completes at once with nothing.
template <class T>
class CheckedSingleAsset : public Object, public ICharacterAssetBase {
public:
    /// An optional asset that the manifest lacks is no error.
    explicit CheckedSingleAsset(bool required = true) : m_Required(required) {}

    Ptr<T> GetAsset() const { return m_Loader.GetLoadAsset(); }
    /// What it loads, worked out once.
    const AssetPath::AssetPathData& AssetName() const {
        if (!m_Name)
            m_Name = CreateAssetName();
        return *m_Name;
    }
    bool Completed() const override { return m_Missing || m_Loader.IsCompleted(); }
    /// An asset at hand completes here, and leaves no routine to run.
    Routine Execute() override {
        if (m_Loader.HoldListed(AssetName()))
            return {};
        if (!IsInManifest(AssetName(), m_Required)) {
            m_Missing = true;
            return {};
        }
        Ptr<IFuture<Ptr<T>>> loading = m_Loader.LoadToAwait(AssetName());
        return loading ? Await(std::move(loading)) : Routine();
    }
    void Dispose() override { m_Loader.Release(true, false); }

protected:
    virtual AssetPath::SharedPathData CreateAssetName() const = 0;

private:
    Routine Await(Ptr<IFuture<Ptr<T>>> loading) { co_await loading; }

    ResourceHolderLoader<T> m_Loader;
    mutable AssetPath::SharedPathData m_Name;
    bool m_Required;
    bool m_Missing = false;
};

// Instanced once, in the library, rather than wherever a model asset is made.
extern template class CheckedSingleAsset<SceneObject>;

/// A model template that the build cannot do without.
class ModelPrefabAsset : public CheckedSingleAsset<SceneObject> {
public:
    std::string FailedRequiredAsset() const override;
};

/// The kind shared by the in-game and the out-game human model.
class IHumanPrefabAsset : public ModelPrefabAsset {};

/// An asset of `Base`'s kind named by a model id in the category.
template <class Base, class Category>
class ModelIdAsset : public Base {
public:
    explicit ModelIdAsset(int32_t modelId) : m_ModelId(modelId) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override { return Category::SharedNameData(m_ModelId); }

private:
    int32_t m_ModelId;
};

class HumanPrefabAsset final : public ModelIdAsset<IHumanPrefabAsset, AssetPath::HumanModel> {
public:
    using ModelIdAsset::ModelIdAsset;
};

/// The out-game model of a human, made for close views: menus, episodes and the home's townspeople.
class HumanPrefabAssetOutgame final : public ModelIdAsset<IHumanPrefabAsset, AssetPath::HumanModel_Outgame> {
public:
    using ModelIdAsset::ModelIdAsset;
};

/// The face atlas of an out-game human; with `isHighRes` the high-resolution one. Not required: a human without it
/// shows only the faces of its own sheet.
class HumanFaceAtlasAsset final : public CheckedSingleAsset<CharacterFaceAtlas> {
public:
    HumanFaceAtlasAsset(int32_t modelId, bool isHighRes)
        : CheckedSingleAsset(false), m_ModelId(modelId), m_IsHighRes(isHighRes) {}
    bool IsHighRes() const { return m_IsHighRes; }

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    int32_t m_ModelId;
    bool m_IsHighRes;
};

class MonsterPrefabAsset final : public ModelIdAsset<ModelPrefabAsset, AssetPath::MonsterModel> {
public:
    using ModelIdAsset::ModelIdAsset;
    ~MonsterPrefabAsset() override;
};

/// A battle object's model: the gimmick of its record, by the gimmick's asset name in lower case.
class CharacterObjectPrefabAsset final : public ModelPrefabAsset {
public:
    explicit CharacterObjectPrefabAsset(Ptr<StatusHolderObjectModel> model) : m_Model(std::move(model)) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    Ptr<StatusHolderObjectModel> m_Model;
};

/// A weapon is not required: one that fails gives the character no weapon.
class WeaponPrefabAsset final : public ModelIdAsset<CheckedSingleAsset<SceneObject>, AssetPath::Weapon> {
public:
    using ModelIdAsset::ModelIdAsset;
};

/// The size of a monster model's capsule, its attachments and its status window offset.
class MonsterModelSetting final : public Component {
public:
    float GetHeight() const { return m_Height; }
    float GetOffset() const { return m_Offset; }
    float GetRadius() const { return m_Radius; }
    int32_t GetWeight() const { return m_Weight; }
    const std::vector<Handle<SceneObject>>& GetAttachmentObjects() const { return m_AttachmentObjects; }
    const Vector3& GetStatusUIOffset() const { return m_StatusUIOffset; }
    int32_t GetDefaultNodeSetting() const { return m_DefaultNodeSetting; }
    const std::vector<Ptr<ChangeNodeSetting>>& GetChangeNodeSettings() const { return m_ChangeNodeSettings; }
    bool HasChangeNodeSettings() const { return !m_ChangeNodeSettings.empty(); }
    /// Where effects sit on the model, by effect id.
    const std::vector<EffectPosition>& GetEffectPositions() const { return m_EffectPositions; }
    /// The materials that an enemy's forms put in place of its own.
    const std::vector<ReplaceMaterialPreset>& GetReplaceMaterialPresets() const { return m_MaterialPresets; }
    /// The follow camera of a boss battle against this monster; none for the battle's default.
    bool HasBossCameraSetting() const { return static_cast<bool>(m_BossCameraSetting); }
    const Ptr<FollowCameraParameterSetting>& GetBossCameraSetting() const { return m_BossCameraSetting; }

private:
    VELK_REFLECT(MonsterModelSetting);

    float m_Height = 2;
    float m_Offset = 0;
    float m_Radius = 0.5f;
    int32_t m_Weight = 1;
    int32_t m_DefaultNodeSetting = 0;
    std::vector<EffectPosition> m_EffectPositions;
    std::vector<Ptr<ChangeNodeSetting>> m_ChangeNodeSettings;
    std::vector<Handle<SceneObject>> m_AttachmentObjects;
    Vector3 m_StatusUIOffset;
    std::vector<ReplaceMaterialPreset> m_MaterialPresets;
    Ptr<FollowCameraParameterSetting> m_BossCameraSetting;
};

/// Which spring colliders under the mount a rider must not meet.
class HumanModelSetting final : public Component {
public:
    bool IgnoreAnySpringCollider() const { return !m_IgnoreSpringColliderNames.empty(); }
    const std::vector<std::string>& IgnoreSpringColliderNames() const { return m_IgnoreSpringColliderNames; }
    void SetIgnoreSpringColliderNames(std::vector<std::string> names) {
        m_IgnoreSpringColliderNames = std::move(names);
    }
    /// For each name in order: the root itself when it has that name, and the object at that path below it; false
    /// when nothing was found.
    bool TryFindIgnoreSpringColliderObject(const Handle<Transform>& root, std::vector<Handle<Transform>>& found) const;

private:
    VELK_REFLECT(HumanModelSetting);

    std::vector<std::string> m_IgnoreSpringColliderNames;
};

} // namespace Velk
