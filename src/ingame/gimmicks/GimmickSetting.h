#pragma once

#include "data/gimmicks/GimmickParams.h"
#include "engine/scene/Component.h"
#include "ingame/gimmicks/GimmickParamText.h"

namespace Engine {
class BoxCollider;
class MeshRenderer;
} // namespace Engine

namespace Velk {

struct GimmickModel;
class AttackInteractionObject;
class MapIconInfo;

/// The setting component on every gimmick template: it receives the server's record, and is the gimmick's
/// identity. Each subclass answers its own kind.
class GimmickSetting : public Component {
public:
    static constexpr int32_t ID_THRESHOLD = 1000000;
    static constexpr uint64_t FLOOR_THRESHOLD = 100;

    /// `sceneId` × 1000000 + `localId`.
    static uint64_t GetGimmickID(uint64_t sceneId, int32_t localId);
    /// (`questId` × 100 + `floor`) × 1000000 + `localId`.
    static uint64_t GetQuestGimmickID(int32_t questId, int32_t floor, int32_t localId);
    static uint32_t GetLocalID(uint64_t id) { return static_cast<uint32_t>(id % ID_THRESHOLD); }

    uint64_t Id() const { return m_Id; }
    uint32_t LocalId() const { return GetLocalID(m_Id); }
    bool DefaultEnable() const { return m_DefaultEnable; }
    const Ptr<GimmickModel>& Model() const { return m_Model; }
    int32_t AreaId() const { return m_AreaId; }
    int32_t AdditionalEffectId1() const { return m_AdditionalEffectIds[0]; }
    int32_t AdditionalEffectId2() const { return m_AdditionalEffectIds[1]; }
    int32_t AdditionalEffectId3() const { return m_AdditionalEffectIds[2]; }
    const Ptr<MapIconInfo>& MapIcon() const { return m_MapIcon; }

    virtual Velk::GimmickType GimmickType() const { return m_GimmickType; }
    /// Subclasses call this first, then read their parameters.
    virtual void SetGimmickModel(const Ptr<GimmickModel>& model);
    virtual bool HasCreateGimmick() const { return false; }
    /// Builds what the gimmick needs at run time.
    virtual Routine CreateGimmick() { return {}; }
    virtual Handle<AttackInteractionObject> GetTargetableObject() const { return nullptr; }
    virtual bool HasMapIcon() const { return false; }
    /// Releases an icon it holds; creates none.
    virtual void CreateMapIcon() { ReleaseMapIcon(); }
    void ReleaseMapIcon();

protected:
    static const std::string& ParamTextOf(const GimmickModel& model);

    Ptr<MapIconInfo> m_MapIcon;

private:
    VELK_REFLECT(GimmickSetting);

    uint64_t m_Id = 0;
    Velk::GimmickType m_GimmickType = Velk::GimmickType::Warp;
    bool m_DefaultEnable = true;
    Ptr<GimmickModel> m_Model;
    int32_t m_AreaId = 0;
    std::array<int32_t, 3> m_AdditionalEffectIds{};
};

/// Shows or hides a gimmick's renderers, as episodes do.
class IRendererObject {
public:
    virtual ~IRendererObject() = default;
    virtual void SetVisible(bool visible) = 0;
};

/// A setting whose parameter record is read from the gimmick record's text.
template <class TParam, GimmickType Kind>
class GimmickSettingOf : public GimmickSetting {
public:
    Velk::GimmickType GimmickType() const override { return Kind; }
    const Ptr<TParam>& Param() const { return m_Param; }
    /// The template that the record's parameters name, for the kinds whose parameters carry one.
    static std::string GetPrefabName(const GimmickModel& model) {
        TParam param;
        OverwriteGimmickParam(param, model);
        return param.AssetName;
    }

    void SetGimmickModel(const Ptr<GimmickModel>& model) override {
        GimmickSetting::SetGimmickModel(model);
        OverwriteGimmickParam(*m_Param, *model);
    }

protected:
    Ptr<TParam> m_Param = Make<TParam>();
};

class StartPointGimmickSetting : public GimmickSettingOf<StartPointGimmickParamModel, GimmickType::StartPoint> {
    VELK_REFLECT(StartPointGimmickSetting);
};

/// An invisible anchor, found by its group and number.
class PositionNodeGimmickSetting : public GimmickSettingOf<PositionNodeGimmickParamModel, GimmickType::PositionNode> {
    VELK_REFLECT(PositionNodeGimmickSetting);
};

class ObstacleGimmickSetting : public GimmickSettingOf<ObstacleGimmickParamModel, GimmickType::Obstacle>,
                               public IRendererObject {
public:
    void SetVisible(bool visible) override;

private:
    VELK_REFLECT(ObstacleGimmickSetting);

    std::vector<Handle<MeshRenderer>> m_Renderers;
    bool m_HasRenderers = false;
};

/// Its own box trigger takes the parameters' range.
class DamageAreaGimmickSetting : public GimmickSettingOf<DamageAreaGimmickParamModel, GimmickType::DamageArea> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;
    const Handle<BoxCollider>& BoxCollider() const { return m_BoxCollider; }

private:
    VELK_REFLECT(DamageAreaGimmickSetting);

    Handle<Engine::BoxCollider> m_BoxCollider;
};

/// Fixes the world transform of a record placed relative to its area.
namespace GimmickModelExtensions {
void UpdateAreaTransform(GimmickModel& model, Vector3 areaPosition, int32_t areaAngleY);
}

} // namespace Velk
