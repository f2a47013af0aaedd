/*
 * Draws the scene's meshes for one camera. Draw collects the visible renderers as Items, sorts
 * them into opaque batches and a far-to-near transparent list, packs the matrices of those kept
 * into one instance buffer, then issues a call for each batch or transparent object. The same walk
 * feeds the frame's fingerprint and pieces, and with recording.draw off it does that without
 * uploading instances or drawing. Instance data, boxes and start indices are built in one order
 * and must stay in step, because the draw calls find their objects by index.
 */
#include "platform/device/desktop/mesh_pass.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/anim/light.h"
#include "platform/device/desktop/gl_shaders.h"
#include "platform/device/desktop/world_matrix.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"

namespace engine {

namespace {

// Per object: the world matrix (16 floats) and the normal matrix's three columns (9).
constexpr int kInstanceFloats = 25;
// Instance data fills attributes 4 to 10: four of four floats for the world matrix, then three of
// three floats for the normal matrix.
constexpr GLuint kFirstInstanceAttribute = 4;

// The fallback is static because Draw keeps the address of what this returns in its Items; a local
// one would be gone by then.
const Material& MaterialOf(const MeshRenderer& r) {
    static const Material plain;
    return r.material ? *r.material : plain;
}

// Materials that look the same draw together, whoever owns them.
auto MaterialKey(const Material& m) {
    // The texture name is viewed, not copied, so a key must not outlive its material. Transparency
    // is missing from the key because transparent items are kept in a list of their own and are
    // not batched.
    return std::make_tuple(m.color.r, m.color.g, m.color.b, m.color.a, std::string_view(m.texture),
                           m.mainTextureOffset.x, m.mainTextureOffset.y, m.textureScale.x, m.textureScale.y, m.unlit);
}

// One visible object during a single Draw. The mesh and material are borrowed, so neither may go
// away before the pass ends.
struct Item {
    const GlMeshes::Uploaded* mesh;
    const Material* material;
    Mat4 world;
    bool mirrored;
    // Distance along the camera's forward direction to the object's origin, not the straight-line
    // distance; it serves for sorting.
    float depth;
    PixelBox box;
};

struct Ball {
    Vec3 centre;
    float radius;
};

// The mesh's ball carried into the world: the centre moved, the radius grown by the largest
// stretch of the matrix.
Ball WorldBall(const GlMeshes::Uploaded& mesh, const Mat4& world) {
    Vec3 c = mesh.centre;
    Vec3 at{world(0, 0) * c.x + world(0, 1) * c.y + world(0, 2) * c.z + world(0, 3),
            world(1, 0) * c.x + world(1, 1) * c.y + world(1, 2) * c.z + world(1, 3),
            world(2, 0) * c.x + world(2, 1) * c.y + world(2, 2) * c.z + world(2, 3)};
    // Squared column lengths are compared and one root is taken at the end. Scales of 1, 2 and 3
    // give a largest square of 9, so a radius of 0.5 becomes 1.5.
    float stretch = 0;
    for (int col = 0; col < 3; ++col)
        stretch = std::max(stretch, Vec3{world(0, col), world(1, col), world(2, col)}.SqrLength());
    return {at, mesh.radius * std::sqrt(stretch)};
}

// Mirroring has to match as well, because the front-face winding is set once for a whole instanced
// call.
bool SameBatch(const Item& a, const Item& b) {
    return a.mesh == b.mesh && a.mirrored == b.mirrored && MaterialKey(*a.material) == MaterialKey(*b.material);
}

void AppendInstance(std::vector<float>& out, const Mat4& world) {
    out.insert(out.end(), world.m, world.m + 16);
    // The normal matrix goes in column by column. The 16 + 9 floats must add up to
    // kInstanceFloats, and their order must match the attribute sizes in Draw.
    Mat4 n = NormalMatrix(world);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out.push_back(n(r, c));
}

}  // namespace

// The light values for one pass, gathered afresh by each Draw and laid out as flat arrays that go
// to the uniforms as they are.
struct MeshPass::Lights {
    float ambient = kAmbientAlone;
    Vec3 toSun{0, 1, 0};
    Vec3 sunColor{};
    std::vector<float> positionRange, color;
    int points = 0;

    Lights(Engine& engine, const Camera& camera) {
        const Light* sun = nullptr;
        std::vector<const Light*> nearby;
        for (const Light* l : engine.FindObjectsOfType<Light>()) {
            if (!l->enabled()) continue;
            if (l->type == Light::Type::Directional) {
                // The first enabled directional light in the engine's order wins; further ones are
                // ignored and do not join the point lights.
                if (!sun) sun = l;
            } else {
                nearby.push_back(l);
            }
        }
        Vec3 eye = camera.object().position();
        // Squared distances sort the same as real ones. The stable sort keeps lights at equal
        // distance in the order found, so they do not swap places and change the fingerprint.
        std::stable_sort(nearby.begin(), nearby.end(), [eye](const Light* a, const Light* b) {
            return (a->object().position() - eye).SqrLength() < (b->object().position() - eye).SqrLength();
        });
        // This has to follow the sort, so that the lights cut off are the farthest ones.
        if (nearby.size() > shaders::kMaxPointLights) nearby.resize(shaders::kMaxPointLights);
        if (sun || !nearby.empty()) ambient = kAmbientWithLight;
        if (sun) {
            // The light travels along its object's forward; surfaces facing against it are lit.
            toSun = -sun->object().forward();
            sunColor = Vec3{sun->color.r, sun->color.g, sun->color.b} * sun->intensity;
        }
        for (const Light* l : nearby) {
            Vec3 p = l->object().position();
            // The floor keeps the range above zero in the shader: a range of 0 is sent as 0.001.
            positionRange.insert(positionRange.end(), {p.x, p.y, p.z, std::max(l->range, 1e-3f)});
            color.insert(color.end(),
                         {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity});
        }
        points = static_cast<int>(nearby.size());
    }
};

Expected<MeshPass::Shader> MeshPass::Build(bool textured) {
    auto program =
        GlProgram::Build(textured ? "textured mesh" : "mesh", shaders::MeshVertex(), shaders::MeshFragment(textured));
    if (!program) return DeviceError{program.error()};
    GlProgram& p = program.value();
    // The zeros hold the places of the twelve uniform locations filled in below. The program has
    // been moved from p, so the lookups go through its new home in s.
    Shader s{std::move(p), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const GlProgram& q = s.program;
    s.viewProjection = q.Uniform("uViewProjection");
    s.uvScale = q.Uniform("uUvScale");
    s.uvOffset = q.Uniform("uUvOffset");
    s.color = q.Uniform("uColor");
    s.texture = q.Uniform("uTexture");
    s.unlit = q.Uniform("uUnlit");
    s.ambient = q.Uniform("uAmbient");
    s.sunDirection = q.Uniform("uSunDirection");
    s.sunColor = q.Uniform("uSunColor");
    s.pointCount = q.Uniform("uPointCount");
    s.pointPositionRange = q.Uniform("uPointPositionRange");
    s.pointColor = q.Uniform("uPointColor");
    return s;
}

// The plain shader is required, and its error is passed on. The textured one is left for later
// because Draw can do without it.
Expected<std::unique_ptr<MeshPass>> MeshPass::Create() {
    auto plain = Build(false);
    if (!plain) return DeviceError{plain.error()};
    return std::unique_ptr<MeshPass>(new MeshPass(std::move(plain.value())));
}

// Needs a current GL context, as does the destructor that deletes this buffer.
MeshPass::MeshPass(Shader plain) : plain_(std::move(plain)) {
    gl::GenBuffers(1, &instances_);
}

MeshPass::~MeshPass() {
    gl::DeleteBuffers(1, &instances_);
}

// A failed build is remembered, so it is not tried again for each textured object in each frame.
// The null result makes Draw fall back to the plain shader.
MeshPass::Shader* MeshPass::TexturedShader() {
    if (!textured_ && !texturedFailed_) {
        auto built = Build(true);
        if (built)
            textured_.emplace(std::move(built.value()));
        else
            texturedFailed_ = true;
    }
    return textured_ ? &*textured_ : nullptr;
}

MeshPass::Counts MeshPass::Draw(Engine& engine, const Camera& camera, const Mat4& viewProjection, GlMeshes& meshes,
                                GlTextures& textures, FrameRecording& recording) {
    FrameFingerprint& f = recording.fingerprint;
    // The camera's matrix and the lights go into the fingerprint, while each object's own data
    // goes into the pieces, so a moved object can be told from a changed view.
    f.Add(viewProjection);
    const TextureLibrary* library = engine.FindSystem<TextureLibrary>();
    Vec3 eye = camera.object().position(), forward = camera.object().forward();
    std::vector<Item> opaque, transparent;
    const Frustum frustum(viewProjection);
    Counts counts;
    for (const MeshRenderer* r : engine.FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled()) continue;
        const GlMeshes::Uploaded* mesh = meshes.Get(r->mesh);
        if (!mesh) continue;
        Mat4 world = WorldMatrix(r->object());
        const Ball ball = WorldBall(*mesh, world);
        if (!frustum.MayShow(ball.centre, ball.radius)) continue;
        // Counted before the recording's box is tested, so triangles may include objects that are
        // then left out, while counts.objects leaves those out.
        counts.triangles += mesh->indexCount / 3;
        const Material& material = MaterialOf(*r);
        Vec3 at{world(0, 3), world(1, 3), world(2, 3)};
        Item item{mesh, &material, world, Mirrors(world), Dot(at - eye, forward),
                  recording.pieces.ProjectBall(viewProjection, ball.centre, ball.radius)};
        (material.transparent ? transparent : opaque).push_back(item);
    }
    // Batches together, each near to far; batches by their nearest object.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        // Mesh, mirroring and material come before depth, which makes equal items neighbours and
        // puts the nearest of each group first. The batching and the batch sort below both rely on
        // this.
        auto ka = std::make_tuple(a.mesh, a.mirrored), kb = std::make_tuple(b.mesh, b.mirrored);
        if (ka != kb) return ka < kb;
        if (MaterialKey(*a.material) != MaterialKey(*b.material))
            return MaterialKey(*a.material) < MaterialKey(*b.material);
        return a.depth < b.depth;
    });
    struct Batch {
        std::size_t first, count;
    };
    std::vector<Batch> batches;
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        // Items for mesh A, A, B give the batches {0, 2} and {2, 1}. Comparing with the batch's
        // first item is enough because equal ones are already adjacent.
        if (batches.empty() || !SameBatch(opaque[batches.back().first], opaque[i])) batches.push_back({i, 0});
        ++batches.back().count;
    }
    // The batches move but the opaque items stay put, so each first index remains valid.
    std::stable_sort(batches.begin(), batches.end(),
                     [&](const Batch& a, const Batch& b) { return opaque[a.first].depth < opaque[b.first].depth; });
    // Blending mixes with what is already on the screen, so the farthest must be drawn first.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });

    // Every object's matrices in one upload, opaque batches first, then the transparent ones,
    // and where on the screen each may reach.
    std::vector<float> instanceData;
    std::vector<PixelBox> instanceBoxes;
    instanceData.reserve((opaque.size() + transparent.size()) * kInstanceFloats);
    std::vector<std::size_t> batchStart;
    // Drawing inside a box, the objects that reach none of it are left out: the pixels there
    // come out as when all are drawn.
    auto append = [&](const Item& item) {
        if (!recording.Keeps(item.box)) return false;
        AppendInstance(instanceData, item.world);
        instanceBoxes.push_back(item.box);
        return true;
    };
    std::vector<std::size_t> batchCount;
    for (const Batch& b : batches) {
        // Starts count kept instances, not items: if a first batch of three loses one, its count
        // is 2 and the next batch starts at 2.
        batchStart.push_back(instanceBoxes.size());
        std::size_t kept = 0;
        for (std::size_t i = b.first; i < b.first + b.count; ++i) kept += append(opaque[i]) ? 1 : 0;
        batchCount.push_back(kept);
    }
    std::vector<std::size_t> transparentAt;
    for (const Item& item : transparent) {
        // The start is recorded even when the item is then dropped. Such an item shares its start
        // with whatever follows, which is how drawTransparent recognises it.
        transparentAt.push_back(instanceBoxes.size());
        append(item);
    }
    if (recording.draw) {
        // A single upload before any drawing; the calls below then read their own part of the
        // buffer by byte offset.
        gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)),
                       instanceData.data(), GL_STREAM_DRAW);
    }

    Lights lights(engine, camera);
    f.Add(lights.ambient);
    f.Add(lights.toSun);
    f.Add(lights.sunColor);
    f.Add(lights.positionRange);
    f.Add(lights.color);
    Shader* bound = nullptr;
    auto use = [&](Shader& s) {
        // Uniform values belong to a program, so each shader gets the camera and lights once when
        // it is switched to. Starting from null makes every pass send them anew.
        if (bound == &s) return;
        bound = &s;
        s.program.Use();
        gl::UniformMatrix4fv(s.viewProjection, 1, GL_FALSE, viewProjection.data());
        gl::Uniform1i(s.texture, 0);
        gl::Uniform3f(s.ambient, lights.ambient, lights.ambient, lights.ambient);
        gl::Uniform3f(s.sunDirection, lights.toSun.x, lights.toSun.y, lights.toSun.z);
        gl::Uniform3f(s.sunColor, lights.sunColor.x, lights.sunColor.y, lights.sunColor.z);
        gl::Uniform1i(s.pointCount, lights.points);
        if (lights.points > 0) {
            gl::Uniform4fv(s.pointPositionRange, lights.points, lights.positionRange.data());
            gl::Uniform3fv(s.pointColor, lights.points, lights.color.data());
        }
    };

    auto draw = [&](const Item& item, std::size_t firstInstance, std::size_t instanceCount) {
        const Material& m = *item.material;
        // Zero stands for no texture: no library, no name, or no image returned. The plain shader
        // then draws the object in its colour.
        GLuint texture = library && !m.texture.empty() ? textures.Image(*library, m.texture) : 0;
        Shader* shader = texture ? TexturedShader() : &plain_;
        if (!shader) shader = &plain_;
        FramePieces& pieces = recording.pieces;
        // The group hash covers what the whole call shares; the pieces added next cover what
        // differs by object, its 25 floats and its screen box.
        pieces.BeginGroup(FrameRecording::Hash(texture, shader == &plain_, m.color, m.textureScale,
                                               m.mainTextureOffset, m.unlit, m.transparent, item.mirrored,
                                               item.mesh->vao, item.mesh->indexCount));
        for (std::size_t k = firstInstance; k < firstInstance + instanceCount; ++k) {
            FrameFingerprint h;
            h.Add(instanceData.data() + k * kInstanceFloats, kInstanceFloats * sizeof(float));
            pieces.Add(h.value(), instanceBoxes[k]);
        }
        // Counted ahead of the draw test, so a pass that merely records reports the same numbers
        // as one that draws.
        ++counts.drawCalls;
        counts.objects += static_cast<int>(instanceCount);
        if (!recording.draw) return;
        use(*shader);
        gl::Uniform4f(shader->color, m.color.r, m.color.g, m.color.b, m.color.a);
        gl::Uniform2f(shader->uvScale, m.textureScale.x, m.textureScale.y);
        gl::Uniform2f(shader->uvOffset, m.mainTextureOffset.x, m.mainTextureOffset.y);
        gl::Uniform1i(shader->unlit, m.unlit ? 1 : 0);
        if (texture) textures.Bind(texture, GlTextures::Edges::repeat);
        // The camera's view mirrors z, so faces that wind counter-clockwise about their
        // outward normals arrive clockwise on the screen; a mirroring object flips that again.
        gl::FrontFace(item.mirrored ? GL_CCW : GL_CW);
        gl::BindVertexArray(item.mesh->vao);
        // VertexAttribPointer takes the buffer bound at that moment, so the instance buffer must
        // be bound here. The pointers are set for each call because the start moves: firstInstance
        // 3 begins at 3 x 25 x 4 = 300 bytes.
        gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
        const auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
        std::size_t base = firstInstance * kInstanceFloats * sizeof(float);
        const int sizes[] = {4, 4, 4, 4, 3, 3, 3};
        std::size_t offset = 0;
        for (GLuint k = 0; k < 7; ++k) {
            GLuint attribute = kFirstInstanceAttribute + k;
            gl::EnableVertexAttribArray(attribute);
            gl::VertexAttribPointer(attribute, sizes[k], GL_FLOAT, GL_FALSE, stride,
                                    reinterpret_cast<const void*>(base + offset * sizeof(float)));
            // A divisor of 1 steps the attribute once an instance rather than once a vertex.
            gl::VertexAttribDivisor(attribute, 1);
            offset += static_cast<std::size_t>(sizes[k]);
        }
        // The null pointer is offset 0 in the index buffer held by the mesh's vertex array.
        gl::DrawElementsInstanced(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                  static_cast<GLsizei>(instanceCount));
    };

    auto drawOpaque = [&] {
        for (std::size_t b = 0; b < batches.size(); ++b)
            if (batchCount[b] > 0) draw(opaque[batches[b].first], batchStart[b], batchCount[b]);
    };
    auto drawTransparent = [&] {
        for (std::size_t i = 0; i < transparent.size(); ++i) {
            // An item's instances end where the next one's start, or at the end of the data for
            // the last; an empty stretch means it was left out.
            std::size_t end = i + 1 < transparent.size() ? transparentAt[i + 1] : instanceBoxes.size();
            if (end > transparentAt[i]) draw(transparent[i], transparentAt[i], 1);
        }
    };
    if (!recording.draw) {
        drawOpaque();
        drawTransparent();
        return counts;
    }
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    drawOpaque();
    gl::Enable(GL_BLEND);
    // The source factor of one expects colours already multiplied by their alpha.
    gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent objects are still tested against opaque depth but write none, so they cannot
    // hide one another.
    gl::DepthMask(GL_FALSE);
    drawTransparent();
    // Depth writes go back on because clearing the depth buffer obeys this mask too.
    gl::DepthMask(GL_TRUE);
    gl::BindVertexArray(0);
    gl::FrontFace(GL_CCW);
    gl::Disable(GL_CULL_FACE);
    return counts;
}

}  // namespace engine
