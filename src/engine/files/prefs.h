#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The preferences store, "prefs.json". A key that is missing or holds another kind of value gives the fallback.
/// Changes are written by Save, and by the engine after every pause, loss of focus and quit.
namespace frellow::Prefs {

bool HasKey(std::string_view key);
std::vector<std::string> Keys();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file when anything has changed. A failure is logged, gives false and is tried again the next time.
bool Save();

}  // namespace frellow::Prefs
