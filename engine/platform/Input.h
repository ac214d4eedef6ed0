#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Resting, Ended };

/// A finger on the screen. Positions are pixels from the bottom left.
struct Touch {
    /// The same from `Began` to `Ended`.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta{};
};

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, Backspace, Delete, Tab, Home, End, Shift, Control,
};
// clang-format on

/// Touches, pointer and keys: `Slot<Input>()`. The window, a test or the playtest feeds it at any time, and what is
/// read changes only in `Phase::Input`. A touch shows each of its phases for a frame, however quick the tap.
class Input {
public:
    /// The left mouse button is a finger with this id.
    static constexpr int kMouseFinger = 0;

    Input();

    /// What the game sees, oldest first: nothing during a pause, and no touch that a pause has interrupted.
    std::span<const Touch> Touches() const;
    /// Every touch, paused or not, for the interface.
    std::span<const Touch> AllTouches() const { return _allTouches; }
    /// Where the mouse or the last finger is.
    Vec2 Pointer() const { return _now.pointer; }
    /// Notches turned in this frame; positive is away from the user.
    float Wheel() const { return _now.wheel; }

    bool IsHeld(Key key) const { return _now.held[Index(key)]; }
    /// It went down in this frame.
    bool WasPressed(Key key) const { return _now.pressed[Index(key)]; }
    /// The same, or the keyboard repeated it: for editing text.
    bool WasTyped(Key key) const { return _now.typed[Index(key)]; }
    /// The UTF-8 text typed in this frame.
    const std::string& TypedText() const { return _now.text; }

    /// "Mouse X" and "Mouse Y" (this frame's motion, a tenth of a unit a pixel), "Mouse ScrollWheel", and "Horizontal"
    /// and "Vertical" (arrows or WASD, -1 to 1). Throws `std::out_of_range` for any other name.
    float Axis(std::string_view name) const;

    /// A locked cursor stays in the window and only reports its motion.
    bool cursorLocked = false;
    bool cursorVisible = true;

    // Feeding. Moving or releasing a finger that is not down does nothing.
    void PressFinger(Vec2 position, int id = kMouseFinger);
    void MoveFinger(Vec2 position, int id = kMouseFinger);
    void ReleaseFinger(int id = kMouseFinger);
    void Tap(Vec2 position, int id = kMouseFinger);
    void MovePointer(Vec2 position, Vec2 motion);
    void TurnWheel(float notches) { _next.wheel += notches; }
    /// Pressing a key that is held is the keyboard's repeat.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Type(std::string_view text) { _next.text += text; }
    /// Lifts every finger and key, as when the focus goes elsewhere.
    void ReleaseAll();

private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Control) + 1;
    static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    struct State {
        std::bitset<kKeyCount> held{};
        std::bitset<kKeyCount> pressed{};
        std::bitset<kKeyCount> typed{};
        std::string text{};
        Vec2 pointer;
        Vec2 motion{};
        float wheel = 0;
    };

    /// One press, from when it is fed until its end has been shown.
    struct Finger {
        Touch touch;
        Vec2 latest;
        bool shown = false;
        bool lifted = false;
        bool interrupted = false;
    };

    void Latch();
    void LatchFingers();
    void OnPauseChanged(bool paused);
    Finger* FindDown(int id);

    State _now;
    State _next;
    std::vector<Finger> _fingers;
    std::vector<Touch> _allTouches;
    std::vector<Touch> _gameTouches;
};

}  // namespace Engine
