/*
 * Checks the settings table against what stored files already hold: the section and key names must
 * not change, each section/key path must appear once, and each default must be one its type can
 * read.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "form/scrambler.h"
#include "form/settings_store.h"
#include "moon/sidereal_moon.h"

namespace orvane {
namespace {

// Files written by earlier versions hold these lines; a renamed section or
// key would lose the user's settings.
TEST(SettingsTableTest, KeepsTheStoredNames) {
  EXPECT_EQ(kZodiacSetting.section, "Settings");
  EXPECT_EQ(kZodiacSetting.key, "Zodiac");
  EXPECT_EQ(kReminderSetting.section, "Settings");
  // The reminder key is compared in scrambled form, matching how stored files hold it.
  EXPECT_EQ(ScrambleText(kReminderSetting.key), "M~{j}rxw");
  EXPECT_EQ(kLanguageSetting.section, "Settings");
  EXPECT_EQ(kLanguageSetting.key, "Language");
}

TEST(SettingsTableTest, EachKeyOnceAndEachDefaultReadable) {
  std::set<std::string> paths;
  for (const Setting& setting : kSettings) {
    // insert returns false for a path already seen, so a repeated section/key pair fails and names
    // its key.
    EXPECT_TRUE(paths.insert(std::string(setting.section) + '/' + std::string(setting.key)).second)
        << setting.key;
    switch (setting.type) {
      case SettingType::kZodiacWord:
        EXPECT_TRUE(ZodiacFromWord(setting.defaultValue).has_value()) << setting.key;
        break;
      case SettingType::kScrambledDate:
      case SettingType::kLanguageCode:
        // Date and language settings must default to the empty string.
        EXPECT_TRUE(setting.defaultValue.empty()) << setting.key;
        break;
    }
  }
  EXPECT_EQ(ZodiacFromWord(kZodiacSetting.defaultValue), Zodiac::kTropical);
}

}  // namespace
}  // namespace orvane
