#pragma once
// Meshes on the GPU, uploaded the first time they are drawn and kept while the mesh lives.
// Meshes are immutable once shared, so a mesh is uploaded once however many objects draw it.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/device/desktop/gl_api.h"
#include "platform/render/mesh.h"

namespace engine {

class GlMeshes {
public:
    struct Uploaded {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
        std::weak_ptr<const Mesh> source;
        // A ball round every vertex, in the mesh's own space, to skip meshes out of view.
        Vec3 centre{};
        float radius = 0;
    };

    GlMeshes() = default;
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;
    ~GlMeshes();

    // Null for a mesh that cannot be drawn (inconsistent or empty).
    const Uploaded* Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the uploads of meshes that no longer exist.
    void ReleaseUnused();
    std::size_t size() const { return uploads_.size(); }
    // Grows with every mesh sent to the GL, so a picture knows its meshes changed.
    std::uint64_t uploadCount() const { return uploadCount_; }

private:
    static void Free(Uploaded& u);
    std::unordered_map<const Mesh*, Uploaded> uploads_;
    std::uint64_t uploadCount_ = 0;
};

}  // namespace engine
