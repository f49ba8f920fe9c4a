// nrbf: looks into and makes MS-NRBF files (the .NET binary serialisation format).
//   nrbf dump FILE          prints the record graph as JSON
//   nrbf write IN.json OUT  writes the graph that JSON describes as an MS-NRBF file
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/nrbf/reader.hpp"
#include "engine/nrbf/writer.hpp"
#include "tools/nrbf/graph_json.hpp"

namespace {

int usage() {
  std::cerr << "usage: nrbf dump FILE\n       nrbf write IN.json OUT\n";
  return 2;
}

bool readAll(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

int dump(const std::string& path) {
  std::string bytes;
  if (!readAll(path, bytes)) {
    std::cerr << "nrbf: cannot read " << path << "\n";
    return 1;
  }
  auto graph = engine::nrbf::read(bytes);
  if (!graph) {
    std::cerr << "nrbf: " << path << ": " << graph.error() << "\n";
    return 1;
  }
  std::cout << nrbf_tool::toJson(*graph).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return std::cout.good() ? 0 : 1;
}

// Written beside the target and renamed over it, so a failed write never leaves half a file.
int writeFile(const std::string& in, const std::string& out) {
  std::string text;
  if (!readAll(in, text)) {
    std::cerr << "nrbf: cannot read " << in << "\n";
    return 1;
  }
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    std::cerr << "nrbf: " << in << ": not valid JSON\n";
    return 1;
  }
  auto graph = nrbf_tool::fromJson(json);
  if (!graph) {
    std::cerr << "nrbf: " << in << ": " << graph.error() << "\n";
    return 1;
  }
  auto bytes = engine::nrbf::write(*graph);
  if (!bytes) {
    std::cerr << "nrbf: " << in << ": " << bytes.error() << "\n";
    return 1;
  }
  const std::string partial = out + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    file.flush();
    if (!file) {
      std::cerr << "nrbf: cannot write " << partial << "\n";
      std::remove(partial.c_str());
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, out, error);
  if (error) {
    std::cerr << "nrbf: cannot replace " << out << ": " << error.message() << "\n";
    std::remove(partial.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "dump" && argc == 3) return dump(argv[2]);
    if (command == "write" && argc == 4) return writeFile(argv[2], argv[3]);
    return usage();
  } catch (const std::exception& e) {
    std::cerr << "nrbf: " << e.what() << "\n";
    return 1;
  }
}
