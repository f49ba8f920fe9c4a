/*
 * Turns skeleton JSON text into SkeletonData and caches loaded skeletons by resource path.
 * loadSkeletonData finds and reads the file, parseSkeletonJson parses it, and a Reader walks the
 * document and fills the data object it was given. Sections are read in a fixed order (bones,
 * slots, skins, events, animations) because later ones look up names that earlier ones stored. A
 * broken rule throws from inside the walk with the path of the element, and parseSkeletonJson
 * turns that into an error text and a null result, so a half-filled skeleton never gets out.
 */
#include "engine/skeleton/skeleton_json.hpp"

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace engine {
namespace {

using nlohmann::json;

// Carries a broken format rule from Reader::fail up to parseSkeletonJson. It is unrelated to
// json::exception, so the two need separate handlers there.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Walks the document keeping the path of the element being read, so every error says where.
class Reader {
 public:
  explicit Reader(SkeletonData& out) : out_(out) {}

  void read(const json& root);

 private:
  // Keeps one part on the error path for as long as it lives. The destructor also runs while an
  // exception unwinds, but fail() has built its message by then. A copy would pop the path twice,
  // so a Scope has to be constructed in place.
  struct Scope {
    Scope(Reader& r, std::string part) : reader(r) { reader.path_.push_back(std::move(part)); }
    ~Scope() { reader.path_.pop_back(); }
    Reader& reader;
  };

  // Joins the path with slashes, except that a list position follows its list directly: "bones"
  // and "[3]" give "bones[3]", while "animations", "run" and "bones" give "animations/run/bones".
  [[noreturn]] void fail(const std::string& what) const {
    std::string where;
    for (const std::string& p : path_) where += (where.empty() || p.front() == '[' ? "" : "/") + p;
    throw FormatError(where.empty() ? what : where + ": " + what);
  }

  // The result refers into the parsed document, so it is good only as long as the root is alive.
  const json& member(const json& obj, const char* key) const {
    if (!obj.is_object() || !obj.contains(key)) fail(std::string("missing \"") + key + "\"");
    return obj.at(key);
  }
  // The fallback covers an absent key only. A value of the wrong type, null included, is an error,
  // and text() keeps the same rule.
  float number(const json& obj, const char* key, float fallback) const {
    if (!obj.contains(key)) return fallback;
    const json& v = obj.at(key);
    if (!v.is_number()) fail(std::string("\"") + key + "\" is not a number");
    return v.get<float>();
  }
  std::string text(const json& obj, const char* key, const std::string& fallback) const {
    if (!obj.contains(key)) return fallback;
    const json& v = obj.at(key);
    if (!v.is_string()) fail(std::string("\"") + key + "\" is not a string");
    return v.get<std::string>();
  }
  // An absent key and an empty string fail alike, so callers get a name with at least one
  // character.
  std::string requiredText(const json& obj, const char* key) const {
    std::string s = text(obj, key, "");
    if (s.empty()) fail(std::string("missing \"") + key + "\"");
    return s;
  }
  Vec2 pair(const json& obj, const char* key, Vec2 fallback) const;
  Color color(const json& v) const;
  // Hands its argument back so the check can wrap a value inside an expression; array() does the
  // same for lists.
  const json& object(const json& v, const char* what) const {
    if (!v.is_object()) fail(std::string(what) + " must be an object");
    return v;
  }
  const json& array(const json& v, const char* what) const {
    if (!v.is_array()) fail(std::string(what) + " must be a list");
    return v;
  }
  // Fails instead of returning a negative index, so callers may index with the result directly. It
  // only knows the bones stored so far, as slotIndex only knows the slots.
  int boneIndex(const std::string& name) const {
    int i = out_.findBone(name);
    if (i < 0) fail("no bone \"" + name + "\"");
    return i;
  }
  int slotIndex(const std::string& name) const {
    int i = out_.findSlot(name);
    if (i < 0) fail("no slot \"" + name + "\"");
    return i;
  }
  // Looks through all skins because an attachment may exist in just one of them; which skin
  // supplies the picture is settled later, when the name is looked up on a skeleton.
  bool anySkinHas(int slot, const std::string& attachment) const {
    for (const Skin& s : out_.skins)
      if (s.find(slot, attachment)) return true;
    return false;
  }

  // Calls fn(index, element) for each element of a list, with the index on the error path.
  template <class Fn>
  void eachElement(const json& list, const char* what, Fn fn) {
    // Checked before an index goes on the path, so a value of the wrong type is reported against
    // the list itself.
    array(list, what);
    for (size_t i = 0; i < list.size(); ++i) {
      Scope s(*this, "[" + std::to_string(i) + "]");
      fn(static_cast<int>(i), list[i]);
    }
  }
  // The element's "name", which must not be taken yet (taken(name) tells).
  template <class Taken>
  std::string newName(const json& element, const char* kind, Taken taken) const {
    // Runs before the element is stored, so an element cannot clash with itself.
    std::string name = requiredText(element, "name");
    if (taken(name)) fail(std::string(kind) + " \"" + name + "\" appears twice");
    return name;
  }

  // x, y, rotation and scale of a bone or an attachment.
  template <class Placed>
  void readPlacement(const json& j, Placed& out) const {
    // Only the position is a length and gets converted; rotation and scale mean the same in any
    // unit. At 100 pixels per unit an x of 250 becomes 2.5.
    out.x = number(j, "x", 0) * unit_;
    out.y = number(j, "y", 0) * unit_;
    out.rotation = number(j, "rotation", 0);
    Vec2 scale = pair(j, "scale", {1, 1});
    out.scaleX = scale.x;
    out.scaleY = scale.y;
  }

  void readBones(const json& bones);
  void readSlots(const json& slots);
  void readSkins(const json& skins);
  void readAttachment(Skin& skin, int slot, const std::string& name, const json& a);
  void readEvents(const json& events);
  void readAnimation(const std::string& name, const json& a);
  void readBoneChannel(Animation& anim, int bone, const std::string& channel, const json& keys);
  void readSlotChannel(Animation& anim, int slot, const std::string& channel, const json& keys);
  void readDrawOrder(Animation& anim, const json& keys);
  void readEventKeys(Animation& anim, const json& events);
  // Calls fn(key, value) for each member of an object, with the key on the error path. With a
  // name, the object is obj's member of that name (and is on the path too).
  template <class Fn>
  void eachMember(const json& obj, const char* name, Fn fn) {
    // Lives until the function returns, so the name stays on the path around every member's own
    // scope. emplace builds it in place, with no temporary whose destructor would pop the path
    // early. Callers pass a name only after checking that the member exists.
    std::optional<Scope> outer;
    if (name) outer.emplace(*this, name);
    const json& members = object(name ? obj.at(name) : obj, "a value here");
    for (auto it = members.begin(); it != members.end(); ++it) {
      Scope s(*this, it.key());
      fn(it.key(), it.value());
    }
  }
  // One key: [time, values..., ease?]. Returns the time; checks times never go back.
  float keyTime(const json& key, size_t valueCount, float previous) const;
  Curve keyEase(const json& key, size_t valueCount) const;
  // The index counts from the start of the key, where the time sits at 0, so the first value is 1.
  // keyTime has to check the length first, as nothing here does.
  float keyNumber(const json& key, size_t i) const {
    if (!key[i].is_number()) fail("key value " + std::to_string(i) + " is not a number");
    return key[i].get<float>();
  }
  template <class Values, class ReadValue>
  void readCurveKeys(const json& keys, size_t valueCount, KeyTimes& times, Values& values, ReadValue readValue);

  SkeletonData& out_;
  // read() sets this before the bones, since every later length is multiplied by it.
  float unit_ = 0.01f;  // world units per file unit
  std::vector<std::string> path_;
};

// A single number stands for both halves, so a "scale" of 2 reads as (2, 2).
Vec2 Reader::pair(const json& obj, const char* key, Vec2 fallback) const {
  if (!obj.contains(key)) return fallback;
  const json& v = obj.at(key);
  if (v.is_number()) return {v.get<float>(), v.get<float>()};
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    fail(std::string("\"") + key + "\" must be a number or two numbers");
  return {v[0].get<float>(), v[1].get<float>()};
}

Color Reader::color(const json& v) const {
  if (!v.is_string()) fail("colour must be a string like \"#rrggbb\" or \"#rrggbbaa\"");
  std::string s = v.get<std::string>();
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  if (s.size() != 6 && s.size() != 8) fail("bad colour \"" + v.get<std::string>() + "\"");
  // Alpha starts at 255 because six digits fill only the first three entries: "#ff8000" gives 255,
  // 128, 0, 255, and "#ff800080" replaces the last with 128.
  std::array<unsigned, 4> c{0, 0, 0, 255};
  for (size_t i = 0; i < s.size() / 2; ++i) {
    char* end = nullptr;
    std::string byte = s.substr(i * 2, 2);
    c[i] = static_cast<unsigned>(std::strtoul(byte.c_str(), &end, 16));
    // strtoul stops at the first character it can't use, so a pair like "1g" ends one character
    // early and is refused instead of being read as 1.
    if (end != byte.c_str() + 2) fail("bad colour \"" + v.get<std::string>() + "\"");
  }
  return Color::fromBytes(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]),
                          static_cast<uint8_t>(c[3]));
}

// Fills the data section by section. bones is the one required section; slots, skins and events
// fall back to empty containers, so their readers run either way, and readSkins still makes its
// default skin.
void Reader::read(const json& root) {
  object(root, "the skeleton");
  out_.name = text(root, "name", out_.name);
  out_.imageFolder = text(root, "images", out_.imageFolder);
  float ppu = number(root, "pixelsPerUnit", 100);
  if (ppu <= 0) fail("\"pixelsPerUnit\" must be above 0");
  unit_ = 1.0f / ppu;
  {
    Scope s(*this, "bones");
    readBones(array(member(root, "bones"), "bones"));
  }
  {
    Scope s(*this, "slots");
    readSlots(root.contains("slots") ? root.at("slots") : json::array());
  }
  {
    Scope s(*this, "skins");
    readSkins(root.contains("skins") ? root.at("skins") : json::object());
  }
  // Setup attachments must exist in some skin, or the slot would be silently empty.
  for (const SlotData& slot : out_.slots) {
    // The element's index scope is long gone here, so the path is rebuilt with the slot's name.
    // This check has to wait until all skins are read.
    Scope s(*this, "slots/" + slot.name);
    if (!slot.attachment.empty() && !anySkinHas(slot.index, slot.attachment))
      fail("no skin holds attachment \"" + slot.attachment + "\"");
  }
  {
    Scope s(*this, "events");
    readEvents(root.contains("events") ? root.at("events") : json::object());
  }
  if (root.contains("animations"))
    eachMember(root, "animations", [&](const std::string& name, const json& a) {
      readAnimation(name, object(a, "an animation"));
    });
}

// Stores the bones in file order. Each element either adds one bone or throws, so a bone's index
// equals its position in the list.
void Reader::readBones(const json& bones) {
  if (bones.empty()) fail("a skeleton needs at least one bone");
  eachElement(bones, "bones", [&](int i, const json& element) {
    const json& b = object(element, "a bone");
    BoneData bone;
    bone.name = newName(b, "bone", [&](const std::string& n) { return out_.findBone(n) >= 0; });
    bone.index = i;
    std::string parent = text(b, "parent", "");
    if (!parent.empty()) {
      // The bone itself is not stored yet, so this finds earlier bones only. A parent's index is
      // therefore below its child's, which rules out cycles and a bone that is its own parent.
      bone.parent = out_.findBone(parent);
      if (bone.parent < 0) fail("parent \"" + parent + "\" must be listed before its children");
    }
    readPlacement(b, bone);
    bone.length = number(b, "length", 0) * unit_;
    out_.bones.push_back(std::move(bone));
  });
}

void Reader::readSlots(const json& slots) {
  eachElement(slots, "slots", [&](int i, const json& element) {
    const json& j = object(element, "a slot");
    SlotData slot;
    slot.name = newName(j, "slot", [&](const std::string& n) { return out_.findSlot(n) >= 0; });
    slot.index = i;
    // Required, unlike a bone's parent: each slot hangs on a bone that already exists.
    slot.bone = boneIndex(requiredText(j, "bone"));
    if (j.contains("color")) slot.color = color(j.at("color"));
    slot.attachment = text(j, "attachment", "");
    out_.slots.push_back(std::move(slot));
  });
}

void Reader::readSkins(const json& skins) {
  // The default skin exists and comes first even when the file lists none.
  out_.skins.emplace_back("default");
  eachMember(skins, nullptr, [&](const std::string& name, const json& bySlot) {
    if (name != "default") out_.skins.emplace_back(name);
    // The document may list "default" after other skins, so it is picked by name and not by
    // position. The reference stays good because no skin is added until this callback has
    // returned.
    Skin& skin = name == "default" ? out_.skins.front() : out_.skins.back();
    eachMember(bySlot, nullptr, [&](const std::string& slot, const json& attachments) {
      int index = slotIndex(slot);
      eachMember(attachments, nullptr, [&](const std::string& attachment, const json& a) {
        readAttachment(skin, index, attachment, object(a, "an attachment"));
      });
    });
  });
}

// Reads one picture, stores it in the skeleton's list and registers it in the skin under its slot.
// The image path defaults to the attachment's name.
void Reader::readAttachment(Skin& skin, int slot, const std::string& name, const json& a) {
  RegionAttachment r;
  r.name = name;
  r.path = text(a, "path", name);
  // Refused here, before the attachment is stored, so the path never reaches the code that loads
  // images.
  if (!resources::isSafeRelativePath(r.path)) fail("unsafe image path \"" + r.path + "\"");
  r.index = static_cast<int>(out_.attachments.size());
  readPlacement(a, r);
  // The zero default fails the next check, which makes "size" mandatory. One number gives a
  // square: 64 at 100 pixels per unit is 0.64 by 0.64.
  Vec2 size = pair(a, "size", {0, 0});
  if (size.x <= 0 || size.y <= 0) fail("\"size\" must be two numbers above 0");
  r.width = size.x * unit_;
  r.height = size.y * unit_;
  if (a.contains("color")) r.color = color(a.at("color"));
  r.updateCorners();
  out_.attachments.push_back(std::move(r));
  // The skin keeps the address of the stored element, not of the local one, so add() has to follow
  // the push. Stored attachments must stay at their address for as long as a skin refers to them.
  skin.add(slot, &out_.attachments.back());
}

void Reader::readEvents(const json& events) {
  eachMember(events, nullptr, [&](const std::string& name, const json& value) {
    const json& e = object(value, "an event");
    EventData data;
    data.name = name;
    // number() reads a float and the cast drops any fraction, so 2.9 gives 2.
    data.intValue = static_cast<int>(number(e, "int", 0));
    data.floatValue = number(e, "float", 0);
    data.stringValue = text(e, "string", "");
    out_.events.push_back(std::move(data));
  });
}

// Checks a key's shape for the readers that follow, which then index into it freely. With two
// values a key holds three elements, or four with an ease; any other length fails.
float Reader::keyTime(const json& key, size_t valueCount, float previous) const {
  if (!key.is_array() || key.size() < 1 + valueCount || key.size() > 2 + valueCount)
    fail("a key is [time, " + std::to_string(valueCount) + " value(s), optional ease]");
  if (!key[0].is_number()) fail("key time is not a number");
  float t = key[0].get<float>();
  if (t < 0) fail("key time below 0");
  // Equal times pass, which allows a jump: with two keys at the same time, playback takes the
  // later one from that moment on. A channel's first key is compared with 0.
  if (t < previous) fail("key times must not go back");
  return t;
}

// Expects a key that keyTime has accepted. Its length alone tells whether an ease is present:
// [0.5, 10, 20, "step"] with two values has it at index 3, and a key without one is linear.
Curve Reader::keyEase(const json& key, size_t valueCount) const {
  if (key.size() == 1 + valueCount) return Curve::linear();
  const json& e = key[1 + valueCount];
  if (e.is_array()) {
    if (e.size() != 4) fail("an ease curve is [x1, y1, x2, y2]");
    for (const json& n : e)
      if (!n.is_number()) fail("an ease curve is [x1, y1, x2, y2]");
    return Curve::bezier(e[0].get<float>(), e[1].get<float>(), e[2].get<float>(), e[3].get<float>());
  }
  // Any other type turns into an empty name, which matches none of the cases below and ends in the
  // error.
  std::string name = e.is_string() ? e.get<std::string>() : "";
  if (name == "linear") return Curve::linear();
  if (name == "step") return Curve::step();
  if (name == "smooth") return Curve::bezier(0.42f, 0, 0.58f, 1);
  if (name == "in") return Curve::bezier(0.42f, 0, 1, 1);
  if (name == "out") return Curve::bezier(0, 0, 0.58f, 1);
  fail("unknown ease (linear, step, smooth, in, out or [x1, y1, x2, y2])");
}

// Fills times, curves and values in step, one entry each per key, so that one index fits all three
// during playback. keyTime runs first because keyEase and readValue rely on the length it checks.
// The time it returns becomes the lower limit for the next key.
template <class Values, class ReadValue>
void Reader::readCurveKeys(const json& keys, size_t valueCount, KeyTimes& times, Values& values, ReadValue readValue) {
  float previous = 0;
  eachElement(keys, "keys", [&](int, const json& key) {
    previous = keyTime(key, valueCount, previous);
    times.times.push_back(previous);
    times.curves.push_back(keyEase(key, valueCount));
    values.push_back(readValue(key));
  });
}

void Reader::readBoneChannel(Animation& anim, int bone, const std::string& channel, const json& keys) {
  BoneTimeline t;
  t.bone = bone;
  if (channel == "rotate") {
    t.kind = ChannelKind::Rotate;
    // A rotation needs one number, so y stays 0 and the timeline reads x alone.
    readCurveKeys(keys, 1, t.keys, t.values, [&](const json& k) { return Vec2{keyNumber(k, 1), 0}; });
  } else if (channel == "translate" || channel == "scale") {
    bool move = channel == "translate";
    t.kind = move ? ChannelKind::Translate : ChannelKind::Scale;
    // Offsets are lengths and go to world units, while scale factors stay as written: a translate
    // of 50 at 100 pixels per unit becomes 0.5, a scale of 50 stays 50.
    float u = move ? unit_ : 1.0f;
    readCurveKeys(keys, 2, t.keys, t.values, [&](const json& k) { return Vec2{keyNumber(k, 1) * u, keyNumber(k, 2) * u}; });
  } else {
    fail("unknown bone channel (rotate, translate or scale)");
  }
  anim.bones.push_back(std::move(t));
}

void Reader::readSlotChannel(Animation& anim, int slot, const std::string& channel, const json& keys) {
  if (channel == "color") {
    ColorTimeline t;
    t.slot = slot;
    readCurveKeys(keys, 1, t.keys, t.values, [&](const json& k) { return color(k[1]); });
    anim.colors.push_back(std::move(t));
    return;
  }
  if (channel != "attachment") fail("unknown slot channel (color or attachment)");
  AttachmentTimeline t;
  t.slot = slot;
  // Attachments switch at once and have nothing to ease. The curves are read into this temporary,
  // so a bad ease still fails, and only the times are kept.
  KeyTimes times;
  readCurveKeys(keys, 1, times, t.names, [&](const json& k) {
    // An explicit null hides the slot's picture; the timeline stores it as an empty name.
    if (k[1].is_null()) return std::string();
    if (!k[1].is_string() || !anySkinHas(slot, k[1].get<std::string>()))
      fail("attachment key names no attachment of this slot");
    return k[1].get<std::string>();
  });
  t.times = std::move(times.times);
  anim.attachments.push_back(std::move(t));
}

// Stores the whole order of slots for each key, as indices instead of names. As with attachments,
// only the key times survive.
void Reader::readDrawOrder(Animation& anim, const json& keys) {
  DrawOrderTimeline t;
  KeyTimes times;
  readCurveKeys(keys, 1, times, t.orders, [&](const json& k) {
    const json& names = array(k[1], "a draw order");
    std::vector<int> order;
    std::vector<bool> seen(out_.slots.size(), false);
    for (const json& n : names) {
      int slot = slotIndex(n.is_string() ? n.get<std::string>() : "");
      if (seen[slot]) fail("a draw order names a slot twice");
      seen[slot] = true;
      order.push_back(slot);
    }
    // With repeats and unknown names already refused, a matching count proves that the order is a
    // permutation. For three slots [2, 0, 1] passes, while [2, 0] fails here.
    if (order.size() != out_.slots.size()) fail("a draw order must name every slot");
    return order;
  });
  t.times = std::move(times.times);
  anim.drawOrder.push_back(std::move(t));
}

void Reader::readEventKeys(Animation& anim, const json& events) {
  eachElement(events, "events", [&](int, const json& element) {
    const json& e = object(element, "an event key");
    std::string eventName = requiredText(e, "name");
    // The key keeps this pointer to the declaration. All events are stored before the first
    // animation is read, so the list no longer grows under it.
    const EventData* data = out_.findEvent(eventName);
    if (!data) fail("event \"" + eventName + "\" is not declared in \"events\"");
    SkeletonEvent ev;
    ev.data = data;
    ev.time = number(e, "time", 0);
    if (ev.time < 0) fail("event time below 0");
    // A key overrides the declared values one by one; whatever it leaves out comes from the
    // event's declaration.
    ev.intValue = static_cast<int>(number(e, "int", static_cast<float>(data->intValue)));
    ev.floatValue = number(e, "float", data->floatValue);
    ev.stringValue = text(e, "string", data->stringValue);
    anim.events.push_back(std::move(ev));
  });
}

// Builds the animation in a local and stores it only when every channel has been read. Bone, slot
// and attachment names are resolved against the finished skeleton.
void Reader::readAnimation(const std::string& name, const json& a) {
  Animation anim(name);
  if (a.contains("bones"))
    eachMember(a, "bones", [&](const std::string& bone, const json& channels) {
      int index = boneIndex(bone);
      eachMember(channels, nullptr, [&](const std::string& channel, const json& keys) {
        readBoneChannel(anim, index, channel, keys);
      });
    });
  if (a.contains("slots"))
    eachMember(a, "slots", [&](const std::string& slot, const json& channels) {
      int index = slotIndex(slot);
      eachMember(channels, nullptr, [&](const std::string& channel, const json& keys) {
        readSlotChannel(anim, index, channel, keys);
      });
    });
  if (a.contains("drawOrder")) {
    Scope s(*this, "drawOrder");
    readDrawOrder(anim, a.at("drawOrder"));
  }
  if (a.contains("events")) {
    Scope s(*this, "events");
    readEventKeys(anim, a.at("events"));
  }
  float duration = number(a, "duration", 0);
  if (duration < 0) fail("\"duration\" below 0");
  // Called once all channels are in, with 0 when the file gives no duration.
  anim.finish(duration);
  out_.animations.push_back(std::move(anim));
}

// Cuts at the last slash and drops it; a path without a slash has an empty folder.
std::string folderOf(std::string_view resourcePath) {
  size_t slash = resourcePath.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(resourcePath.substr(0, slash));
}

}  // namespace

SkeletonDataPtr parseSkeletonJson(std::string_view text, std::string_view sourceName, std::string_view imageFolder,
                                  std::string& error) {
  auto data = std::make_shared<SkeletonData>();
  // Set before the walk because read() uses the present value as its fallback, so "images" in the
  // file wins over the argument.
  data->imageFolder = std::string(imageFolder);
  try {
    json root = json::parse(text);
    Reader(*data).read(root);
  } catch (const json::exception& e) {
    // Covers both malformed text and an access with a wrong type that the Reader did not catch
    // itself.
    error = std::string(sourceName) + ": " + e.what();
    return nullptr;
  } catch (const FormatError& e) {
    error = std::string(sourceName) + ": " + e.what();
    return nullptr;
  }
  if (data->name.empty()) data->name = std::string(sourceName);
  return data;
}

SkeletonDataPtr loadSkeletonData(std::string_view resourcePath) {
  // The transparent comparison lets find() take the string_view without building a string. The
  // cache holds a shared pointer, so loaded data stays alive when no skeleton uses it.
  static std::map<std::string, SkeletonDataPtr, std::less<>> cache;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  SkeletonDataPtr data;
  static constexpr std::array<std::string_view, 1> kExtensions{".skel.json"};
  auto file = resources::find(resourcePath, kExtensions);
  std::optional<std::string> text = file ? resources::readFile(*file) : std::nullopt;
  if (!text) {
    log::error("skeleton \"", resourcePath, "\" not found");
  } else {
    std::string error;
    data = parseSkeletonJson(*text, resourcePath, folderOf(resourcePath), error);
    if (!data) log::error("skeleton ", error);
  }
  // Failures are stored too, as null. Later loads of the path return at once, without reading the
  // file or logging again.
  cache.emplace(std::string(resourcePath), data);
  return data;
}

}  // namespace engine
