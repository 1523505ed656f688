/*
 * Adds bones as model nodes; parent indices pass unchanged, so the skeleton goes in first, parents
 * before children.
 */
#include "content/generators/modelling/Skeletons.h"

namespace ContentBuilder {

std::vector<int> AddSkeleton(GlbWriter& model, std::span<const BoneSpec> skeleton) {
    std::vector<int> bones;
    for (const BoneSpec& bone : skeleton)
        bones.push_back(model.AddNode(bone.name, bone.parent, bone.position));
    return bones;
}

} // namespace ContentBuilder
