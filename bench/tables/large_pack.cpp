/*
 * Generates a content pack from loop counters with no random input, so one PackSize gives the same
 * files each time. The XML and JSON are pieced together as strings, while the task table is built
 * as objects and put through the game's own writer. writeLargePack lays the results out below a
 * root, and largePack calls it for a fresh temporary folder. Nothing escapes the strings, so text
 * added here must already be valid inside an XML attribute or a JSON string.
 */
#include "bench/tables/large_pack.hpp"

#include <fstream>
#include <string>

#include "framework/common/task_table.hpp"
#include "framework/common/text_key.hpp"

namespace tables_bench {
namespace {

namespace fs = std::filesystem;

// The parent folders come first, as an ofstream does not create them. Binary mode matters for the
// task table, whose bytes must not go through newline translation.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string n(int v) { return std::to_string(v); }

// Attributes that items of all kinds carry. The remainders vary them within fixed ranges: id 57
// needs materials 57 % 50 + 1 = 8 and 57 % 30 + 2 = 29, with controlId 1, controlLevel 0 and star
// 2. The needed ids stay within 1 to 50, which at the default size are all base materials.
std::string common(int id, int type) {
  return "ID=\"" + n(id) + "\" name=\"Item " + n(id) + "\" des=\"Damage %c-%d, durability %n, a longer text to read.\" type=\"" +
         n(type) + "\" icon=\"ui/item/item_" + n(id) + "\" needMaterial=\"" + n(id % 50 + 1) + "," + n(id % 30 + 2) +
         "\" needMaterialNum=\"2,3\" controlId=\"" + n(id % 4) + "\" controlLevel=\"" + n(id % 3) +
         "\" maketime=\"-1\" star=\"" + n(id % 5) + "\" sellPrice=\"" + n(id) + "\" capacity=\"20\" prodectNum=\"1\"";
}

std::string items(int count) {
  // One share for each of the eight sections below, so a new section means a new divisor. The
  // division drops the remainder: 600 and 605 both give 75 items a section.
  const int per = count / 8;
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Materials>\n";
  int id = 1;
  // Appends one section to x. The id is captured by reference and runs on from section to section,
  // so ids never repeat: with 75 a section, the weapons have 76 to 150. `own` adds attributes to
  // the item itself and must start with a space; `data` becomes a child element, and when empty
  // the item is closed at once.
  auto section = [&](const char* name, int type, const std::string& own, const std::string& data) {
    x += std::string("<") + name + ">\n";
    for (int i = 0; i < per; ++i, ++id) {
      x += "  <Item " + common(id, type) + own + (data.empty() ? "/>\n" : ">\n    <data " + data + "/>\n  </Item>\n");
    }
    x += std::string("</") + name + ">\n";
  };
  section("BaseMaterias", 0, "", "");
  section("Weapons", 6, " weaponHeight=\"95\" buffRate=\"10,0\" buffType=\"1,0\"",
          "minatk=\"10\" maxatk=\"20\" atktype=\"1\" kangxingAtk=\"0,0,5\" chargeTime=\"1.25\" durabilityOff=\"1\" "
          "durability=\"300\" costrepaire=\"2\" spinebone=\"weapon\" spineimg=\"knife\" spineAnima=\"Melee1\" "
          "isCanReset=\"1\" angleMin=\"4\" anglemMax=\"30\" bulletNum=\"1\" beatBack=\"0.5\" beatBackDealy=\"0.1\" "
          "buffPro=\"0,10\"");
  section("Equips", 2, "", "defense=\"5,3,1\" kangxingDef=\"10,0,5\" durabilityOff=\"1\" durability=\"150\" isCanReset=\"1\" costrepaire=\"3\"");
  section("Foods", 8, "", "addhp=\"5.5\" addpower=\"30\" removebuff=\"0,0,0\"");
  section("Herbs", 7, "", "addhp=\"40\" addpower=\"0\" removebuff=\"0,0,1\"");
  section("Ammos", 9, "", "minatk=\"3\" maxatk=\"5\" kangxingAtk=\"0,0,0\" atktype=\"4\"");
  section("Draws", 10, "", "");
  section("Specials", 11, "", "");
  return x + "</Materials>\n";
}

// One entry for each TextKey name, then three for each task: 320 tasks add 960, from
// key_1000_m_name to key_1319_m_targetDescrib.
std::string texts(int tasks) {
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Msg>\n";
  auto item = [&](const std::string& key) {
    x += "  <Item id=\"" + key + "\" content_en=\"The English text of " + key + "\" content_cht=\"中文 " + key +
         "\" content_ch=\"中文 " + key + "\"/>\n";
  };
  for (int i = 0; i < TextKey::count; ++i) item(std::string(TextKey::name(static_cast<TextKey::TextKey_Idx>(i))));
  for (int t = 0; t < tasks; ++t)
    for (const char* f : {"m_name", "m_describ", "m_targetDescrib"}) item("key_" + n(t + 1000) + "_" + f);
  return x + "</Msg>\n";
}

// Each cinema has 4 frames of 4 talk lines, so the default 120 make 480 frames and 1920 lines.
std::string cinemas(int count) {
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<Cinemas>\n";
  for (int c = 0; c < count; ++c) {
    x += "<Cinema id=\"" + n(c) + "\" startFrame=\"0\" peopleNum=\"2\" compeletTaskIdx=\"-1\" receiveTaskIdx=\"-1\">\n";
    for (int f = 0; f < 4; ++f) {
      x += "  <CinemaFrames id=\"" + n(f) +
           "\" addreputation=\"1\" addBadreputation=\"0\" removeItemIdx=\"-1\" removeItemNum=\"0\" startFrameEvent=\"-1\" description=\"\">\n";
      for (int t = 0; t < 4; ++t) {
        // The last line of a frame is a choice: three answers split by bars, with three entries in
        // selectedframes to match. The other lines name their own frame there.
        x += "    <TalkMsg id=\"" + n(t) + "\" name=\"sailor\" icon=\"ui/head/sailor\" content=\"" +
             (t == 3 ? "Yes|No|Later\" selectedframes=\"1,2,3\" needreputation=\"5,0,0\" needBadreputation=\"\"/>\n"
                     : "A line of talk that is about as long as a real one.\" compeletTaskIdx=\"-1\" receiveTaskIdx=\"-1\" "
                       "selectedframes=\"" + n(f) + "\" needreputation=\"\" needBadreputation=\"\"/>\n");
      }
      x += "  </CinemaFrames>\n";
    }
    x += "</Cinema>\n";
  }
  return x + "</Cinemas>\n";
}

// Makes a table of like rows from one template, with each $ replaced by the row number: in row 7,
// extra_$ becomes extra_7. The search starts over after each replacement and ends because a number
// holds no $, so a template cannot keep a literal one.
std::string small(const char* root, const std::string& item, int count) {
  std::string x = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<") + root + ">\n";
  for (int i = 0; i < count; ++i) {
    std::string line = item;
    for (size_t at = line.find("$"); at != std::string::npos; at = line.find("$")) line.replace(at, 1, n(i));
    x += "  " + line + "\n";
  }
  return x + "</" + root + ">\n";
}

std::vector<std::uint8_t> tasks(int count) {
  vorn::Common::TaskTable table;
  for (int i = 0; i < count; ++i) {
    auto t = std::make_shared<vorn::Common::TaskData>();
    t->m_Id = i;
    t->m_name = "Task " + n(i);
    t->m_describ = "A description of the task.";
    t->m_targetDescrib = "Collect things";
    t->m_type = vorn::taskTarget_Type_collectOrProduct;
    t->m_mapName = "Jungle_03";
    // The tasks form one chain, 0 to 1 to 2 and so on, and the last has -1 for no next task.
    t->m_nextTask = i + 1 < count ? i + 1 : -1;
    // The two lists have equal lengths, as do the material lists below.
    t->m_rewardIdxs = std::vector<int>{1, 2};
    t->m_rewardNums = std::vector<int>{3, 4};
    auto data = std::make_shared<vorn::Common::taskCollectData>();
    data->m_taskId = i;
    data->m_materialIdx = {1, 2, 3};
    data->m_materialNum = {5, 5, 5};
    t->m_data = data;
    table.tryAdd(i, std::move(t));
  }
  return vorn::Common::writeTaskTable(table);
}

}  // namespace

// Files of the same name are overwritten, but others already below root are left alone.
void writeLargePack(const fs::path& root, const PackSize& size) {
  const fs::path xml = root / "Resources" / "xmlData";
  write(xml / "msg.xml", texts(size.tasks));
  write(xml / "msg2.xml", small("Msg", "<Item id=\"extra_$\" content_en=\"Extra $\" content_cht=\"额外\" content_ch=\"额外\"/>", 200));
  write(xml / "msgTask.xml", small("Msg", "<Item id=\"task_note_$\" content_en=\"Note $\" content_cht=\"备注\" content_ch=\"备注\"/>", 200));
  write(xml / "materials_en.xml", items(size.items));
  write(xml / "cinema_en.xml", cinemas(size.cinemas));
  write(xml / "ShopItem_en.xml",
        small("ShopItem", "<Item id=\"$\" name=\"Good $\" description=\"D\" shoptype=\"5\" buytype=\"2\" price=\"99\" "
                          "shopimage=\"ui/shop/shop_$\" sku=\"sku$\" isOnly=\"0\" commIndex=\"0\" rewardIds=\"1,2\" rewardNums=\"1,1\"/>",
              30));
  write(xml / "mapdes.xml",
        small("Msg", "<Item id=\"Map_$(Clone)\" mapName=\"key_bigmap_hs\" monsterName=\"Wolf,Bear\" monsterAtk=\"10,20\" "
                     "monsterDef=\"5,6\" foodid=\"1,2,3\" monsterfoodId=\"1,2/3\" shopName=\"key_junglemerchants\" shopIndex=\"1,2,3\"/>",
              20));
  write(xml / "chatMsg_en.xml",
        small("chatMsg", "<Item name=\"Monster$\" zhuijiMsg=\"a/b\" zhuijiGl=\"50\" leaveMsg=\"c\" leaveGl=\"10\" attackMsg=\"d/e\" "
                         "attackGl=\"20\" hurtMsg=\"f\" hurtGl=\"30\" diedMsg=\"g\" diedGl=\"40\"/>",
              30));
  write(xml / "dailySign.xml", small("Parent", "<Item id=\"$\" groupId=\"0\" rewardId=\"1\" rewardNum=\"3\"/>", 20));
  // Four benches of three upgrade levels each. The comma is put before an element when its index
  // is not 0, so none trails at the end, which JSON does not allow.
  std::string benches = "{\"m_benches\":[";
  for (int b = 0; b < 4; ++b) {
    benches += std::string(b ? "," : "") + "{\"m_workBench\":" + n(b) + ",\"m_upgradeData\":[";
    for (int l = 0; l < 3; ++l)
      benches += std::string(l ? "," : "") +
                 "{\"m_NameKey\":\"key_build\",\"m_DescribKey\":\"key_build\",\"m_materiaIdx\":[1,2],\"m_materiaNum\":[3,4],"
                 "\"m_Image\":\"ui/bench/b\",\"m_uiIcon\":\"ui/bench/i\",\"m_needCompleteTask\":[]}";
    benches += "]}";
  }
  write(root / "Resources" / "ControlBenchData.json", benches + "]}");
  // Building the string from a pair of iterators keeps zero bytes, where a C string would stop at
  // the first.
  auto bytes = tasks(size.tasks);
  write(root / "StreamingAssets" / "data" / "td.dt", std::string(bytes.begin(), bytes.end()));
}

// The static local is set up on the first call only, and later calls return the same path. The old
// folder is removed first so that files from an earlier run cannot mix with the new ones; the
// empty braces take the default PackSize.
const fs::path& largePack() {
  static const fs::path root = [] {
    fs::path p = fs::temp_directory_path() / "harrowdeep_tables_bench";
    fs::remove_all(p);
    writeLargePack(p, {});
    return p;
  }();
  return root;
}

}  // namespace tables_bench
