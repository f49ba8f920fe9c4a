/*
 * Gives authoring tests a throw-away assets folder and the helpers to drive the edit screens in
 * it. Set-up builds the pack in the temporary directory, links the shipped resources into it
 * except xmlData, and points the asset root, data folder and task source there, so the tables a
 * test works on are its own. A test then writes its tables, opens a screen, types or runs script
 * steps, and reads the outcome from the scene, the files or the collected log lines. Tear-down
 * must follow, as the roots and game tables are shared by the whole process.
 */
#include "tests/story/authoring/authoring_pack.hpp"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/render_service.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_service.hpp"
#include "framework/common/game_data.hpp"
#include "story/authoring/authoring_files.hpp"

namespace authoring_test {

// Each frame's text is "id.frame", so a test can tell where a line came from: id 5 with two frames
// gives "5.0" and "5.1". The comments go in unescaped right after the root tag and must be valid
// XML there.
std::string cinemaTable(const std::vector<int>& ids, int frames, const std::string& comments) {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<Cinemas>\n" + comments;
  for (int id : ids) {
    out += "  <Cinema id=\"" + std::to_string(id) +
           "\" startFrame=\"0\" peopleNum=\"2\" compeletTaskIdx=\"-1\" receiveTaskIdx=\"-1\">\n";
    for (int f = 0; f < frames; ++f) {
      const std::string n = std::to_string(f);
      out += "    <CinemaFrames id=\"" + n +
             "\" addreputation=\"0\" addBadreputation=\"0\" removeItemIdx=\"-1\" removeItemNum=\"0\" "
             "startFrameEvent=\"-1\" description=\"\">\n"
             "      <TalkMsg id=\"0\" name=\"sailor\" icon=\"ui/head/sailor\" content=\"" +
             std::to_string(id) + "." + n + "\" selectedframes=\"" + n +
             "\" needreputation=\"\" needBadreputation=\"\" compeletTaskIdx=\"-1\" receiveTaskIdx=\"-1\"/>\n"
             "    </CinemaFrames>\n";
    }
    out += "  </Cinema>\n";
  }
  return out + "</Cinemas>\n";
}

void AuthoringPack::SetUp() {
  oldAssets = engine::paths::assetsRoot();
  pack = std::filesystem::path(::testing::TempDir()) / ("authoring-" + std::to_string(::getpid()));
  std::filesystem::remove_all(pack);
  const std::filesystem::path resources = std::filesystem::path(SOURCE_ROOT) / "assets" / "Resources";
  std::filesystem::create_directories(pack / "Resources" / "xmlData");
  std::filesystem::create_directories(pack / "StreamingAssets" / "data");
  // Only the top-level entries are linked. xmlData stays a real, empty folder, so tables written
  // there do not touch the source tree; a write below a linked folder would.
  for (const auto& entry : std::filesystem::directory_iterator(resources))
    if (entry.path().filename() != "xmlData")
      std::filesystem::create_directory_symlink(entry.path(), pack / "Resources" / entry.path().filename());
  engine::paths::setAssetsRoot(pack);
  engine::paths::setDataDir(pack / "data");
  authoring_files::setTaskSource(pack / "tasks.json");
  app.addService<engine::RenderService>(nullptr);
  app.service<engine::ui::UiService>();
  // These tables are static and would carry one test's data into the next.
  vorn::Common::GameData::m_taskData = {};
  vorn::Common::GameData::m_cinemaData.clear();
  sink = engine::log::addSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
}

void AuthoringPack::TearDown() {
  // The sink holds this fixture, so it goes first. The scene is cleared while the pack is still
  // the asset root.
  engine::log::removeSink(sink);
  engine::Scene::current().clear(false);
  engine::paths::setAssetsRoot(oldAssets);
  authoring_files::setTaskSource({});
  // Removes the links themselves, not the shipped resources they point to.
  std::filesystem::remove_all(pack);
  vorn::Common::GameData::m_taskData = {};
}

void AuthoringPack::write(const std::filesystem::path& file, const std::string& text) const {
  std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string.
std::string AuthoringPack::read(const std::filesystem::path& file) const {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void AuthoringPack::writeCinemas(const std::vector<int>& ids, int frameCount, const std::string& comments) const {
  const std::string english = cinemaTable(ids, frameCount, comments);
  std::string chinese = english;
  // Nine characters is the length of content=" with its quote, so "5.0" becomes "zh5.0" and the
  // two languages can be told apart.
  for (size_t at = chinese.find("content=\""); at != std::string::npos; at = chinese.find("content=\"", at + 1))
    chinese.insert(at + 9, "zh");
  write(xml("cinema_en.xml"), english);
  write(xml("cinema.xml"), chinese);
}

void AuthoringPack::frames(int n) {
  for (int i = 0; i < n; ++i) app.step(1.0f / 60);
}

bool AuthoringPack::run(const std::string& steps) { return engine::script::run(app, steps, "test", 1.0f / 60); }

engine::GameObject* AuthoringPack::open(const std::string& screen) {
  engine::GameObject* go = engine::instantiate("Prefabs/edit/" + screen);
  frames(2);
  return go;
}

// A failed assertion leaves only this helper; the test itself goes on.
void AuthoringPack::type(const std::string& path, const std::string& text) {
  engine::GameObject* go = engine::Scene::current().findPath(path);
  auto* field = go ? go->getComponent<engine::ui::InputField>() : nullptr;
  ASSERT_NE(field, nullptr) << "no input field at " << path;
  field->setText(text);
}

// A missing node or text comes back as a marker naming the path, so a failed comparison says what
// was not found.
std::string AuthoringPack::shown(const std::string& path) const {
  engine::GameObject* go = engine::Scene::current().findPath(path);
  if (!go) return "<no " + path + ">";
  if (auto* field = go->getComponent<engine::ui::InputField>()) return field->text();
  if (auto* text = go->getComponent<engine::ui::Text>()) return text->text();
  return "<no text at " + path + ">";
}

bool AuthoringPack::toasted(const std::string& screen, const std::string& text) const {
  engine::GameObject* root = engine::Scene::current().findPath(screen);
  for (size_t i = 0; root && i < root->childCount(); ++i) {
    engine::GameObject* child = root->child(i);
    auto* t = child->name() == "toastText" ? child->getComponent<engine::ui::Text>() : nullptr;
    if (t && t->text().find(text) != std::string::npos) return true;
  }
  return false;
}

bool AuthoringPack::logged(const std::string& text) const {
  for (const std::string& line : log)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace authoring_test
