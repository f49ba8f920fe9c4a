#pragma once
// Content loaded by path below assets/Resources, without the file's extension, the way game
// code names it: "xmlData/msg", "Prefabs/view/StartView", "audio/au_click", "ui/Toast".
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::resources {

// True when a resource path stays inside the resource folder: relative, no "..", no
// backslashes, no NUL. Paths often come from data (tables, saves), so every lookup checks this.
bool isSafeRelativePath(std::string_view path);

// The file a resource path names: the first of path + each extension that exists.
// Extensions are tried in the order given. Empty when nothing matches or the path is unsafe.
std::optional<std::filesystem::path> find(std::string_view path, std::span<const std::string_view> extensions);

// Text assets: .xml, .txt, .json, .bytes, in this order. Missing resources give nullopt and
// are not logged here; the caller knows whether a missing one is an error.
std::optional<std::string> loadText(std::string_view path);

// Whole-file helpers for any path on disk.
std::optional<std::string> readFile(const std::filesystem::path& file);
std::optional<std::vector<unsigned char>> readBinaryFile(const std::filesystem::path& file);

}  // namespace engine::resources
