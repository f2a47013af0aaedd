/*
 * Gathers triangles in memory and draws them with one vertex upload per flush. Adding extends a
 * vertex list and a list of runs, each run being a stretch of vertices with the same look;
 * flushing records every triangle in the frame's recording, leaves out those a clip rejects,
 * issues one draw call per run and empties both lists. A run's first and count index the vertex
 * list, so the two lists must change together. Creating, drawing and destroying need a current GL
 * context.
 */
#include "platform/device/desktop/overlay_batch.h"

#include <cstddef>
#include <utility>

#include "platform/device/desktop/gl_shaders.h"

namespace engine {

Expected<std::unique_ptr<OverlayBatch>> OverlayBatch::Create() {
    std::vector<GlProgram> programs;
    // In Mode's order.
    const std::pair<const char*, Mode> shadings[] = {
        {"overlay", Mode::picture}, {"text", Mode::distanceField}, {"flat overlay", Mode::flat}};
    for (const auto& [name, mode] : shadings) {
        auto built = GlProgram::Build(name, shaders::OverlayVertex(), shaders::OverlayFragment(mode));
        if (!built) return DeviceError{built.error()};
        programs.push_back(std::move(built.value()));
    }
    return std::unique_ptr<OverlayBatch>(new OverlayBatch(std::move(programs)));
}

OverlayBatch::OverlayBatch(std::vector<GlProgram> programs) {
    for (GlProgram& p : programs) {
        // The locations are asked for before the next line moves the program away.
        GLint transform = p.Uniform("uTransform"), texture = p.Uniform("uTexture");
        programs_.push_back({std::move(p), transform, texture});
    }
    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &buffer_);
    gl::BindVertexArray(vao_);
    // Each attribute pointer below remembers the buffer bound at the time of its call, so this
    // binding must come first. Later uploads keep the same buffer name, and the layout stays
    // valid.
    gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(OverlayVertex));
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(OverlayVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(OverlayVertex, uv)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(OverlayVertex, color)));
    gl::BindVertexArray(0);
}

OverlayBatch::~OverlayBatch() {
    gl::DeleteVertexArrays(1, &vao_);
    gl::DeleteBuffers(1, &buffer_);
}

void OverlayBatch::Add(const Look& look, const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c) {
    // Only the last run is compared, since joining an earlier one would change the drawing order.
    // One triangle each of looks A, A, B, A gives runs of 6 vertices from 0, 3 from 6 and 3 from
    // 9.
    if (runs_.empty() || !(runs_.back().look == look)) runs_.push_back({look, static_cast<GLint>(vertices_.size()), 0});
    vertices_.insert(vertices_.end(), {a, b, c});
    runs_.back().count += 3;
}

void OverlayBatch::AddQuad(const Look& look, const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c,
                           const OverlayVertex& d) {
    // The corners must go round the outline, since both triangles share the diagonal from a to c.
    Add(look, a, b, c);
    Add(look, a, c, d);
}

int OverlayBatch::Flush(const Mat4& transform, const GlTextures& textures, FrameRecording& recording) {
    int calls = 0;
    recording.fingerprint.Add(transform);
    // Drawing inside a box, the triangles that reach none of it are left out, in their order.
    std::vector<OverlayVertex> kept;
    std::vector<Run> keptRuns;
    for (const Run& run : runs_) {
        recording.pieces.BeginGroup(FrameRecording::Hash(run.look));
        for (GLint i = run.first; i < run.first + run.count; i += 3) {
            const OverlayVertex* t = &vertices_[static_cast<std::size_t>(i)];
            const Vec3 corners[3] = {t[0].position, t[1].position, t[2].position};
            PixelBox box = recording.pieces.Project(transform, corners);
            // Recorded before the clip test, so the recording describes the whole batch even when
            // only part of it is drawn.
            recording.pieces.Add(FrameRecording::Hash(t[0], t[1], t[2]), box);
            if (!recording.clip || !recording.Keeps(box)) continue;
            // Runs are built anew, as dropped triangles shift the vertices. If B drops out wholly
            // between two runs of A, those become one run and one draw call.
            if (keptRuns.empty() || !(keptRuns.back().look == run.look))
                keptRuns.push_back({run.look, static_cast<GLint>(kept.size()), 0});
            kept.insert(kept.end(), t, t + 3);
            keptRuns.back().count += 3;
        }
    }
    // Without a clip nothing was copied to the kept lists, so swapping then would lose the batch.
    if (recording.clip) {
        vertices_.swap(kept);
        runs_.swap(keptRuns);
    }
    if (!recording.draw) {
        // One call per run is what drawing would have taken, so the count is the same without
        // touching GL.
        calls = static_cast<int>(runs_.size());
    } else if (!vertices_.empty()) {
        for (const Program& p : programs_) {
            p.program.Use();
            // Uniforms belong to the program in use, so each program gets its own copy.
            gl::UniformMatrix4fv(p.transform, 1, GL_FALSE, transform.data());
            gl::Uniform1i(p.texture, 0);
        }
        gl::BindVertexArray(vao_);
        gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(OverlayVertex)),
                       vertices_.data(), GL_STREAM_DRAW);
        for (const Run& run : runs_) {
            if (run.look.mode != Mode::flat) textures.Bind(run.look.texture, run.look.edges, run.look.level);
            // The mode's number picks the program, so Create must list the shadings in the enum's
            // order.
            programs_[static_cast<int>(run.look.mode)].program.Use();
            gl::DrawArrays(GL_TRIANGLES, run.first, run.count);
            ++calls;
        }
        gl::BindVertexArray(0);
    }
    vertices_.clear();
    runs_.clear();
    return calls;
}

}  // namespace engine
