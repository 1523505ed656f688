/*
 * Builds a scene object with a line renderer and has it destroyed after the given time.
 */
#include "engine/render/renderers/DebugLine.h"

#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float DEBUG_LINE_WIDTH = 0.02f;

} // namespace

void DrawDebugLine(Vector3 from, Vector3 to, Color color, float seconds) {
    const Handle<SceneObject> marker = SceneObject::Create("DebugLine");
    const Handle<LineRenderer> line = marker->AddComponent<LineRenderer>();
    // Taken as world positions, since `useWorldSpace` is true by default, wherever the marker
    // stands.
    line->positions = {from, to};
    line->startWidth = line->endWidth = DEBUG_LINE_WIDTH;
    line->startColor = line->endColor = color;
    Destroy(marker, seconds);
}

} // namespace Engine
