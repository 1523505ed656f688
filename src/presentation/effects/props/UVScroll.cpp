/*
 * Adds a scroll step to a texture offset on each update and writes it to one material of the
 * renderer. The material and its first offset are taken on creation, and each enabling starts
 * again from that offset.
 */
#include "presentation/effects/props/UVScroll.h"

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

namespace Velk {

VELK_REGISTER(UVScroll) {
    VELK_FIELDS(m_index, m_isShared, m_scrollVector, m_propertyName);
}

// Needs a renderer on the same object and an m_index within its material list.
void UVScroll::WhenCreated() {
    const Handle<Renderer> renderer = GetComponent<Renderer>();
    m_target = (m_isShared ? renderer->SharedMaterials() : renderer->Materials()).at(m_index);
    m_offset = m_initUV = m_target->GetTextureOffset(m_propertyName);
}

void UVScroll::Reset() {
    m_offset = m_initUV;
    SetUV(m_offset.x, m_offset.y);
}

void UVScroll::UpdateStep() {
    m_offset += m_scrollVector * Clock::DeltaTime();
    // Keeps the offset from growing without end and losing precision. From 0.9, a speed of 0.5
    // over 0.4 seconds gives 1.1, which wraps to 0.1; a repeating texture looks the same.
    m_offset = {Math::Repeat(m_offset.x, 1), Math::Repeat(m_offset.y, 1)};
    SetUV(m_offset.x, m_offset.y);
}

// Does not touch m_offset, so while the component updates, an offset set from outside lasts only
// until the next step.
void UVScroll::SetUV(float u, float v) {
    if (m_target)
        m_target->SetTextureOffset(m_propertyName, {u, v});
}

} // namespace Velk
