/*
 * Checks the reading texts in the sign table: the opening and the length of each moon text and
 * interpretation paragraph, the paragraph count and length of each joined interpretation, its
 * separators, the characters the texts may hold, where typographic quotes may appear, and which
 * paragraphs carry stray spaces. Lengths are counted in decoded characters rather than bytes, so a
 * small UTF-8 decoder underlies the checks.
 */
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "reading/sign_table.h"

namespace orvane {
namespace {

// Besides printable ASCII, these two single quotes are the only characters the texts may hold.
constexpr char32_t kLeftQuote = U'\u2018';
constexpr char32_t kRightQuote = U'\u2019';

// Decodes UTF-8; nullopt for a malformed or overlong sequence.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of continuation bytes; a stray continuation byte, or the lead
    // 0xC0 or 0xC1 (which could only form an overlong two-byte form), maps to 4 and is rejected on
    // the next line.
    const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 4;
    // Failing when the bytes left after the lead are no more than extra catches a sequence cut off
    // at the end; because i is below size, the subtraction cannot wrap.
    if (extra > 3 || text.size() - i <= extra) return std::nullopt;
    // The mask keeps the lead's payload bits: 0x1F for two-byte forms, 0x0F for three and 0x07 for
    // four.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Six bits are added per continuation byte: E2 80 99 gives 0x2, then 0x80, then 0x2019, the
      // right quote.
      c = (c << 6) | (next & 0x3F);
    }
    // Three- and four-byte forms of values short enough for a shorter form are rejected; two-byte
    // overlongs were already excluded by the lead check.
    if ((extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000)) return std::nullopt;
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

// Invalid UTF-8 yields npos, so a length check fails instead of comparing a count of bytes.
std::size_t Characters(std::string_view text) {
  const auto decoded = DecodeUtf8(text);
  return decoded ? decoded->size() : std::string_view::npos;
}

// The search restarts one past each match, so overlapping matches count: three spaces hold "  "
// twice.
std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// False for text that does not decode.
bool HasTypographicQuote(std::string_view text) {
  const auto decoded = DecodeUtf8(text);
  return decoded && (decoded->find(kLeftQuote) != std::u32string::npos ||
                     decoded->find(kRightQuote) != std::u32string::npos);
}

// Indexes into kSigns, which lists the signs in zodiac order starting from Aries.
enum SignIndex {
  kAries,
  kTaurus,
  kGemini,
  kCancer,
  kLeo,
  kVirgo,
  kLibra,
  kScorpio,
  kSagittarius,
  kCapricorn,
  kAquarius,
  kPisces
};

// Length is in decoded characters, and opening is a prefix the text must start with.
struct TextCase {
  SignIndex sign;
  int paragraph;  // 0 for the moon text, 1.. for the interpretation
  std::size_t length;
  std::string_view opening;
};

// clang-format off
constexpr TextCase kTextCases[] = {
  {kAries,       0, 296, "You are an adventurous person by nature."},
  {kTaurus,      0, 373, "You will be inclined to gain all kinds of"},
  {kGemini,      0, 377, "The influence of moon in Gemini is reflected by"},
  {kCancer,      0, 336, "You will be a very sensitive and sentimental person"},
  {kLeo,         0, 394, "Radiating exuberance and liveliness, you are a happy-go-lucky person"},
  {kVirgo,       0, 430, "Reserved, dignified and well-mannered, you fit in the criteria"},
  {kLibra,       0, 392, "The moon in Libra makes you balanced, enduring, modest"},
  {kScorpio,     0, 359, "You are intensely passionate, mysterious by nature and often"},
  {kSagittarius, 0, 360, "You are self-assured, optimistic about achieving the goals of"},
  {kCapricorn,   0, 351, "The influence of moon in this sign makes you"},
  {kAquarius,    0, 399, "Unconventional or eccentric ideas, sheer imaginative power and a"},
  {kPisces,      0, 384, "The moon is Pisces infuses a dreamy and visionary"},

  {kAries,       1, 405, "You are very charismatic and enthusiastic."},
  {kAries,       2, 283, "You are most willing to try out new things"},
  {kAries,       3, 389, "You are also quick-witted and are turned on by"},
  {kAries,       4, 208, "You will be aggressive and go out all the"},
  {kTaurus,      1, 335, "You will be a solid person who isn't impulsive."},
  {kTaurus,      2, 370, "A typical Taurus will tend to be methodical, slow,"},
  {kTaurus,      3, 441, "By nature you are warm, caring, loving, gentle and"},
  {kTaurus,      4, 218, "You will need proof to be showed that your"},
  {kGemini,      1, 311, "You will find it difficult to make decisions."},
  {kGemini,      2, 249, "Gemini symbolises youth and vibrancy, and you are an"},
  {kGemini,      3, 376, "You are forever young at heart, and tend to"},
  {kCancer,      1, 416, "You have strong instincts and intuitive powers."},
  {kCancer,      2, 376, "You takes time to open up to new people"},
  {kCancer,      3, 380, "You are very tenacious and extremely determined to achieve"},
  {kLeo,         1, 366, "You need to be loved and appreciated."},
  {kLeo,         2, 652, "You will have the will to lead than follow."},
  {kLeo,         3, 335, "You are also rigid in your views and are"},
  {kVirgo,       1, 361, "You will be very methodical and take interest in"},
  {kVirgo,       2, 240, "You will be fair and just."},
  {kVirgo,       3, 483, "Conventional and reserved, you appears to most people as"},
  {kLibra,       1, 337, "You will search for harmony from others."},
  {kLibra,       2, 609, "You get easily influenced by others."},
  {kScorpio,     1, 307, "You may be very critical and impatient by nature."},
  {kScorpio,     2, 344, "You are conservative and not very open to changes."},
  {kScorpio,     3, 353, "Beneath your calm and composed exteriors, you are immensely"},
  {kSagittarius, 1, 383, "You will like to be in charge and moving."},
  {kSagittarius, 2, 300, "You have zero diplomacy."},
  {kSagittarius, 3, 474, "You have the ability to think clearly and objectively"},
  {kCapricorn,   1, 403, "You are aware of your responsibilities and duties."},
  {kCapricorn,   2, 601, "You do not ever believe in any shortcut to"},
  {kCapricorn,   3, 640, "Apart from being labeled as efficient and industrious, you"},
  {kAquarius,    1, 415, "You will strive to work for the people."},
  {kAquarius,    2, 428, "You have a strong sense of conviction, and you"},
  {kAquarius,    3, 274, "You are known to be candid and frank, and"},
  {kAquarius,    4, 303, "You are born intelligent and are capable of precise,"},
  {kPisces,      1, 443, "You will be inclined towards psychic and intuitive practices."},
  {kPisces,      2, 565, "Affectionate and easygoing by nature, you can gel instantly"},
  {kPisces,      3, 152, "You will be unhappy all your lives."},
};

// Length is that of Interpretation(sign), which is the paragraphs joined with their separators.
struct JoinedCase {
  SignIndex sign;
  std::size_t paragraphs;
  std::size_t length;
};

// Aries: 405 + 283 + 389 + 208 = 1285 characters, plus three four-character separators, gives
// 1297.
constexpr JoinedCase kJoinedCases[] = {
  {kAries, 4, 1297},   {kTaurus, 4, 1376},      {kGemini, 3, 944},     {kCancer, 3, 1180},
  {kLeo, 3, 1361},     {kVirgo, 3, 1092},       {kLibra, 2, 950},      {kScorpio, 3, 1012},
  {kSagittarius, 3, 1165}, {kCapricorn, 3, 1652}, {kAquarius, 4, 1432}, {kPisces, 3, 1168},
};
// clang-format on

std::string_view TextOf(const TextCase& c) {
  const Sign& sign = kSigns[c.sign];
  if (c.paragraph == 0) return sign.moonText;
  // A paragraph past the end yields an empty view, so the test fails on the opening instead of
  // indexing out of range.
  const auto i = static_cast<std::size_t>(c.paragraph - 1);
  return i < sign.interpretation.size() ? sign.interpretation[i] : std::string_view{};
}

// Gives a trace label such as "Leo paragraph 2".
std::string NameOf(const TextCase& c) {
  return std::string(kSigns[c.sign].name) +
         (c.paragraph == 0 ? " moon text" : " paragraph " + std::to_string(c.paragraph));
}

// Collects the separate texts rather than the joined ones, so the CR and LF separators do not trip
// the character check.
std::vector<std::string_view> AllTexts() {
  std::vector<std::string_view> texts;
  for (const Sign& sign : kSigns) {
    texts.push_back(sign.moonText);
    texts.insert(texts.end(), sign.interpretation.begin(), sign.interpretation.end());
  }
  return texts;
}

TEST(ReadingTexts, EachTextHasItsOpeningAndLengthInCharacters) {
  // The 38 are the paragraph counts in kJoinedCases summed: 4+4+3+3+3+3+2+3+3+3+4+3.
  ASSERT_EQ(std::size(kTextCases), 12u + 38u);
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(NameOf(c));
    const std::string_view text = TextOf(c);
    // On failure, the streamed prefix shows how the text actually starts.
    EXPECT_TRUE(text.starts_with(c.opening)) << text.substr(0, c.opening.size());
    EXPECT_EQ(Characters(text), c.length);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos);
  }
}

TEST(ReadingTexts, JoinedInterpretationsHaveTheirParagraphCountAndLength) {
  for (const JoinedCase& c : kJoinedCases) {
    const Sign& sign = kSigns[c.sign];
    SCOPED_TRACE(sign.name);
    EXPECT_EQ(sign.interpretation.size(), c.paragraphs);
    EXPECT_EQ(Characters(Interpretation(sign)), c.length);
  }
}

TEST(ReadingTexts, ParagraphsAreSeparatedByOneBlankLineEach) {
  for (const Sign& sign : kSigns) {
    SCOPED_TRACE(sign.name);
    const std::string text = Interpretation(sign);
    // One separator fewer than the paragraphs: Libra has 2, the four-paragraph signs have 3 and
    // the rest have 2.
    const std::size_t blankLines =
        sign.name == "Libra"                                                         ? 1
        : (sign.name == "Aries" || sign.name == "Taurus" || sign.name == "Aquarius") ? 3
                                                                                     : 2;
    // Each separator is CR LF CR LF, one blank line.
    EXPECT_EQ(Count(text, "\r\n\r\n"), blankLines);
    // No line break other than the separators, and none at either end.
    EXPECT_EQ(Count(text, "\n"), 2 * blankLines);
    // Each separator also holds two CRs, so no line break appears anywhere else.
    EXPECT_EQ(Count(text, "\r"), 2 * blankLines);
    ASSERT_FALSE(text.empty());
    // The first CR or LF found must be the start of a separator.
    EXPECT_EQ(text.find_first_of("\r\n"), text.find("\r\n\r\n"));
    EXPECT_NE(text.front(), '\r');
    EXPECT_NE(text.back(), '\n');
    // The joined text starts with the first paragraph and ends with the last one unchanged.
    EXPECT_EQ(text.substr(0, sign.interpretation.front().size()), sign.interpretation.front());
    EXPECT_TRUE(std::string_view(text).ends_with(sign.interpretation.back()));
  }
}

TEST(ReadingTexts, TextsHoldOnlyPrintableAsciiAndTheTwoQuotes) {
  for (const std::string_view text : AllTexts()) {
    SCOPED_TRACE(text.substr(0, 40));
    const auto decoded = DecodeUtf8(text);
    ASSERT_TRUE(decoded.has_value()) << "not valid UTF-8";
    for (const char32_t c : *decoded) {
      const bool allowed = (c >= 0x20 && c <= 0x7E) || c == kLeftQuote || c == kRightQuote;
      EXPECT_TRUE(allowed) << "character U+" << std::hex << static_cast<unsigned>(c);
    }
    // Straight double quotes are absent, so the only quotes left are the two typographic ones.
    EXPECT_EQ(text.find('"'), std::string_view::npos);
  }
}

TEST(ReadingTexts, TypographicQuotesOnlyInCancerVirgoAndAquariusInterpretations) {
  for (const Sign& sign : kSigns) {
    SCOPED_TRACE(sign.name);
    const bool wanted = sign.name == "Cancer" || sign.name == "Virgo" || sign.name == "Aquarius";
    const std::string text = Interpretation(sign);
    EXPECT_FALSE(HasTypographicQuote(sign.moonText));
    EXPECT_EQ(HasTypographicQuote(text), wanted);
    if (wanted) {
      // Quotes come in pairs: every opening quote is closed.
      const auto decoded = DecodeUtf8(text).value();
      EXPECT_EQ(std::count(decoded.begin(), decoded.end(), kLeftQuote),
                std::count(decoded.begin(), decoded.end(), kRightQuote));
    }
  }
}

// Because Count includes overlapping matches, exactly one match means a single double space and no
// run of three.
TEST(ReadingTexts, OnlyTheKnownParagraphsCarryExtraBlanks) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(NameOf(c));
    const std::string_view text = TextOf(c);
    const bool doubled = (c.sign == kScorpio && c.paragraph == 2) ||
                         (c.sign == kSagittarius && c.paragraph == 1) ||
                         (c.sign == kPisces && c.paragraph == 2);
    const bool trailing = c.sign == kCapricorn && c.paragraph == 2;
    EXPECT_EQ(Count(text, "  "), doubled ? 1u : 0u);
    EXPECT_EQ(text.ends_with(' '), trailing);
    EXPECT_FALSE(text.starts_with(' '));
  }
}

}  // namespace
}  // namespace orvane
