// Building objects from prefab JSON: fields, references, nesting and the errors bad data gives.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/resources.hpp"

using namespace engine;

namespace {

// A plain struct used as a list element, not a component. reflect() ties JSON keys to members,
// which is what lets an array of objects fill a vector of these.
struct Step {
  int m_type = -1;
  std::string m_param;
  static void reflect(Fields<Step>& f) { f.add("m_type", &Step::m_type).add("m_param", &Step::m_param); }
};

class BaseWidget : public Component {
 public:
  bool m_visible = true;
  static void reflect(Fields<BaseWidget>& f) { f.add("m_visible", &BaseWidget::m_visible); }
};

class Door : public BaseWidget {
 public:
  float m_speed = 1;
  Color m_tint;
  Vec2 m_offset;
  std::vector<Step> m_steps;
  // In JSON both references are path strings. A Ref to an object takes the object at the path, a
  // Ref to a component takes that component on it.
  Ref<GameObject> m_target;
  Ref<Door> m_partner;
  // Not listed in reflect(), so JSON cannot set it. It changes from -1 only when awake() copies
  // m_speed, and so shows what awake() saw.
  float speedAtAwake = -1;
  // inherit() brings in the fields of the base, so "m_visible" can stand in the JSON beside the
  // door's own fields.
  static void reflect(Fields<Door>& f) {
    f.inherit<BaseWidget>()
        .add("m_speed", &Door::m_speed)
        .add("m_tint", &Door::m_tint)
        .add("m_offset", &Door::m_offset)
        .add("m_steps", &Door::m_steps)
        .add("m_target", &Door::m_target)
        .add("m_partner", &Door::m_partner);
  }

 protected:
  void awake() override { speedAtAwake = m_speed; }
};

}  // namespace

// Registers Door under the name that "type" uses in the JSON; the class name itself does not
// appear there.
ENGINE_COMPONENT_NAMED(Door, "TestDoor")

namespace {

// Collects the error messages logged during its lifetime and passes over the other levels.
struct LogCapture {
  std::vector<std::string> errors;
  int id;
  // The sink captures this, so it must be removed before the object goes, which the destructor
  // does. A copy would leave two objects removing the same id.
  LogCapture() {
    id = log::addSink([this](LogLevel l, std::string_view m) {
      if (l == LogLevel::Error) errors.emplace_back(m);
    });
  }
  ~LogCapture() { log::removeSink(id); }
};

}  // namespace

TEST(Prefab, BuildsTheTreeWithFieldsAndReferencesBeforeAwake) {
  Application app;
  auto prefab = prefabs::parse("test/door", R"({
    "name": "Root", "position": [1, 2],
    "components": [{"type": "TestDoor", "m_speed": 2.5, "m_visible": false, "m_tint": "#FF000080",
                    "m_offset": [3, 4], "m_steps": [{"m_type": 5, "m_param": "a"}],
                    "m_target": "Frame/Leaf", "m_partner": "Frame"}],
    "children": [{"name": "Frame", "active": false,
                  "components": [{"type": "TestDoor"}],
                  "children": [{"name": "Leaf"}]}]
  })");
  ASSERT_TRUE(prefab);
  // Begins after parsing, so the errors it holds come from building the objects.
  LogCapture logs;
  GameObject* root = instantiate(*prefab);
  ASSERT_TRUE(root);
  EXPECT_TRUE(logs.errors.empty());
  auto* door = root->getComponent<Door>();
  ASSERT_TRUE(door);
  // 2.5 and not the default 1: the fields were filled in before awake ran.
  EXPECT_FLOAT_EQ(door->speedAtAwake, 2.5f);
  EXPECT_FALSE(door->m_visible);
  // The last two of the eight hex digits are the alpha: 80 is 128, about 0.502 of full.
  EXPECT_NEAR(door->m_tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(door->m_offset, (Vec2{3, 4}));
  ASSERT_EQ(door->m_steps.size(), 1u);
  EXPECT_EQ(door->m_steps[0].m_param, "a");
  // Both paths start below Root and pass through or end at Frame, which is inactive; that does not
  // keep a reference from being resolved.
  EXPECT_EQ(door->m_target.get(), root->find("Frame/Leaf"));
  EXPECT_EQ(door->m_partner.get(), root->find("Frame")->getComponent<Door>());
  EXPECT_FALSE(root->find("Frame")->activeSelf());
  EXPECT_EQ(root->transform().localPosition(), (Vec2{1, 2}));
}

// expectedInError is a part of the message, not the whole of it, so a case can pin just the field
// and the reason.
struct BadPrefabCase {
  const char* name;
  const char* json;
  const char* expectedInError;
};

TEST(Prefab, BadDataIsReportedWithFileObjectAndFieldAndTheRestIsBuilt) {
  // The number cases are valid JSON and fail only against the field's type: 1e61 is far above the
  // largest float, about 3.4e38, and 3000000000 is above the largest 32-bit int, 2147483647. The
  // message must name the field so that the layout's author can find it.
  const std::vector<BadPrefabCase> cases = {
      {"unknown component", R"({"name": "A", "components": [{"type": "NoSuchThing"}], "children": [{"name": "B"}]})",
       "bad/prefab: object 'A': component 'NoSuchThing': unknown component type"},
      {"bad field value", R"({"name": "A", "components": [{"type": "TestDoor", "m_speed": "fast"}]})",
       "object 'A': component 'TestDoor': field 'm_speed': expected a number"},
      {"unknown field", R"({"name": "A", "components": [{"type": "TestDoor", "m_spede": 1}]})",
       "field 'm_spede': unknown field"},
      {"dangling reference", R"({"name": "A", "components": [{"type": "TestDoor", "m_target": "Nope"}]})",
       "reference 'Nope' names no such object or component"},
      {"bad colour", R"({"name": "A", "components": [{"type": "TestDoor", "m_tint": "#GG0000"}]})",
       "field 'm_tint': expected a colour"},
      {"a name that is no text", R"({"name": 2.5, "components": [{"type": "TestDoor"}]})",
       "bad/prefab: an object's \"name\" must be a string"},
      // Numbers no float holds would make a layout of infinite size.
      {"a float beyond floats", R"({"name": "A", "components": [{"type": "TestDoor", "m_speed": 1e61}]})",
       "field 'm_speed': the number 1e+61 is out of the field's range"},
      {"a point beyond floats", R"({"name": "A", "components": [{"type": "TestDoor", "m_offset": [0, 1.7e61]}]})",
       "field 'm_offset': expected [x, y]"},
      {"an int beyond ints", R"({"name": "A", "components": [{"type": "TestDoor", "m_steps": [{"m_type": 3000000000}]}]})",
       "field 'm_type': the number 3000000000 is out of the field's range"},
      {"a decimal beyond ints", R"({"name": "A", "components": [{"type": "TestDoor", "m_steps": [{"m_type": -1e10}]}]})",
       "field 'm_type': the number -10000000000.0 is out of the field's range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Application app;
    auto prefab = prefabs::parse("bad/prefab", c.json);
    // The text is well-formed JSON in each case, so parsing succeeds; the fault is reported by
    // instantiate(), which still returns the root.
    ASSERT_TRUE(prefab);
    LogCapture logs;
    GameObject* root = instantiate(*prefab);
    ASSERT_TRUE(root);
    ASSERT_FALSE(logs.errors.empty());
    // Only the first error is compared, so the message about the fault itself has to come before
    // any that follow from it.
    EXPECT_NE(logs.errors[0].find(c.expectedInError), std::string::npos) << logs.errors[0];
  }
}

TEST(Prefab, InvalidJsonIsNullAndLogged) {
  LogCapture logs;
  EXPECT_FALSE(prefabs::parse("broken", "{ not json"));
  // Counted before the loads below, so that anything they log does not enter the count.
  ASSERT_EQ(logs.errors.size(), 1u);
  EXPECT_NE(logs.errors[0].find("broken"), std::string::npos);
  EXPECT_FALSE(prefabs::load("Prefabs/does/not/exist"));
  EXPECT_FALSE(prefabs::load("../../etc/passwd"));
}

TEST(Resources, OnlyRegularFilesAreRead) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("resources_test_" + std::to_string(::getpid()));
  fs::create_directories(dir / "Resources/xmlData/table.xml");  // a folder where a table would be
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // anything reads it. It shares the stem "table" with the folder above, which is what makes
  // loadText choose between them.
  std::ofstream(dir / "Resources/xmlData/table.txt") << "<t/>";
  std::ofstream(dir / "empty.bin");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);  // opening it for reading must not wait for a writer

  EXPECT_FALSE(resources::readFile(dir));
  EXPECT_FALSE(resources::readBinaryFile(dir));
  EXPECT_FALSE(resources::readFile(dir / "pipe"));
  EXPECT_FALSE(resources::readFile(dir / "missing"));
  // An empty file gives an empty string, which callers can tell from the lack of a result for a
  // missing one.
  EXPECT_EQ(resources::readFile(dir / "empty.bin"), std::string());
  EXPECT_EQ(resources::readFile(dir / "Resources/xmlData/table.txt"), "<t/>");

  // The assets root is shared by the whole process, so it is saved here and put back before the
  // folder is removed; later tests would otherwise look in a deleted place.
  const fs::path assets = paths::assetsRoot();
  paths::setAssetsRoot(dir);
  EXPECT_EQ(resources::loadText("xmlData/table"), "<t/>");  // the folder is passed over
  EXPECT_FALSE(resources::loadText("xmlData/none"));
  // Joined to the Resources folder, this leads to the very table just read. Getting nothing
  // therefore means the step upwards is refused, not that the file is missing.
  EXPECT_FALSE(resources::loadText("../Resources/xmlData/table"));
  paths::setAssetsRoot(assets);
  fs::remove_all(dir);
}
