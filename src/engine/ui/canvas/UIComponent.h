#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace Engine {

/// A component of a UI element. Besides a component's own notices it gets those below, while it is active and enabled.
class UIComponent : public Component {
public:
    Handle<RectTransform> GetRectTransform() const { return RectTransform::Of(*GetSceneObject()); }

protected:
    /// The rectangle's size or pivot changed. Its children have followed already.
    virtual void WhenRectResized() {}
    /// A canvas group on this object or above it changed whether it is interactable or blocks rays.
    virtual void WhenCanvasGroupChanged() {}

    /// Tells the canvas pass that something that it draws from this object has changed.
    void NoticeDrawChange() const;

    /// Stores the value and tells whether that changed the field.
    template <class T>
    static bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) {
            return false;
        }
        field = value;
        return true;
    }

private:
    friend class CanvasGroup;
    friend class RectTransform;
};

} // namespace Engine
