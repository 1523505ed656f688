#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"

namespace Velk {

/// Colours a one-quad image in three bands from the bottom: the start colour, a blend, the end colour.
class SimpleImageVerticalGradation final : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;

private:
    VELK_REFLECT(SimpleImageVerticalGradation);

    float m_StartPos = 1.0f / 3;
    float m_EndPos = 2.0f / 3;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
};

VELK_ENUM(ZeroPositionType, LeftTop = 0, CenterTop = 1, RightTop = 2, LeftMiddle = 3, Center = 4, RightMiddle = 5,
          LeftBottom = 6, CenterBottom = 7, RightBottom = 8);

/// Draws its sprite at a place and size of its own, measured from one of nine points of its rectangle.
class TransformIndependentImage final : public Image {
public:
    /// From -1 (left, bottom) to 1.
    static Vector2 ZeroAnchorPosition(ZeroPositionType zero);

    Vector2 LocalAnchoredPosition() const { return m_LocalAnchoredPosition; }
    void SetLocalAnchoredPosition(Vector2 position);
    Vector2 LocalSizeDelta() const { return m_LocalSizeDelta; }
    void SetLocalSizeDelta(Vector2 size);
    ZeroPositionType ZeroPosition() const { return m_ZeroPosition; }
    void SetZeroPosition(ZeroPositionType zero);

private:
    VELK_REFLECT(TransformIndependentImage);
    void PopulateMesh(UIMesh& mesh) override;

    Vector2 m_LocalAnchoredPosition;
    Vector2 m_LocalSizeDelta;
    ZeroPositionType m_ZeroPosition = ZeroPositionType::LeftTop;
};

/// Keeps its object last among its siblings, and so drawn over them.
class TransformForceBottom final : public Component {
private:
    void WhenCreated() override;
    void MoveToBottom();

    bool m_IsMoving = false;
};

} // namespace Velk
