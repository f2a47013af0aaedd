#pragma once
// Gives the memory the process has freed back to the system a few frames after the start and
// after each scene load, and then every few seconds. Building a scene and the driver's first
// compiles of its shaders free megabytes in small blocks, and so, bit by bit, do the frames'
// own lists; the C library keeps such blocks for reuse, counted against the process as long as
// it runs.
namespace engine {

class Engine;

class FreedMemoryReturn {
public:
    // Frames drawn after a load before the memory is given back: the first frames of a scene
    // still make what they draw for the first time.
    static constexpr int kSettleFrames = 3;
    // Frames between two returns while no scene loads: a return takes well under a
    // millisecond, so this often costs nothing a player could notice.
    static constexpr int kEveryFrames = 240;

    explicit FreedMemoryReturn(Engine& engine);
    FreedMemoryReturn(const FreedMemoryReturn&) = delete;
    FreedMemoryReturn& operator=(const FreedMemoryReturn&) = delete;
    ~FreedMemoryReturn();

    // Called once a frame, after drawing.
    void FrameDone();

private:
    Engine& engine_;
    int subscription_;
    int framesToWait_ = kSettleFrames;
};

}  // namespace engine
