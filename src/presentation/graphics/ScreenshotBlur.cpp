/*
 * Renders a camera into a reduced texture, blurs it there and puts the result on the registered
 * raw images. Execute and Release share one count of holds: the first hold creates two textures,
 * captures and blurs, and the last release frees them. ForceExecute repeats capture and blur into
 * the same texture, so the images need not be assigned again.
 */
#include "presentation/graphics/ScreenshotBlur.h"

#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/pipeline/RenderQuality.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/PostEffects.h"

namespace Velk {

namespace {

/// The shader samples in a cross.
constexpr int FILTER_DIRECTIONS = 4;
constexpr float VARIANCE_PER_POWER_SQUARED = 0.001f;

/// For the length of a capture, shadows as fine against the still as the quality asks of them against the screen.
class ShadowsAtScale {
public:
    // Writes the scaled size into the shared quality settings and keeps the old one for the
    // destructor. At a scale of 0.3, a size of 2048 becomes 615; the lower bound of 1 keeps a tiny
    // scale from giving 0.
    explicit ShadowsAtScale(float scale)
        : m_Quality(RenderQuality::Current()),
          m_ShadowMapSize(
              std::exchange(m_Quality.shadowMapSize, std::max(Math::CeilToInt(m_Quality.shadowMapSize * scale), 1))) {}
    ShadowsAtScale(const ShadowsAtScale&) = delete;
    ~ShadowsAtScale() { m_Quality.shadowMapSize = m_ShadowMapSize; }

private:
    // Must stay declared before m_ShadowMapSize, whose initialiser reads and changes the settings
    // through it.
    RenderQuality& m_Quality;
    int m_ShadowMapSize;
};

void Show(const Weak<IHasRawImage>& image, const Ptr<Texture>& picture) {
    if (image && image->GetRawImage())
        image->GetRawImage()->SetTexture(picture);
}

} // namespace

VELK_REGISTER(ScreenshotBlurParameterSetting) {
    VELK_FIELDS(ResolutionRete, Power, Iteration);
}

ScreenshotBlur::ScreenshotBlur(Handle<RectTransform> uiRoot)
    : m_UIRoot(std::move(uiRoot)),
      m_Parameter(Resources::Load<ScreenshotBlurParameterSetting>("UI/New/DataAsset/ScreenshotBlurParameterSetting")),
      m_Material(Material::Create("Velk/ScreenEffect-Uber")) {
    m_Material->EnableKeyword("GAUSSIAN_BLUR");
}

void ScreenshotBlur::RegisterRawImage(const Weak<IHasRawImage>& image) {
    // Without a hold m_BlurRt is null and this empties the image; during one, the image gets the
    // current picture at once.
    Show(image, m_BlurRt);
    m_ScreenshotSetters.push_back(image);
}

void ScreenshotBlur::UnregisterRawImage(const Weak<IHasRawImage>& image) {
    Show(image, nullptr);
    std::erase(m_ScreenshotSetters, image);
}

Ptr<IScreenshotBlurHolder> ScreenshotBlur::Execute(const Handle<Camera>& camera) {
    if (++m_HoldCount == 1) {
        CreateTextures();
        ForceExecute(camera);
        for (const Weak<IHasRawImage>& image : m_ScreenshotSetters)
            Show(image, m_BlurRt);
    }
    // The holder is this object itself, so each Release through it takes one from the shared
    // count.
    return this;
}

bool ScreenshotBlur::ForceExecute(const Handle<Camera>& camera) {
    if (m_HoldCount == 0)
        return false;
    Capture(camera);
    Blur();
    return true;
}

void ScreenshotBlur::Release() {
    // Stops at 0, since a negative count would keep the next Execute from reaching 1 and making
    // the picture.
    m_HoldCount = std::max(m_HoldCount - 1, 0);
    if (m_HoldCount == 0)
        ReleaseTextures();
}

void ScreenshotBlur::ForceRelease() {
    m_HoldCount = 0;
    Dispose();
}

void ScreenshotBlur::Dispose() {
    ReleaseTextures();
    m_Material = nullptr;
}

void ScreenshotBlur::CreateTextures() {
    // A UI of 1920 x 1080 at a rate of 0.3 gives textures of 576 x 324.
    const Vector2 size = m_UIRoot->GetRect().Size() * m_Parameter->ResolutionRete;
    for (Ptr<RenderTexture>* texture : {&m_BlurRt, &m_TmpRt}) {
        *texture = Make<RenderTexture>(Math::TruncateToInt(size.x), Math::TruncateToInt(size.y));
        // Capture may find no camera and draw nothing, so the textures need defined contents from
        // the start.
        Graphics::Clear(**texture, Color::Black());
    }
}

void ScreenshotBlur::ReleaseTextures() {
    // The members are emptied before the textures are released, so a second call finds nothing to
    // do.
    for (const Ptr<RenderTexture>& texture : {std::exchange(m_BlurRt, nullptr), std::exchange(m_TmpRt, nullptr)}) {
        if (texture)
            texture->Release();
    }
}

void ScreenshotBlur::Capture(Handle<Camera> camera) {
    if (!camera) {
        camera = FindMainCamera();
        if (!camera)
            return;
        // The main camera may sit on an inactive object; it stays active afterwards.
        camera->GetSceneObject()->SetActive(true);
    }
    const Ptr<RenderTexture> target = std::exchange(camera->targetTexture, m_BlurRt);
    // Lives until the function returns, so the old shadow size comes back only after the render.
    const ShadowsAtScale shadows(m_Parameter->ResolutionRete);
    camera->Render();
    camera->targetTexture = target;
}

void ScreenshotBlur::Blur() {
    // With the default Power of 100 this is 100 * sqrt(0.001), about 3.16.
    const float spread = m_Parameter->Power * std::sqrt(VARIANCE_PER_POWER_SQUARED);
    m_Material->SetVector("_ValidScalingCoordX", {1 / static_cast<float>(m_BlurRt->Width()), 0, 0, 0});
    m_Material->SetVector("_ValidScalingCoordY", {0, 1 / static_cast<float>(m_BlurRt->Height()), 0, 0});
    // The centre weight plus four times the sum of the others is 1, so repeated passes keep the
    // brightness.
    m_Material->SetFloatArray("_GaussianFilter", GaussianBlur::CalcWeight(FilterHalfCount, spread, FILTER_DIRECTIONS));
    for (int iteration = 0; iteration < m_Parameter->Iteration; ++iteration) {
        // A pass should not read the texture it writes, so it blurs into m_TmpRt and copies back.
        // The result thus ends in m_BlurRt, the texture the images show.
        Graphics::Blit(*m_BlurRt, *m_TmpRt, *m_Material);
        Graphics::Blit(*m_TmpRt, *m_BlurRt);
    }
}

} // namespace Velk
