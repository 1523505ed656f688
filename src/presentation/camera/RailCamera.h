#pragma once

#include "engine/physics/Collider.h"
#include "presentation/camera/CameraBehaviour.h"

namespace Velk {

struct CameraRailLinePathPoint {
    Vector3 Position;
    /// Added to the camera's position.
    Vector3 PositionOffset;
    /// Added to the point looked at.
    Vector3 LookAtOffset;
};

/// A rail of points that the rail camera slides along, keeping nearest the target.
class CameraRailLinePath : public Component {
public:
    struct Line {
        CameraRailLinePathPoint From;
        CameraRailLinePathPoint To;
        float Length = 0;

        float LengthFrom(Vector3 position) const { return Vector3::Distance(From.Position, position); }
    };

    /// The point of the rail nearest the target; none, with a logged error, for a rail of fewer than two points.
    /// Segments are built once, and again only when asked to recalculate.
    std::optional<CameraRailLinePathPoint> ComputeCurrentPathPoint(const Handle<Transform>& target,
                                                                   bool recalculate = false);

    /// In the local space of this object, in path order.
    std::vector<CameraRailLinePathPoint> PathPoints;

private:
    VELK_REFLECT(CameraRailLinePath);
    void ComputePathLine();

    std::optional<std::vector<Line>> m_PathLines;
};

/// Slides along the rail path and looks at the target's focus.
class RailCamera final : public CameraBehaviourBase {
public:
    using CameraBehaviourBase::CameraBehaviourBase;
    void OnExecute() override;
};

/// The base of the trigger volumes that switch the camera. It makes its collider a trigger on layer 12.
class CameraCollision : public Component, public ITriggerListener {
public:
    static constexpr int CAMERA_VOLUME_LAYER = 12;

protected:
    void WhenEnabled() override;
    void WhenTriggerEntered(Handle<Collider> other) override { DoTriggerEnter(other); }
    void WhenTriggerExited(Handle<Collider> other) override { DoTriggerExit(other); }
    virtual void DoTriggerEnter(const Handle<Collider>& /*other*/) {}
    virtual void DoTriggerExit(const Handle<Collider>& /*other*/) {}

    bool m_GizmoView = true;

private:
    VELK_REFLECT(CameraCollision);
};

/// Switches to the rail camera on its path.
class CameraRailLineEnter : public CameraCollision {
public:
    int RailId = 0;
    const Handle<CameraRailLinePath>& Path() const { return m_Path; }
    void SetPath(const Handle<CameraRailLinePath>& path) { m_Path = path; }

protected:
    void DoTriggerEnter(const Handle<Collider>& other) override;

private:
    VELK_REFLECT(CameraRailLineEnter);
    Handle<CameraRailLinePath> m_Path;
};

class CameraRailLineEnterBox final : public CameraRailLineEnter {
    VELK_REFLECT(CameraRailLineEnterBox);
};
class CameraRailLineEnterSphere final : public CameraRailLineEnter {
    VELK_REFLECT(CameraRailLineEnterSphere);
};

/// Cuts back to the follow camera.
class CameraRailLineExit : public CameraCollision {
protected:
    void DoTriggerEnter(const Handle<Collider>& other) override;

private:
    VELK_REFLECT(CameraRailLineExit);
};

class CameraRailLineExitBox final : public CameraRailLineExit {
    VELK_REFLECT(CameraRailLineExitBox);
};
class CameraRailLineExitSphere final : public CameraRailLineExit {
    VELK_REFLECT(CameraRailLineExitSphere);
};

/// Gives its enter volumes the path.
class CameraRailLine final : public Component {
protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(CameraRailLine);
    Handle<CameraRailLinePath> m_Path;
    std::vector<Handle<CameraRailLineEnter>> m_EnterList;
};

/// Replaces the town camera's info on contact.
class CameraTownInfoCollision : public CameraCollision {
protected:
    void DoTriggerEnter(const Handle<Collider>& other) override;

private:
    VELK_REFLECT(CameraTownInfoCollision);
    CameraTownInfo m_Info;
};

class CameraTownInfoBox final : public CameraTownInfoCollision {
    VELK_REFLECT(CameraTownInfoBox);
};
class CameraTownInfoSphere final : public CameraTownInfoCollision {
    VELK_REFLECT(CameraTownInfoSphere);
};

/// A town's root, which gives the camera the town's default info.
class CameraTownRoot final : public Component {
protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(CameraTownRoot);
    CameraTownInfo m_DefaultCameraInfo;
};

} // namespace Velk
