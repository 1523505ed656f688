#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/graphics/Text.h"

namespace Nivora::UIExtension {

/// Fills the sliced image beside it to a fraction of its length, without squashing its end caps.
class SlicedImageFillBase : public MeshEffect {
public:
    static constexpr float MinThresholdFillAmount = 0;
    static constexpr float MaxThresholdFillAmount = 1;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    void ModifyMesh(UIMesh& mesh) override;

protected:
    explicit SlicedImageFillBase(int axis) : m_Axis(axis) {}

private:
    VELK_REFLECT(SlicedImageFillBase);
    void FillNormal(std::span<UIVertex> vertices, const Image& image) const;
    void FillInner(std::span<UIVertex> vertices, const Image& image) const;

    float fillAmount = 1;
    /// Fills only the middle, and carries the far cap along.
    bool innerOnly = false;
    int m_Axis;
};

class SlicedImageFillHorizon : public SlicedImageFillBase {
public:
    SlicedImageFillHorizon() : SlicedImageFillBase(0) {}
};

class SlicedImageFillVertical : public SlicedImageFillBase {
public:
    SlicedImageFillVertical() : SlicedImageFillBase(1) {}
};

/// Colours each glyph from a top colour to a bottom colour.
class TextGradient : public MeshEffect {
public:
    /// Moves both ends towards the top colour.
    float Offset() const { return offset; }
    void SetOffset(float value);
    const Color& TopColor() const { return topColor; }
    void SetTopColor(const Color& color);
    const Color& BottomColor() const { return bottomColor; }
    void SetBottomColor(const Color& color);
    void ModifyMesh(UIMesh& mesh) override;

private:
    VELK_REFLECT(TextGradient);
    void Refresh();

    Handle<Text> cachedText;
    float offset = 0;
    Color topColor = Color::White();
    Color bottomColor = Color::White();
};

/// A graphic that takes part in layout and catches pointers, and never builds a mesh.
class HideImage : public HitArea {
public:
    void SetAllDirty() override { SetLayoutDirty(); }
    void SetVerticesDirty() override {}
};

} // namespace Nivora::UIExtension
