#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"
#include "engine/math/Vector3.h"

#include <cmath>

// The clips of the home town's arrival and of a town's departure: the rider's, the mount's and the camera's of each
// sample mount type and body shape, and the town cut of the arrival's run-in. The characters' clips key the root of
// the sample rigs; the cameras are keyed in the space of the node they are anchored at.
namespace ContentBuilder::Maps {
namespace {

using namespace Engine;

constexpr int SAMPLE_MOUNT_TYPES = 3;
constexpr std::array<const char*, 3> BODY_SHAPES{"middle", "big", "small"};
constexpr std::array<const char*, 2> RIDERS{"pm", "pf"};
/// The rider's root as it sits in the saddle, its hips on the mount's seat, and the mount's place beside the rider as
/// the dismount starts.
constexpr Vector3 SADDLE{0.9f, 0.5f, 0.05f};
/// The thighs forward and the shins down, as a rider sits.
constexpr float SEATED_THIGHS = -75;
constexpr Vector3 BESIDE{0.9f, 0, 0};

struct Key {
    float time;
    Vector3 position;
    Vector3 angles;
};

/// A camera or root that looks from `from` towards `at`: yaw turns +z to +x, pitch turns +z down.
Vector3 LookAngles(Vector3 from, Vector3 at) {
    const Vector3 way = at - from;
    const float yaw = std::atan2(way.x, way.z) * 180 / 3.14159265f;
    const float pitch = std::atan2(-way.y, std::sqrt(way.x * way.x + way.z * way.z)) * 180 / 3.14159265f;
    return {pitch, yaw, 0};
}

Json Elements(Vector3 v) {
    return Json::Elements{v.x, v.y, v.z};
}

/// One node's keys.
Json Track(const std::string& path, const std::vector<Key>& keys, bool rotates) {
    Json::Elements times;
    Json::Elements positions;
    Json::Elements rotations;
    for (const Key& key : keys) {
        times.push_back(key.time);
        positions.push_back(Elements(key.position));
        rotations.push_back(Elements(key.angles));
    }
    Json track = Json::Members{{"path", path}, {"position", Json::Members{{"times", times}, {"values", positions}}}};
    if (rotates)
        track["rotation"] = Json::Members{{"times", std::move(times)}, {"values", std::move(rotations)}};
    return track;
}

/// The clip lasts until its last key.
Json Clip(Json::Elements tracks) {
    return Json::Members{{"type", "AnimationClip"}, {"nodes", std::move(tracks)}};
}

Json Clip(const std::string& path, const std::vector<Key>& keys, bool rotates) {
    return Clip({Track(path, keys, rotates)});
}

/// The legs over the times, bent by the share of a seat at each.
Json::Elements Legs(const std::vector<std::pair<float, float>>& seated) {
    std::vector<Key> thighs;
    std::vector<Key> shins;
    for (const auto& [time, share] : seated) {
        thighs.push_back({time, {}, {SEATED_THIGHS * share, 0, 0}});
        shins.push_back({time, {}, {-SEATED_THIGHS * share, 0, 0}});
    }
    Json::Elements tracks;
    for (const char* side : {"L", "R"}) {
        tracks.push_back(Track(std::string("Thigh") + side, thighs, true));
        tracks.push_back(Track(std::string("Shin") + side, shins, true));
    }
    return tracks;
}

/// "town/field/animation/<kind>_<name>": a farm animation asset over its clip.
void AddAsset(SourceFiles& files, const std::string& kind, const std::string& name, const Json& clip) {
    const std::string asset = kind + "_" + name;
    const std::string folder = "bundles/town/field/animation/" + asset + ".bundle/";
    files.AddJson(folder + "Clip.json", clip);
    files.AddJson(folder + asset + ".json", Json::Members{{"type", "FarmAnimationAsset"}, {"m_Clip", "./Clip"}});
}

/// The rider hops down from the saddle onto the node, or up into it.
Json RiderClip(bool mounting) {
    const Vector3 hop = SADDLE + Vector3(-0.4f, 0.5f, 0.1f);
    std::vector<Key> root{{0, SADDLE, {}}, {0.35f, hop, {}}, {0.8f, {}, {}}, {1.6f, {}, {}}};
    std::vector<std::pair<float, float>> seated{{0, 1}, {0.35f, 0.5f}, {0.8f, 0}, {1.6f, 0}};
    if (mounting) {
        root = {{0, {}, {}}, {0.6f, {}, {}}, {1.0f, hop, {}}, {1.4f, SADDLE, {}}, {3.0f, SADDLE, {}}};
        seated = {{0, 0}, {0.6f, 0}, {1.0f, 0.5f}, {1.4f, 1}, {3.0f, 1}};
    }
    Json::Elements tracks = Legs(seated);
    tracks.push_back(Track("Root", root, false));
    return Clip(std::move(tracks));
}

/// The mount waits for its rider beside the node, then walks off ahead; or comes up and waits to be mounted.
Json MountClip(bool mounting) {
    std::vector<Key> keys{{0, BESIDE, {}}, {1.0f, BESIDE, {}}, {2.6f, BESIDE + Vector3(1.6f, 0, 3.5f), {0, 25, 0}}};
    if (mounting)
        keys = {{0, BESIDE + Vector3(1.2f, 0, -2.5f), {0, -20, 0}}, {0.6f, BESIDE, {}}, {2.5f, BESIDE, {}}};
    return Clip("Root", keys, true);
}

/// Before the rider, looking back at it, and round to its side.
Json CameraClip(int mountType, int bodyShape, bool mounting) {
    const float height = 1.4f + 0.15f * mountType - 0.1f * bodyShape;
    const Vector3 look(0.4f, height - 0.4f, 0);
    const Vector3 from(-1.6f, height + 0.2f, 3.6f);
    const Vector3 to(-3.6f, height + 0.8f, 1.4f);
    const float length = mounting ? 3.5f : 4;
    return Clip("", {{0, from, LookAngles(from, look)}, {length, to, LookAngles(to, look)}}, true);
}

/// From the plaza, looking south as the party runs in towards the start point.
Json TownCut() {
    const Vector3 from(4, 3, -10);
    const Vector3 to(3.5f, 3.2f, -9);
    return Clip("", {{0, from, LookAngles(from, {-5, 1, -28})}, {3, to, LookAngles(to, {-0.5f, 1, -15.5f})}}, true);
}

const ContentGenerator generator([](SourceFiles& files) {
    for (const bool mounting : {false, true}) {
        const std::string kind = mounting ? "departure" : "arrival";
        for (int mountType = 1; mountType <= SAMPLE_MOUNT_TYPES; ++mountType) {
            AddAsset(files, kind, Format("mm_{0:D2}", mountType), MountClip(mounting));
            for (int bodyShape = 0; bodyShape < static_cast<int>(BODY_SHAPES.size()); ++bodyShape) {
                AddAsset(files, kind, Format("cam_{0:D2}_{1}", mountType, BODY_SHAPES[bodyShape]),
                         CameraClip(mountType, bodyShape, mounting));
                for (const char* rider : RIDERS)
                    AddAsset(files, kind, Format("{0}_{1:D2}_{2:D2}", rider, mountType, bodyShape),
                             RiderClip(mounting));
            }
        }
    }
    AddAsset(files, "arrival", "cut_plaza", TownCut());
});

} // namespace
} // namespace ContentBuilder::Maps
