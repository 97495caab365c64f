#pragma once
// The per-user store of text values, addressed by section and key under the
// application's name. The start-up code and the window reach it only
// through this interface, so tests can use a store of their own.

#include <array>
#include <string>
#include <string_view>

namespace orvane {

// How a setting's value is written in the store.
enum class SettingType {
  kZodiacWord,     // ZodiacWord's "tropical" or "sidereal"
  kScrambledDate,  // the day as "2026-12-13", key and value through ScrambleText
  kLanguageCode,   // a code of kLanguages ("hi"), or empty for the system's language
};

struct Setting {
  std::string_view section;
  std::string_view key;  // as written in the store, before any scrambling
  // What an unwritten or unreadable value counts as; empty for none.
  std::string_view defaultValue;
  SettingType type;
};

// The zodiac last chosen in the window.
inline constexpr Setting kZodiacSetting{"Settings", "Zodiac", "tropical", SettingType::kZodiacWord};
// The day the update reminder last asked or was first met; none counts as a
// first start.
inline constexpr Setting kReminderSetting{"Settings", "Duration", "", SettingType::kScrambledDate};

// The language chosen in the window; empty: the one the system's locale
// asks for.
inline constexpr Setting kLanguageSetting{"Settings", "Language", "", SettingType::kLanguageCode};
// Every value the program keeps.
inline constexpr std::array kSettings{kZodiacSetting, kReminderSetting, kLanguageSetting};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The empty text for a key that was never written. Texts are UTF-8.
  virtual std::string Read(std::string_view section, std::string_view key) const = 0;
  // What cannot be kept for later runs still reads back for this one.
  virtual void Write(std::string_view section, std::string_view key, std::string_view value) = 0;
  // Empty while the store has read and kept everything; otherwise a
  // sentence for the user that says, once, why the settings are not kept.
  virtual std::string Problem() const { return {}; }
};

}  // namespace orvane
