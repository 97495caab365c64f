#pragma once
// The prose of the Moon sign reading: for each sign, the paragraph shown
// under "Moon In This Sign" and the paragraphs of the interpretation, in
// the order in which they are joined. Adjacent literals make up one
// paragraph; no paragraph contains a line break. UTF-8.

#include <array>
#include <string_view>

// TEMPORARY: each text holds only its opening words until the full texts land.
namespace orvane::texts {

// Aries
inline constexpr std::string_view kAriesMoon =
    "You are an adventurous person by nature.";
inline constexpr std::array<std::string_view, 4> kAriesInterpretation{
    "You are very charismatic and enthusiastic.",
    "You are most willing to try out new things",
    "You are also quick-witted and are turned on by",
    "You will be aggressive and go out all the",
};

// Taurus
inline constexpr std::string_view kTaurusMoon =
    "You will be inclined to gain all kinds of";
inline constexpr std::array<std::string_view, 4> kTaurusInterpretation{
    "You will be a solid person who isn't impulsive.",
    "A typical Taurus will tend to be methodical, slow,",
    "By nature you are warm, caring, loving, gentle and",
    "You will need proof to be showed that your",
};

// Gemini
inline constexpr std::string_view kGeminiMoon =
    "The influence of moon in Gemini is reflected by";
inline constexpr std::array<std::string_view, 3> kGeminiInterpretation{
    "You will find it difficult to make decisions.",
    "Gemini symbolises youth and vibrancy, and you are an",
    "You are forever young at heart, and tend to",
};

// Cancer
inline constexpr std::string_view kCancerMoon =
    "You will be a very sensitive and sentimental person";
inline constexpr std::array<std::string_view, 3> kCancerInterpretation{
    "You have strong instincts and intuitive powers.",
    "You takes time to open up to new people",
    "You are very tenacious and extremely determined to achieve",
};

// Leo
inline constexpr std::string_view kLeoMoon =
    "Radiating exuberance and liveliness, you are a happy-go-lucky person";
inline constexpr std::array<std::string_view, 3> kLeoInterpretation{
    "You need to be loved and appreciated.",
    "You will have the will to lead than follow.",
    "You are also rigid in your views and are",
};

// Virgo
inline constexpr std::string_view kVirgoMoon =
    "Reserved, dignified and well-mannered, you fit in the criteria";
inline constexpr std::array<std::string_view, 3> kVirgoInterpretation{
    "You will be very methodical and take interest in",
    "You will be fair and just.",
    "Conventional and reserved, you appears to most people as",
};

// Libra
inline constexpr std::string_view kLibraMoon =
    "The moon in Libra makes you balanced, enduring, modest";
inline constexpr std::array<std::string_view, 2> kLibraInterpretation{
    "You will search for harmony from others.",
    "You get easily influenced by others.",
};

// Scorpio
inline constexpr std::string_view kScorpioMoon =
    "You are intensely passionate, mysterious by nature and often";
inline constexpr std::array<std::string_view, 3> kScorpioInterpretation{
    "You may be very critical and impatient by nature.",
    "You are conservative and not very open to changes.",
    "Beneath your calm and composed exteriors, you are immensely",
};

// Sagittarius
inline constexpr std::string_view kSagittariusMoon =
    "You are self-assured, optimistic about achieving the goals of";
inline constexpr std::array<std::string_view, 3> kSagittariusInterpretation{
    "You will like to be in charge and moving.",
    "You have zero diplomacy.",
    "You have the ability to think clearly and objectively",
};

// Capricorn
inline constexpr std::string_view kCapricornMoon =
    "The influence of moon in this sign makes you";
inline constexpr std::array<std::string_view, 3> kCapricornInterpretation{
    "You are aware of your responsibilities and duties.",
    "You do not ever believe in any shortcut to",
    "Apart from being labeled as efficient and industrious, you",
};

// Aquarius
inline constexpr std::string_view kAquariusMoon =
    "Unconventional or eccentric ideas, sheer imaginative power and a";
inline constexpr std::array<std::string_view, 4> kAquariusInterpretation{
    "You will strive to work for the people.",
    "You have a strong sense of conviction, and you",
    "You are known to be candid and frank, and",
    "You are born intelligent and are capable of precise,",
};

// Pisces
inline constexpr std::string_view kPiscesMoon =
    "The moon is Pisces infuses a dreamy and visionary";
inline constexpr std::array<std::string_view, 3> kPiscesInterpretation{
    "You will be inclined towards psychic and intuitive practices.",
    "Affectionate and easygoing by nature, you can gel instantly",
    "You will be unhappy all your lives.",
};
}  // namespace orvane::texts
