/*
 * Turns SVG sources into PNG textures and JSON sprite records, and passes other files through.
 * ConvertArt converts a lone SVG by itself but gathers those of an atlas folder first, since they
 * share one sheet. Both ways draw through Drawing::FromSvg, which leaves the sprite's place open
 * until SpriteFile fills it in. Conversions go through the output folder's cache, and Merge
 * refuses a second file at a path already taken.
 */
#include "content/Art.h"

#include "content/Raster.h"
#include "engine/content/ContentFile.h"
#include "engine/core/strings/Regex.h"
#include "engine/core/strings/Strings.h"
#include "engine/math/Vector2Int.h"

#include <stb_rect_pack.h>

namespace ContentBuilder {
namespace {

namespace fs = std::filesystem;

constexpr float DEFAULT_SCALE = 2;
// This grows with the scale, so a drawing keeps its size in units: 8 wide is 16 pixels at 200 per
// unit, or 0.08, just as 8 at 100 would be.
constexpr float UNSCALED_PIXELS_PER_UNIT = 100;
/// Pixels round each sprite of an atlas, so that filtering does not reach its neighbours.
constexpr int ATLAS_MARGIN = 2;
constexpr int SMALLEST_ATLAS_SIDE = 64;
constexpr int LARGEST_ATLAS_SIDE = 4096;

/// The numbers of an attribute of the <svg> element: as many as the fallback has.
std::vector<float> ReadAttribute(std::string_view svg, const std::string& name, std::vector<float> fallback) {
    // [^>]* keeps the search inside the opening tag, and the space before the name keeps a longer
    // name that ends the same from matching.
    const std::optional<RegexMatch> match = Regex(R"(<svg\b[^>]*\s)" + name + R"(\s*=\s*["']([^"']*)["'])").Match(svg);
    if (!match)
        return fallback;
    std::vector<float> numbers;
    // A word that is no number becomes NAN, so the check below refuses it together with
    // infinities.
    for (const std::string& word : Strings::Split(match->groups[1], ' ', Strings::EmptyParts::Drop))
        numbers.push_back(Strings::ParseFloat(word).value_or(NAN));
    if (numbers.size() != fallback.size() ||
        !std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }))
        throw FormatException(name + " takes " + std::to_string(fallback.size()) + " numbers");
    return numbers;
}

struct Drawing {
    Raster raster;
    /// Lacks the texture and the place in it.
    Json sprite;

    // The try spans the whole function, so bad attributes and drawing errors alike come out with
    // the file's path.
    static Drawing FromSvg(const std::string& path, ByteView svg) try {
        const float scale = ReadAttribute(AsText(svg), "data-scale", {DEFAULT_SCALE}).front();
        Json sprite = Json::Members{{"type", "Engine.Sprite"}, {"pixelsPerUnit", UNSCALED_PIXELS_PER_UNIT * scale}};
        // The border is given in the drawing's own units and needs the scale; the pivot is a
        // fraction of the size and does not.
        for (const float side : ReadAttribute(AsText(svg), "data-border", {0, 0, 0, 0}))
            sprite["border"].Append(side * scale);
        for (const float fraction : ReadAttribute(AsText(svg), "data-pivot", {0.5f, 0.5f}))
            sprite["pivot"].Append(fraction);
        return {Raster::FromSvg(svg, scale), std::move(sprite)};
    } catch (const Exception& error) {
        throw ContentException(path + ": " + error.what());
    }

    Bytes SpriteFile(const fs::path& spritePath, const fs::path& texturePath, Vector2Int bottomLeft) const {
        Json placed = sprite;
        // Both paths get a leading "/" so that they share a root. The texture "UI/Kit.png" seen
        // from "UI/Kit/A.json" becomes "./../Kit.png".
        placed["texture"] = "./" + ("/" / texturePath).lexically_relative("/" / spritePath.parent_path()).string();
        placed["rect"] = Json::Elements{bottomLeft.x, bottomLeft.y, raster.Width(), raster.Height()};
        return ToBytes(placed);
    }
};

FileMap ConvertLoneSvg(const std::string& path, ByteView svg) {
    const Drawing drawing = Drawing::FromSvg(path, svg);
    const fs::path texture = fs::path(path).replace_extension(".png");
    const fs::path sprite = fs::path(path).replace_extension(".json");
    // A lone sprite fills its texture, so its corner is 0, 0.
    return {{texture, drawing.raster.ToPng()}, {sprite, drawing.SpriteFile(sprite, texture, {})}};
}

/// Places the boxes in the smallest sheet that takes them, and returns its size.
Vector2Int Arrange(std::vector<stbrp_rect>& boxes, const std::string& name) {
    // Width and height double in turn: 64 by 64, 128 by 64, 128 by 128, and so on up to 4096 by
    // 4096.
    for (Vector2Int size(SMALLEST_ATLAS_SIDE, SMALLEST_ATLAS_SIDE); size.x <= LARGEST_ATLAS_SIDE;
         (size.x == size.y ? size.x : size.y) *= 2) {
        // With as many nodes as the sheet is wide, stb_rect_pack need not round the widths up.
        std::vector<stbrp_node> scratch(size.x);
        stbrp_context packer;
        stbrp_init_target(&packer, size.x, size.y, scratch.data(), size.x);
        // The result is nonzero only when every box has a place; a failed try is overwritten by
        // the next.
        if (stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size())))
            return size;
    }
    throw ContentException("The sprites of the atlas " + name + " do not fit in one texture");
}

/// `name` is the folder without its suffix: "UI/Kit".
FileMap ConvertAtlas(const std::string& name, const FileMap& svgs) {
    std::vector<Drawing> drawings;
    std::vector<stbrp_rect> boxes;
    for (const auto& [path, svg] : svgs) {
        // The reference is used only within this round, as the next emplace_back may move the
        // drawings.
        const Raster& raster = drawings.emplace_back(Drawing::FromSvg(path, svg)).raster;
        boxes.push_back({.w = raster.Width() + 2 * ATLAS_MARGIN, .h = raster.Height() + 2 * ATLAS_MARGIN});
    }
    const Vector2Int size = Arrange(boxes, name);

    FileMap files;
    Raster sheet(size.x, size.y);
    Json atlas = Json::Members{{"type", "Engine.SpriteAtlas"}};
    // The packer leaves the boxes in the order they came in, so one index fits the map, the
    // drawings and the boxes.
    for (std::size_t index = 0; const auto& [path, svg] : svgs) {
        const Drawing& drawing = drawings[index];
        const Vector2Int topLeft(boxes[index].x + ATLAS_MARGIN, boxes[index].y + ATLAS_MARGIN);
        sheet.Paste(drawing.raster, topLeft.x, topLeft.y, ATLAS_MARGIN);

        // From "UI/Kit.atlas/A.svg" this leaves "A.json", which lands in "UI/Kit".
        const fs::path inner =
            fs::path(path.substr(name.size() + ATLAS_FOLDER_SUFFIX.size())).replace_extension(".json");
        // The sheet counts y from the top, the sprite's rect from the bottom: in a sheet 64 high,
        // a sprite 8 high with its top at 2 gets 64 - 2 - 8 = 54.
        files[name / inner] =
            drawing.SpriteFile(name / inner, name + ".png", {topLeft.x, size.y - topLeft.y - drawing.raster.Height()});
        atlas["sprites"].Append(("." / fs::path(name).filename() / inner).string());
        ++index;
    }
    files[name + ".png"] = sheet.ToPng();
    files[name + ".json"] = ToBytes(atlas);
    return files;
}

void Merge(FileMap& files, FileMap made, const std::string& origin) {
    // merge moves only the entries whose path is free, so whatever stays in `made` is a clash.
    files.merge(made);
    if (!made.empty())
        throw ContentException(made.begin()->first + " is in the way of the one that is made from " + origin);
}

} // namespace

FileMap ConvertArt(FileMap files, OutputFolder& cache) {
    FileMap converted;
    std::map<std::string, FileMap> atlases;
    for (auto& [path, contents] : files) {
        // A file that is not an SVG passes through even from an atlas folder. "UI/Kit.atlas/A.svg"
        // joins the atlas "UI/Kit". A lone SVG is copied into the cache's input, not moved,
        // because the conversion still reads it.
        if (!path.ends_with(".svg"))
            Merge(converted, {{path, std::move(contents)}}, "an SVG");
        else if (const std::size_t folderEnd = path.find(ATLAS_FOLDER_SUFFIX); folderEnd != path.npos)
            atlases[path.substr(0, folderEnd)].emplace(path, std::move(contents));
        else
            Merge(converted, cache.Cached({{path, contents}}, [&] { return ConvertLoneSvg(path, contents); }), path);
    }
    // Atlases wait until every file is sorted, as the cache needs the full set of SVGs that a
    // sheet is made from.
    for (const auto& [name, svgs] : atlases)
        Merge(converted, cache.Cached(svgs, [&] { return ConvertAtlas(name, svgs); }), name + ".atlas");
    return converted;
}

} // namespace ContentBuilder
