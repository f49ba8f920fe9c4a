/*
 * Feeds links to openLink and checks both its result and the one line it logs, since a headless
 * run has no browser to look at.
 */
#include "engine/host/link_opener.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace engine::host {
namespace {

TEST(LinkOpener, OnlyWebLinksAreOpenedAndAHeadlessRunLogsThem) {
  Application app;
  std::vector<std::string> lines;
  const int sink = log::addSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  struct Case {
    const char* link;
    bool opened;
  };
  // The scheme has to match in full: "httpsx" begins like a web link and is still refused, as is
  // an empty link.
  const Case cases[] = {
      {"https://example.org/harrowdeep", true}, {"http://example.org", true},  {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},           {"", false},                   {"httpsx://example.org", false},
  };
  for (const Case& c : cases) {
    lines.clear();
    // True means that the link was accepted: a headless run returns it too, though nothing is
    // opened.
    EXPECT_EQ(openLink(c.link), c.opened) << c.link;
    ASSERT_EQ(lines.size(), 1u) << c.link;
    EXPECT_NE(lines[0].find(c.opened ? "(headless: not opened)" : "not a web link"), std::string::npos) << lines[0];
  }
  log::removeSink(sink);
}

}  // namespace
}  // namespace engine::host
