/*
 * Holds the reading prose as compile-time string views: one Moon paragraph and one fixed-length
 * paragraph array for each of the twelve signs, in zodiac order from Aries to Pisces. Each view
 * refers to a string literal with static storage, so it stays valid for the whole run. That means
 * it can be passed straight to ReadingPanel::SetResultText or SetInterpretation, both of which
 * take std::string_view. Because the constants are inline constexpr, each has a single definition
 * however many sources include the header. Nothing here picks a sign or joins text; a caller takes
 * a sign's Moon paragraph and its array, and the array order is the joining order.
 */
#pragma once
// The prose of the Moon sign reading: for each sign, the paragraph shown
// under "Moon In This Sign" and the paragraphs of the interpretation, in
// the order in which they are joined. Adjacent literals make up one
// paragraph; no paragraph contains a line break. UTF-8; the Cancer, Virgo
// and Aquarius interpretations hold typographic quotes (U+2018, U+2019).
// A few blanks are part of the stored texts and of their lengths: the
// doubled blanks in Scorpio's second, Sagittarius's first and Pisces's
// second paragraph, and the blank that ends Capricorn's second. Each
// paragraph is marked for translation under "Reading".

#include <array>
#include <string_view>

#include "chart/translation.h"

namespace orvane::texts {

// Aries
inline constexpr std::string_view kAriesMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "You are an adventurous person by nature. Your feelings catch fire "
                      "quickly and burn out as fast, so a mood that storms in at breakfast is "
                      "often gone by lunch. You react first and reflect later, which makes you "
                      "brave in a crisis and sometimes clumsy in a fight. Waiting is the "
                      "hardest thing you do.");
// The count in the type, 4 here, has to equal the number of paragraphs listed. With fewer
// literals, the trailing elements are value-initialised to empty views. With more, the initialiser
// does not compile. Each paragraph is a run of adjacent literals that the compiler concatenates
// into one string. The blank left at the end of every line but the last is therefore the only
// separator between words. For example, "ruler " and "of your sign" become "ruler of your sign".
// Dropping that blank fuses the two words in the stored text and shortens its length by one.
inline constexpr std::array<std::string_view, 4> kAriesInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You are very charismatic and enthusiastic. When you walk into a room, "
                      "people notice, not because you demand attention but because you bring "
                      "energy with you, the way a struck match brings light. Mars, the ruler "
                      "of your sign, gives you a direct, honest manner: you say what you want "
                      "and you go after it. Others find this refreshing, though the more "
                      "cautious among them may feel rushed when you set the pace."),
    QT_TRANSLATE_NOOP("Reading",
                      "You are most willing to try out new things and you rarely need a second "
                      "invitation. A new sport, a new city, a new idea for the firm: you are "
                      "the first to volunteer. The ram of your sign charges uphill head down, "
                      "and so do you, trusting that the path will appear once you get moving."),
    QT_TRANSLATE_NOOP("Reading",
                      "You are also quick-witted and are turned on by a challenge. A problem "
                      "that others call impossible is, to you, simply interesting. You think "
                      "best on your feet and often see the answer before you can explain it. "
                      "The risk is boredom: once the puzzle is solved you may drop it half "
                      "finished and leave the tidying to someone else. Learning to see a "
                      "project through to the end is your real test."),
    QT_TRANSLATE_NOOP("Reading",
                      "You will be aggressive and go out all the way for what you believe in. "
                      "This is your courage, and also your temper. Count to ten before you "
                      "send the angry message; most regrets come from the first ten seconds."),
};

// Taurus
inline constexpr std::string_view kTaurusMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "You will be inclined to gain all kinds of comfort and security, and you "
                      "feel calm only when the ground under you is firm. Good food, a soft "
                      "armchair, a savings account that grows slowly: these are not luxuries "
                      "to you but what lets your heart rest. Your emotions are steady and "
                      "deep, slow to be roused and slow to be soothed. You are loyal to the "
                      "people and places you love.");
// The Taurus set also has four paragraphs, like Aries, and all of it is plain ASCII, including the
// straight apostrophe in "isn't". For these paragraphs, string_view::size() therefore equals the
// number of characters. kTaurusMoon, defined just above, is the text for result label 7, "Moon In
// This Sign", in kResultHeadings order. This array supplies the interpretation text instead. The
// two are separate constants, so changing one has no effect on the other.
inline constexpr std::array<std::string_view, 4> kTaurusInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You will be a solid person who isn't impulsive. You like to know where "
                      "the road goes before you set foot on it, and you would rather wait a "
                      "season than make a move you might regret. Friends come to you because "
                      "you are the same on Monday as you were on Friday. Your calm is a gift, "
                      "though quicker people may mistake it for indifference."),
    QT_TRANSLATE_NOOP("Reading",
                      "A typical Taurus will tend to be methodical, slow, and thorough, and "
                      "you are no exception. You finish what you start, one careful step after "
                      "another, and your work tends to last. The bull of your sign grazes "
                      "peacefully until it is pushed; then it will not budge at all. "
                      "Stubbornness is your shadow side, and you may hold a position long "
                      "after it has stopped serving you."),
    QT_TRANSLATE_NOOP("Reading",
                      "By nature you are warm, caring, loving, gentle and deeply sensual. You "
                      "show affection through the body and the senses: a meal cooked slowly, a "
                      "hand on the shoulder, a garden you tend for years. Venus, your ruler, "
                      "gives you an eye for beauty and a love of music and fine silk. You can "
                      "be possessive of people and things, because losing what you have built "
                      "frightens you more than you say. Trust grows in you like an oak: "
                      "slowly, but for good."),
    QT_TRANSLATE_NOOP("Reading",
                      "You will need proof to be showed that your partner, your employer or "
                      "your friend is truly reliable. Words mean little to you until deeds "
                      "stand behind them. Once convinced, you offer a loyalty that can last "
                      "for decades."),
};

// Gemini
inline constexpr std::string_view kGeminiMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "The influence of moon in Gemini is reflected by a restless, curious "
                      "mind that needs conversation the way others need sleep. You digest "
                      "feelings by talking them over, writing them down or turning them into a "
                      "witty story. Your moods change with the news, and you can be cheerful "
                      "and anxious in the same afternoon. A good book, a good friend and a "
                      "good argument keep you balanced.");
// Gemini has three paragraphs where Aries and Taurus have four. The paragraph count varies by
// sign, and across all twelve arrays it comes to 40 (4+4+3+3+3+3+2+3+3+3+4+3). Because the length
// is part of each array's type, std::array<std::string_view, 3> and std::array<std::string_view,
// 4> are distinct types and cannot be stored side by side in one array as they are. Code that
// handles any sign has to take the count from the array itself, for example through size() or a
// span, rather than from a shared constant.
inline constexpr std::array<std::string_view, 3> kGeminiInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You will find it difficult to make decisions. You see both sides of "
                      "each question so clearly that choosing one feels like losing the other. "
                      "The twins of your sign are two voices in one head that rarely agree. "
                      "Give yourself a deadline, or toss a coin; the choice you make is "
                      "usually better than one you postpone."),
    QT_TRANSLATE_NOOP("Reading",
                      "Gemini symbolises youth and vibrancy, and you are an eternal student. "
                      "You collect facts, languages, hobbies, gadgets and acquaintances with "
                      "the same delight. Mercury, your ruler, lends you quick hands and a "
                      "quicker tongue, and people adore your wit."),
    QT_TRANSLATE_NOOP("Reading",
                      "You are forever young at heart, and tend to look years younger than you "
                      "are. Yet this lightness has its cost: you can skim the surface of "
                      "feelings, your own included, and change the subject when things get "
                      "heavy. Those closest to you might wonder whether you are really "
                      "listening. Slow down now and again, stay with one feeling to its end, "
                      "and your charm will gain real depth."),
};

// Cancer
inline constexpr std::string_view kCancerMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "You will be a very sensitive and sentimental person, and the Moon, "
                      "ruling its own sign here, makes your feelings strong and tidal. You "
                      "remember birthdays, keep old letters and notice when someone at the "
                      "table falls silent. Home and family are your harbour. When you feel "
                      "hurt you retreat into your shell and wait until the storm passes.");
// The second paragraph contains typographic quotes. UTF-8 encodes U+2018 and U+2019 as three bytes
// each, and string_view counts bytes. So "‘fine, thanks’" is 14 characters but 18 bytes: 12 ASCII
// bytes plus 2 × 3 for the quotes. Any offset or length taken from this paragraph is a byte count,
// and cutting it at an arbitrary byte can split a quote in the middle of its sequence. Replacing
// the quotes with straight ASCII ones would change both the stored length and the text marked for
// translation.
inline constexpr std::array<std::string_view, 3> kCancerInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You have strong instincts and intuitive powers. You often know how "
                      "someone feels before they say a word, and your first impression of a "
                      "person is rarely wrong. This makes you a natural carer, the one who "
                      "brings chicken soup when a friend is ill and remembers which child is "
                      "afraid of the dark. Water is your element, and like water you take the "
                      "shape of the people around you, so choose your company with great care."),
    QT_TRANSLATE_NOOP("Reading",
                      "You takes time to open up to new people, and you test them quietly "
                      "before you let them in. The crab of your sign carries its home on its "
                      "back and walks sideways toward what it wants; you do the same, "
                      "approaching a hard topic at an angle. Once someone is inside your shell "
                      "they are family for life. You may answer ‘fine, thanks’ when you are "
                      "not, hoping someone will ask again."),
    QT_TRANSLATE_NOOP("Reading",
                      "You are very tenacious and extremely determined to achieve security for "
                      "yourself and those you love. Once your claws close around a goal, be it "
                      "a job, a home or a friend, you do not let go. Your moods can rise and "
                      "fall like the tide, and you may sulk rather than say what is wrong. "
                      "Learn to name the hurt out loud; the people who love you cannot read "
                      "the water as well as you can."),
};

// Leo
inline constexpr std::string_view kLeoMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "Radiating exuberance and liveliness, you are a happy-go-lucky person "
                      "who lights up any gathering. Your feelings are big, generous and "
                      "theatrical, and you need them to be seen. Warmth comes from you as "
                      "naturally as from the Sun that rules your sign. You are proud, and a "
                      "slight to your dignity hurts you more than hard work or hardship ever "
                      "could. Praise makes you bloom; neglect makes you roar.");
// The three Leo paragraphs are ASCII only, so their byte lengths equal their character counts.
// Each paragraph is marked as a whole under the "Reading" context, so it is translated as one unit
// rather than sentence by sentence. Editing any character, a blank included, gives a different
// source text. An existing translation of the old wording then no longer matches the new
// paragraph. The same applies to every array and Moon constant in this file.
inline constexpr std::array<std::string_view, 3> kLeoInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You need to be loved and appreciated. This is not vanity so much as "
                      "hunger: applause is the food your spirit runs on. You give generously "
                      "in return, with lavish gifts, loyal defence of your friends and a big "
                      "laugh that fills the house. When the love is missing, you may perform "
                      "harder, chasing attention that never quite satisfies you. Learn to "
                      "applaud yourself too."),
    QT_TRANSLATE_NOOP("Reading",
                      "You will have the will to lead than follow. Put you in a group and "
                      "within an hour you are organising it, and people are mostly glad you "
                      "did. You have a gift for inspiring others, making them feel part of "
                      "something grand. The lion of your sign does not hunt alone; it protects "
                      "its pride, and you feel responsible for the people who look up to you. "
                      "Fire is your element, and your courage is real. The shadow is that you "
                      "find it hard to share the stage or to take orders from anyone you do "
                      "not admire. You can be bossy, and you may sulk royally when your plan "
                      "is not chosen. The finest leaders you admire also know how to listen, "
                      "and you can learn it too."),
    QT_TRANSLATE_NOOP("Reading",
                      "You are also rigid in your views and are slow to admit to a mistake, "
                      "since being wrong feels like losing face. Yet your heart is honest and "
                      "warm, and when you do apologise, you do it with style. A true friend "
                      "who dares to tell you the truth is worth more to you than a hundred "
                      "admirers, even if it takes you a day or two to thank them."),
};

// Virgo
inline constexpr std::string_view kVirgoMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "Reserved, dignified and well-mannered, you fit in the criteria of the "
                      "quiet helper who notices everything. Your feelings are real but tidy; "
                      "you prefer to sort them out in private before you show them. You feel "
                      "secure when life is orderly, when the cupboards are labelled and the "
                      "plan is written down. Small faults in yourself loom large in your own "
                      "eyes. Your care shows in practical acts: fixing, checking, mending and "
                      "reminding.");
// The second paragraph carries the typographic quotes for Virgo. "‘just a small suggestion’" is 25
// characters: the 23 characters of the inner phrase plus two quotes. In bytes it is 29, since each
// quote takes three bytes in UTF-8 (23 + 2 × 3). The first and third paragraphs are ASCII only. As
// with Cancer, only the paragraph containing the quotes has a byte length that differs from its
// character count.
inline constexpr std::array<std::string_view, 3> kVirgoInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You will be very methodical and take interest in details that others "
                      "skip. You read the small print, spot the typing error in the contract "
                      "and remember the dose of every medicine in the house. Mercury, your "
                      "ruler, gives you a sharp, analytical mind that enjoys taking things "
                      "apart to see how they work. Health, diet and daily routine matter a "
                      "great deal to you."),
    QT_TRANSLATE_NOOP("Reading",
                      "You will be fair and just. You weigh every case on its merits and "
                      "dislike favouritism in any form. Your standards are very high, though, "
                      "and your ‘just a small suggestion’ can sound like criticism to those "
                      "who do not know how much you care."),
    QT_TRANSLATE_NOOP("Reading",
                      "Conventional and reserved, you appears to most people as calm and "
                      "self-possessed, yet inside you often worry. You rehearse conversations, "
                      "double-check the locked door and lie awake over something you said at "
                      "work. The maiden of your sign carries a sheaf of wheat: a reminder that "
                      "you are at your best when your work feeds others. Earth keeps you "
                      "grounded and useful. Learn to forgive imperfection, your own first of "
                      "all, and you will find a peace that no checklist can ever give you."),
};

// Libra
inline constexpr std::string_view kLibraMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "The moon in Libra makes you balanced, enduring, modest and graceful in "
                      "company. You feel most at ease when the people around you are at peace, "
                      "and a harsh word in the house upsets you for hours. You have a fine "
                      "sense of beauty, in clothes, in rooms and in manners. Emotionally you "
                      "look for a partner, because life feels only half lived alone. Fairness "
                      "matters to you almost more than comfort.");
// Libra is the only sign whose interpretation array holds two paragraphs, the fewest of any sign.
// The second paragraph is long and is split over many adjacent literals, each ending in one blank
// that keeps the words apart when they are concatenated. Adding a third paragraph means raising
// the count in the type to 3. Otherwise the extra initialiser makes the definition fail to
// compile.
inline constexpr std::array<std::string_view, 2> kLibraInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You will search for harmony from others. You also give it: you are the "
                      "one who smooths over an awkward silence at dinner and finds the words "
                      "that let two rivals shake hands. Venus gives you charm, tact and taste, "
                      "and people truly enjoy your company. Your talent for diplomacy could "
                      "make you an excellent mediator, counsellor or designer."),
    QT_TRANSLATE_NOOP("Reading",
                      "You get easily influenced by others. Because you see the merit in every "
                      "view, the last person you spoke with often seems right, and you may "
                      "change your mind more than once in a day. The scales of your sign are "
                      "the only emblem in the zodiac that is not a living creature, and you "
                      "too can seem more concerned with the balance of a situation than with "
                      "your own wishes. You may swallow your anger to avoid a scene, and then "
                      "wonder why you feel tired. Air is your element, so ideas move you "
                      "easily; let some of them be your own. Saying no kindly is a skill you "
                      "can learn, and it will make your yes worth much more."),
};

// Scorpio
inline constexpr std::string_view kScorpioMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "You are intensely passionate, mysterious by nature and often hard to "
                      "read, even for those who love you. Your feelings run deep and silent, "
                      "like a river under the ice. You never forget a kindness and seldom "
                      "forget an injury. You need a few people you can trust completely, and "
                      "you would rather be alone than settle for a shallow bond. Privacy is "
                      "sacred to you.");
// The doubled blank in the second paragraph sits between "changes." and "Once". It comes from the
// first literal of that paragraph ending in two blanks, so it is part of the stored text. Taking
// one blank out shortens the paragraph by one byte and changes the exact text marked for
// translation. The other two Scorpio paragraphs use single blanks throughout and are ASCII only.
inline constexpr std::array<std::string_view, 3> kScorpioInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You may be very critical and impatient by nature. You see through "
                      "pretence at once and have little time for small talk or half-truths. "
                      "Your tongue can sting when you feel betrayed, and you may test people "
                      "before you truly trust them. Mars and Pluto, your rulers, give you a "
                      "will that rarely bends or breaks."),
    QT_TRANSLATE_NOOP("Reading",
                      "You are conservative and not very open to changes.  Once you have "
                      "chosen a path, a partner or a belief, you hold onto it with great "
                      "loyalty, and others rely on you for that. Yet that same grip can keep "
                      "you in places you have long outgrown. The scorpion of your sign sheds "
                      "its skin to grow; you too are at your best when you let the old self go."),
    QT_TRANSLATE_NOOP("Reading",
                      "Beneath your calm and composed exteriors, you are immensely strong and "
                      "resourceful. In a crisis you become clear and cool, and people turn to "
                      "you when all falls apart. Water is your element, but yours is deep "
                      "water: still on top and powerful below. Jealousy and a wish for control "
                      "are your traps. Use your power to heal, and you transform your own life."),
};

// Sagittarius
inline constexpr std::string_view kSagittariusMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "You are self-assured, optimistic about achieving the goals of your life "
                      "and restless for the next horizon. Your feelings are open and sunny, "
                      "and you bounce back quickly from disappointment. You need freedom as "
                      "much as love and may bolt from anyone who tries to fence you in. "
                      "Travel, philosophy, open spaces and a good laugh lift your spirits like "
                      "nothing else.");
// The doubled blank in the first paragraph falls between "moving." and "Sitting". Like Scorpio's,
// it comes from two blanks at the end of the first literal, and it counts toward the paragraph's
// length and its translation source text. The second and third paragraphs are joined from literals
// with one trailing blank each. All three Sagittarius paragraphs are ASCII only.
inline constexpr std::array<std::string_view, 3> kSagittariusInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You will like to be in charge and moving.  Sitting still drains you, "
                      "and a long meeting without a decision makes you fidget. You are "
                      "happiest with a map in your hand, a plan for the weekend and friends "
                      "keen to join you. Jupiter, your ruler, is the planet of growth and "
                      "luck, and you do seem to land on your feet more often than most. "
                      "Generous and sincere, you share without counting."),
    QT_TRANSLATE_NOOP("Reading",
                      "You have zero diplomacy. You say exactly what you think, often with a "
                      "grin, and cannot understand why someone is hurt by an honest comment. "
                      "Your frankness is a virtue, but it needs kindness beside it. Before you "
                      "speak, ask yourself whether the truth you offer is also useful to the "
                      "person hearing it."),
    QT_TRANSLATE_NOOP("Reading",
                      "You have the ability to think clearly and objectively about the big "
                      "questions: faith, justice, the meaning of a life. The archer of your "
                      "sign aims an arrow at the stars, and your mind loves to shoot far. You "
                      "might become a teacher, a traveller or a writer, or simply the friend "
                      "who sees the bigger picture. Your weakness lies in the details: bills, "
                      "promises, timetables. Fire is your element, and you can promise more "
                      "than you can keep; let your word be as good as your aim."),
};

// Capricorn
inline constexpr std::string_view kCapricornMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "The influence of moon in this sign makes you serious, reserved and wise "
                      "beyond your years. You keep your feelings under control and show them "
                      "in duty rather than words. A job well done, a promise kept, money "
                      "safely saved: these bring you calm. You may seem cool at first, but you "
                      "are loyal and protective toward those you love, and your humour is dry.");
// The second paragraph ends with a blank inside its last literal, after "stand.". Whatever text
// follows this paragraph therefore comes after that blank. Its length includes that final byte.
// The first and third paragraphs end directly on their closing full stop. Removing the trailing
// blank changes the stored length and the exact source text under "Reading".
inline constexpr std::array<std::string_view, 3> kCapricornInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You are aware of your responsibilities and duties. Even as a child you "
                      "may have felt like the grown-up in the house, and that sense of being "
                      "needed has never left you. Saturn, your ruler, teaches through time and "
                      "patience, and you accept that the rewards come late. People trust you "
                      "with their money, keys and secrets. Yet you may carry more than your "
                      "share and then quietly resent those who carry less."),
    QT_TRANSLATE_NOOP("Reading",
                      "You do not ever believe in any shortcut to success. You climb steadily, "
                      "like the sea-goat of your sign, which rises from the water and climbs "
                      "the mountain one sure step after another. Setbacks rarely stop you. "
                      "Earth is your element, and you build things meant to last: a career, a "
                      "home, a name. You respect tradition, rank and experience, and you "
                      "expect to earn your place rather than have it given. The danger is that "
                      "work swallows everything; you may forget to rest, to play or to tell "
                      "your family how much they mean to you. Ambition is healthy, but a "
                      "summit reached alone is a cold place to stand. "),
    QT_TRANSLATE_NOOP("Reading",
                      "Apart from being labeled as efficient and industrious, you have a "
                      "gentle heart that few people get to see. You worry about the future and "
                      "may save for a rainy day that never comes. You can be pessimistic, "
                      "expecting the worst so as not to be disappointed, and you find it hard "
                      "to ask for help. Yet those who know you well speak of your loyalty, "
                      "your dry wit and your quiet kindness. With age you often grow lighter, "
                      "as if Saturn lifts the weight once you have proven yourself. Enjoy the "
                      "fruits of your labour sooner. Share your worries with someone you "
                      "trust, and you will find that your strength grows rather than shrinks "
                      "when it is shared."),
};

// Aquarius
inline constexpr std::string_view kAquariusMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "Unconventional or eccentric ideas, sheer imaginative power and a strong "
                      "independent streak mark your emotional life. You feel most at home "
                      "among friends and causes rather than in romance. You can be warm toward "
                      "humanity and oddly cool toward a single person who needs you. Your "
                      "moods are governed by your thinking, and you would rather understand a "
                      "feeling than drown in it. Freedom is vital to you.");
// Aquarius has four paragraphs, as Aries and Taurus do. Its typographic quotes are in the second
// paragraph. "‘the alien’" is 11 characters, the 9 inner characters plus two quotes, and 15 bytes,
// since each quote encodes as three UTF-8 bytes (9 + 2 × 3). The first, third and fourth
// paragraphs are ASCII only, so their byte and character counts are the same.
inline constexpr std::array<std::string_view, 4> kAquariusInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You will strive to work for the people. A fair society, a better "
                      "school, clean water in a distant village: such causes stir you more "
                      "than personal gain or status. The water-bearer of your sign pours "
                      "knowledge out for everyone to share, and you love to give your ideas "
                      "away. Uranus, your modern ruler, gives you flashes of insight that seem "
                      "to come out of nowhere. You are often years ahead of the people around "
                      "you."),
    QT_TRANSLATE_NOOP("Reading",
                      "You have a strong sense of conviction, and you defend your ideas long "
                      "after others have given up. Saturn, your older ruler, adds patience and "
                      "a stubborn streak. You may argue a point simply because everyone else "
                      "agrees, and you can seem detached just when someone wants warmth. "
                      "Friends often call you ‘the alien’ with affection, because you march to "
                      "your own drum. Remember that being right is not always the same as "
                      "being kind."),
    QT_TRANSLATE_NOOP("Reading",
                      "You are known to be candid and frank, and you expect honesty in return. "
                      "Games, flattery and hidden motives bore you. You treat the cleaner and "
                      "the company director with equal respect, and people can sense that you "
                      "see them as persons rather than titles. Air is your element."),
    QT_TRANSLATE_NOOP("Reading",
                      "You are born intelligent and are capable of precise, original thought "
                      "in science, technology and the arts. You might invent, reform or rebel. "
                      "Your mind can, however, run far ahead of your heart. Take time to sit "
                      "with your feelings, and let those who love you in; independence need "
                      "not mean living alone."),
};

// Pisces
inline constexpr std::string_view kPiscesMoon =
    QT_TRANSLATE_NOOP("Reading",
                      "The moon is Pisces infuses a dreamy and visionary quality into your "
                      "nature. You absorb the moods of everyone around you, like a sponge "
                      "soaks up water, and a sad film can stay with you for days. Your "
                      "imagination is rich and your compassion is deep. You need quiet time "
                      "near water, music or painting to recover. Boundaries do not come easily "
                      "to you, so you may give until you are empty.");
// The Pisces array closes the namespace and holds three paragraphs. The doubled blank in the
// second paragraph is between "anyone." and "People". As with Scorpio and Sagittarius, it comes
// from two blanks at the end of the paragraph's first literal and belongs to the stored text and
// its length. The third paragraph is the shortest in this array and is joined from three adjacent
// literals, each but the last ending in one blank.
inline constexpr std::array<std::string_view, 3> kPiscesInterpretation{
    QT_TRANSLATE_NOOP("Reading",
                      "You will be inclined towards psychic and intuitive practices. Dreams, "
                      "hunches and coincidences speak to you, and you often sense what cannot "
                      "be proven. Neptune, your modern ruler, dissolves the lines between self "
                      "and others, so you feel the pain of strangers as if it were your own. "
                      "Jupiter, your older ruler, adds faith and kindness. You may be drawn to "
                      "healing, music, poetry or spiritual work, where your gift for feeling "
                      "becomes a service."),
    QT_TRANSLATE_NOOP("Reading",
                      "Affectionate and easygoing by nature, you can gel instantly with almost "
                      "anyone.  People tell you their secrets on the first meeting, sensing "
                      "that you will not judge. The two fishes of your sign swim in opposite "
                      "directions, and you too are pulled between the real and the ideal, "
                      "between caring for others and escaping from them. You may avoid "
                      "conflict by drifting away, or promise too much because you cannot bear "
                      "to disappoint. Water is your element, and you need firm banks to flow "
                      "well. A steady routine and a friend who is honest help you turn dreams "
                      "into deeds."),
    QT_TRANSLATE_NOOP("Reading",
                      "You will be unhappy all your lives. So runs the old warning, as if a "
                      "Pisces lived many lives; it holds true only if you keep no tenderness "
                      "for yourself."),
};
}  // namespace orvane::texts
