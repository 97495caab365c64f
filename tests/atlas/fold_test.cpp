#include "atlas/fold.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(FoldForSearch, AccentsCaseAndSeparatorsFoldAway) {
  struct Row {
    std::string_view text;
    std::string_view folded;
  };
  constexpr Row kRows[] = {
      {"Zürich", "zurich"},
      {"ZÜRICH", "zurich"},
      {"zurich", "zurich"},
      {"München", "munchen"},
      {"São Paulo", "sao paulo"},
      {"Łódź", "lodz"},
      {"Straße", "strasse"},
      {"Ærøskøbing", "aeroskobing"},
      {"Hà Nội", "ha noi"},                // Latin Extended Additional
      {"Reykjavi\xCC\x81k", "reykjavik"},  // combining acute accent
      {"  Sant-Julià   de Lòria ", "sant julia de loria"},
      {"L\xE2\x80\x99"
       "Aquila",
       "l'aquila"},          // typographic apostrophe
      {"Москва", "Москва"},  // other scripts stay as they are
      {"bad\xFF"
       "\xC3",
       "bad"},  // malformed bytes are dropped
      {"", ""},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FoldForSearch(row.text), row.folded);
  }
}

}  // namespace
}  // namespace orvane
