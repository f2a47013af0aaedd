#pragma once
// Shader sources. Every fragment shader writes premultiplied colour (blended with one and one
// minus source alpha), and every texture is uploaded premultiplied, so filtering and blending
// never leave dark fringes around soft edges.
//
// The work is kept in the vertex shaders and the fragment shaders are as small as they can be:
// on a software rasteriser each pixel's cost is what a frame costs, and the art is flat-shaded
// low-poly, so lighting per vertex looks the same as lighting per pixel.
#include <string>

namespace engine::shaders {

inline constexpr int kMaxPointLights = 8;

// Meshes, one draw per mesh and material for all the objects that show them (instanced):
// vertex colour times material colour, lit by a directional light, ambient light and up to
// kMaxPointLights point lights; `textured` adds the material's texture.
std::string MeshVertex();
std::string MeshFragment(bool textured);

// Coloured triangles for particles, labels and widgets: the vertex colour times a picture, times
// a font's distance field, or alone (plain fills and colour bands, no texture read).
enum class OverlayShading { picture = 0, distanceField = 1, flat = 2 };
std::string OverlayVertex();
std::string OverlayFragment(OverlayShading shading);

}  // namespace engine::shaders
