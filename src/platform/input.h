// Input events as the platform delivers them: taps, touches with phases, keys, system events
// and the accelerometer. Coordinates are game-screen pixels.
#pragma once

namespace plat {

struct TapEvent {
    float x = 0, y = 0;
    int numTaps = 1;
};

enum class Phase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    float x = 0, y = 0;
    float xStart = 0, yStart = 0;
    Phase phase = Phase::Began;
};

// The back key is Escape or the Android back key; Left and Right also tilt.
enum class Key { Back, Left, Right, Other };
enum class KeyPhase { Down, Up };

struct KeyEvent {
    Key key = Key::Other;
    KeyPhase phase = KeyPhase::Down;
};

enum class SystemEventType { Exit, Suspend, Resume };

struct SystemEvent {
    SystemEventType type = SystemEventType::Exit;
};

// Gravity components along the device's axes, in g.
struct AccelEvent {
    float xGravity = 0, yGravity = 0, zGravity = 0;
};

}  // namespace plat
