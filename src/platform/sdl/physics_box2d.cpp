// The physics world on Box2D, in screen pixels outside and metres inside.
#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <memory>

#include "platform/physics.h"

namespace plat {

namespace {

// Passed to Box2D in its own units, not pixels. It is positive because y keeps the screen's
// direction, growing downwards.
constexpr float kDefaultGravity = 9.8f;
constexpr double kMaxStepS = 1.0 / 60;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

float toM(float px) {
    return px / kPixelsPerMetre;
}
float toPx(float m) {
    return m * kPixelsPerMetre;
}

// Callers hold integer ids; the map leads to bodies that the world owns, so its pointers are valid
// only while world_ lives.
class Box2DPhysics : public Physics {
  public:
    ~Box2DPhysics() override { stop(); }

    // Does nothing when already running. A new world takes the last gravity set, even one set
    // before the start.
    void start() override {
        if (world_) return;
        world_ = std::make_unique<b2World>(gravity_);
        world_->SetAutoClearForces(false);  // a force lasts the whole of a sub-stepped frame
    }

    // next_ is not reset, so an id from before a stop does not come to mean a new body.
    void stop() override {
        bodies_.clear();
        world_.reset();  // the world frees its bodies and joints
    }

    bool running() const override { return world_ != nullptr; }

    int addBody(const BodyDef& def) override {
        if (!world_) return 0;
        b2BodyDef bd;
        bd.type = def.type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
        bd.position.Set(toM(def.x), toM(def.y));
        b2Body* body = world_->CreateBody(&bd);
        // Both shapes are declared out here because the fixture definition only points at one; it
        // must live until CreateFixture() copies it.
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fd;
        // A positive radius wins over width and height.
        if (def.radius > 0) {
            circle.m_radius = toM(def.radius);
            fd.shape = &circle;
        } else {
            // SetAsBox() takes half sizes; the floor of 0.001 m keeps a box of no size from being
            // degenerate.
            box.SetAsBox(std::max(toM(def.width) / 2, 0.001f), std::max(toM(def.height) / 2, 0.001f));
            fd.shape = &box;
        }
        fd.density = def.density;
        fd.friction = def.friction;
        fd.restitution = def.bounce;
        body->CreateFixture(&fd);
        const int id = next_++;
        bodies_[id] = body;
        return id;
    }

    void addPivotJoint(int a, int b, float x, float y) override {
        b2Body* ba = find(a);
        b2Body* bb = find(b);
        // Also covers a stopped world, whose map is empty, so world_ is not touched when null.
        if (!ba || !bb) return;
        b2RevoluteJointDef jd;
        jd.Initialize(ba, bb, b2Vec2(toM(x), toM(y)));
        world_->CreateJoint(&jd);
    }

    void removeBody(int id) override {
        b2Body* body = find(id);
        if (!body) return;
        // Box2D destroys the body's joints with it.
        world_->DestroyBody(body);
        bodies_.erase(id);
    }

    void applyForce(int id, float fx, float fy, float px, float py) override {
        // The point is converted to metres but the force is not; the last argument wakes a
        // sleeping body.
        if (b2Body* body = find(id)) body->ApplyForce(b2Vec2(fx, fy), b2Vec2(toM(px), toM(py)), true);
    }

    void setGravity(float gx, float gy) override {
        gravity_.Set(gx, gy);
        if (world_) world_->SetGravity(gravity_);
    }

    BodyState state(int id) const override {
        const b2Body* body = find(id);
        if (!body) return {};
        const b2Vec2 p = body->GetPosition();
        return {toPx(p.x), toPx(p.y), body->GetAngle() * 180.0f / b2_pi};
    }

    void step(double ms) override {
        if (!world_ || ms <= 0) return;
        double left = ms / 1000;
        // Long frames are cut into steps of at most 1/60 s: 40 ms becomes 16.7, 16.7 and 6.7. The
        // tolerance ignores a rounding remainder.
        while (left > 1e-9) {
            const double dt = std::min(left, kMaxStepS);
            world_->Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
            left -= dt;
        }
        // Forces apply for one step of the game, as the accelerometer pushes once a frame.
        world_->ClearForces();
    }

  private:
    b2Body* find(int id) const {
        auto it = bodies_.find(id);
        return it == bodies_.end() ? nullptr : it->second;
    }

    std::unique_ptr<b2World> world_;
    b2Vec2 gravity_{0, kDefaultGravity};
    std::map<int, b2Body*> bodies_;
    // Starts at 1 because addBody() answers 0 when there is no world.
    int next_ = 1;
};

}  // namespace

std::unique_ptr<Physics> newPhysics() {
    return std::make_unique<Box2DPhysics>();
}

}  // namespace plat
