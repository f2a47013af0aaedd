#pragma once
// Shader sources. Every fragment shader writes premultiplied colour (blended with one and one
// minus source alpha), and every texture is uploaded premultiplied, so filtering and blending
// never leave dark fringes around soft edges.
namespace engine::shaders {

// Meshes: vertex colour times material colour times texture, lit by a directional light,
// ambient light and a few point lights.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// Textured, coloured triangles for particles, labels and widgets; uMode 1 reads the texture
// as a font's distance field.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

inline constexpr int kMaxPointLights = 8;

}  // namespace engine::shaders
