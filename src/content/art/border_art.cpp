/*
 * Builds the frame and tray around a square board and keeps one mesh for each pair of cell count
 * and spacing. The board's first cell is centred on the origin and the others extend towards +x
 * and -z. All parts are boxes in one mesh, told apart by colour.
 */
#include <map>
#include <stdexcept>
#include <utility>

#include "content/art/block_art.h"
#include "content/art/palette.h"
#include "content/art/scenery_art.h"
#include "platform/render/mesh_builder.h"

namespace content::art {

using engine::MeshBuilder;
using engine::Vec3;

namespace {

// Measured from the centre of an outer cell. A block reaches 0.5 from there, so 0.1 stays free, as
// wide as the groove between blocks 1.1 apart.
constexpr float kInnerMargin = 0.6f;
constexpr float kFrameWidth = 0.32f;
constexpr float kFrameTop = -0.03f;
constexpr float kFrameBottom = kLandLevel;
constexpr float kTrayThickness = 0.05f;
constexpr engine::Color kFrame = engine::Color::Hex(0xd9cdb4);
constexpr engine::Color kFrameLip = engine::Color::Hex(0xb8a98a);
constexpr engine::Color kTray = engine::Color::Hex(0x3b3430);

// For 6 cells at 1.1 the span is 5.5, so the inside runs from -0.6 to 6.1 in x and from 0.6 to
// -6.1 in z: 6.7 each way, centred on (2.75, -2.75).
engine::Mesh MakeBorder(int cells, float space) {
    float span = static_cast<float>(cells - 1) * space;
    // The inner edge of the frame, in board coordinates.
    float left = -kInnerMargin, right = span + kInnerMargin;
    float front = kInnerMargin, back = -span - kInnerMargin;
    float innerX = right - left, innerZ = front - back;
    float midX = (left + right) / 2, midZ = (front + back) / 2;
    float height = kFrameTop - kFrameBottom, y = (kFrameTop + kFrameBottom) / 2;

    MeshBuilder b;
    b.SetColor(kFrame);
    // The sides along z run the full length, corners included; the ends fit between them.
    for (float x : {left - kFrameWidth / 2, right + kFrameWidth / 2})
        b.SetTransform({x, y, midZ}).AddBox({kFrameWidth, height, innerZ + 2 * kFrameWidth});
    for (float z : {front + kFrameWidth / 2, back - kFrameWidth / 2})
        b.SetTransform({midX, y, z}).AddBox({innerX, height, kFrameWidth});
    // A darker lip along the inner edge gives the frame a bevelled look from above.
    b.SetColor(kFrameLip);
    // The lip lies on the frame just outside its inner edge. It is 0.004 high and centred 0.002
    // above the frame, so it rests on the top, still below road level.
    constexpr float kLip = 0.05f;
    for (float x : {left - kLip / 2, right + kLip / 2})
        b.SetTransform({x, kFrameTop + 0.002f, midZ}).AddBox({kLip, 0.004f, innerZ + 2 * kLip});
    for (float z : {front + kLip / 2, back - kLip / 2})
        b.SetTransform({midX, kFrameTop + 0.002f, z}).AddBox({innerX, 0.004f, kLip});
    // The tray's top is at -kBlockDepth, touching the undersides of the blocks and closing the
    // grooves from below.
    b.SetColor(kTray).SetTransform({midX, -kBlockDepth - kTrayThickness / 2, midZ});
    b.AddBox({innerX, kTrayThickness, innerZ});
    return b.mesh();
}

}  // namespace

std::shared_ptr<const engine::Mesh> BorderMesh(int cellsPerSide, float tileSpace) {
    if (cellsPerSide < 1) throw std::invalid_argument("BorderMesh: a board needs at least one cell a side");
    // Written as a negation so that NaN is refused too; as a map key it would break the ordering.
    if (!(tileSpace > 0)) throw std::invalid_argument("BorderMesh: the cell spacing must be positive");
    static std::map<std::pair<int, float>, std::shared_ptr<const engine::Mesh>> made;
    // A new key gets a null pointer, filled through this reference. If building throws, the entry
    // stays null and the next call tries again. Spacings are compared exactly, so slightly
    // different ones get separate meshes.
    auto& mesh = made[{cellsPerSide, tileSpace}];
    if (!mesh) mesh = std::make_shared<const engine::Mesh>(MakeBorder(cellsPerSide, tileSpace));
    return mesh;
}

}  // namespace content::art
