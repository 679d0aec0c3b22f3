// A small 2D physics world in screen pixels, started and stopped on demand. Pixels become
// metres at a fixed scale; forces are in newtons on bodies whose mass is density x area in m^2.
#pragma once

#include <memory>

namespace plat {

enum class BodyType { Static, Dynamic };

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    float x = 0, y = 0;           // centre, screen px
    float width = 0, height = 0;  // a rectangle when radius is 0
    float radius = 0;             // a circle when above 0
    float density = 1, friction = 0.3f, bounce = 0;
};

inline constexpr float kPixelsPerMetre = 30;

struct BodyState {
    float x = 0, y = 0, rotation = 0;  // rotation in degrees
};

class Physics {
  public:
    virtual ~Physics() = default;
    virtual void start() = 0;
    virtual void stop() = 0;  // removes every body and joint
    virtual bool running() const = 0;
    // Answers a body id above 0, or 0 while the world is stopped.
    virtual int addBody(const BodyDef& def) = 0;
    // Pins two bodies together at a screen point, about which they may turn; nothing happens
    // when either body is unknown.
    virtual void addPivotJoint(int bodyA, int bodyB, float x, float y) = 0;
    // Takes a body and its joints out of the world (stop() removes everything).
    virtual void removeBody(int /*body*/) {}
    virtual void applyForce(int body, float fx, float fy, float px, float py) = 0;
    virtual void setGravity(float gx, float gy) = 0;  // in m/s^2; the default is (0, 9.8)
    virtual BodyState state(int body) const = 0;
    // Advances the world by the elapsed time, in steps of at most 1/60 s.
    virtual void step(double ms) = 0;
};

std::unique_ptr<Physics> newPhysics();  // implemented by the backend

}  // namespace plat
