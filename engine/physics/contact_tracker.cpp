/*
 * Turns begin and end reports for pairs of fixtures into enter, stay and exit calls for pairs of
 * colliders. begin and end just move a count; dispatch later compares that count with what each
 * side has already heard and makes the calls. dropCollider does not wait for that and tells the
 * exit at once. Listeners run while pairs_ is being walked and may call back in here, so the loops
 * go by position and a finished pair is marked dead. compact erases dead pairs and rebuilds index_
 * when depth_ is back at 0.
 */
#include "engine/physics/contact_tracker.hpp"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/world_binding.hpp"

namespace engine::detail {
namespace {

bool doomed(const GameObject* o) {
  for (; o; o = o->parent())
    if (o->isDestroyQueued()) return true;
  return false;
}

// The component as a contact listener, or null. Every contact of every physics step asks this
// of each component of both objects, and most are not listeners: whether a kind of component
// is one is learnt once, so only listeners pay for the cast.
PhysicsListener* listenerOf(Component* c) {
  static std::unordered_map<const std::type_info*, bool> listens;
  const std::type_info* kind = &typeid(*c);
  auto it = listens.find(kind);
  if (it == listens.end()) it = listens.emplace(kind, dynamic_cast<PhysicsListener*>(c) != nullptr).first;
  return it->second ? dynamic_cast<PhysicsListener*>(c) : nullptr;
}

// Calls f on every contact listener of the collider's object and of its body's object.
template <class F>
void eachListener(Collider2D& self, const Ref<Collider2D>& other, F&& f) {
  GameObject* own = self.gameObject();
  Rigidbody2D* rb = self.attachedRigidbody();
  GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
  // When the body sits on the collider's own object the second slot stays null, so its listeners
  // are not called twice.
  GameObject* objects[2] = {own, bodyObject != own ? bodyObject : nullptr};
  for (GameObject* go : objects) {
    if (!go || doomed(go)) continue;
    // Listeners are gathered before the first call, as a call may add or remove components. The
    // Refs are checked again before each call: once either collider is gone, the remaining
    // listeners hear nothing.
    std::vector<std::pair<Ref<Component>, PhysicsListener*>> listeners;
    for (size_t i = 0; i < go->componentCount(); ++i) {
      Component* c = go->componentAt(i);
      if (PhysicsListener* l = listenerOf(c)) listeners.emplace_back(c, l);
    }
    Ref<Collider2D> selfRef(&self);
    for (auto& [ref, listener] : listeners) {
      Component* c = ref.get();
      if (!c || !selfRef || !other || doomed(c->gameObject())) continue;
      f(*listener);
    }
  }
}

Collision2D collisionFor(Collider2D& self, Collider2D& other, Vec2 normal, const std::vector<Vec2>& points,
                         Vec2 relativeVelocity) {
  Collision2D c;
  c.collider = &other;
  c.otherCollider = &self;
  c.rigidbody = other.attachedRigidbody();
  c.gameObject = other.gameObject();
  c.relativeVelocity = relativeVelocity;
  for (Vec2 p : points) c.contacts.push_back({p, normal});
  return c;
}

}  // namespace

ContactTracker::Key ContactTracker::keyOf(const Collider2D* a, const Collider2D* b) {
  // Sorted ids make (a, b) and (b, a) the same key; which collider is side 0 is settled by serial
  // in begin.
  ObjectId ia = a->objectId(), ib = b->objectId();
  return ia < ib ? Key{ia, ib} : Key{ib, ia};
}

ContactTracker::Pair* ContactTracker::find(const Collider2D* a, const Collider2D* b) {
  auto it = index_.find(keyOf(a, b));
  return it == index_.end() ? nullptr : &pairs_[it->second];
}

void ContactTracker::begin(const ColliderBinding& first, const ColliderBinding& second, bool trigger,
                           const ContactSnapshot& snapshot) {
  const bool swapped = second.serial < first.serial;
  Collider2D* a = swapped ? second.collider : first.collider;
  Collider2D* b = swapped ? first.collider : second.collider;
  Pair* p = find(a, b);
  if (!p || p->dead) {
    if (!p) {
      index_[keyOf(a, b)] = pairs_.size();
      p = &pairs_.emplace_back();
    }
    *p = Pair{};
    p->key = keyOf(a, b);
    p->a = a;
    p->b = b;
    p->trigger = trigger;
  }
  // Colliders with several fixtures can begin more than once: two touching fixture pairs make the
  // count 2, and one end leaves 1, still touching. The snapshot comes from the contact that raised
  // the count from 0, turned round if the sides were swapped.
  if (p->touching++ == 0) {
    p->snapshot = snapshot;
    if (swapped) {
      p->snapshot.normal = -snapshot.normal;
      p->snapshot.relativeVelocity = -snapshot.relativeVelocity;
    }
  }
}

void ContactTracker::end(const ColliderBinding& a, const ColliderBinding& b) {
  if (Pair* p = find(a.collider, b.collider); p && p->touching > 0) --p->touching;
}

void ContactTracker::dropCollider(const Collider2D& collider) {
  const ObjectId id = collider.objectId();
  ++depth_;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.dead || (p.a.id() != id && p.b.id() != id)) continue;
    p.touching = 0;
    exit(i);
  }
  if (--depth_ == 0) compact();
}

void ContactTracker::exit(size_t index) {
  // dead is set before the calls, so a listener that drops the collider again does not cause a
  // second exit.
  pairs_[index].dead = true;
  for (int side = 0; side < 2; ++side) {
    if (!pairs_[index].heard[side]) continue;
    pairs_[index].heard[side] = false;
    call(index, side, Call::Exit);
  }
}

void ContactTracker::dispatch() {
  ++depth_;
  // Pairs appended by listeners during this run lie beyond n and wait for the next dispatch.
  const size_t n = pairs_.size();
  for (size_t i = 0; i < n; ++i) {
    Pair& p = pairs_[i];
    if (!p.a || !p.b) p.dead = true;
    // A pair that began and ended since the last dispatch has heard nothing, so its exit makes no
    // calls. One that ended and began again counts 1 here and goes on with stay.
    if (!p.dead && p.touching == 0) exit(i);
  }
  std::vector<size_t> entered;
  for (size_t i = 0; i < n; ++i) {
    if (pairs_[i].dead || pairs_[i].touching == 0 || pairs_[i].entered) continue;
    pairs_[i].entered = true;
    entered.push_back(i);
    // A listener of the first side may end the pair; the second side then hears nothing of it.
    for (int side = 0; side < 2 && !pairs_[i].dead; ++side) {
      pairs_[i].heard[side] = true;
      call(i, side, Call::Enter);
    }
  }
  // entered is in rising order, so one cursor is enough to leave out the pairs that heard enter in
  // this run.
  for (size_t i = 0, e = 0; i < n; ++i) {
    if (e < entered.size() && entered[e] == i) {
      ++e;
      continue;
    }
    for (int side = 0; side < 2; ++side)
      if (!pairs_[i].dead && pairs_[i].touching > 0 && pairs_[i].heard[side]) call(i, side, Call::Stay);
  }
  if (--depth_ == 0) compact();
}

void ContactTracker::call(size_t index, int side, Call kind) {
  const Pair& pair = pairs_[index];
  // Copied, since a listener may make pairs_ grow and leave pair dangling.
  const Ref<Collider2D> self = side == 0 ? pair.a : pair.b;
  const Ref<Collider2D> other = side == 0 ? pair.b : pair.a;
  Collider2D* s = self.get();
  Collider2D* o = other.get();
  if (!s || !o) return;
  if (pair.trigger) {
    eachListener(*s, other, [&](PhysicsListener& l) {
      if (kind == Call::Enter) l.onOwnTriggerEnter2D(*s, *o);
      else if (kind == Call::Stay) l.onOwnTriggerStay2D(*s, *o);
      else l.onOwnTriggerExit2D(*s, *o);
    });
    return;
  }
  // The snapshot is from a's side: a normal of (0, 1) reaches b as (0, -1).
  const float sign = side == 0 ? 1.0f : -1.0f;
  const Collision2D collision =
      collisionFor(*s, *o, pair.snapshot.normal * sign, pair.snapshot.points, pair.snapshot.relativeVelocity * sign);
  eachListener(*s, other, [&](PhysicsListener& l) {
    if (kind == Call::Enter) l.onCollisionEnter2D(collision);
    else if (kind == Call::Stay) l.onCollisionStay2D(collision);
    else l.onCollisionExit2D(collision);
  });
}

bool ContactTracker::touching(const Collider2D& a, const Collider2D& b) const {
  auto it = index_.find(keyOf(&a, &b));
  return it != index_.end() && !pairs_[it->second].dead && pairs_[it->second].touching > 0;
}

int ContactTracker::pairCount() const {
  return static_cast<int>(std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return !p.dead; }));
}

void ContactTracker::compact() {
  if (std::none_of(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.dead; })) return;
  std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
  // Erasing shifts positions: when pair 1 of 0, 1, 2 goes, pair 2 moves to 1, so the index is
  // built anew.
  index_.clear();
  for (size_t i = 0; i < pairs_.size(); ++i) index_[pairs_[i].key] = i;
}

}  // namespace engine::detail
