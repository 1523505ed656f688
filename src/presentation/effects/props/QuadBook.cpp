/*
 * Lays out the four planes of the book around its centre and passes the book's depth to their
 * materials. UpdateSize does both from the current fields, and it runs on every update step.
 */
#include "presentation/effects/props/QuadBook.h"

namespace Velk {

namespace {

const PropertyId CENTER_POSITION_Z = "_CenterPositionZ";

// A book may lack a part; the others are still placed.
void Place(const Handle<SceneObject>& part, const Vector3& position, float roll, const Vector3& scale) {
    if (!part)
        return;
    part->GetTransform()->SetLocalPosition(position);
    part->GetTransform()->SetLocalEulerAngles({0, 0, roll});
    part->GetTransform()->SetLocalScale(scale);
}

} // namespace

VELK_REGISTER(QuadBook::Book) {
    VELK_FIELDS(BackCover, BackCoverMat, FrontCover, FrontCoverMat, BindingPart, BindingPartMat, PagePart, PagePartMat);
}

VELK_REGISTER(QuadBook::BookTexture) {
    VELK_FIELDS(backTex, frontTex, bindingTex, pageTex);
}

VELK_REGISTER(QuadBook) {
    VELK_FIELDS(Width, Height, Thickness, m_Book);
}

// Scales are in plane units and positions in local units, ten times as large. With width 2 and
// thickness 0.4, half is {10, 2}: a cover at scale 2 is 20 units wide and reaches from -10 to 10,
// just where the binding and the page edge stand. The rolls of 0, 180, 90 and 270 degrees turn the
// up axis of each plane outwards.
void QuadBook::Book::SetSize(float width, float height, float thickness) const {
    const Vector2 half = ToAlignPlaneUnit({width / 2, thickness / 2});
    const Vector3 cover{width, thickness, height};
    const Vector3 edge{thickness, thickness, height};
    Place(FrontCover, {0, half.y, 0}, 0, cover);
    Place(BackCover, {0, -half.y, 0}, 180, cover);
    Place(BindingPart, {-half.x, 0, 0}, 90, edge);
    Place(PagePart, {half.x, 0, 0}, 270, edge);
}

// Takes the world z of the book, while the parts are placed in local space. Materials that are not
// set are skipped.
void QuadBook::Book::SetMaterialPosZ(float z) const {
    for (const Ptr<Material>& material : {BackCoverMat, FrontCoverMat, BindingPartMat, PagePartMat}) {
        if (material)
            material->SetFloat(CENTER_POSITION_Z, z);
    }
}

void QuadBook::UpdateSize() {
    m_Book.SetSize(Width, Height, Thickness);
    m_Book.SetMaterialPosZ(GetTransform()->Position().z);
}

} // namespace Velk
