/*
 * Draws a curved line from one character to another that grows out of the first and then shrinks
 * into the second, and pools the line objects for reuse. Take hands out a line from the current
 * container, Play starts it, and UpdateStep redraws it until its time is up or a character is
 * gone. Release then hides the line and puts it back in the container's queue.
 */
#include "actors/hate/TargetLine.h"

#include "actors/character/Character.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/Instantiate.h"

namespace Velk {

VELK_REGISTER(TargetLineRenderer) {}

namespace {

Ptr<TargetLineContainer>& CurrentContainer() {
    static Ptr<TargetLineContainer> container;
    return container;
}

// The container lives in a function's static, so it has to be dropped explicitly when the process
// state is reset.
const ProcessReset reset([] { CurrentContainer() = nullptr; });

Vector3 RootNodePosition(const Character& character) {
    return character.GetTransform()->Position();
}

} // namespace

void TargetLineRenderer::WhenCreated() {
    m_TargetLineObject = GetSceneObject();
    m_LineRenderer = GetComponent<LineRenderer>();
    if (!m_LineRenderer)
        m_LineRenderer = GetSceneObject()->AddComponent<LineRenderer>();
    m_LineRenderer->positions.reserve(LINE_POSITION_COUNT);
    m_Bezier.ControlPoints.assign(3, Vector3::Zero());
    m_TargetLineObject->SetActive(false);
}

void TargetLineRenderer::Play(const Handle<Character>& from, const Handle<Character>& to, float time) {
    m_From = from;
    m_To = to;
    m_Timer = 0;
    m_LineTime = time;
    Resume();
}

void TargetLineRenderer::Resume() {
    IsPlaying = true;
    m_TargetLineObject->SetActive(true);
}

void TargetLineRenderer::Release() {
    m_From = nullptr;
    m_To = nullptr;
    m_LineTime = 0;
    m_Timer = 0;
    IsPlaying = false;
    m_TargetLineObject->SetActive(false);
    // Without a current container the line is only stopped and hidden, and no queue takes it back.
    if (const Ptr<TargetLineContainer>& container = TargetLineContainer::Current())
        container->Release(this);
}

void TargetLineRenderer::UpdateStep() {
    if (!IsPlaying)
        return;
    if (!m_From || !m_To) {
        Release();
        return;
    }
    // Even frames return before the timer moves, so m_LineTime is measured in the time of the odd
    // frames alone.
    if (Clock::FrameCount() % 2 == 0)
        return;
    const Vector3 start = RootNodePosition(*m_From) + Vector3{0, END_RAISE, 0};
    const Vector3 end = RootNodePosition(*m_To) + Vector3{0, END_RAISE, 0};
    // Rebuilt at each redraw, so the curve follows both characters as they move.
    m_Bezier.ControlPoints = {start, (start + end) * 0.5f + Vector3{0, MIDDLE_RAISE, 0}, end};
    m_Timer += Clock::DeltaTime();
    if (m_Timer > m_LineTime) {
        Release();
        return;
    }
    const float half = m_LineTime / 2;
    // Runs from 0 to twice LINE_POSITION_COUNT over the line's life. With a line time of 1, a
    // timer of 0.25 gives half the count, and the first half of the curve is drawn from its start.
    // At 0.75 it gives one and a half counts, and the points from the curve's middle onward
    // remain.
    const int d = static_cast<int>(m_Timer / half * LINE_POSITION_COUNT);
    std::vector<Vector3>& positions = m_LineRenderer->positions;
    positions.clear();
    if (m_Timer < half) {
        for (int i = 0; i < d; ++i)
            positions.push_back(m_Bezier.Evaluate(static_cast<float>(i) / LINE_POSITION_COUNT));
    } else {
        for (int j = 0; j < 2 * LINE_POSITION_COUNT - d; ++j)
            positions.push_back(
                m_Bezier.Evaluate(static_cast<float>(d - LINE_POSITION_COUNT + j) / LINE_POSITION_COUNT));
    }
}

// The root and the prefab must be set before the loop, because Create puts each line under the one
// and copies the other.
TargetLineContainer::TargetLineContainer(const Handle<Transform>& parent, int count) {
    m_TargetLineRoot = SceneObject::Create(std::string(ROOT_NAME), parent)->GetTransform();
    m_TargetLinePrefab = Resources::Load<SceneObject>(PREFAB);
    for (int i = 0; i < count; ++i)
        if (const Handle<TargetLineRenderer> line = Create())
            m_TargetLineQueue.push_back(line);
}

Handle<TargetLineRenderer> TargetLineContainer::Create() {
    const Handle<SceneObject> line = m_TargetLinePrefab ? Instantiate(m_TargetLinePrefab, m_TargetLineRoot)
                                                        : SceneObject::Create("TargetLine", m_TargetLineRoot);
    Handle<TargetLineRenderer> renderer = line->GetComponent<TargetLineRenderer>();
    if (!renderer)
        renderer = line->AddComponent<TargetLineRenderer>();
    return renderer;
}

// Queued lines whose object is gone are dropped on the way. An empty queue makes a new line, which
// joins the pool when it is released, so the count given at construction is no limit.
Handle<TargetLineRenderer> TargetLineContainer::Get() {
    while (!m_TargetLineQueue.empty()) {
        const Handle<TargetLineRenderer> line = m_TargetLineQueue.front();
        m_TargetLineQueue.pop_front();
        if (line)
            return line;
    }
    return Create();
}

void TargetLineContainer::Release(const Handle<TargetLineRenderer>& line) {
    // A line already queued is not added again; otherwise two callers of Get could receive the
    // same one.
    if (line && std::ranges::find(m_TargetLineQueue, line) == m_TargetLineQueue.end())
        m_TargetLineQueue.push_back(line);
}

void TargetLineContainer::Destroy() {
    m_TargetLinePrefab = nullptr;
    m_TargetLineQueue.clear();
    if (m_TargetLineRoot)
        Engine::Destroy(m_TargetLineRoot->GetSceneObject());
}

const Ptr<TargetLineContainer>& TargetLineContainer::Current() {
    return CurrentContainer();
}

void TargetLineContainer::SetCurrent(Ptr<TargetLineContainer> container) {
    CurrentContainer() = std::move(container);
}

// Gives null when no container is current, which PlayTargetLine takes as no line to play.
Handle<TargetLineRenderer> TargetLineContainer::Take() {
    return CurrentContainer() ? CurrentContainer()->Get() : nullptr;
}

} // namespace Velk
