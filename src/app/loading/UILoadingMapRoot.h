#pragma once

#include "assets/resources/ResourceHolder.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class Image;
class RawImage;
class RectTransform;
class Text;
class Texture;
} // namespace Engine

namespace Velk {

class BezierSampler;
class SimpleAnimationController;
class UITransitionAnimationController;

/// Stands in for the tips while the player travels on the world map: the map with where the journey starts and ends,
/// and the route between them drawn dot by dot. The UI manager's MapMovingPath says what to draw.
class UILoadingMapRoot : public Component {
public:
    enum class State {
        Init = 0,
        WaitMapImageLoading = 1,
        DrawRootPoint = 2,
        EndDrawRootPoint = 3,
        Close = 4
    };

    static constexpr const char* MAP_IMAGE_ASSET_NAME = "world_map";
    static constexpr const char* ANIM_NAME_GOAL = "goal";
    static constexpr const char* ANIM_NAME_LOOP = "loop";

    UILoadingMapRoot();
    ~UILoadingMapRoot() override;

    /// Calls back once the map covers the screen and the route begins; at once without a path, or when it is already
    /// showing or closing.
    void Show(Action<> onComplete);
    void Hide(Action<> onComplete);
    bool IsShowing() const;

    State GetState() const { return m_State; }
    const std::vector<Handle<SceneObject>>& Dots() const { return m_RootPoints; }

private:
    VELK_REFLECT(UILoadingMapRoot);

    void WhenDestroyed() override { Clear(); }

    Routine ShowRoutine(Action<> onComplete);
    void PlaceRoute(const Ptr<Texture>& map);
    Routine DrawRootPoint();
    Routine PlayGoal();
    Routine HideRoutine(Action<> onComplete);
    void Clear();

    Handle<Canvas> m_Canvas;
    Handle<RectTransform> m_MapBgRectTransform;
    Handle<RawImage> m_MapImage;
    Handle<Text> m_MapName;
    Handle<Text> m_MapDescription;
    Handle<Transform> m_StartPoint;
    Handle<Text> m_StartPointName;
    Handle<Transform> m_EndPoint;
    Handle<Text> m_EndPointName;
    Handle<Image> m_EndPointImage;
    Handle<SceneObject> m_RootPointDot;
    Handle<Transform> m_RootPointParent;
    Handle<UITransitionAnimationController> m_TransitionAnimationCtrl;
    Handle<SimpleAnimationController> m_AnimationController;
    float m_RootPointInterval = 30;
    float m_RootPointStartWaitTime = 0.5f;
    float m_RootPointShowIntervalTime = 0.2f;

    State m_State = State::Init;
    Ptr<ResourceLoading<Ptr<Texture>>> m_TextureLoader;
    std::unique_ptr<BezierSampler> m_Sampler;
    std::vector<Handle<SceneObject>> m_RootPoints;
    float m_BgScale = 1;
    RoutineHandle m_Routine;
};

} // namespace Velk
