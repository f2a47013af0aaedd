/*
 * Assembles the GLSL source text for the mesh and overlay programs. Each function joins a header,
 * which holds the version line and at most one define, to a fixed body, so one fragment body
 * yields its variants through the preprocessor. The vertex bodies hand vColor and vUv to the
 * fragment bodies, so those names and types must stay alike on both sides of a pair.
 */
#include "platform/device/desktop/gl_shaders.h"

namespace engine::shaders {

namespace {

// WebGL 2 takes the same shaders as GLSL ES 3.0, which wants its precisions said.
#ifdef __EMSCRIPTEN__
constexpr const char* kVersion = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
constexpr const char* kVersion = "#version 330 core\n";
#endif

// GLSL wants the version line ahead of all other code, so the define follows it. Header(true,
// "FLAT") gives the version line and then "#define FLAT"; with `feature` false, `name` is ignored.
std::string Header(bool feature, const char* name) {
    return std::string(kVersion) + (feature ? std::string("#define ") + name + "\n" : std::string());
}

// OverlayFragment tests only the first two names. PICTURE matches neither test and so takes the
// #else branch.
const char* ShadingName(OverlayShading shading) {
    switch (shading) {
        case OverlayShading::distanceField:
            return "DISTANCE_FIELD";
        case OverlayShading::flat:
            return "FLAT";
        case OverlayShading::picture:
            break;
    }
    return "PICTURE";
}

}  // namespace

// The light arrays hold 8 entries to match kMaxPointLights, and uPointCount must not exceed that.
// A point light fades with the square of `reach`: at half its range it gives 0.25 of its colour,
// and from the full range on nothing. The floor of 1e-4 avoids dividing by zero when a vertex sits
// on the light.
std::string MeshVertex() {
    return Header(false, "") + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Per object: its world matrix by columns, and the matrix for its normals.
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec3 aNormal0;
layout(location = 9) in vec3 aNormal1;
layout(location = 10) in vec3 aNormal2;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
out vec4 vColor;
out vec2 vUv;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec4 tint = aColor * uColor;
    vec3 light = vec3(1.0);
    if (uUnlit == 0) {
        vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
        light = uAmbient + uSunColor * max(dot(n, uSunDirection), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLight = uPointPositionRange[i].xyz - world.xyz;
            float distance = length(toLight);
            float reach = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
            light += uPointColor[i] * reach * reach * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
        }
    }
    vColor = vec4(tint.rgb * light * tint.a, tint.a);
    vUv = aUv * uUvScale + uUvOffset;
    gl_Position = uViewProjection * world;
}
)";
}

// Both factors are premultiplied, so their plain product is too.
std::string MeshFragment(bool textured) {
    return Header(textured, "TEXTURED") + R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    fragColor = vColor * texture(uTexture, vUv);
#else
    fragColor = vColor;
#endif
}
)";
}

// Vertex colours arrive with straight alpha and are premultiplied here, before interpolation.
std::string OverlayVertex() {
    return Header(false, "") + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";
}

// For a distance field, coverage scales all four channels, which keeps the colour premultiplied.
// If d changes by 0.1 across a pixel, w is 0.075 and the edge runs from 0.425 to 0.575. The floor
// on w keeps the two smoothstep edges apart where d is constant.
std::string OverlayFragment(OverlayShading shading) {
    return Header(true, ShadingName(shading)) + R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef DISTANCE_FIELD
    // 0.5 on the outline; smooth over about one screen pixel.
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d) * 0.75, 1e-4);
    fragColor = vColor * smoothstep(0.5 - w, 0.5 + w, d);
#elif defined(FLAT)
    fragColor = vColor;
#else
    fragColor = vColor * texture(uTexture, vUv);
#endif
}
)";
}

}  // namespace engine::shaders
