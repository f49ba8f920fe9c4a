// The content checker run as a program over a copy of the shipped pack into which one fault is
// put at a time: each is reported, with where it is, and fails the check; and given a folder
// that is no pack, it says so and stops with a usage error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// One row of the fault table: the whole content written to one file of the copied pack, and the
// text the checker must then print. The name serves only to label a failed expectation.
struct Fault {
  const char* name;
  const char* file;  // below the copy's root; "src/..." is the source tree
  // This replaces the entire file, not a part of it, so a row aimed at a shipped file takes away
  // what that file used to provide.
  const char* content;
  const char* reported;  // a piece of the error line
};

const Fault kFaults[] = {
    {"a layout naming a missing picture", "assets/Resources/Prefabs/view/Extra.prefab.json",
     R"({"name": "Extra", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "ui/none/here"}]})",
     "Prefabs/view/Extra.prefab.json/components[1]/sprite: picture \"ui/none/here\" does not exist"},
    {"a layout naming an unknown component", "assets/Resources/Prefabs/view/Extra.prefab.json",
     R"({"name": "Extra", "components": [{"type": "RectTransfrom"}]})", "unknown component type"},
    {"a layout that is not JSON", "assets/Resources/Prefabs/view/Extra.prefab.json",
     "{\"name\": ", "is not valid JSON"},
    {"a skeleton event naming a missing sound", "assets/Resources/Spine/extra/extra.skel.json",
     R"({"name": "extra", "bones": [{"name": "root"}], "slots": [], "skins": {},
        "events": {"playsound": {"string": "au_NoSuchSound"}}, "animations": {}})",
     "Spine/extra/extra: event playsound: sound \"audio/au_NoSuchSound\" does not exist"},
    {"a skeleton missing a picture", "assets/Resources/Spine/extra/extra.skel.json",
     R"({"name": "extra", "bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": {"default": {"body": {"body": {"size": [10, 10]}}}}, "events": {}, "animations": {}})",
     "picture \"Spine/extra/body\" does not exist"},
    {"a damaged film", "assets/Resources/Video/open_story.webm", "not a film at all",
     "Video/open_story: the film cannot be played"},
    {"a sound that is no sound", "assets/Resources/audio/au_Click.ogg", "noise",
     "au_Click.ogg: is neither an Ogg nor a WAV sound"},
    {"a kill task that no monster template names", "assets/Resources/Prefabs/monster/Bandit.prefab.json",
     R"({"name": "Bandit", "components": [{"type": "Monster", "m_monsterName": "key_combat_mutant"}]})",
     "task 12: kills \"key_combat_bandit\", the name key of no monster template under Prefabs/monster"},
    {"code naming a missing picture", "src/story/extra.cpp", "const char* kIcon = \"ui/none/there\";\n",
     "story/extra.cpp:1: picture \"ui/none/there\" does not exist"},
    {"a map the world map does not show", "assets/Resources/Prefabs/map/Extra.tmj", "{}",
     "Prefabs/view/BigMapView: the map Extra has no node of its own passing \"Prefabs/map/Extra\""},
    {"a map without a description", "assets/Resources/Prefabs/map/Extra.tmj", "{}",
     "xmlData/mapdes: the map Extra has no map description record"},
    {"code playing a missing tune", "src/world/extra.cpp",
     "void f() { AudioManager::playMusic(player, \"no_tune\"); }\n",
     "world/extra.cpp:1: sound \"audio/no_tune\" does not exist"},
};

// Each test works on its own copy of the pack, so the shipped files are never written to. The
// relative paths mean the tests must be run from the folder that holds assets and the source
// folders.
class CheckContentTool : public ::testing::Test {
 protected:
  // Process id and test name together make the folder unique, so tests running in parallel do not
  // share a copy. Anything left there under the same name is deleted first, and src is created
  // before the source folders are copied into it.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("check_content_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "src");
    fs::copy("assets", root_ / "assets", fs::copy_options::recursive);
    // A source folder that does not exist is skipped, whereas a missing assets folder makes the
    // copy above throw. The folders land directly below src, which is why findings name paths such
    // as story/extra.cpp.
    for (const char* folder : {"framework", "player", "world", "combat", "screens", "story"})
      if (fs::exists(folder)) fs::copy(folder, root_ / "src" / folder, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The checker's exit status; its output in out.
  int run(std::string& out) const {
    // The output file sits beside assets and src rather than inside them, so the checker does not
    // come across its own output.
    const fs::path file = root_ / "out.txt";
    // Only standard output is captured, so a finding has to be printed there to be seen; standard
    // error is thrown away.
    const std::string command = std::string(CHECK_CONTENT_TOOL) + " --assets " + (root_ / "assets").string() +
                                " --sources " + (root_ / "src").string() + " > " + file.string() + " 2>/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(file);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WEXITSTATUS(status);
  }

  fs::path root_;
};

// For each row the fault is put in, the checker is run, and the old state is restored, so no run
// sees two faults at once.
TEST_F(CheckContentTool, EachFaultIsReportedWhereItIs) {
  std::string clean;
  // This run on the untouched copy is the baseline. Its status is not required to be 0; it is only
  // compared with the final run, and its text shows which findings were there beforehand.
  const int cleanStatus = run(clean);
  for (const Fault& fault : kFaults) {
    const fs::path file = root_ / fault.file;
    // This must be known before the file is written, because it decides the clean-up: a shipped
    // file is copied back, an added one is deleted.
    const bool existed = fs::exists(file);
    const fs::path kept = root_ / "kept";
    // The saved copy from an earlier row is still there, hence the overwrite option; without it
    // copy_file would fail on the second shipped file.
    if (existed) fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
    // Some rows write into folders the pack may lack, such as Spine/extra.
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the checker reads the file.
    std::ofstream(file) << fault.content;

    std::string out;
    EXPECT_EQ(run(out), 1) << fault.name;
    EXPECT_NE(out.find(fault.reported), std::string::npos) << fault.name << "\n" << out;
    // The finding must be absent from the baseline; otherwise the row would pass without its fault
    // having had any effect.
    EXPECT_EQ(clean.find(fault.reported), std::string::npos) << fault.name;

    if (existed)
      fs::copy_file(kept, file, fs::copy_options::overwrite_existing);
    else
      fs::remove(file);
  }
  std::string again;
  // A status equal to the first shows that restoring worked, and that the empty folders left
  // behind change nothing.
  EXPECT_EQ(run(again), cleanStatus);
}

// One change at a time to a shipped table: each finding is reported, and the table put back
// passes again. Recipes and upgrades need what play gives; the map descriptions tell where.
TEST_F(CheckContentTool, RecipesUpgradesAndMapDescriptionsAgreeWithWhatPlayGives) {
  // A small change inside a shipped table, unlike Fault, which replaces a whole file. Only the
  // first place where from occurs is changed, so from must be long enough to pick out the intended
  // record.
  struct Edit {
    const char* file;
    const char* from;
    const char* to;
    const char* reported;
  };
  // The texts must match the tables character for character, including the line breaks and
  // indentation in the ControlBenchData row. The two Jungle_03 rows cover both directions:
  // swapping 26 for 28 lists something the map does not give, and dropping 26 leaves out something
  // it does.
  const Edit edits[] = {
      {"assets/Resources/xmlData/materials_en.xml", R"(needMaterial="27,8,28")", R"(needMaterial="27,8,37")",
       "item 57 (Energy Bar): nothing in play gives its ingredient 37 (Pistol)"},
      {"assets/Resources/xmlData/materials_en.xml", R"(needMaterial="301" needMaterialNum="2" controlId="0" controlLevel="0" maketime="20")",
       R"(needMaterial="301" needMaterialNum="2" controlId="0" controlLevel="0" maketime="0")",
       "item 3 (Iron Scrap): a make time is -1 or at least 1 game minute, not 0"},
      {"assets/Resources/ControlBenchData.json", R"("m_NameKey": "key_cookingStation_2",
          "m_DescribKey": "cookingIsReadyDes",
          "m_materiaIdx": [
            24,)", R"("m_NameKey": "key_cookingStation_2",
          "m_DescribKey": "cookingIsReadyDes",
          "m_materiaIdx": [
            37,)", "workbench 3 level 2: nothing in play gives its material 37 (Pistol)"},
      {"assets/Resources/xmlData/mapdes.xml", R"(foodid="1,7,8,14,26,)", R"(foodid="1,7,8,14,28,)",
       "xmlData/mapdes: Jungle_03 lists 28 (Salt), which nothing on the map gives"},
      {"assets/Resources/xmlData/mapdes.xml", R"(foodid="1,7,8,14,26,)", R"(foodid="1,7,8,14,)",
       "xmlData/mapdes: Jungle_03 does not list 26 (Mushroom), which the map's points give"},
      {"assets/Resources/xmlData/mapdes.xml", R"(shopName="key_collect_traderName" shopIndex="10,300,66,27,28,22,151,152,153")",
       R"(shopName="key_collect_traderName" shopIndex="10,300,66,27,28,22,151,152,45")",
       "xmlData/mapdes: CaveOutSide: the goods of trader key_collect_traderName are not what the trader sells"},
      {"assets/Resources/xmlData/mapdes.xml", R"(monsterfoodId="" shopName="" shopIndex="")",
       R"(monsterfoodId="" shopName="key_junglemerchants" shopIndex="52")",
       "xmlData/mapdes: Tutorial: the map has 0 traders, its description names 1"},
  };
  std::string clean;
  // Here the untouched pack must pass outright. If it already had a finding, the exit status 1
  // expected for each edit would prove nothing.
  ASSERT_EQ(run(clean), 0) << clean;
  for (const Edit& edit : edits) {
    const fs::path file = root_ / edit.file;
    std::ifstream in(file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find(edit.from);
    // Stops the test when the shipped table has moved on and the row no longer applies, instead of
    // running the checker on an unchanged file.
    ASSERT_NE(at, std::string::npos) << edit.file << " no longer holds " << edit.from;
    std::string changed = text;
    changed.replace(at, std::string_view(edit.from).size(), edit.to);
    std::ofstream(file) << changed;
    std::string out;
    EXPECT_EQ(run(out), 1) << edit.reported;
    EXPECT_NE(out.find(edit.reported), std::string::npos) << out;
    // The original text is written back from memory, so the next edit starts from the shipped
    // table even when two rows touch the same file.
    std::ofstream(file) << text;
  }
}

// Three cases are covered: a line comment, a block comment, and a comment that follows a string
// which itself contains two slashes. Only the absence of the names is checked, not the exit
// status. The added file goes away with the whole copy in TearDown.
TEST_F(CheckContentTool, AnExampleInACommentNamesNothing) {
  std::ofstream(root_ / "src/story/extra.cpp") << "// e.g. \"ui/none/example\"\n/* \"Prefabs/none\" */\n"
                                                  "const char* url = \"http://a/b\"; // \"ui/none/after\"\n";
  std::string out;
  run(out);
  EXPECT_EQ(out.find("ui/none"), std::string::npos) << out;
  EXPECT_EQ(out.find("Prefabs/none"), std::string::npos) << out;
}

// The pack's root given one level too deep, or a folder that does not exist: a usage error that
// names the folder looked for (and the pack above, when it is there), not a crash.
TEST(CheckContentArguments, AFolderThatIsNoPackIsAUsageErrorNamingTheFolderItExpected) {
  // One wrong --assets value with the texts its error must contain. No copy of the pack is needed
  // here, so the test does without the fixture.
  struct Case {
    std::string assets;
    std::string expected;
    std::string hint;  // "" for none
  };
  // This path is only named and not created, so the tool meets a folder that does not exist.
  const fs::path nowhere = fs::temp_directory_path() / ("check_content_nowhere_" + std::to_string(::getpid()));
  // The checker looks for a Resources folder below the one it is given, so assets/Resources leads
  // it to assets/Resources/Resources. The same message is expected with a trailing slash, which
  // must not show up as a doubled separator.
  const Case cases[] = {
      {"assets/Resources", "the folder assets/Resources/Resources is missing", "--assets assets"},
      {"assets/Resources/", "the folder assets/Resources/Resources is missing", "--assets assets"},
      {nowhere.string(), "the folder " + (nowhere / "Resources").string() + " is missing", ""},
  };
  const fs::path file = fs::temp_directory_path() / ("check_content_args_" + std::to_string(::getpid()) + ".txt");
  for (const Case& c : cases) {
    // The reverse of run(): usage errors are expected on standard error, so that is kept and
    // standard output is dropped.
    const std::string command = std::string(CHECK_CONTENT_TOOL) + " --assets " + c.assets + " > /dev/null 2> " + file.string();
    const int status = std::system(command.c_str());
    std::ifstream in(file);
    const std::string err{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Checked first because WEXITSTATUS means something only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << c.assets << ": " << err;
    // Status 2 sets a usage error apart from status 1, which the checker gives when it has
    // findings.
    EXPECT_EQ(WEXITSTATUS(status), 2) << c.assets << ": " << err;
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    // An empty hint means no check is made; it does not require that the message be free of hints.
    if (!c.hint.empty()) {
      EXPECT_NE(err.find(c.hint), std::string::npos) << err;
    }
    EXPECT_NE(err.find("usage: check-content"), std::string::npos) << err;
  }
  fs::remove(file);
}

}  // namespace
