#include "platform/device/desktop/gl_shaders.h"

namespace engine::shaders {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv * uUvScale + uUvOffset;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform int uTextured;
uniform sampler2D uTexture;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
out vec4 fragColor;
void main() {
    vec4 tint = vColor * uColor;
    vec4 color = vec4(tint.rgb * tint.a, tint.a);
    if (uTextured != 0) color *= texture(uTexture, vUv);
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient + uSunColor * max(dot(n, uSunDirection), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLight = uPointPositionRange[i].xyz - vWorld;
            float distance = length(toLight);
            float reach = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
            light += uPointColor[i] * reach * reach * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
        }
        color.rgb *= light;
    }
    fragColor = color;
}
)";

const char* const kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

const char* const kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
    if (uMode == 1) {
        // Distance field: 0.5 on the outline; smooth over about one screen pixel.
        float d = texture(uTexture, vUv).r;
        float w = max(fwidth(d) * 0.75, 1e-4);
        color *= smoothstep(0.5 - w, 0.5 + w, d);
    } else {
        color *= texture(uTexture, vUv);
    }
    fragColor = color;
}
)";

}  // namespace engine::shaders
