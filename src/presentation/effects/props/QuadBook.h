/*
 * Holds the size of a book and the parts that show it. The component passes its three size fields
 * to Book, which knows the planes and the conversion between their scale and local units.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace Velk {

/// A closed book made of four planes.
class QuadBook : public Component {
public:
    // Each part is an object with the material that it shows; any of them may be empty, since the
    // code that uses them checks first.
    struct Book {
        /// How many units wide a plane is at scale 1.
        static constexpr float PLANE_SIZE = 10;

        // From units to plane scale: 20 units become scale 2.
        static Vector2 ToAlignQuadUnit(Vector2 planeScale) { return planeScale * (1 / PLANE_SIZE); }
        // The way back: scale 2 becomes 20 units. SetSize uses it to turn half sizes into
        // positions.
        static Vector2 ToAlignPlaneUnit(Vector2 quadScale) { return quadScale * PLANE_SIZE; }
        void SetSize(float width, float height, float thickness) const;
        void SetMaterialPosZ(float z) const;

        Handle<SceneObject> BackCover;
        Ptr<Material> BackCoverMat;
        Handle<SceneObject> FrontCover;
        Ptr<Material> FrontCoverMat;
        Handle<SceneObject> BindingPart;
        Ptr<Material> BindingPartMat;
        Handle<SceneObject> PagePart;
        Ptr<Material> PagePartMat;
    };

    struct BookTexture {
        Ptr<Texture> backTex;
        Ptr<Texture> frontTex;
        Ptr<Texture> bindingTex;
        Ptr<Texture> pageTex;
    };

    void UpdateSize();

    // The sizes are plane scales, not units: a Width of 2 spans 20 local units. At 0 the planes
    // collapse.
    float Width = 0;
    float Height = 0;
    float Thickness = 0;

private:
    VELK_REFLECT(QuadBook);
    // Repeated on each step, so a size changed by an animation or by code shows without a call to
    // UpdateSize.
    void UpdateStep() override { UpdateSize(); }

    Book m_Book;
};

} // namespace Velk
