#pragma once
// The per-user store of text values, addressed by section and key under the
// application's name. The start-up code and the window reach it only
// through this interface, so tests can use a store of their own.

#include <string>
#include <string_view>

namespace orvane {

// The section of every value the program keeps.
inline constexpr std::string_view kSettingsSection = "Settings";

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
