#pragma once

#include "engine/render/renderers/LineRenderer.h"
#include "presentation/curves/BezierCurve.h"

namespace Velk {

class Character;

/// A short-lived arc from one character to another: it grows over the first half of its time and shrinks away from
/// the first character over the second. It advances on odd frames only.
class TargetLineRenderer : public Component {
public:
    static constexpr int LINE_POSITION_COUNT = 24;
    static constexpr float HATE_LINE_TIME = 1;
    static constexpr float END_RAISE = 0.2f;
    static constexpr float MIDDLE_RAISE = 6;

    void Play(const Handle<Character>& from, const Handle<Character>& to, float time);
    void Resume();
    void Stop() { IsPlaying = false; }
    void Release();
    int DrawnPointCount() const { return static_cast<int>(m_LineRenderer ? m_LineRenderer->positions.size() : 0); }
    const Handle<LineRenderer>& Line() const { return m_LineRenderer; }

    bool IsPlaying = false;

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(TargetLineRenderer);
    void UpdateStep() override;

    Handle<SceneObject> m_TargetLineObject;
    Handle<LineRenderer> m_LineRenderer;
    BezierCurve m_Bezier;
    std::array<Vector3, LINE_POSITION_COUNT * 2> m_LinePoints;
    Handle<Character> m_From;
    Handle<Character> m_To;
    float m_LineTime = 0;
    float m_Timer = 0;
};

/// The pool of target lines, which the in-game manager creates with 8 lines under its transform.
class TargetLineContainer : public Object {
public:
    static constexpr std::string_view ROOT_NAME = "TargetLineRoot";
    static constexpr std::string_view PREFAB = "Prefabs/TargetLine";
    static constexpr int DEFAULT_COUNT = 8;

    TargetLineContainer(const Handle<Transform>& parent, int count);
    /// An idle line, made when none is idle.
    Handle<TargetLineRenderer> Get();
    void Release(const Handle<TargetLineRenderer>& line);
    void Destroy();
    std::size_t IdleCount() const { return m_TargetLineQueue.size(); }

    /// The container that the lines go back to; none without one.
    static const Ptr<TargetLineContainer>& Current();
    static void SetCurrent(Ptr<TargetLineContainer> container);
    /// A line of the current container; none without one.
    static Handle<TargetLineRenderer> Take();

private:
    Handle<TargetLineRenderer> Create();

    Handle<Transform> m_TargetLineRoot;
    Ptr<SceneObject> m_TargetLinePrefab;
    std::deque<Handle<TargetLineRenderer>> m_TargetLineQueue;
};

} // namespace Velk
