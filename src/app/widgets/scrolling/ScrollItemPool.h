/*
 * Holds a ring of handles whose copies are instantiated on demand under one parent. SetPrefab has
 * to come before Fill or Expand, since both clone the template.
 */
#pragma once

#include "app/utility/collections/RingArray.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

/// A ring of inactive copies of a template.
template <class T>
class ScrollItemPool {
public:
    explicit ScrollItemPool(int capacity) : m_Items(capacity) {}

    void SetPrefab(const Handle<T>& prefab, const Handle<RectTransform>& parent) {
        m_Prefab = prefab;
        m_Parent = parent;
    }

    void Fill() {
        for (int index = 0; index < Length(); ++index) {
            // Occupied slots are skipped, so a repeated Fill makes nothing new and leaves existing
            // copies, active or not, as they are.
            if (!m_Items[index]) {
                m_Items[index] = Instantiate(m_Prefab, m_Parent);
                m_Items[index]->GetSceneObject()->SetActive(false);
            }
        }
    }

    /// Throws ArgumentException for less than its length.
    void Expand(int capacity) {
        m_Items.Expand(capacity);
        Fill();
    }

    const Handle<T>& operator[](int index) const { return m_Items[index]; }
    int Length() const { return m_Items.Length(); }

private:
    Handle<RectTransform> m_Parent;
    Handle<T> m_Prefab;
    RingArray<Handle<T>> m_Items;
};

} // namespace Velk
