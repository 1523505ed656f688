// The two opening movies, hills drifting past under a dawn and then by day, the episodes' movie of the same hills
// at dusk, and a draw's promotional movie of them under a violet night.

#include "content/SourceFiles.h"
#include "content/generators/sound/Compositions.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/video/MovieEncoder.h"
#include "presentation/sound/SoundIds.h"

namespace Velk {
namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 180;
constexpr int FRAME_RATE = 24;
constexpr int SECONDS = 5;
constexpr float SUN_RADIUS = 17;

struct Scenery {
    Color Zenith;
    Color Horizon;
    Color Land;
    /// The rows of the sun's centre at the start and at the end.
    float SunFrom;
    float SunTo;
};

struct Ridge {
    float Row;
    float Height;
    float Wavelength;
    /// Pixels over the whole movie.
    float Drift;
    /// How much of the horizon's colour lies over it.
    float Haze;
};

/// From far to near.
constexpr Ridge RIDGES[] = {{112, 13, 37, 12, 0.6f}, {134, 10, 53, 40, 0.3f}, {160, 8, 71, 110, 0}};

/// Paints a column from a row, which may lie between two pixels, down to another.
void PaintColumn(std::span<Color32> picture, int x, float top, float bottom, const Color& color) {
    const Color32 solid(color);
    for (int y = std::max(static_cast<int>(top), 0); y < HEIGHT && y < bottom; ++y) {
        Color32& pixel = picture[y * WIDTH + x];
        const bool isEdge = y < top || y + 1 > bottom;
        pixel = isEdge ? Color32(Color::Lerp(pixel, color, std::min(y + 1 - top, bottom - y))) : solid;
    }
}

void DrawScenery(const Scenery& scenery, float progress, std::span<Color32> picture) {
    const Color horizon = Color::Lerp(scenery.Zenith, scenery.Horizon, 0.5f + progress / 2);
    for (int y = 0; y < HEIGHT; ++y)
        std::fill_n(&picture[y * WIDTH], WIDTH, Color32(Color::Lerp(scenery.Zenith, horizon, y / RIDGES[0].Row)));

    const float sunRow = Math::SmoothStep(scenery.SunFrom, scenery.SunTo, progress);
    for (int x = 0; x < WIDTH; ++x) {
        if (const float across = x - WIDTH * 0.62f; std::abs(across) < SUN_RADIUS) {
            const float half = std::sqrt(SUN_RADIUS * SUN_RADIUS - across * across);
            PaintColumn(picture, x, sunRow - half, sunRow + half, {1, 0.96f, 0.8f, 1});
        }
        for (const Ridge& ridge : RIDGES) {
            const float phase = (x + ridge.Drift * progress) / ridge.Wavelength;
            const float top = ridge.Row + ridge.Height * (std::sin(phase) + 0.4f * std::sin(2.3f * phase + 1));
            PaintColumn(picture, x, top, HEIGHT, Color::Lerp(scenery.Land, horizon, ridge.Haze));
        }
    }
}

/// A stretch of the tune, fading out over its last second.
Waveform Excerpt(const Waveform& tune, int startSecond) {
    const auto first = tune.Samples.begin() + startSecond * tune.SampleRate;
    Waveform excerpt{{first, first + SECONDS * tune.SampleRate}, 1, tune.SampleRate};
    for (int left = 0; left < tune.SampleRate; ++left) {
        int16_t& sample = excerpt.Samples.rbegin()[left];
        sample = static_cast<int16_t>(sample * left / tune.SampleRate);
    }
    return excerpt;
}

Bytes MakeMovie(const Scenery& scenery, Waveform sound) {
    constexpr int FRAME_COUNT = SECONDS * FRAME_RATE;
    const auto draw = [&](int frame, std::span<uint8_t> pixels) {
        DrawScenery(scenery, static_cast<float>(frame) / FRAME_COUNT,
                    {reinterpret_cast<Color32*>(pixels.data()), pixels.size() / sizeof(Color32)});
    };
    return EncodeMovie({WIDTH, HEIGHT, FRAME_RATE, FRAME_COUNT, draw, std::move(sound)});
}

const ContentBuilder::ContentGenerator generator([](ContentBuilder::SourceFiles& files) {
    const Scenery dawn{{0.08f, 0.09f, 0.25f, 1}, {1, 0.62f, 0.38f, 1}, {0.06f, 0.08f, 0.14f, 1}, 140, 85};
    const Scenery day{{0.25f, 0.5f, 0.9f, 1}, {0.85f, 0.93f, 1, 1}, {0.16f, 0.42f, 0.22f, 1}, 75, 38};
    const Waveform tune = SampleSound::ComposeTune("TITLE", BGM_ID::DEVELOP_BGM_TITLE).Sound;
    files.Add("resources/Movie/OP_S1.mp4", MakeMovie(dawn, Excerpt(tune, 0)));
    const Bytes second = MakeMovie(day, Excerpt(tune, 15));
    files.Add("raw/OP_S2.mp4", second);
    files.Add("raw/OP_S2_en.mp4", second);
    const Scenery dusk{{0.18f, 0.12f, 0.32f, 1}, {0.98f, 0.5f, 0.3f, 1}, {0.1f, 0.07f, 0.12f, 1}, 60, 150};
    const Bytes episode = MakeMovie(dusk, Excerpt(tune, 0));
    files.Add("raw/EP_MOVIE_001.mp4", episode);
    files.Add("raw/EP_MOVIE_001_en.mp4", episode);
    const Scenery night{{0.1f, 0.04f, 0.22f, 1}, {0.62f, 0.36f, 0.86f, 1}, {0.08f, 0.06f, 0.16f, 1}, 30, 120};
    const Bytes promotion = MakeMovie(night, Excerpt(tune, 15));
    files.Add("raw/PV_GACHA_0003.mp4", promotion);
    files.Add("raw/PV_GACHA_0003_en.mp4", promotion);
});

} // namespace
} // namespace Velk
