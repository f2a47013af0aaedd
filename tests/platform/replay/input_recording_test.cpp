/*
 * Checks that a recorded run survives being written as text and read back, that faulty text is
 * refused with a line number and a telling message, and that a recorded run replays alike. Text
 * and Read wrap the writer and the reader in string streams, and the round trip and the cut-off
 * cases start from the one Sample. The last test uses no text: it drives one engine with the
 * recorder started, hands what was taken to a player, and compares what a second engine sees frame
 * by frame.
 */
#include "platform/replay/input_recording.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/engine.h"
#include "platform/replay/input_player.h"
#include "platform/replay/input_recorder.h"
#include "platform/time/wall_clock.h"

namespace {

using engine::InputEvent;
using Kind = InputEvent::Kind;

engine::InputRecording Sample() {
    engine::InputRecording r;
    r.facts = {{"seed", "7"}, {"levels", "00ff"}};
    // A newline and a tab inside a value would break up a line of the text if written bare, and
    // the empty string must come back as a string rather than vanish.
    r.startingSave = {{"coins", engine::PrefValue{std::int32_t{-42}}},
                      {"name", engine::PrefValue{std::string("a b\n\tc")}},
                      {"empty", engine::PrefValue{std::string()}}};
    // An entry holds from its frame until the next one: frames 0 to 4 last 1/60 s, frames 5 to 8
    // last 0.0371 s, and from frame 9 it is 1/60 s again.
    r.frameTimes = {{0, 1.0f / 60}, {5, 0.0371f}, {9, 1.0f / 60}};
    r.screens = {{0, 540, 960}, {7, 960, 540}};
    r.clocks = {{0, 1798963200, 3600}, {4, 1798963201, 3600}, {9, -5, -36000}};
    r.events = {{2, {Kind::Down, {10.5f, 1e-7f}, 0}},
                {3, {Kind::Move, {-3.25f, 1919.99f}, 0}},
                {3, {Kind::Up, {-3.25f, 1919.99f}, 0}},
                {8, {Kind::Key, {}, 301}}};
    // Frames count from 0, so the run ends with frame 11. No entry above reaches that far, so the
    // count has to be stored by itself.
    r.frameCount = 12;
    return r;
}

std::string Text(const engine::InputRecording& r) {
    std::ostringstream out;
    engine::WriteRecording(r, out);
    return out.str();
}

std::variant<engine::InputRecording, engine::RecordingReadError> Read(const std::string& text) {
    std::istringstream in(text);
    return engine::ReadRecording(in);
}

TEST(InputRecording, WrittenAndReadBackIsTheSameToTheBit) {
    const engine::InputRecording sample = Sample();
    auto read = Read(Text(sample));
    // The message is built only when the check fails, and then the variant does hold the error, so
    // std::get does not throw.
    ASSERT_TRUE(std::holds_alternative<engine::InputRecording>(read)) << std::get<engine::RecordingReadError>(read).message;
    const auto& back = std::get<engine::InputRecording>(read);
    EXPECT_EQ(back.facts, sample.facts);
    EXPECT_EQ(back.startingSave, sample.startingSave);
    ASSERT_EQ(back.frameTimes.size(), sample.frameTimes.size());
    for (std::size_t i = 0; i < back.frameTimes.size(); ++i) {
        EXPECT_EQ(back.frameTimes[i].frame, sample.frameTimes[i].frame);
        // Compared with EXPECT_EQ and not EXPECT_FLOAT_EQ: a value such as 1.0f / 60 comes back
        // equal only if the text carries enough digits.
        EXPECT_EQ(back.frameTimes[i].seconds, sample.frameTimes[i].seconds);
    }
    ASSERT_EQ(back.clocks.size(), 3u);
    EXPECT_EQ(back.clocks[2].utcSeconds, -5);
    EXPECT_EQ(back.clocks[2].offsetSeconds, -36000);
    EXPECT_EQ(back.clocks[1].frame, 4u);
    ASSERT_EQ(back.screens.size(), 2u);
    EXPECT_EQ(back.screens[1].frame, 7u);
    EXPECT_EQ(back.screens[1].width, 960);
    ASSERT_EQ(back.events.size(), sample.events.size());
    for (std::size_t i = 0; i < back.events.size(); ++i) {
        EXPECT_EQ(back.events[i].frame, sample.events[i].frame);
        EXPECT_EQ(back.events[i].event, sample.events[i].event) << "event " << i;
    }
    EXPECT_EQ(back.frameCount, 12u);
    // Comparing the texts also covers what the checks above pass over, such as the screen heights.
    EXPECT_EQ(Text(back), Text(sample));
}

TEST(InputRecording, ABadFileSaysWhatIsWrongAndOnWhichLine) {
    const std::string good = Text(Sample());
    const std::string noEnd = good.substr(0, good.rfind("end"));
    struct Case {
        std::string text;
        int line;
        std::string says;
    } cases[] = {
        {"", 0, "empty"},
        {"PNG\n", 1, "not a recording"},
        {"input-recording 2\nend 0\n", 1, "format 2"},
        {noEnd, 18, "cut short"},
        {good + "frame 1 down 1 1\n", 20, "after the end"},
        {"input-recording 1\ndt 0 0.1\nend 8\n", 3, "no clock reading"},
        {"input-recording 1\nclock 0 12 99999\nend 0\n", 2, "clock FRAME"},
        {"input-recording 1\ndt 0 0.1\nframe 4 down 1 1\nframe 3 up 1 1\nend 9\n", 4, "before an earlier"},
        {"input-recording 1\ndt 0 0.1\nframe 1 down 1 nan\nend 9\n", 3, "frame FRAME down X Y"},
        {"input-recording 1\ndt 0 0\nend 9\n", 2, "above 0"},
        {"input-recording 1\ndt 0 0.1\nframe 8 key 32\nend 8\n", 4, "ends before"},
        {"input-recording 1\ndt 3 0.1\nend 8\n", 3, "no frame time"},
        {"input-recording 1\nsave int k 4294967296\nend 0\n", 2, "32-bit"},
        {"input-recording 1\nsave text k !!\nend 0\n", 2, "Base64"},
        {"input-recording 1\nfly 1\nend 0\n", 2, "unknown line"},
    };
    // Lines count from 1, and 0 goes with empty input. What shows only at the close, such as a
    // missing clock reading, is reported on the end line. "end 8" covers frames 0 to 7, so an
    // event in frame 8 lies outside it.
    for (const Case& c : cases) {
        auto read = Read(c.text);
        ASSERT_TRUE(std::holds_alternative<engine::RecordingReadError>(read)) << c.text;
        const auto& error = std::get<engine::RecordingReadError>(read);
        EXPECT_EQ(error.line, c.line) << error.message;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
}

// What the recorder keeps of an engine's frames plays back as the same frames.
TEST(InputRecording, RecorderAndPlayerGiveTheEngineTheSameFrames) {
    engine::Engine recorded;
    // A clock that moves on by a second at every reading: the recording keeps what each frame read.
    long long ticks = 1'800'000'000;
    recorded.System<engine::WallClock>().SetSource([&ticks] {
        return engine::WallTime{std::chrono::sys_seconds{std::chrono::seconds{ticks++}}, std::chrono::seconds{0}};
    });
    recorded.System<engine::InputRecorder>().Start();
    std::vector<long long> read;
    const float times[] = {0.016f, 0.016f, 0.05f, 0.016f};
    for (int frame = 0; frame < 4; ++frame) {
        // Queued before Frame runs, so the event belongs to frame 1; the same order puts the new
        // screen size and the move and release into frame 2.
        if (frame == 1) recorded.input().QueuePointerDown({3, 4});
        if (frame == 2) {
            recorded.screen() = {300, 400};
            recorded.input().QueuePointerMove({5, 6});
            recorded.input().QueuePointerUp({5, 6});
        }
        recorded.Frame(times[frame]);
        // The source steps on at each call, so the two readings here agree only if the frame's
        // time is held between them.
        const auto now = engine::CurrentWallClock().Now().utc.time_since_epoch().count();
        EXPECT_EQ(engine::CurrentWallClock().Now().utc.time_since_epoch().count(), now) << "one reading a frame";
        read.push_back(now);
    }
    // A reference into the recorder, which the first engine owns, so that engine must stay alive
    // while it is used.
    auto& taken = recorded.System<engine::InputRecorder>().taken();
    EXPECT_EQ(taken.frameCount, 4u);
    // Entries are due at frame 0 (0.016), frame 2 (0.05) and frame 3 (0.016 again); frame 1
    // repeats frame 0 and adds none.
    EXPECT_EQ(taken.frameTimes.size(), 3u) << "only changes of the frame time are kept";

    engine::Engine replayed;
    engine::InputPlayer player(taken);
    // Comes before the first PlayFrame, so that code reading the clock ahead of any frame already
    // gets recorded time.
    player.Prepare(replayed);
    EXPECT_EQ(engine::CurrentWallClock().Now().utc.time_since_epoch().count(), 1'800'000'000)
        << "the game's start reads the recording's first reading";
    std::vector<std::vector<InputEvent>> seen;
    std::vector<long long> replayedReads;
    while (!player.done()) {
        player.PlayFrame(replayed);
        // Copied out after each frame, as the engine's list holds the events of the current frame
        // only.
        seen.push_back(replayed.input().frameEvents());
        replayedReads.push_back(engine::CurrentWallClock().Now().utc.time_since_epoch().count());
    }
    EXPECT_EQ(replayedReads, read);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].empty());
    EXPECT_EQ(seen[1], (std::vector<InputEvent>{{Kind::Down, {3, 4}, 0}}));
    EXPECT_EQ(seen[2], (std::vector<InputEvent>{{Kind::Move, {5, 6}, 0}, {Kind::Up, {5, 6}, 0}}));
    EXPECT_EQ(replayed.time().unscaledTime(), recorded.time().unscaledTime());
    EXPECT_EQ(replayed.screen().width, 300);
    EXPECT_FALSE(replayed.input().pointerHeld());
}

}  // namespace
