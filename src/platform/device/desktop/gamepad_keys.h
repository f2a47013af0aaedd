#pragma once
// A game pad plays as the keyboard does: its d-pad is the arrow keys, A is Enter (take hold,
// press the focused button), B is Escape and Y is Tab (the next button). Buttons count once,
// when they go down.
#include <array>
#include <vector>

namespace engine {

class GamepadKeys {
public:
    // The buttons of the pad's standard layout that the game reads, in this order.
    enum Button { A, B, Y, Up, Right, Down, Left, kCount };
    using State = std::array<bool, kCount>;

    // The key codes of the buttons that went down since the last state.
    std::vector<int> KeysDown(const State& now);
    // Reads the first pad the window system knows, if any, and answers its new key presses.
    std::vector<int> Poll();

private:
    State last_{};
};

}  // namespace engine
