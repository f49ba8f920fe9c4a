/*
 * Runs a Box2D world that mirrors the scene's colliders and rigid bodies. A step copies transforms
 * into bodies, lets Box2D move them, copies poses back, looks for sensor overlaps Box2D leaves out
 * and then has the tracker call the listeners. Each body carries a BodyEntry and each fixture its
 * collider's ColliderBinding as user data, and callbacks and queries find their way back through
 * these. Colliders come and go through attach and detach, which keep fixtures, entry lists and
 * body mass in agreement. Overlap and ray queries start with syncIn, so they see transforms moved
 * since the last step.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/world_binding.hpp"

namespace engine {
namespace {

using detail::ColliderBinding;

// What a Box2D body stands for; its user data.
struct BodyEntry {
  GameObject* object = nullptr;      // the transform the body follows and moves
  Rigidbody2D* rigidbody = nullptr;  // null for a collider's own static body
  // Not owned. attach adds to this list and detach takes away, so it names the colliders whose
  // fixtures are on the body.
  std::vector<Collider2D*> colliders;
  // The pose as the transform last gave or took it, rotation in degrees. If the transform now
  // differs, something other than syncOut has moved the object.
  Vec2 syncedPosition;
  float syncedRotation = 0;
};

constexpr float kPoseTolerance = 1e-4f;
constexpr float kMinArea = 1e-5f;
constexpr float kMaxRayLength = 1e5f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

BodyEntry* entryOf(b2Body* body) { return reinterpret_cast<BodyEntry*>(body->GetUserData().pointer); }
ColliderBinding* bindingOf(b2Fixture* f) { return reinterpret_cast<ColliderBinding*>(f->GetUserData().pointer); }

b2BodyType toB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Position and rotation of an object without its scale: the frame a body has.
Affine bodyFrame(const Transform& t) { return Affine::trs(t.position(), t.rotation(), {1, 1}); }

// Collider space in body space. On the body's own object that is only the object's scale (worked
// out directly, so that far from the origin rounding does not look like a change).
Affine colliderPose(const Collider2D& c, const GameObject& bodyObject) {
  if (c.gameObject() == &bodyObject) {
    const Vec2 s = c.transform().lossyScale();
    return Affine{s.x, 0, 0, s.y, 0, 0};
  }
  // The body frame has no scale, so scale from parents stays in the result. With the body at (10,
  // 0), unrotated, and an unscaled child at (12, 0), the pose is a shift by (2, 0).
  return bodyFrame(bodyObject.transform()).inverse() * c.transform().localToWorld();
}

bool samePose(const Affine& x, const Affine& y) {
  return std::fabs(x.a - y.a) < kPoseTolerance && std::fabs(x.b - y.b) < kPoseTolerance &&
         std::fabs(x.c - y.c) < kPoseTolerance && std::fabs(x.d - y.d) < kPoseTolerance &&
         std::fabs(x.tx - y.tx) < kPoseTolerance && std::fabs(x.ty - y.ty) < kPoseTolerance;
}

// Signed area by the shoelace sum: a unit square gives 1 counterclockwise and -1 clockwise. A
// mirrored pose flips the sign, so the caller takes the absolute value.
float polygonArea(const std::vector<b2Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const b2Vec2& u = p[i];
    const b2Vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

bool passes(const Collider2D* c, const QueryFilter& filter) {
  // Queries test the object's current layer, while contacts between fixtures go by the copy in the
  // binding.
  if (!filter.hitTriggers && c->isTrigger()) return false;
  return (layers::bit(c->gameObject()->layer()) & filter.layerMask) != 0;
}

template <class T>
void appendUnique(std::vector<T*>& out, T* item) {
  if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
}

struct FixturePair {
  b2Fixture* a;
  b2Fixture* b;
  bool operator==(const FixturePair&) const = default;
};
struct FixturePairHash {
  size_t operator()(const FixturePair& p) const {
    return std::hash<const void*>()(p.a) * 31 ^ std::hash<const void*>()(p.b);
  }
};
// One fixed order for both ways round, so the sets hold a pair once. std::less orders unrelated
// pointers, which a plain < does not promise.
FixturePair ordered(b2Fixture* a, b2Fixture* b) { return std::less<b2Fixture*>()(a, b) ? FixturePair{a, b} : FixturePair{b, a}; }

class LayerFilter final : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // The layers are the copies in the bindings; a changed object layer takes effect here once
    // syncIn has stored it.
    return layers::collide(bindingOf(a)->layer, bindingOf(b)->layer);
  }
};

class ContactRecorder final : public b2ContactListener {
 public:
  explicit ContactRecorder(detail::ContactTracker& tracker) : tracker_(tracker) {}

  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    detail::ContactSnapshot snap;
    // Sensor contacts have no manifold points, so a trigger's snapshot stays empty. For solid
    // pairs the normal runs from A to B and the velocity is B minus A, which matches the order of
    // the arguments to begin.
    if (!trigger) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      snap.normal = fromB2(wm.normal);
      for (int i = 0; i < contact->GetManifold()->pointCount; ++i) snap.points.push_back(fromB2(wm.points[i]));
      snap.relativeVelocity = fromB2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
    }
    tracker_.begin(*bindingOf(fa), *bindingOf(fb), trigger, snap);
  }
  void EndContact(b2Contact* contact) override {
    tracker_.end(*bindingOf(contact->GetFixtureA()), *bindingOf(contact->GetFixtureB()));
  }

 private:
  detail::ContactTracker& tracker_;
};

// Collects fixtures whose box meets the query box.
class AabbCollector final : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    // True keeps the query going. Box2D's tree holds enlarged boxes, so what is found here is a
    // candidate and still needs an exact test.
    return true;
  }
};

class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(QueryFilter filter, bool all) : filter_(filter), all_(all) {}
  struct Hit {
    b2Fixture* fixture;
    Vec2 point, normal;
    float fraction;
  };
  std::vector<Hit> hits;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // The return value steers Box2D: -1 passes over this fixture, 1 goes on at full length, and a
    // fraction cuts the ray there. Without all_, a hit at 0.6 cuts the ray, so a later report can
    // only be nearer, say 0.3, and replaces it; the last one kept is the nearest.
    if (!passes(bindingOf(fixture)->collider, filter_)) return -1;
    if (all_) {
      hits.push_back({fixture, fromB2(point), fromB2(normal), fraction});
      return 1;
    }
    hits.assign(1, {fixture, fromB2(point), fromB2(normal), fraction});
    return fraction;
  }

 private:
  QueryFilter filter_;
  bool all_;
};

}  // namespace

struct PhysicsWorld::Impl {
  b2World world{b2Vec2(0, -9.81f)};
  LayerFilter layerFilter;
  detail::ContactTracker tracker;
  ContactRecorder recorder{tracker};
  // Sensor overlaps Box2D does not report (no dynamic body in the pair), kept by hand.
  std::unordered_set<FixturePair, FixturePairHash> manualTouching, manualScratch;
  // Serials start at 1, as 0 marks a binding that has none yet.
  uint64_t nextSerial = 0;

  Impl() {
    world.SetContactFilter(&layerFilter);
    world.SetContactListener(&recorder);
    // Bodies never sleep: a sleeping body would miss triggers moved onto it.
    world.SetAllowSleeping(false);
  }

  // ---- bodies and fixtures ----

  b2Body* makeBody(GameObject& object, Rigidbody2D* rb, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    const Transform& t = object.transform();
    def.position = toB2(t.position());
    def.angle = t.rotation() * kDeg2Rad;
    // The body owns this entry through its user data. Box2D sees just a number and does not free
    // it; destroyBody or the world's destructor does.
    auto* entry = new BodyEntry{&object, rb, {}, t.position(), t.rotation()};
    def.userData.pointer = reinterpret_cast<uintptr_t>(entry);
    return world.CreateBody(&def);
  }

  void destroyBody(b2Body* body) {
    // Detach the colliders first: their bindings are not touched here and would keep pointers to
    // the body and fixtures that go with it.
    delete entryOf(body);
    world.DestroyBody(body);
  }

  Rigidbody2D* nearestBody(const Collider2D& c) const {
    for (GameObject* o = c.gameObject(); o; o = o->parent()) {
      // A body that has not been added yet, or is disabled, is passed over and the search goes on
      // upwards. It returns null when no object up to the root has one, and the collider then gets
      // a static body of its own.
      for (Rigidbody2D* rb : o->getComponents<Rigidbody2D>())
        if (rb->body_ && rb->isActiveAndEnabled()) return rb;
    }
    return nullptr;
  }

  void createFixtures(Collider2D& c, ColliderBinding& binding) {
    ColliderGeometry geometry;
    c.buildGeometry(geometry);
    const Affine& pose = binding.pose;
    b2FixtureDef def;
    def.density = c.density();
    def.friction = c.friction();
    def.restitution = c.bounciness();
    def.isSensor = c.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&binding);
    auto add = [&](const b2Shape& shape) {
      def.shape = &shape;
      binding.fixtures.push_back(binding.body->CreateFixture(&def));
    };
    // A Box2D circle cannot become an ellipse, so the larger axis scale counts: radius 0.5 under
    // scale (2, 3) becomes 1.5.
    const float scale = std::max(std::hypot(pose.a, pose.b), std::hypot(pose.c, pose.d));
    for (const auto& circle : geometry.circles) {
      // Written as a negation so that NaN is left out as well as zero and negative radii.
      if (!(circle.radius * scale > 0)) continue;
      b2CircleShape s;
      s.m_p = toB2(pose.apply(circle.center));
      s.m_radius = circle.radius * scale;
      add(s);
    }
    for (const auto& polygon : geometry.polygons) {
      if (polygon.size() < 3 || polygon.size() > b2_maxPolygonVertices) continue;
      std::vector<b2Vec2> points;
      for (Vec2 p : polygon) points.push_back(toB2(pose.apply(p)));
      // Scaling can squash a polygon flat, and Box2D cannot build a hull from such points. The
      // area is measured after the pose is applied: a square of side 0.003 has 0.000009 and is
      // left out.
      if (std::fabs(polygonArea(points)) < kMinArea) continue;
      b2PolygonShape s;
      s.Set(points.data(), static_cast<int32>(points.size()));
      add(s);
    }
    for (const auto& [from, to] : geometry.edges) {
      Vec2 a = pose.apply(from), b = pose.apply(to);
      // An edge that scaling has shrunk to Box2D's slop or less is left out.
      if (distance(a, b) <= b2_linearSlop) continue;
      b2EdgeShape s;
      s.SetTwoSided(toB2(a), toB2(b));
      add(s);
    }
  }

  void destroyFixtures(ColliderBinding& binding) {
    for (b2Fixture* f : binding.fixtures) {
      // The hand-kept pairs store raw fixture pointers, so they must go before the fixture does; a
      // new fixture could get the same address and seem to touch already. The tracker's count is
      // lowered here for these pairs, and through EndContact for those Box2D knows.
      for (auto it = manualTouching.begin(); it != manualTouching.end();) {
        if (it->a != f && it->b != f) {
          ++it;
          continue;
        }
        tracker.end(*bindingOf(it->a), *bindingOf(it->b));
        it = manualTouching.erase(it);
      }
      binding.body->DestroyFixture(f);
    }
    binding.fixtures.clear();
  }

  void updateMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Box2D first works out mass, centre and inertia from the fixtures' densities. The inertia is
    // then scaled to the wanted mass and the centre kept: a mass of 4 with inertia 2, set to mass
    // 1, gets inertia 0.5. Densities thus shape the balance, not the total.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // SetMassData takes a mass of zero or less as 1, so a tiny positive one is given instead.
    const float wanted = rb.mass() > 0 ? rb.mass() : 1e-3f;
    if (md.mass > 0) {
      md.I *= wanted / md.mass;
    } else {
      md.center = b2Vec2_zero;
      md.I = 0;
    }
    md.mass = wanted;
    body->SetMassData(&md);
  }

  // Expects a collider that is not in the world; on one that is, a second set of fixtures would be
  // added. Callers detach first or know that it is out.
  void attach(Collider2D& c) {
    if (!c.binding_) c.binding_ = std::make_unique<ColliderBinding>();
    ColliderBinding& binding = *c.binding_;
    binding.collider = &c;
    // The binding outlives detach, so a rebuilt collider keeps its serial and stays on the same
    // side of its pairs.
    if (binding.serial == 0) binding.serial = ++nextSerial;
    binding.rigidbody = nearestBody(c);
    GameObject* bodyObject = binding.rigidbody ? binding.rigidbody->gameObject() : c.gameObject();
    if (binding.rigidbody) {
      binding.body = binding.rigidbody->body_;
      binding.ownsBody = false;
    } else {
      binding.body = makeBody(*c.gameObject(), nullptr, b2_staticBody);
      binding.ownsBody = true;
    }
    entryOf(binding.body)->colliders.push_back(&c);
    // Pose and layer must be in place before the fixtures are made: createFixtures reads the pose,
    // and the contact filter reads the layer.
    binding.pose = colliderPose(c, *bodyObject);
    binding.layer = c.gameObject()->layer();
    createFixtures(c, binding);
    // Creating or destroying a fixture makes Box2D compute the mass from densities again, so the
    // wanted mass has to be put back; detach does the same.
    if (binding.rigidbody) updateMass(*binding.rigidbody);
  }

  // Takes the collider out of the world without telling anyone; contacts end at the next step.
  void detach(Collider2D& c) {
    if (!c.binding_ || !c.binding_->body) return;
    ColliderBinding& binding = *c.binding_;
    destroyFixtures(binding);
    // Taken off the list while the entry exists, since destroyBody deletes it. For a body shared
    // with other colliders this also keeps syncIn from reaching a binding without a body.
    std::erase(entryOf(binding.body)->colliders, &c);
    if (binding.ownsBody) destroyBody(binding.body);
    Rigidbody2D* rb = binding.rigidbody;
    binding.body = nullptr;
    binding.rigidbody = nullptr;
    binding.ownsBody = false;
    if (rb) updateMass(*rb);
  }

  void applyBody(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body->GetType() != toB2(rb.bodyType())) body->SetType(toB2(rb.bodyType()));
    body->SetFixedRotation(rb.fixedRotation());
    body->SetGravityScale(rb.gravityScale());
    body->SetLinearDamping(rb.drag());
    body->SetAngularDamping(rb.angularDrag());
    if (body->IsEnabled() != rb.simulated()) body->SetEnabled(rb.simulated());
    // Last, because SetType and SetFixedRotation can make Box2D recompute the mass and so undo the
    // one set by hand.
    updateMass(rb);
  }

  // ---- transforms ----

  // Bodies go where their transforms are; colliders whose placement or layer changed are rebuilt.
  void syncIn() {
    // Rebuilding is put off until the walk is over: detach and attach change the colliders list
    // and, for colliders with their own body, the body list too.
    std::vector<Collider2D*> stale;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
      BodyEntry* e = entryOf(body);
      const Transform& t = e->object->transform();
      const Vec2 p = t.position();
      const float r = t.rotation();
      // An exact comparison works because both sides are values read from the transform. Bodies
      // that did not move are left alone, which spares Box2D an update of their fixtures.
      if (p != e->syncedPosition || r != e->syncedRotation) {
        body->SetTransform(toB2(p), r * kDeg2Rad);
        e->syncedPosition = p;
        e->syncedRotation = r;
      }
      for (Collider2D* c : e->colliders) {
        ColliderBinding& binding = *c->binding_;
        // Moving the body's object changes no pose, as poses are relative to it; moving a child or
        // changing a scale does. Box2D shapes are fixed in body space, so a changed pose needs new
        // fixtures.
        if (!samePose(binding.pose, colliderPose(*c, *e->object))) {
          stale.push_back(c);
        } else if (binding.layer != c->gameObject()->layer()) {
          // A new layer needs no new shape. Refilter has Box2D ask ShouldCollide again at the next
          // step, and that reads the layer stored here.
          binding.layer = c->gameObject()->layer();
          for (b2Fixture* f : binding.fixtures) f->Refilter();
        }
      }
    }
    for (Collider2D* c : stale) {
      detach(*c);
      attach(*c);
    }
  }

  void syncOut() {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
      if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
      BodyEntry* e = entryOf(body);
      Transform& t = e->object->transform();
      const Vec2 p = fromB2(body->GetPosition());
      const float r = body->GetAngle() * kRad2Deg;
      if (p != e->syncedPosition) {
        t.setPosition(p);
        // Read back rather than copied from p: setting a world position under a parent may round,
        // and the next syncIn would take the difference for a move and reset the body.
        e->syncedPosition = t.position();
      }
      // The tolerance is in degrees. Turning degrees into radians and back is not exact, and
      // without it a still body would write its rotation again.
      if (std::fabs(r - e->syncedRotation) > 1e-4f) {
        t.setRotation(r);
        e->syncedRotation = t.rotation();
      }
    }
  }

  // Box2D reports sensors only when a dynamic body takes part; a kinematic body's trigger over a
  // static or kinematic collider (or the other way round) is found here.
  void findManualSensorContacts() {
    manualScratch.clear();
    AabbCollector candidates;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
      if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
      for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        candidates.found.clear();
        world.QueryAABB(&candidates, f->GetAABB(0));
        for (b2Fixture* g : candidates.found) {
          b2Body* other = g->GetBody();
          if (other == body || other->GetType() == b2_dynamicBody || !other->IsEnabled()) continue;
          // Two kinematic bodies find each other from both sides; keeping one pointer order tests
          // the pair once.
          if (other->GetType() == b2_kinematicBody && !std::less<b2Fixture*>()(f, g)) continue;
          if (!f->IsSensor() && !g->IsSensor()) continue;
          if (!layerFilter.ShouldCollide(f, g)) continue;
          // The child index is 0 here and elsewhere because circles, polygons and edges have a
          // single child.
          if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform()))
            manualScratch.insert(ordered(f, g));
        }
      }
    }
    // The two sets are last step's overlaps and this step's. What is missing now is ended, what is
    // new is begun, and a pair in both leaves its count alone.
    for (const auto& p : manualTouching)
      if (!manualScratch.contains(p)) tracker.end(*bindingOf(p.a), *bindingOf(p.b));
    for (const auto& p : manualScratch)
      if (!manualTouching.contains(p)) tracker.begin(*bindingOf(p.a), *bindingOf(p.b), true, {});
    std::swap(manualTouching, manualScratch);
  }

  // ---- queries ----

  std::vector<b2Fixture*> candidatesIn(b2AABB box) {
    AabbCollector c;
    world.QueryAABB(&c, box);
    return std::move(c.found);
  }

  std::vector<Collider2D*> overlapShape(const b2Shape& shape, const b2Transform& xf, QueryFilter filter, bool firstOnly) {
    b2AABB box;
    // The shape's box narrows the search and b2TestOverlap decides. A collider with several
    // fixtures is listed once, and with firstOnly the result is whichever the tree reports first,
    // not the nearest.
    shape.ComputeAABB(&box, xf, 0);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : candidatesIn(box)) {
      Collider2D* c = bindingOf(f)->collider;
      if (!passes(c, filter)) continue;
      if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) continue;
      appendUnique(out, c);
      if (firstOnly) break;
    }
    return out;
  }

  std::vector<Collider2D*> overlapPoint(Vec2 point, QueryFilter filter, bool firstOnly) {
    b2AABB box;
    // The query needs a box, so the point gets a small margin; TestPoint then decides exactly.
    box.lowerBound = toB2(point - Vec2{1e-4f, 1e-4f});
    box.upperBound = toB2(point + Vec2{1e-4f, 1e-4f});
    std::vector<Collider2D*> out;
    for (b2Fixture* f : candidatesIn(box)) {
      Collider2D* c = bindingOf(f)->collider;
      // Box2D's edges have no inside and TestPoint is false for them, so a point query does not
      // find an edge collider.
      if (!passes(c, filter) || !f->TestPoint(toB2(point))) continue;
      appendUnique(out, c);
      if (firstOnly) break;
    }
    return out;
  }

  std::vector<RaycastHit2D> ray(Vec2 origin, Vec2 direction, float length, QueryFilter filter, bool all) {
    Vec2 dir = normalized(direction);
    // The cap keeps an infinite distance usable, since the end point is computed from it. A zero
    // direction, or a length that is zero, negative or NaN, gives no hits.
    length = std::min(length, kMaxRayLength);
    if (lengthSquared(dir) == 0 || !(length > 0)) return {};
    RayCollector collector(filter, all);
    world.RayCast(&collector, toB2(origin), toB2(origin + dir * length));
    // Box2D reports hits in no set order. Once they are sorted, the first hit of a collider is its
    // nearest, so the loop below can drop the others.
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    std::vector<RaycastHit2D> out;
    for (const auto& h : collector.hits) {
      Collider2D* c = bindingOf(h.fixture)->collider;
      if (std::any_of(out.begin(), out.end(), [c](const RaycastHit2D& o) { return o.collider == c; })) continue;
      // Fractions refer to the capped length: 0.25 of a ray of 20 is a distance of 5.
      out.push_back({c, h.point, h.normal, h.fraction * length, h.fraction});
    }
    return out;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world (a scene torn down later) must not reach back into it.
  for (b2Body* body = impl_->world.GetBodyList(); body;) {
    b2Body* next = body->GetNext();
    BodyEntry* e = entryOf(body);
    for (Collider2D* c : e->colliders) {
      c->binding_.reset();
      c->world_ = nullptr;
    }
    if (e->rigidbody) {
      e->rigidbody->body_ = nullptr;
      e->rigidbody->world_ = nullptr;
    }
    // The entries are freed by hand; the bodies and fixtures go with the b2World when impl_ is
    // destroyed.
    delete e;
    body = next;
  }
}

PhysicsWorld* PhysicsWorld::find() {
  Application* app = Application::currentOrNull();
  return app ? &app->service<PhysicsWorld>() : nullptr;
}

PhysicsWorld& PhysicsWorld::get() { return Application::current().service<PhysicsWorld>(); }

Vec2 PhysicsWorld::gravity() const { return fromB2(impl_->world.GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(toB2(g)); }

void PhysicsWorld::fixedStep() { step(Time::fixedDeltaTime()); }

void PhysicsWorld::step(float dt) {
  // The order matters. Transforms go in before the solver runs, results come out before listeners
  // look at them, and overlaps found by hand are counted before dispatch. Listeners run after Step
  // has returned, when Box2D lets bodies and fixtures be created and destroyed again.
  impl_->syncIn();
  impl_->world.Step(dt, velocityIterations, positionIterations);
  impl_->syncOut();
  impl_->findManualSensorContacts();
  impl_->tracker.dispatch();
}

// ---- component side ----

void PhysicsWorld::addCollider(Collider2D& c) {
  // Does nothing for a collider that is out of the world; for one already in it, prevents a second
  // set of fixtures.
  impl_->detach(c);
  impl_->attach(c);
}

void PhysicsWorld::removeCollider(Collider2D& c, bool endContacts) {
  impl_->detach(c);
  // detach has already lowered the counts, but the exits would wait for the next dispatch. Here
  // they are told at once, while the collider still exists.
  if (endContacts) impl_->tracker.dropCollider(c);
}

void PhysicsWorld::rebuildCollider(Collider2D& c) {
  if (!c.binding_ || !c.binding_->body) return;
  // For a rebuild between two steps, a touching pair's count goes from 1 to 0 and back to 1 in the
  // next step if they still meet. dispatch then sees no end, so listeners hear stay and not exit
  // and enter.
  impl_->detach(c);
  impl_->attach(c);
}

void PhysicsWorld::addBody(Rigidbody2D& rb) {
  if (rb.body_) return;
  rb.body_ = impl_->makeBody(*rb.gameObject(), &rb, toB2(rb.bodyType()));
  impl_->applyBody(rb);
  if (rb.bodyType() != RigidbodyType2D::Static) {
    // These are the velocities removeBody saved or that were set while there was no body. A static
    // body does not move and gets none.
    rb.body_->SetLinearVelocity(toB2(rb.velocity_));
    rb.body_->SetAngularVelocity(rb.angularVelocity_ * kDeg2Rad);
  }
  // Colliders below the body that were in the world on their own (or on a body further up) now
  // belong to it.
  for (Collider2D* c : rb.gameObject()->getComponentsInChildren<Collider2D>())
    if (c->binding_ && c->binding_->body && impl_->nearestBody(*c) == &rb) rebuildCollider(*c);
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
  if (!rb.body_) return;
  b2Body* body = rb.body_;
  // A copy, because detach erases from the entry's own list, and because the second loop needs it
  // after the entry is deleted.
  const std::vector<Collider2D*> colliders = entryOf(body)->colliders;
  for (Collider2D* c : colliders) impl_->detach(*c);
  // Saved before the body goes, so that adding it again can carry on at the same speed.
  rb.velocity_ = fromB2(body->GetLinearVelocity());
  rb.angularVelocity_ = body->GetAngularVelocity() * kRad2Deg;
  impl_->destroyBody(body);
  // Must come before attach below: nearestBody passes over a rigid body whose body_ is null, and
  // would otherwise give the colliders back to this one.
  rb.body_ = nullptr;
  // Colliders that stay in the world go to the next body up, or stand on their own.
  for (Collider2D* c : colliders)
    if (c->isActiveAndEnabled()) impl_->attach(*c);
}

void PhysicsWorld::bodyChanged(Rigidbody2D& rb) {
  if (rb.body_) impl_->applyBody(rb);
}

Rect PhysicsWorld::boundsOf(const Collider2D& c) const {
  if (!c.binding_ || c.binding_->fixtures.empty()) return {};
  // Joins the boxes Box2D holds from its last update. There is no syncIn first, so a transform
  // moved since then does not show. Lower x 1 and upper x 4 give x 1 and width 3.
  b2AABB box = c.binding_->fixtures.front()->GetAABB(0);
  for (b2Fixture* f : c.binding_->fixtures) box.Combine(f->GetAABB(0));
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

bool PhysicsWorld::overlapPoint(const Collider2D& c, Vec2 p) const {
  if (!c.binding_) return false;
  // syncIn may rebuild the collider, which replaces its fixtures but keeps the binding, so the
  // fixtures are read after it.
  impl_->syncIn();
  return std::any_of(c.binding_->fixtures.begin(), c.binding_->fixtures.end(),
                     [&](b2Fixture* f) { return f->TestPoint(toB2(p)); });
}

bool PhysicsWorld::touching(const Collider2D& a, const Collider2D& b) const { return impl_->tracker.touching(a, b); }

int PhysicsWorld::bodyCount() const { return impl_->world.GetBodyCount(); }
int PhysicsWorld::contactPairCount() const { return impl_->tracker.pairCount(); }

// ---- queries ----

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, QueryFilter filter) {
  impl_->syncIn();
  auto found = impl_->overlapPoint(point, filter, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 point, QueryFilter filter) {
  impl_->syncIn();
  return impl_->overlapPoint(point, filter, false);
}

namespace {
b2CircleShape circleShape(Vec2 center, float radius) {
  b2CircleShape s;
  s.m_p = toB2(center);
  s.m_radius = std::max(radius, 1e-4f);
  return s;
}
b2PolygonShape boxShape(Vec2 center, Vec2 size, float angle) {
  b2PolygonShape s;
  // SetAsBox takes half sizes: a size of (2, 1) becomes 1 and 0.5. The lower limit keeps a flat or
  // negative size from making a degenerate polygon.
  s.SetAsBox(std::max(size.x * 0.5f, 1e-4f), std::max(size.y * 0.5f, 1e-4f), toB2(center), angle * kDeg2Rad);
  return s;
}
}  // namespace

Collider2D* PhysicsWorld::overlapCircle(Vec2 center, float radius, QueryFilter filter) {
  impl_->syncIn();
  // The shape already holds its centre in world space, so the transform is the identity. The same
  // goes for the box queries, whose angle is in the shape too.
  auto found = impl_->overlapShape(circleShape(center, radius), b2Transform(b2Vec2_zero, b2Rot(0)), filter, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, QueryFilter filter) {
  impl_->syncIn();
  return impl_->overlapShape(circleShape(center, radius), b2Transform(b2Vec2_zero, b2Rot(0)), filter, false);
}

Collider2D* PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
  impl_->syncIn();
  auto found = impl_->overlapShape(boxShape(center, size, angle), b2Transform(b2Vec2_zero, b2Rot(0)), filter, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapBoxAll(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
  impl_->syncIn();
  return impl_->overlapShape(boxShape(center, size, angle), b2Transform(b2Vec2_zero, b2Rot(0)), filter, false);
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
  impl_->syncIn();
  auto hits = impl_->ray(origin, direction, distance, filter, false);
  // No hit gives a default RaycastHit2D; with all off, the collector holds one hit at most.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
  impl_->syncIn();
  return impl_->ray(origin, direction, distance, filter, true);
}

RaycastHit2D PhysicsWorld::linecast(Vec2 from, Vec2 to, QueryFilter filter) {
  // The direction need not be of unit length, as ray normalizes it. Equal end points give length 0
  // and so no hit.
  return raycast(from, to - from, distance(from, to), filter);
}

}  // namespace engine
