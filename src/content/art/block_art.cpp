/*
 * Looks up a block's mesh by template name through one catalogue, which holds a table of makers
 * and a fallback for other names.
 */
#include "content/art/block_art.h"

#include <array>

#include "content/art/ground_art.h"
#include "content/art/mesh_catalogue.h"
#include "content/art/palette.h"
#include "content/art/road_art.h"
#include "platform/render/mesh_builder.h"

namespace content::art {

namespace {

// Centred half a depth down, the box spans y from -0.5 to 0 and so sits level with real blocks.
engine::Mesh MissingBlock() {
    engine::MeshBuilder b;
    b.SetColor(palette::kMissing).SetTransform({0, -kBlockDepth / 2, 0}).AddBox({kBlockSize, kBlockDepth, kBlockSize});
    return b.mesh();
}

// Makers take no arguments, so lambdas fix the size or ground kind. The array's size is written
// out and has to grow with a new entry.
constexpr std::array<NamedMesh, 5> kMakers = {{
    {"road_straight", [] { return StraightRoad(kBlockSize); }},
    {"road_curve", CurveRoad},
    {"ground_grass", [] { return GroundBlock(GroundKind::grass); }},
    {"ground_sand", [] { return GroundBlock(GroundKind::sand); }},
    {"ground_snow", [] { return GroundBlock(GroundKind::snow); }},
}};

}  // namespace

std::shared_ptr<const engine::Mesh> BlockMesh(std::string_view templateName) {
    static MeshCatalogue catalogue(kMakers, MissingBlock);
    return catalogue.Get(templateName);
}

}  // namespace content::art
