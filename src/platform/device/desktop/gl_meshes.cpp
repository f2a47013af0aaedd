/*
 * Caches GPU copies of meshes under the mesh's address. Get uploads on the first request and
 * replaces an entry whose address now belongs to another mesh, while ReleaseUnused sweeps out
 * entries whose mesh is gone. Entries hold only a weak reference, so the cache does not keep a
 * mesh alive. Uploading and freeing, the destructor included, call GL and so need the context
 * current.
 */
#include "platform/device/desktop/gl_meshes.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Position 3, normal 3, uv 2 and colour 4; must equal the sum of `sizes` in Upload.
constexpr int kFloatsPerVertex = 12;

void Upload(GlMeshes::Uploaded& u, const Mesh& mesh) {
    std::vector<float> interleaved;
    interleaved.reserve(mesh.vertexCount() * kFloatsPerVertex);
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        Vec3 p = mesh.positions[i], n = mesh.normals[i];
        Vec2 t = mesh.uvs[i];
        Color c = mesh.colors[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
    }
    gl::GenVertexArrays(1, &u.vao);
    gl::GenBuffers(1, &u.vertices);
    gl::GenBuffers(1, &u.indices);
    gl::BindVertexArray(u.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, u.vertices);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                   GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be made while u.vao is bound.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, u.indices);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        gl::EnableVertexAttribArray(attribute);
        // Offsets come to 0, 3, 6 and 8 floats, or bytes 0, 12, 24 and 32 of a 48-byte vertex.
        gl::VertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attribute]);
    }
    gl::BindVertexArray(0);
    u.indexCount = static_cast<GLsizei>(mesh.indices.size());
    if (mesh.positions.empty()) return;
    Vec3 low = mesh.positions.front(), high = low;
    for (Vec3 p : mesh.positions) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // The middle of the bounding box: x from 0 to 4 gives 2. The radius then reaches the farthest
    // vertex.
    u.centre = (low + high) * 0.5f;
    for (Vec3 p : mesh.positions) u.radius = std::max(u.radius, (p - u.centre).Length());
}

}  // namespace

GlMeshes::~GlMeshes() {
    for (auto& [mesh, u] : uploads_) Free(u);
}

void GlMeshes::Free(Uploaded& u) {
    gl::DeleteVertexArrays(1, &u.vao);
    gl::DeleteBuffers(1, &u.vertices);
    gl::DeleteBuffers(1, &u.indices);
}

const GlMeshes::Uploaded* GlMeshes::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    auto it = uploads_.find(mesh.get());
    // The same address may hold a new mesh once the old one is gone.
    if (it != uploads_.end() && it->second.source.lock() != mesh) {
        Free(it->second);
        uploads_.erase(it);
        it = uploads_.end();
    }
    if (it == uploads_.end()) {
        // Checked once, when it first comes: a device must not read past its arrays.
        if (mesh->triangleCount() == 0 || !mesh->IsConsistent()) return nullptr;
        Uploaded u;
        Upload(u, *mesh);
        ++uploadCount_;
        u.source = mesh;
        // Copying `u` copies plain GL names; Uploaded has no destructor, so the local's end frees
        // nothing.
        it = uploads_.emplace(mesh.get(), u).first;
    }
    // Stays valid while other meshes are added, until this entry is erased.
    return &it->second;
}

void GlMeshes::ReleaseUnused() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.source.expired()) {
            Free(it->second);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
