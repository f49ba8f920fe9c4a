/*
 * Collects key, pointer, wheel and text events in one queue and turns them into per-frame state.
 * The feeding functions just append; beginFrame clears last frame's edges, then replays the queue
 * through apply, and the query functions read the result. beginFrame therefore has to run once a
 * frame, ahead of the code that queries. A batch may take several frames to drain, because its
 * tail can be put back in the queue.
 */
#include "engine/core/input.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// Several names may share a key: "Enter" is Return, and "Shift", "Ctrl" and "Alt" without a side
// mean the left one. The array size has to grow with the rows.
constexpr std::array<std::pair<std::string_view, Key>, 33> kNamedKeys{{
    {"Escape", Key::Escape}, {"Space", Key::Space}, {"Return", Key::Return}, {"Enter", Key::Return},
    {"Backspace", Key::Backspace}, {"Tab", Key::Tab}, {"Delete", Key::Delete}, {"Left", Key::Left},
    {"Right", Key::Right}, {"Up", Key::Up}, {"Down", Key::Down}, {"LeftShift", Key::LeftShift},
    {"RightShift", Key::RightShift}, {"LeftCtrl", Key::LeftCtrl}, {"RightCtrl", Key::RightCtrl},
    {"LeftAlt", Key::LeftAlt}, {"RightAlt", Key::RightAlt}, {"F1", Key::F1}, {"F2", Key::F2},
    {"F3", Key::F3}, {"F4", Key::F4}, {"F5", Key::F5}, {"F6", Key::F6}, {"F7", Key::F7},
    {"F8", Key::F8}, {"F9", Key::F9}, {"F10", Key::F10}, {"F11", Key::F11}, {"F12", Key::F12},
    {"Esc", Key::Escape}, {"Shift", Key::LeftShift}, {"Ctrl", Key::LeftCtrl}, {"Alt", Key::LeftAlt},
}};

enum class EventKind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Scroll, Text };

// The feeding functions fill this by position, so the order of the members matters. Fields that a
// kind does not use keep their defaults.
struct Event {
  EventKind kind;
  Key key = Key::Unknown;
  int finger = 0;
  Vec2 position;
  float amount = 0;
  std::string text;
};

// held lasts across frames, while down and up are edges that last until the next beginFrame. The
// arrays are indexed by the Key value, so Key::Count has to stay last in the enum.
struct State {
  std::array<bool, static_cast<size_t>(Key::Count)> held{}, down{}, up{};
  std::vector<Event> queue;
  std::vector<Touch> touches;
  Vec2 pointer;
  float scroll = 0;
  std::string text;
};

State& state() {
  static State s;
  return s;
}

size_t idx(Key k) { return static_cast<size_t>(k); }

// The pointer goes into the touches vector, so it is good only until a touch is added or erased.
Touch* touchFor(State& s, int finger) {
  for (auto& t : s.touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

void apply(State& s, const Event& e) {
  switch (e.kind) {
    case EventKind::KeyDown:
      // A repeated press of a key already held makes no new down edge; likewise a release of a key
      // that is not held makes no up edge.
      if (!s.held[idx(e.key)]) s.down[idx(e.key)] = true;
      s.held[idx(e.key)] = true;
      break;
    case EventKind::KeyUp:
      if (s.held[idx(e.key)]) s.up[idx(e.key)] = true;
      s.held[idx(e.key)] = false;
      break;
    case EventKind::PointerDown:
      // A second press by a tracked finger restarts its entry in place, which keeps one entry per
      // finger id.
      if (Touch* t = touchFor(s, e.finger)) {
        *t = {e.finger, e.position, {}, TouchPhase::Began};
      } else {
        s.touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
      }
      break;
    case EventKind::PointerMove:
      if (Touch* t = touchFor(s, e.finger)) {
        // Several moves in a frame add up: from x = 10 to 14 and then to 20 gives a delta of 10.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // Began outlasts a move in the same frame, or readers would miss the start of the touch.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case EventKind::PointerUp:
      if (Touch* t = touchFor(s, e.finger)) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // The entry stays in the list for this frame so that readers see the end; the next
        // beginFrame erases it.
        t->phase = TouchPhase::Ended;
      }
      break;
    case EventKind::Scroll: s.scroll += e.amount; break;
    case EventKind::Text: s.text += e.text; break;
  }
  // Key, wheel and text events also carry finger 0, with a zero position, so without the test on
  // the kind they would throw the pointer to the origin. A move with no touch down still gets
  // here, which is how hovering is followed.
  if (e.finger == 0 && (e.kind == EventKind::PointerDown || e.kind == EventKind::PointerMove ||
                        e.kind == EventKind::PointerUp))
    s.pointer = e.position;
}

}  // namespace

// Table names must match exactly, but a single letter may be in either case: "q" becomes 'Q', 16
// places after Key::A. This relies on A to Z and Num0 to Num9 being consecutive in the enum.
Key keyFromName(std::string_view name) {
  for (auto& [n, k] : kNamedKeys)
    if (n == name) return k;
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(idx(Key::A) + static_cast<size_t>(c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<Key>(idx(Key::Num0) + static_cast<size_t>(c - '0'));
  }
  return Key::Unknown;
}

namespace input {

bool getKey(Key key) { return state().held[idx(key)]; }
bool getKeyDown(Key key) { return state().down[idx(key)]; }
bool getKeyUp(Key key) { return state().up[idx(key)]; }
bool anyKeyDown() {
  auto& d = state().down;
  return std::any_of(d.begin(), d.end(), [](bool b) { return b; });
}
const std::vector<Touch>& touches() { return state().touches; }
int touchCount() { return static_cast<int>(state().touches.size()); }
Vec2 pointerPosition() { return state().pointer; }
float scrollDelta() { return state().scroll; }
const std::string& textTyped() { return state().text; }

void pressKey(Key key) { state().queue.push_back({EventKind::KeyDown, key}); }
void releaseKey(Key key) { state().queue.push_back({EventKind::KeyUp, key}); }
void pointerDown(int fingerId, Vec2 position) {
  state().queue.push_back({EventKind::PointerDown, Key::Unknown, fingerId, position});
}
void pointerMove(int fingerId, Vec2 position) {
  state().queue.push_back({EventKind::PointerMove, Key::Unknown, fingerId, position});
}
void pointerUp(int fingerId, Vec2 position) {
  state().queue.push_back({EventKind::PointerUp, Key::Unknown, fingerId, position});
}
void scroll(float steps) { state().queue.push_back({EventKind::Scroll, Key::Unknown, 0, {}, steps}); }
void typeText(std::string_view utf8) {
  state().queue.push_back({EventKind::Text, Key::Unknown, 0, {}, 0, std::string(utf8)});
}

void beginFrame() {
  auto& s = state();
  s.down.fill(false);
  s.up.fill(false);
  s.scroll = 0;
  s.text.clear();
  // Touches that ended last frame are gone; the others are stationary until they move.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // A press and a release in the same frame must both be seen: a release waits for the next
  // frame when its press is in this one.
  std::vector<Event> later;
  std::array<bool, static_cast<size_t>(Key::Count)> pressedNow{};
  std::vector<int> fingersDownNow;
  for (auto& e : s.queue) {
    // Once one event waits, all later ones wait too, so the order is kept. For A down, A up, A
    // down, A up, the first frame applies the first press, the second frame the release and the
    // second press, and the third frame the last release.
    bool deferred = (e.kind == EventKind::KeyUp && pressedNow[idx(e.key)]) ||
                    (e.kind == EventKind::PointerUp &&
                     std::find(fingersDownNow.begin(), fingersDownNow.end(), e.finger) != fingersDownNow.end()) ||
                    !later.empty();
    if (deferred) {
      later.push_back(std::move(e));
      continue;
    }
    if (e.kind == EventKind::KeyDown) pressedNow[idx(e.key)] = true;
    if (e.kind == EventKind::PointerDown) fingersDownNow.push_back(e.finger);
    apply(s, e);
  }
  s.queue = std::move(later);
}

// Also drops events still queued; held keys and touches vanish without an up edge or an Ended
// phase.
void reset() { state() = State{}; }

}  // namespace input
}  // namespace engine
