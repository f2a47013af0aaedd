#include "platform/device/desktop/mesh_pass.h"

#include <algorithm>
#include <vector>

#include "platform/anim/light.h"
#include "platform/device/desktop/gl_shaders.h"
#include "platform/device/desktop/world_matrix.h"
#include "platform/render/mesh_renderer.h"

namespace engine {

namespace {

// Ambient light with a sun, and without any light at all (so an unlit scene still shows).
constexpr float kAmbientWithSun = 0.4f;
constexpr float kAmbientAlone = 1.0f;

struct Item {
    const MeshRenderer* renderer;
    const GlMeshes::Uploaded* mesh;
    Mat4 world;
    float depth;
};

const Material& MaterialOf(const MeshRenderer& r) {
    static const Material plain;
    return r.material ? *r.material : plain;
}

}  // namespace

Expected<std::unique_ptr<MeshPass>> MeshPass::Create() {
    auto program = GlProgram::Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    if (!program) return DeviceError{program.error()};
    return std::unique_ptr<MeshPass>(new MeshPass(std::move(program.value())));
}

MeshPass::MeshPass(GlProgram program) : program_(std::move(program)) {
    const GlProgram& p = program_;
    u_ = {p.Uniform("uModel"),          p.Uniform("uNormalMatrix"),
          p.Uniform("uViewProjection"), p.Uniform("uUvScale"),
          p.Uniform("uUvOffset"),       p.Uniform("uColor"),
          p.Uniform("uTextured"),       p.Uniform("uTexture"),
          p.Uniform("uUnlit"),          p.Uniform("uAmbient"),
          p.Uniform("uSunDirection"),   p.Uniform("uSunColor"),
          p.Uniform("uPointCount"),     p.Uniform("uPointPositionRange"),
          p.Uniform("uPointColor")};
}

void MeshPass::SetLights(Engine& engine, const Camera& camera) {
    const Light* sun = nullptr;
    std::vector<const Light*> points;
    for (const Light* l : engine.FindObjectsOfType<Light>()) {
        if (!l->enabled()) continue;
        if (l->type == Light::Type::Directional) {
            if (!sun) sun = l;
        } else {
            points.push_back(l);
        }
    }
    Vec3 eye = camera.object().position();
    std::stable_sort(points.begin(), points.end(), [eye](const Light* a, const Light* b) {
        return (a->object().position() - eye).SqrLength() < (b->object().position() - eye).SqrLength();
    });
    if (points.size() > shaders::kMaxPointLights) points.resize(shaders::kMaxPointLights);

    float ambient = sun || !points.empty() ? kAmbientWithSun : kAmbientAlone;
    gl::Uniform3f(u_.ambient, ambient, ambient, ambient);
    if (sun) {
        // The light travels along its object's forward; surfaces facing against it are lit.
        Vec3 toSun = -sun->object().forward();
        gl::Uniform3f(u_.sunDirection, toSun.x, toSun.y, toSun.z);
        gl::Uniform3f(u_.sunColor, sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                      sun->color.b * sun->intensity);
    } else {
        gl::Uniform3f(u_.sunColor, 0, 0, 0);
    }
    std::vector<float> positions, colors;
    for (const Light* l : points) {
        Vec3 p = l->object().position();
        positions.insert(positions.end(), {p.x, p.y, p.z, std::max(l->range, 1e-3f)});
        colors.insert(colors.end(), {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity});
    }
    gl::Uniform1i(u_.pointCount, static_cast<GLint>(points.size()));
    if (!points.empty()) {
        gl::Uniform4fv(u_.pointPositionRange, static_cast<GLsizei>(points.size()), positions.data());
        gl::Uniform3fv(u_.pointColor, static_cast<GLsizei>(points.size()), colors.data());
    }
}

int MeshPass::Draw(Engine& engine, const Camera& camera, const Mat4& viewProjection, GlMeshes& meshes,
                   GlTextures& textures) {
    const TextureLibrary* library = engine.FindSystem<TextureLibrary>();
    Vec3 eye = camera.object().position(), forward = camera.object().forward();
    std::vector<Item> opaque, transparent;
    for (const MeshRenderer* r : engine.FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled()) continue;
        const GlMeshes::Uploaded* mesh = meshes.Get(r->mesh);
        if (!mesh) continue;
        Mat4 world = WorldMatrix(r->object());
        Vec3 at{world(0, 3), world(1, 3), world(2, 3)};
        Item item{r, mesh, world, Dot(at - eye, forward)};
        (MaterialOf(*r).transparent ? transparent : opaque).push_back(item);
    }
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });

    program_.Use();
    gl::UniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, viewProjection.data());
    gl::Uniform1i(u_.texture, 0);
    SetLights(engine, camera);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);

    int calls = 0;
    auto draw = [&](const Item& item) {
        const Material& m = MaterialOf(*item.renderer);
        GLuint texture = library && !m.texture.empty() ? textures.Image(*library, m.texture) : 0;
        gl::UniformMatrix4fv(u_.model, 1, GL_FALSE, item.world.data());
        gl::UniformMatrix4fv(u_.normalMatrix, 1, GL_FALSE, NormalMatrix(item.world).data());
        gl::Uniform4f(u_.color, m.color.r, m.color.g, m.color.b, m.color.a);
        gl::Uniform2f(u_.uvScale, m.textureScale.x, m.textureScale.y);
        gl::Uniform2f(u_.uvOffset, m.mainTextureOffset.x, m.mainTextureOffset.y);
        gl::Uniform1i(u_.textured, texture ? 1 : 0);
        gl::Uniform1i(u_.unlit, m.unlit ? 1 : 0);
        if (texture) textures.Bind(texture, GlTextures::Edges::repeat);
        // The camera's view mirrors z, so faces that wind counter-clockwise about their
        // outward normals arrive clockwise on the screen; a mirroring object flips that again.
        gl::FrontFace(Mirrors(item.world) ? GL_CCW : GL_CW);
        gl::BindVertexArray(item.mesh->vao);
        gl::DrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++calls;
    };
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    for (const Item& item : opaque) draw(item);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::DepthMask(GL_FALSE);
    for (const Item& item : transparent) draw(item);
    gl::DepthMask(GL_TRUE);
    gl::BindVertexArray(0);
    gl::FrontFace(GL_CCW);
    gl::Disable(GL_CULL_FACE);
    return calls;
}

}  // namespace engine
