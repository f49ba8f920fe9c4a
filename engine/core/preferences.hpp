#pragma once
// Key-value preferences that survive between runs: integers, floats and strings by key, kept in
// memory and written to "prefs.json" in the data directory by save() (atomically).
// A key holds one kind; reading it as another kind gives the default.
#include <string>
#include <string_view>

namespace engine::preferences {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
bool hasKey(std::string_view key);
void deleteKey(std::string_view key);
void deleteAll();
// Writes the store; false (and logged) when it could not.
bool save();
// Forgets what is in memory so the next read loads the file again (tests, a new data directory).
void reload();

}  // namespace engine::preferences
