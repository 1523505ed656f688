#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

class IScreenshotBlurHolder {
public:
    virtual ~IScreenshotBlurHolder() = default;
    virtual void Release() = 0;
};

class IHasRawImage {
public:
    virtual ~IHasRawImage() = default;
    virtual Handle<RawImage> GetRawImage() const = 0;
};

class ScreenshotBlurParameterSetting : public Asset {
public:
    /// The picture's size relative to the UI's.
    float ResolutionRete = 0.3f;
    float Power = 100;
    int Iteration = 5;
};

/// The blurred still of the game behind popups. It is made at the first hold and freed with the last.
class ScreenshotBlur final : public Object, public IScreenshotBlurHolder, public IDisposable {
public:
    static constexpr int FilterHalfCount = 7;

    explicit ScreenshotBlur(Handle<RectTransform> uiRoot);

    void RegisterRawImage(const Weak<IHasRawImage>& image);
    void UnregisterRawImage(const Weak<IHasRawImage>& image);

    /// Takes a hold. None stands for the main camera; without one the picture is black.
    Ptr<IScreenshotBlurHolder> Execute(const Handle<Camera>& camera = nullptr);
    /// Makes the picture again, if it is held.
    bool ForceExecute(const Handle<Camera>& camera = nullptr);
    void Release() override;
    /// Drops every hold and ends the object's use.
    void ForceRelease();
    void Dispose() override;

private:
    void CreateTextures();
    void ReleaseTextures();
    void Capture(Handle<Camera> camera);
    void Blur();

    Handle<RectTransform> m_UIRoot;
    std::vector<Weak<IHasRawImage>> m_ScreenshotSetters;
    Ptr<ScreenshotBlurParameterSetting> m_Parameter;
    Ptr<RenderTexture> m_BlurRt;
    Ptr<RenderTexture> m_TmpRt;
    Ptr<Material> m_Material;
    int m_HoldCount = 0;
};

} // namespace Velk
