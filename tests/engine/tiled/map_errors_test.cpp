// Maps read from small files written for each case: what goes into the objects, and bad maps
// that are reported with their file, layer and object and never stop the program.
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/tiled/map_loader.hpp"
#include "tests/engine/tiled/tiled_fixture.hpp"

namespace engine::testing {

// A component that shows what the map gave its fields.
class MapProbe : public Component {
 public:
  // Filled from an object property, whose value is the id of another object in the map.
  Ref<GameObject> target;
  Color tint;
  std::vector<Vec2> points;
  int number = 0;
  // Receives a resource path, not the path as the map writes it.
  std::string file;
  // The names added here are the ones map properties must use to reach the fields.
  static void reflect(Fields<MapProbe>& f) {
    f.add("target", &MapProbe::target).add("tint", &MapProbe::tint).add("points", &MapProbe::points)
        .add("number", &MapProbe::number).add("file", &MapProbe::file);
  }
};
ENGINE_COMPONENT(MapProbe)

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Each test writes its own maps into a temporary assets root, and the base class collects the
// error lines they cause.
class MapFilesTest : public TiledTest {
 protected:
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  fs::path dir = fs::temp_directory_path() / ("tiled_test_" + std::to_string(::getpid()));

  // The base goes first: it points the assets root at the fixture folder, and the later useAssets
  // call has to replace that. Clearing the folder drops files left by an earlier run with the same
  // process id.
  void SetUp() override {
    TiledTest::SetUp();
    fs::remove_all(dir);
    useAssets(dir);
  }
  // The base puts the saved assets root back before the folder it pointed to is deleted.
  void TearDown() override {
    TiledTest::TearDown();
    fs::remove_all(dir);
  }
  // Takes the path below Resources with its extension, while loadMap is given the same path
  // without it.
  void write(const std::string& resource, const std::string& text) {
    const fs::path file = dir / "Resources" / resource;
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(file) << text;
  }
  // A 4 x 4 map of 32-pixel tiles (one unit a tile) with the given layers.
  static Json map(Json layers, Json tilesets = Json::array()) {
    // The JSON library reads a braced list of pairs that start with a string as an object; the
    // extra braces around the one property make it a list holding one object.
    return {{"type", "map"}, {"orientation", "orthogonal"}, {"width", 4}, {"height", 4}, {"tilewidth", 32},
            {"tileheight", 32}, {"infinite", false}, {"properties", {{{"name", "pixelsPerUnit"}, {"type", "float"}, {"value", 32}}}},
            {"tilesets", tilesets}, {"layers", layers}};
  }
  // The fixed layer name is what the tests rely on in paths such as "things/probe" and in messages
  // that start with "layer 'things'".
  static Json objects(Json list) {
    return {{"type", "objectgroup"}, {"name", "things"}, {"objects", list}};
  }
  // Every object covers the one tile at pixel (32, 32) unless a test changes it. The class goes
  // into "type", and an empty one asks for no component.
  static Json object(int id, const std::string& name, const std::string& cls, Json properties = Json::array()) {
    return {{"id", id}, {"name", name}, {"type", cls}, {"x", 32}, {"y", 32}, {"width", 32}, {"height", 32},
            {"properties", properties}};
  }
  static Json property(const std::string& name, const std::string& type, Json value) {
    return {{"name", name}, {"type", type}, {"value", value}};
  }
};

// One object carries a property of each kind that needs converting, and the result is read back
// from its components.
TEST_F(MapFilesTest, PropertiesBecomeFieldsAndReferences) {
  // The target has id 2, which comes after the probe in the list, so the reference can only be
  // resolved once the later object is known.
  Json probe = object(1, "probe", "MapProbe",
                      {property("target", "object", 2), property("tint", "color", "#80ff0000"),
                       property("points", "string", "[[1, 2], [3, 4]]"), property("number", "int", 7),
                       property("file", "file", "../../Maps/a.png"), property("BoxCollider2D.size", "string", "[2, 3]")});
  Json door = object(2, "door", "");
  door["rotation"] = 90;
  // Before the turn the centre lies 32 pixels right of and 16 below the corner; a quarter
  // clockwise makes that 16 left and 32 below, hence (16, 64).
  door["width"] = 64;
  write("Prefabs/map/props.tmj", map(Json::array({objects({probe, door})})).dump());
  tiled::LoadedMap m = tiled::loadMap("Prefabs/map/props");
  ASSERT_TRUE(m);
  // The check for an empty list matters because front() on an empty vector is undefined.
  EXPECT_EQ(m.errors, 0) << (errors.empty() ? "" : errors.front());
  GameObject* p = m.root->find("things/probe");
  auto* probeC = p->getComponent<MapProbe>();
  ASSERT_NE(probeC, nullptr);
  EXPECT_EQ(probeC->target.get(), m.root->find("things/door"));
  // Map colours put alpha first, so "#80ff0000" is red at alpha 0x80.
  EXPECT_EQ(probeC->tint, Color::fromBytes(255, 0, 0, 0x80));
  EXPECT_EQ(probeC->points, (std::vector<Vec2>{{1, 2}, {3, 4}}));
  EXPECT_EQ(probeC->number, 7);
  // The path is relative to the map's folder, Prefabs/map: two steps up lead to the resource root,
  // and the extension is dropped.
  EXPECT_EQ(probeC->file, "Maps/a");
  // In a dotted property name the part before the dot picks the component and the part after it
  // the field.
  EXPECT_EQ(p->getComponent<BoxCollider2D>()->size(), (Vec2{2, 3}));
  // Turned a quarter clockwise about its top-left corner (pixel 32, 32): its centre is at
  // pixel (16, 64), one and a half units left of the map's centre and level with it.
  GameObject* d = m.root->find("things/door");
  EXPECT_NEAR(d->transform().position().x, -1.5f, 1e-5f);
  EXPECT_NEAR(d->transform().position().y, 0, 1e-5f);
  // Map files count rotation clockwise and the engine counter-clockwise, so the sign flips.
  EXPECT_NEAR(d->transform().rotation(), -90, 1e-4f);
}

// Runs a table of faulty maps through the loader and checks for each whether a map still comes out
// and which message is logged.
TEST_F(MapFilesTest, BadMapsAreReportedWithTheirFileAndObject) {
  // Neither tileset file is ever written, so the message about XML shows that a .tsx source is
  // refused by its name and not as a missing file.
  const Json tsx = {{"firstgid", 1}, {"source", "tiles.tsx"}};
  const Json missing = {{"firstgid", 1}, {"source", "gone.tsj"}};
  const Json tiles = {{"type", "tilelayer"}, {"name", "ground"}, {"width", 4}, {"height", 4}, {"data", Json::array()}};
  Json fourTiles = tiles;
  // Sixteen cells fill the 4 x 4 layer, so cases built from this one fail only for the reason they
  // add.
  fourTiles["data"] = std::vector<int>(16, 1);
  Json shortTiles = tiles;
  shortTiles["data"] = {1, 1, 1};
  Json compressed = tiles;
  compressed["data"] = "eJxjYAAAAAQAAQ==";
  compressed["encoding"] = "base64";
  compressed["compression"] = "zlib";
  // Layers that cannot be built: a kind the reader does not know and a tile layer whose cells
  // would not fit in memory are left out; chunks leave the layer's cells empty.
  Json unknownKind = fourTiles;
  unknownKind["type"] = "tilelayer]";
  Json chunked = tiles;
  // Without the data key, the chunks are the only tile source the layer names.
  chunked.erase("data");
  chunked["chunks"] = Json::array();
  Json huge = fourTiles;
  // The data still has 16 cells, but the expected message is about the size: 100000 x 100000 is
  // ten thousand million cells, more than a 32-bit count holds.
  huge["width"] = 100000;
  huge["height"] = 100000;
  Json infinite = map(Json::array());
  infinite["infinite"] = true;
  Json isometric = map(Json::array());
  isometric["orientation"] = "isometric";
  struct Case {
    std::string name;
    std::string text;
    // False when the map as a whole is refused; true when the fault lies in a tileset, layer or
    // object and the rest is still built.
    bool builds;
    // Needs to be only a part of one logged error line.
    std::string message;
  };
  // The name also becomes the file name, so it must be unique and fit in a path. The last case
  // gives the width as the text "4", which does not count as a size.
  const std::vector<Case> cases = {
      {"broken", "{\"type\": \"map\", ", false, "Prefabs/map/broken.tmj: not valid JSON"},
      {"list", "[1, 2]", false, "Prefabs/map/list.tmj: not a Tiled map"},
      {"infinite", infinite.dump(), false, "infinite maps are not supported"},
      {"isometric", isometric.dump(), false, "only orthogonal maps are supported"},
      {"unknown-class", map(Json::array({objects({object(1, "door", "Dor")})})).dump(), true,
       "Prefabs/map/unknown-class.tmj: layer 'things': object 'door' (id 1): unknown class 'Dor'"},
      {"no-field", map(Json::array({objects({object(3, "gate", "TriggerLog", {property("speed", "float", 2)})})})).dump(),
       true, "layer 'things': object 'gate' (id 3): property 'speed' is no field of TriggerLog"},
      {"no-class", map(Json::array({objects({object(4, "", "", {property("speed", "float", 2)})})})).dump(), true,
       "layer 'things': object (id 4): property 'speed' has no component to go to"},
      {"bad-value", map(Json::array({objects({object(5, "probe", "MapProbe", {property("number", "string", "x")})})})).dump(),
       true, "object 'probe' (id 5): component 'MapProbe': field 'number': expected a number"},
      {"bad-ref", map(Json::array({objects({object(6, "probe", "MapProbe", {property("target", "object", 99)})})})).dump(),
       true, "property 'target': refers to object id 99, which the map does not have"},
      {"bad-layer", map(Json::array({objects({object(7, "rock", "", {property("layer", "string", "lava")})})})).dump(), true,
       "object 'rock' (id 7): unknown physics layer \"lava\""},
      {"missing-tileset", map(Json::array({fourTiles}), Json::array({missing})).dump(), true,
       "tileset \"gone.tsj\": tileset file not found"},
      {"xml-tileset", map(Json::array(), Json::array({tsx})).dump(), true, "XML tilesets are not supported"},
      {"no-tileset", map(Json::array({fourTiles})).dump(), true, "layer 'ground': tile id 1 belongs to no tileset"},
      {"compressed", map(Json::array({compressed})).dump(), true, "layer 'ground': compressed tile data is not supported"},
      {"short-data", map(Json::array({shortTiles})).dump(), true, "layer 'ground': tile data has 3 cells, the layer 16"},
      {"unknown-layer", map(Json::array({unknownKind})).dump(), true,
       "layer 'ground': unknown layer type \"tilelayer]\"; the layer is left out"},
      {"chunked", map(Json::array({chunked})).dump(), true, "layer 'ground': tile chunks (infinite maps) are not supported"},
      {"huge-layer", map(Json::array({huge})).dump(), true, "layer 'ground': a tile layer of 100000 x 100000 cells"},
      {"point-collider", map(Json::array({objects({{{"id", 8}, {"name", "spot"}, {"point", true}, {"x", 1}, {"y", 1},
                                                    {"properties", {property("collider", "bool", true)}}}})})).dump(),
       true, "object 'spot' (id 8): a point or text has no shape for a collider"},
      {"odd-types", R"({"type":"map","orientation":"orthogonal","width":"4","height":4,"tilewidth":32,"tileheight":32})",
       false, "the map has no size"},
  };
  for (const Case& c : cases) {
    // Without this, a message left from an earlier case could satisfy the check below.
    errors.clear();
    write("Prefabs/map/" + c.name + ".tmj", c.text);
    tiled::LoadedMap m = tiled::loadMap("Prefabs/map/" + c.name);
    EXPECT_EQ(static_cast<bool>(m), c.builds) << c.name;
    // Maps that are built must count their errors too, so a caller can tell them from faultless
    // ones.
    EXPECT_GT(m.errors, 0) << c.name;
    EXPECT_TRUE(logged(c.message)) << c.name << ": " << (errors.empty() ? "(nothing logged)" : errors.front());
    // A refused map has no root. Destruction waits for the end of a frame, so the step below
    // removes this map before the next one is loaded.
    if (m.root) destroy(m.root);
    app.step(0.02f);
  }
  errors.clear();
  // No file of this name was written; the loader answers with an empty result and a log line.
  EXPECT_FALSE(tiled::loadMap("Prefabs/map/nothing"));
  EXPECT_TRUE(logged("Prefabs/map/nothing.tmj: map not found"));
}

}  // namespace
}  // namespace engine::testing
