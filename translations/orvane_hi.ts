<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Lord</name>
    <message>
        <location filename="../moon/vimshottari.h" line="+31"/>
        <source>Ketu</source>
        <translation>केतु</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rahu</source>
        <translation>राहु</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../form/birth_form.h" line="+63"/>
        <source>Please Enter Name</source>
        <translation>कृपया नाम लिखें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 179 in the Degree of Longitude</source>
        <translation>देशांतर के अंश में 0 से 179 के बीच का मान लिखें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Longitude</source>
        <translation>देशांतर की कला में 0 से 59 के बीच का मान लिखें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 89 in the Degree of Latitude</source>
        <translation>अक्षांश के अंश में 0 से 89 के बीच का मान लिखें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Latitude</source>
        <translation>अक्षांश की कला में 0 से 59 के बीच का मान लिखें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>कृपया सही तिथि या महीना चुनें!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>कृपया सही तिथि या महीना चुनें !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The birthplace&apos;s clock is not known. Please pick the birthplace in the atlas or choose a zone from the list.</source>
        <translation>जन्मस्थान की घड़ी ज्ञात नहीं है। कृपया एटलस में जन्मस्थान चुनें या सूची से कोई समय क्षेत्र चुनें।</translation>
    </message>
    <message>
        <location filename="../form/key_filters.cpp" line="+10"/>
        <source>Please Enter only Letters</source>
        <translation>कृपया केवल अक्षर लिखें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only Numbers Are Accepted</source>
        <translation>केवल अंक स्वीकार्य हैं</translation>
    </message>
    <message>
        <location filename="../form/location_lookup.cpp" line="+16"/>
        <source>Please Enter City</source>
        <translation>कृपया शहर लिखें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter State</source>
        <translation>कृपया राज्य लिखें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Country</source>
        <translation>कृपया देश लिखें</translation>
    </message>
    <message>
        <location filename="../form/location_lookup.h" line="+58"/>
        <source>The atlas does not know this place, and no web browser could be started to search the web for it. Please type the birthplace&apos;s latitude and longitude.</source>
        <translation>एटलस में यह स्थान नहीं है, और इसे वेब पर खोजने के लिए कोई वेब ब्राउज़र नहीं खुल सका। कृपया जन्मस्थान का अक्षांश और देशांतर लिखें।</translation>
    </message>
    <message>
        <location filename="../form/remembered_births.h" line="+141"/>
        <source>The form has changed since the reading, so there is nothing to remember yet. &quot;Find My Moon Sign&quot; reads it; then Remember This Birth (Ctrl+D) keeps it.</source>
        <translation>फलादेश के बाद फ़ॉर्म बदल गया है, इसलिए अभी याद रखने को कुछ नहीं है। &quot;मेरी चंद्र राशि खोजें&quot; उसे पढ़ता है; फिर &quot;यह जन्म याद रखें&quot; (Ctrl+D) उसे सहेजता है।</translation>
    </message>
    <message>
        <location filename="../form/window_messages.h" line="+22"/>
        <source>The reading could not be printed.</source>
        <translation>फलादेश छापा नहीं जा सका।</translation>
    </message>
    <message>
        <location filename="../shell/startup.h" line="+22"/>
        <source>Application is already running</source>
        <translation>यह प्रोग्राम पहले से चल रहा है</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <location filename="../reading/reading_export.h" line="+23"/>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>अक्टूबर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>दिसंबर</translation>
    </message>
</context>
<context>
    <name>MoonDay</name>
    <message>
        <location filename="../form/find_command.cpp" line="+32"/>
        <source>%1, the first %2 of two</source>
        <extracomment>A clock time that happened twice: %1 with its zone (&quot;01:59 BST&quot;), %2 alone (&quot;01:59&quot;).</extracomment>
        <translation>%1, दो में से पहला %2</translation>
    </message>
    <message>
        <location filename="../form/moon_day_line.cpp" line="+42"/>
        <source>, then %1 from %2</source>
        <extracomment>One change in a day&apos;s list of signs: %1 the sign, %2 the clock time.</extracomment>
        <translation>, फिर %2 से %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 from %2</source>
        <translation>, %2 से %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source> and </source>
        <translation> और </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>all day</source>
        <translation>पूरे दिन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>before %1</source>
        <translation>%1 से पहले</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>from %1 to %2</source>
        <translation>%1 से %2 तक</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1 on</source>
        <translation>%1 के बाद से</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The Moon stayed in %1 all day on %2, so your Moon sign is %1 even without a birth time.</source>
        <extracomment>%1 the sign, %2 the date.</extracomment>
        <translation>%2 को चंद्रमा पूरे दिन %1 में रहा, इसलिए जन्म समय के बिना भी आपकी चंद्र राशि %1 है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Moon stayed in %1 all day on %2, so your Moon sign is %1 whatever the hour of your birth.</source>
        <translation>%2 को चंद्रमा पूरे दिन %1 में रहा, इसलिए जन्म का समय कुछ भी हो, आपकी चंद्र राशि %1 है।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Shown here: %1, the sign for births %2.</source>
        <extracomment>Follows a sentence on the day; %1 the sign shown, %2 its clock times (&quot;before 21:33&quot;).</extracomment>
        <translation> यहाँ दिखाई गई: %1, %2 जन्म के लिए राशि।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The clock was changed on %1.</source>
        <translation>%1 को घड़ी बदली गई थी।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The clock was changed on %1: %2.</source>
        <extracomment>%1 the date, %2 the day&apos;s signs with their clock times.</extracomment>
        <translation>%1 को घड़ी बदली गई थी: %2।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The exact minute decides.</source>
        <translation> सटीक मिनट ही निर्णय करता है।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On %1 the Moon moved from %2 into %3 at %4.</source>
        <extracomment>%1 the date, %2 the sign left, %3 the sign entered, %4 the clock time.</extracomment>
        <translation>%1 को %4 बजे चंद्रमा %2 से %3 में गया।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>your birth</source>
        <translation>आपके जन्म</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>your birth (%1)</source>
        <translation>आपके जन्म (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 the Moon entered %2 at %3, minutes from %4: your sign depends on the exact minute (%5 before, %2 after).</source>
        <extracomment>%1 the date, %2 the sign entered, %3 the clock time, %4 &quot;your birth&quot;, %5 the sign left.</extracomment>
        <translation>%1 को %3 बजे चंद्रमा ने %2 में प्रवेश किया, %4 से कुछ ही मिनट दूर: आपकी राशि सटीक मिनट पर निर्भर है (पहले %5, बाद में %2)।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On %1 the Moon entered %2 at %3. Your birth, at %4, came after: %2.</source>
        <extracomment>%1 the date, %2 the sign entered, %3 the clock time, %4 the birth&apos;s clock time, %5 the sign left.</extracomment>
        <translation>%1 को %3 बजे चंद्रमा ने %2 में प्रवेश किया। आपका जन्म, %4 पर, उसके बाद हुआ: %2।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the Moon entered %2 at %3. Your birth, at %4, came before: %5.</source>
        <translation>%1 को %3 बजे चंद्रमा ने %2 में प्रवेश किया। आपका जन्म, %4 पर, उससे पहले हुआ: %5।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1 the Moon entered %2 at %3. Born before then, your Moon sign is %4; from then on, %2.</source>
        <extracomment>%1 the date, %2 the sign entered, %3 the clock time, %4 the sign left.</extracomment>
        <translation>%1 को %3 बजे चंद्रमा ने %2 में प्रवेश किया। उससे पहले जन्म हो तो आपकी चंद्र राशि %4 है; उसके बाद से %2।</translation>
    </message>
</context>
<context>
    <name>Nakshatra</name>
    <message>
        <location filename="../moon/vimshottari.h" line="+64"/>
        <source>Ashwini</source>
        <translation>अश्विनी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bharani</source>
        <translation>भरणी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krittika</source>
        <translation>कृत्तिका</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rohini</source>
        <translation>रोहिणी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mrigashira</source>
        <translation>मृगशिरा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ardra</source>
        <translation>आर्द्रा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Punarvasu</source>
        <translation>पुनर्वसु</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pushya</source>
        <translation>पुष्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ashlesha</source>
        <translation>आश्लेषा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magha</source>
        <translation>मघा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purva Phalguni</source>
        <translation>पूर्वा फाल्गुनी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uttara Phalguni</source>
        <translation>उत्तरा फाल्गुनी</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hasta</source>
        <translation>हस्त</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chitra</source>
        <translation>चित्रा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swati</source>
        <translation>स्वाती</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vishakha</source>
        <translation>विशाखा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anuradha</source>
        <translation>अनुराधा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jyeshtha</source>
        <translation>ज्येष्ठा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mula</source>
        <translation>मूल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purva Ashadha</source>
        <translation>पूर्वाषाढ़ा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uttara Ashadha</source>
        <translation>उत्तराषाढ़ा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shravana</source>
        <translation>श्रवण</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dhanishta</source>
        <translation>धनिष्ठा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shatabhisha</source>
        <translation>शतभिषा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purva Bhadrapada</source>
        <translation>पूर्वा भाद्रपद</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uttara Bhadrapada</source>
        <translation>उत्तरा भाद्रपद</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revati</source>
        <translation>रेवती</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <location filename="../moon/moon_phase.cpp" line="+120"/>
        <source>Shukla</source>
        <translation>शुक्ल</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Krishna</source>
        <translation>कृष्ण</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>less than an hour after the new Moon</source>
        <translation>अमावस्या के एक घंटे से भी कम बाद</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than an hour before the new Moon</source>
        <translation>अमावस्या से एक घंटे से भी कम पहले</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 hour after the new Moon</source>
        <extracomment>%1 a number of hours.</extracomment>
        <translation>अमावस्या के %1 घंटे बाद</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hour before the new Moon</source>
        <translation>अमावस्या से %1 घंटे पहले</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hours after the new Moon</source>
        <translation>अमावस्या के %1 घंटे बाद</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hours before the new Moon</source>
        <translation>अमावस्या से %1 घंटे पहले</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>.</source>
        <extracomment>The decimal point of &quot;%1 days&quot; (one digit after it), as the language writes it.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 days after the new Moon</source>
        <extracomment>%1 a number of days with one decimal.</extracomment>
        <translation>अमावस्या के %1 दिन बाद</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 days before the new Moon</source>
        <translation>अमावस्या से %1 दिन पहले</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2%% lit, %3; tithi %4, %5</source>
        <extracomment>%1 the phase, %2 the per cent lit (&quot;%%&quot; is the per cent sign), %3 the time from the new Moon, %4 the tithi (1 to 30), %5 the paksha.</extracomment>
        <translation>%1, %2%% प्रकाशित, %3; तिथि %4, %5 पक्ष</translation>
    </message>
    <message>
        <location filename="../moon/moon_phase.h" line="+33"/>
        <source>New Moon</source>
        <translation>अमावस्या</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waxing Crescent</source>
        <translation>बढ़ता अर्धचंद्र</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Quarter</source>
        <translation>शुक्ल अष्टमी</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waxing Gibbous</source>
        <translation>बढ़ता उत्तल चंद्र</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Moon</source>
        <translation>पूर्णिमा</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waning Gibbous</source>
        <translation>घटता उत्तल चंद्र</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Quarter</source>
        <translation>कृष्ण अष्टमी</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waning Crescent</source>
        <translation>घटता अर्धचंद्र</translation>
    </message>
</context>
<context>
    <name>Rashi</name>
    <message>
        <location filename="../chart/signs.h" line="+27"/>
        <source>Mesha</source>
        <translation>मेष</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrishabha</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mithuna</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kataka</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simha</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kanya</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thula</source>
        <translation>तुला</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrishcika</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dhanush</source>
        <translation>धनु</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Makara</source>
        <translation>मकर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kumbha</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meena</source>
        <translation>मीन</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <location filename="../reading/reading_export.cpp" line="+37"/>
        <source>%1 %2 %3</source>
        <extracomment>The birth date: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, time unknown (this sign for births %2)</source>
        <extracomment>%1 the date, %2 the clock times for which the sign holds (&quot;before 21:33&quot;).</extracomment>
        <translation>%1, समय अज्ञात (%2 जन्म के लिए यह राशि)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, time unknown (read for 12:00 clock time)</source>
        <translation>%1, समय अज्ञात (दोपहर 12:00 के लिए पढ़ा गया)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, time unknown (read for 12:00 clock time; this sign for births %2)</source>
        <translation>%1, समय अज्ञात (दोपहर 12:00 के लिए पढ़ा गया; %2 जन्म के लिए यह राशि)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2 clock time</source>
        <extracomment>%1 the date, %2 the clock time (&quot;14:05&quot;).</extracomment>
        <translation>%1, घड़ी का समय %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1, daylight saving time (UTC%2)</source>
        <extracomment>%1 the time zone&apos;s entry, %2 the offset from UTC (&quot;-05:00&quot;).</extracomment>
        <translation>%1, ग्रीष्मकालीन समय (UTC%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, standard time (UTC%2)</source>
        <translation>%1, मानक समय (UTC%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Moon Sign Reading for %1</source>
        <extracomment>The reading&apos;s title; %1 is the person&apos;s name.</extracomment>
        <translation>%1 के लिए चंद्र राशि फलादेश</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Born</source>
        <translation>जन्म</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>घड़ी</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zodiac</source>
        <translation>राशिचक्र</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lunar mansion</source>
        <translation>नक्षत्र</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period at birth</source>
        <translation>जन्म दशा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other zodiac</source>
        <translation>दूसरा राशिचक्र</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon&apos;s day</source>
        <translation>चंद्रमा का दिन</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moon&apos;s phase</source>
        <translation>चंद्र कला</translation>
    </message>
    <message>
        <location filename="../reading/reading_export.h" line="-8"/>
        <source>Interpretation</source>
        <translation>व्याख्या</translation>
    </message>
    <message>
        <location filename="../reading/reading_panel.h" line="+17"/>
        <source>Moon Sign</source>
        <translation>चंद्र राशि</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key Phrase</source>
        <translation>मूल वाक्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body Part</source>
        <translation>शरीर का अंग</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Symbol</source>
        <translation>प्रतीक</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Element</source>
        <translation>तत्व</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruling Planet</source>
        <translation>स्वामी ग्रह</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>स्वभाव</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moon In This Sign</source>
        <translation>इस राशि में चंद्रमा</translation>
    </message>
    <message>
        <location filename="../reading/reading_texts.h" line="+21"/>
        <source>You are an adventurous person by nature. Your feelings catch fire quickly and burn out as fast, so a mood that storms in at breakfast is often gone by lunch. You react first and reflect later, which makes you brave in a crisis and sometimes clumsy in a fight. Waiting is the hardest thing you do.</source>
        <translation>आप स्वभाव से साहसी हैं। आपकी भावनाएँ जल्दी भड़कती हैं और उतनी ही जल्दी शांत भी हो जाती हैं, इसलिए नाश्ते के समय उमड़ा गुस्सा अक्सर दोपहर के भोजन तक ग़ायब हो जाता है। आप पहले कदम उठाते हैं और बाद में सोचते हैं, जो संकट में आपको बहादुर बनाता है और झगड़े में कभी-कभी बेढंगा। इंतज़ार करना आपके लिए सबसे कठिन काम है।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are very charismatic and enthusiastic. When you walk into a room, people notice, not because you demand attention but because you bring energy with you, the way a struck match brings light. Mars, the ruler of your sign, gives you a direct, honest manner: you say what you want and you go after it. Others find this refreshing, though the more cautious among them may feel rushed when you set the pace.</source>
        <translation>आप बहुत आकर्षक और उत्साही हैं। जब आप किसी कमरे में आते हैं तो लोग आप पर ध्यान देते हैं, इसलिए नहीं कि आप ध्यान माँगते हैं, बल्कि इसलिए कि आप अपने साथ ऊर्जा लाते हैं, जैसे जली हुई तीली रोशनी लाती है। आपकी राशि का स्वामी मंगल आपको सीधा और ईमानदार स्वभाव देता है: आप जो चाहते हैं वह कहते हैं और उसे पाने में जुट जाते हैं। दूसरों को यह ताज़गी भरा लगता है, हालाँकि उनमें से सावधान लोग आपकी रफ़्तार से हड़बड़ा सकते हैं।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are most willing to try out new things and you rarely need a second invitation. A new sport, a new city, a new idea for the firm: you are the first to volunteer. The ram of your sign charges uphill head down, and so do you, trusting that the path will appear once you get moving.</source>
        <translation>आप नई चीज़ें आज़माने को सदा तैयार रहते हैं और आपको दूसरी बार बुलाने की ज़रूरत शायद ही पड़ती है। नया खेल, नया शहर, कंपनी के लिए नया विचार: आप सबसे पहले आगे आते हैं। आपकी राशि का मेढ़ा सिर झुकाकर चढ़ाई पर दौड़ता है, और आप भी यही करते हैं, इस भरोसे के साथ कि चल पड़ने पर रास्ता अपने आप दिख जाएगा।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are also quick-witted and are turned on by a challenge. A problem that others call impossible is, to you, simply interesting. You think best on your feet and often see the answer before you can explain it. The risk is boredom: once the puzzle is solved you may drop it half finished and leave the tidying to someone else. Learning to see a project through to the end is your real test.</source>
        <translation>आप हाज़िरजवाब भी हैं और चुनौती आपमें जोश भर देती है। जिस समस्या को दूसरे असंभव कहते हैं, वह आपके लिए बस दिलचस्प होती है। आप चलते-फिरते सबसे अच्छा सोचते हैं और अक्सर समझा पाने से पहले ही उत्तर देख लेते हैं। ख़तरा ऊब का है: पहेली सुलझते ही आप काम को अधूरा छोड़कर समेटने का ज़िम्मा किसी और पर डाल सकते हैं। किसी काम को अंत तक निभाना सीखना ही आपकी असली परीक्षा है।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You will be aggressive and go out all the way for what you believe in. This is your courage, and also your temper. Count to ten before you send the angry message; most regrets come from the first ten seconds.</source>
        <translation>आप आक्रामक होंगे और जिस बात पर विश्वास करते हैं उसके लिए पूरी ताक़त लगा देंगे। यही आपका साहस है, और यही आपका ग़ुस्सा भी। ग़ुस्से भरा संदेश भेजने से पहले दस तक गिनें; ज़्यादातर पछतावे पहले दस सेकंड से ही जन्म लेते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will be inclined to gain all kinds of comfort and security, and you feel calm only when the ground under you is firm. Good food, a soft armchair, a savings account that grows slowly: these are not luxuries to you but what lets your heart rest. Your emotions are steady and deep, slow to be roused and slow to be soothed. You are loyal to the people and places you love.</source>
        <translation>आपका झुकाव हर तरह का आराम और सुरक्षा पाने की ओर होगा, और आप तभी शांत महसूस करते हैं जब पैरों तले ज़मीन मज़बूत हो। अच्छा भोजन, आरामदेह कुर्सी, धीरे-धीरे बढ़ती बचत: ये आपके लिए विलासिता नहीं, बल्कि वह हैं जिनसे आपके मन को चैन मिलता है। आपकी भावनाएँ स्थिर और गहरी हैं, न जल्दी भड़कती हैं न जल्दी शांत होती हैं। आप उन लोगों और जगहों के प्रति वफ़ादार हैं जिन्हें आप प्रेम करते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will be a solid person who isn&apos;t impulsive. You like to know where the road goes before you set foot on it, and you would rather wait a season than make a move you might regret. Friends come to you because you are the same on Monday as you were on Friday. Your calm is a gift, though quicker people may mistake it for indifference.</source>
        <translation>आप एक ठोस व्यक्ति होंगे जो जल्दबाज़ी नहीं करता। कदम रखने से पहले आप जानना चाहते हैं कि रास्ता कहाँ जाता है, और पछतावे वाला कदम उठाने के बजाय आप पूरा मौसम इंतज़ार करना पसंद करेंगे। मित्र आपके पास इसलिए आते हैं कि आप सोमवार को भी वैसे ही हैं जैसे शुक्रवार को थे। आपका धैर्य एक वरदान है, हालाँकि तेज़ लोग इसे उदासीनता समझने की भूल कर सकते हैं।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A typical Taurus will tend to be methodical, slow, and thorough, and you are no exception. You finish what you start, one careful step after another, and your work tends to last. The bull of your sign grazes peacefully until it is pushed; then it will not budge at all. Stubbornness is your shadow side, and you may hold a position long after it has stopped serving you.</source>
        <translation>सामान्य वृषभ व्यक्ति व्यवस्थित, धीमा और पूरी लगन वाला होता है, और आप भी इसके अपवाद नहीं हैं। आप जो शुरू करते हैं उसे एक-एक सधे कदम से पूरा करते हैं, और आपका काम टिकाऊ होता है। आपकी राशि का बैल शांति से चरता रहता है जब तक उसे धकेला न जाए; फिर वह टस से मस नहीं होता। ज़िद आपका छाया पक्ष है, और आप किसी राय पर तब भी अड़े रह सकते हैं जब वह आपके काम की न रह गई हो।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>By nature you are warm, caring, loving, gentle and deeply sensual. You show affection through the body and the senses: a meal cooked slowly, a hand on the shoulder, a garden you tend for years. Venus, your ruler, gives you an eye for beauty and a love of music and fine silk. You can be possessive of people and things, because losing what you have built frightens you more than you say. Trust grows in you like an oak: slowly, but for good.</source>
        <translation>स्वभाव से आप स्नेही, परवाह करने वाले, प्रेमपूर्ण, कोमल और गहराई से इंद्रियप्रिय हैं। आप अपना स्नेह शरीर और इंद्रियों से जताते हैं: धीमी आँच पर पका भोजन, कंधे पर रखा हाथ, बरसों सँवारा बग़ीचा। आपका स्वामी शुक्र आपको सौंदर्य की परख और संगीत व महीन रेशम से प्रेम देता है। आप लोगों और चीज़ों पर अधिकार जता सकते हैं, क्योंकि जो आपने बनाया है उसे खोने का डर आपको जितना आप कहते हैं उससे कहीं ज़्यादा सताता है। आपमें भरोसा बरगद की तरह बढ़ता है: धीरे-धीरे, पर हमेशा के लिए।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will need proof to be showed that your partner, your employer or your friend is truly reliable. Words mean little to you until deeds stand behind them. Once convinced, you offer a loyalty that can last for decades.</source>
        <translation>आपको इस बात का प्रमाण चाहिए होगा कि आपका साथी, आपका नियोक्ता या आपका मित्र सचमुच भरोसेमंद है। जब तक शब्दों के पीछे कर्म न खड़े हों, शब्द आपके लिए ज़्यादा मायने नहीं रखते। एक बार भरोसा हो जाए, तो आप ऐसी वफ़ादारी देते हैं जो दशकों तक टिक सकती है।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The influence of moon in Gemini is reflected by a restless, curious mind that needs conversation the way others need sleep. You digest feelings by talking them over, writing them down or turning them into a witty story. Your moods change with the news, and you can be cheerful and anxious in the same afternoon. A good book, a good friend and a good argument keep you balanced.</source>
        <translation>मिथुन में चंद्रमा का प्रभाव एक बेचैन, जिज्ञासु मन में झलकता है, जिसे बातचीत की उतनी ही ज़रूरत है जितनी दूसरों को नींद की। आप अपनी भावनाओं को बात करके, लिखकर या उन्हें किसी चुटीली कहानी में ढालकर पचाते हैं। आपका मूड ख़बरों के साथ बदलता है, और एक ही दोपहर में आप प्रसन्न भी हो सकते हैं और चिंतित भी। एक अच्छी किताब, एक अच्छा मित्र और एक अच्छी बहस आपको संतुलित रखते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will find it difficult to make decisions. You see both sides of each question so clearly that choosing one feels like losing the other. The twins of your sign are two voices in one head that rarely agree. Give yourself a deadline, or toss a coin; the choice you make is usually better than one you postpone.</source>
        <translation>आपको निर्णय लेना कठिन लगेगा। आप हर प्रश्न के दोनों पहलू इतनी साफ़ देखते हैं कि एक को चुनना दूसरे को खोने जैसा लगता है। आपकी राशि के जुड़वाँ एक ही सिर में दो आवाज़ें हैं जो शायद ही कभी सहमत होती हैं। ख़ुद को एक समय-सीमा दें, या सिक्का उछाल दें; आप जो चुनाव करते हैं वह अक्सर टाले गए चुनाव से बेहतर होता है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gemini symbolises youth and vibrancy, and you are an eternal student. You collect facts, languages, hobbies, gadgets and acquaintances with the same delight. Mercury, your ruler, lends you quick hands and a quicker tongue, and people adore your wit.</source>
        <translation>मिथुन यौवन और जीवंतता का प्रतीक है, और आप सदा के विद्यार्थी हैं। आप तथ्य, भाषाएँ, शौक़, उपकरण और जान-पहचान एक जैसे आनंद से इकट्ठा करते हैं। आपका स्वामी बुध आपको फुर्तीले हाथ और उससे भी फुर्तीली ज़बान देता है, और लोग आपकी हाज़िरजवाबी पर फ़िदा रहते हैं।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are forever young at heart, and tend to look years younger than you are. Yet this lightness has its cost: you can skim the surface of feelings, your own included, and change the subject when things get heavy. Those closest to you might wonder whether you are really listening. Slow down now and again, stay with one feeling to its end, and your charm will gain real depth.</source>
        <translation>आप मन से सदा युवा रहते हैं और अक्सर अपनी उम्र से बरसों छोटे दिखते हैं। पर इस हल्केपन की एक क़ीमत है: आप भावनाओं की, अपनी भावनाओं की भी, सतह पर ही तैर सकते हैं और बात भारी होते ही विषय बदल देते हैं। आपके सबसे क़रीबी लोग सोच सकते हैं कि आप सचमुच सुन भी रहे हैं या नहीं। कभी-कभी रुकें, किसी एक भावना के साथ अंत तक ठहरें, और आपके आकर्षण में सच्ची गहराई आ जाएगी।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You will be a very sensitive and sentimental person, and the Moon, ruling its own sign here, makes your feelings strong and tidal. You remember birthdays, keep old letters and notice when someone at the table falls silent. Home and family are your harbour. When you feel hurt you retreat into your shell and wait until the storm passes.</source>
        <translation>आप बहुत संवेदनशील और भावुक व्यक्ति होंगे, और यहाँ अपनी ही राशि का स्वामी चंद्रमा आपकी भावनाओं को प्रबल और ज्वार-भाटे जैसा बनाता है। आप जन्मदिन याद रखते हैं, पुराने पत्र सँभालकर रखते हैं और भाँप लेते हैं जब खाने की मेज़ पर कोई चुप हो जाता है। घर और परिवार आपका बंदरगाह हैं। जब आपको ठेस लगती है तो आप अपने खोल में सिमट जाते हैं और तूफ़ान थमने का इंतज़ार करते हैं।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have strong instincts and intuitive powers. You often know how someone feels before they say a word, and your first impression of a person is rarely wrong. This makes you a natural carer, the one who brings chicken soup when a friend is ill and remembers which child is afraid of the dark. Water is your element, and like water you take the shape of the people around you, so choose your company with great care.</source>
        <translation>आपकी सहज बुद्धि और अंतर्ज्ञान प्रबल हैं। कोई एक शब्द कहे उससे पहले ही आप अक्सर जान लेते हैं कि वह कैसा महसूस कर रहा है, और किसी व्यक्ति के बारे में आपकी पहली राय शायद ही ग़लत होती है। इससे आप स्वाभाविक रूप से देखभाल करने वाले बनते हैं, वह जो मित्र के बीमार होने पर गरम सूप ले आता है और याद रखता है कि कौन-सा बच्चा अँधेरे से डरता है। जल आपका तत्व है, और पानी की तरह आप अपने आसपास के लोगों का आकार ले लेते हैं, इसलिए अपनी संगति बहुत सोच-समझकर चुनें।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You takes time to open up to new people, and you test them quietly before you let them in. The crab of your sign carries its home on its back and walks sideways toward what it wants; you do the same, approaching a hard topic at an angle. Once someone is inside your shell they are family for life. You may answer ‘fine, thanks’ when you are not, hoping someone will ask again.</source>
        <translation>नए लोगों के सामने खुलने में आपको समय लगता है, और भीतर आने देने से पहले आप उन्हें चुपचाप परखते हैं। आपकी राशि का केकड़ा अपना घर पीठ पर लिए चलता है और जो चाहता है उसकी ओर तिरछा बढ़ता है; आप भी यही करते हैं, कठिन विषय तक घुमा-फिराकर पहुँचते हैं। एक बार कोई आपके खोल के भीतर आ गया, तो वह जीवन भर के लिए परिवार बन जाता है। जब आप ठीक नहीं होते तब भी आप ‘ठीक हूँ, धन्यवाद’ कह सकते हैं, इस आशा में कि कोई दोबारा पूछेगा।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are very tenacious and extremely determined to achieve security for yourself and those you love. Once your claws close around a goal, be it a job, a home or a friend, you do not let go. Your moods can rise and fall like the tide, and you may sulk rather than say what is wrong. Learn to name the hurt out loud; the people who love you cannot read the water as well as you can.</source>
        <translation>आप बहुत दृढ़ हैं और अपने लिए तथा अपने प्रियजनों के लिए सुरक्षा पाने को पूरी तरह संकल्पित हैं। एक बार आपके पंजे किसी लक्ष्य पर जकड़ जाएँ, चाहे वह नौकरी हो, घर हो या मित्र, आप उसे छोड़ते नहीं। आपका मन ज्वार की तरह चढ़-उतर सकता है, और आप क्या ग़लत है यह कहने के बजाय रूठ सकते हैं। अपनी चोट को खुलकर कहना सीखें; जो लोग आपसे प्रेम करते हैं वे पानी को उतनी अच्छी तरह नहीं पढ़ सकते जितना आप पढ़ते हैं।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Radiating exuberance and liveliness, you are a happy-go-lucky person who lights up any gathering. Your feelings are big, generous and theatrical, and you need them to be seen. Warmth comes from you as naturally as from the Sun that rules your sign. You are proud, and a slight to your dignity hurts you more than hard work or hardship ever could. Praise makes you bloom; neglect makes you roar.</source>
        <translation>उमंग और जीवंतता बिखेरते हुए, आप एक मस्तमौला व्यक्ति हैं जो किसी भी महफ़िल में रौनक ला देता है। आपकी भावनाएँ बड़ी, उदार और नाटकीय हैं, और आपको ज़रूरत है कि उन्हें देखा जाए। आपसे गर्माहट उतनी ही सहजता से निकलती है जितनी आपकी राशि के स्वामी सूर्य से। आप स्वाभिमानी हैं, और आपकी प्रतिष्ठा पर लगी ठेस आपको कड़ी मेहनत या कठिनाई से कहीं ज़्यादा चुभती है। प्रशंसा से आप खिल उठते हैं; उपेक्षा से आप दहाड़ उठते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You need to be loved and appreciated. This is not vanity so much as hunger: applause is the food your spirit runs on. You give generously in return, with lavish gifts, loyal defence of your friends and a big laugh that fills the house. When the love is missing, you may perform harder, chasing attention that never quite satisfies you. Learn to applaud yourself too.</source>
        <translation>आपको प्रेम और सराहना की ज़रूरत है। यह घमंड कम और भूख ज़्यादा है: तालियाँ वह भोजन हैं जिस पर आपकी आत्मा चलती है। बदले में आप खुले हाथ से देते हैं, शानदार उपहारों से, मित्रों की वफ़ादार रक्षा से और उस ज़ोरदार हँसी से जो पूरे घर को भर देती है। जब प्रेम नहीं मिलता, तो आप और ज़ोर से प्रदर्शन कर सकते हैं, ऐसे ध्यान के पीछे भागते हुए जो कभी पूरी तरह संतुष्ट नहीं करता। ख़ुद के लिए भी ताली बजाना सीखें।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You will have the will to lead than follow. Put you in a group and within an hour you are organising it, and people are mostly glad you did. You have a gift for inspiring others, making them feel part of something grand. The lion of your sign does not hunt alone; it protects its pride, and you feel responsible for the people who look up to you. Fire is your element, and your courage is real. The shadow is that you find it hard to share the stage or to take orders from anyone you do not admire. You can be bossy, and you may sulk royally when your plan is not chosen. The finest leaders you admire also know how to listen, and you can learn it too.</source>
        <translation>आपमें पीछे चलने के बजाय नेतृत्व करने की इच्छा होगी। आपको किसी समूह में रख दें, और एक घंटे के भीतर आप उसे संगठित कर रहे होंगे, और लोग ज़्यादातर इससे ख़ुश ही होंगे। आपमें दूसरों को प्रेरित करने का गुण है, उन्हें किसी बड़ी चीज़ का हिस्सा होने का एहसास कराने का। आपकी राशि का सिंह अकेले शिकार नहीं करता; वह अपने झुंड की रक्षा करता है, और आप उन लोगों के प्रति ज़िम्मेदारी महसूस करते हैं जो आपकी ओर देखते हैं। अग्नि आपका तत्व है, और आपका साहस सच्चा है। छाया पक्ष यह है कि आपको मंच बाँटना या ऐसे किसी का आदेश मानना कठिन लगता है जिसकी आप क़द्र नहीं करते। आप हुक्म चला सकते हैं, और जब आपकी योजना न चुनी जाए तो शाही अंदाज़ में रूठ सकते हैं। जिन श्रेष्ठ नेताओं को आप सराहते हैं वे सुनना भी जानते हैं, और आप भी यह सीख सकते हैं।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You are also rigid in your views and are slow to admit to a mistake, since being wrong feels like losing face. Yet your heart is honest and warm, and when you do apologise, you do it with style. A true friend who dares to tell you the truth is worth more to you than a hundred admirers, even if it takes you a day or two to thank them.</source>
        <translation>आप अपने विचारों में कठोर भी हैं और ग़लती मानने में धीमे, क्योंकि ग़लत होना आपको अपनी साख खोने जैसा लगता है। फिर भी आपका हृदय ईमानदार और स्नेही है, और जब आप माफ़ी माँगते हैं तो पूरी शान से माँगते हैं। एक सच्चा मित्र जो आपसे सच कहने की हिम्मत रखता है, आपके लिए सौ प्रशंसकों से ज़्यादा क़ीमती है, भले ही उसे धन्यवाद देने में आपको एक-दो दिन लग जाएँ।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved, dignified and well-mannered, you fit in the criteria of the quiet helper who notices everything. Your feelings are real but tidy; you prefer to sort them out in private before you show them. You feel secure when life is orderly, when the cupboards are labelled and the plan is written down. Small faults in yourself loom large in your own eyes. Your care shows in practical acts: fixing, checking, mending and reminding.</source>
        <translation>संयमी, गरिमामय और शिष्ट, आप उस शांत सहायक की कसौटी पर खरे उतरते हैं जो सब कुछ देख लेता है। आपकी भावनाएँ सच्ची हैं पर सुव्यवस्थित; उन्हें दिखाने से पहले आप अकेले में सुलझाना पसंद करते हैं। जब जीवन व्यवस्थित हो, अलमारियों पर लेबल लगे हों और योजना लिखी हुई हो, तब आप सुरक्षित महसूस करते हैं। अपनी छोटी-छोटी कमियाँ आपको अपनी ही नज़रों में बहुत बड़ी लगती हैं। आपकी परवाह व्यावहारिक कामों में दिखती है: ठीक करना, जाँचना, मरम्मत करना और याद दिलाना।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You will be very methodical and take interest in details that others skip. You read the small print, spot the typing error in the contract and remember the dose of every medicine in the house. Mercury, your ruler, gives you a sharp, analytical mind that enjoys taking things apart to see how they work. Health, diet and daily routine matter a great deal to you.</source>
        <translation>आप बहुत व्यवस्थित होंगे और उन बारीकियों में रुचि लेंगे जिन्हें दूसरे छोड़ देते हैं। आप छोटे अक्षरों में लिखी शर्तें पढ़ते हैं, अनुबंध में टाइपिंग की ग़लती पकड़ लेते हैं और घर की हर दवा की ख़ुराक याद रखते हैं। आपका स्वामी बुध आपको तीक्ष्ण, विश्लेषणात्मक बुद्धि देता है जिसे चीज़ों को खोलकर यह देखना अच्छा लगता है कि वे काम कैसे करती हैं। स्वास्थ्य, आहार और दिनचर्या आपके लिए बहुत मायने रखते हैं।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You will be fair and just. You weigh every case on its merits and dislike favouritism in any form. Your standards are very high, though, and your ‘just a small suggestion’ can sound like criticism to those who do not know how much you care.</source>
        <translation>आप निष्पक्ष और न्यायप्रिय होंगे। आप हर मामले को उसके गुण-दोष पर तौलते हैं और किसी भी रूप में पक्षपात नापसंद करते हैं। पर आपके मानक बहुत ऊँचे हैं, और आपका ‘बस एक छोटा-सा सुझाव’ उन्हें आलोचना जैसा लग सकता है जो नहीं जानते कि आप कितनी परवाह करते हैं।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Conventional and reserved, you appears to most people as calm and self-possessed, yet inside you often worry. You rehearse conversations, double-check the locked door and lie awake over something you said at work. The maiden of your sign carries a sheaf of wheat: a reminder that you are at your best when your work feeds others. Earth keeps you grounded and useful. Learn to forgive imperfection, your own first of all, and you will find a peace that no checklist can ever give you.</source>
        <translation>परंपरावादी और संकोची, आप ज़्यादातर लोगों को शांत और आत्मसंयमी दिखते हैं, फिर भी भीतर ही भीतर अक्सर चिंता करते हैं। आप बातचीत का पहले से अभ्यास करते हैं, बंद दरवाज़े को दोबारा जाँचते हैं और दफ़्तर में कही किसी बात पर रात भर जागते रहते हैं। आपकी राशि की कन्या गेहूँ की बाली थामे है: यह याद दिलाती है कि आप तब सबसे अच्छे होते हैं जब आपका काम दूसरों का पोषण करता है। पृथ्वी तत्व आपको ज़मीन से जुड़ा और उपयोगी रखता है। अपूर्णता को क्षमा करना सीखें, सबसे पहले अपनी, और आपको वह शांति मिलेगी जो कोई भी सूची कभी नहीं दे सकती।</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The moon in Libra makes you balanced, enduring, modest and graceful in company. You feel most at ease when the people around you are at peace, and a harsh word in the house upsets you for hours. You have a fine sense of beauty, in clothes, in rooms and in manners. Emotionally you look for a partner, because life feels only half lived alone. Fairness matters to you almost more than comfort.</source>
        <translation>तुला में चंद्रमा आपको संतुलित, धैर्यवान, विनम्र और संगति में सौम्य बनाता है। जब आपके आसपास के लोग शांति में हों तब आप सबसे सहज महसूस करते हैं, और घर में कहा गया एक कड़वा शब्द आपको घंटों परेशान करता है। आपमें सौंदर्य की सूक्ष्म समझ है, कपड़ों में, कमरों में और व्यवहार में। भावनात्मक रूप से आप एक साथी की तलाश करते हैं, क्योंकि अकेले जीवन आधा जिया हुआ लगता है। निष्पक्षता आपके लिए लगभग आराम से भी ज़्यादा मायने रखती है।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will search for harmony from others. You also give it: you are the one who smooths over an awkward silence at dinner and finds the words that let two rivals shake hands. Venus gives you charm, tact and taste, and people truly enjoy your company. Your talent for diplomacy could make you an excellent mediator, counsellor or designer.</source>
        <translation>आप दूसरों से सामंजस्य की तलाश करेंगे। आप उसे देते भी हैं: आप ही वह हैं जो रात के खाने पर अटपटी चुप्पी को सँभाल लेता है और ऐसे शब्द ढूँढ़ लेता है जिनसे दो प्रतिद्वंद्वी हाथ मिला लें। शुक्र आपको आकर्षण, व्यवहार-कुशलता और सुरुचि देता है, और लोग सचमुच आपकी संगति का आनंद लेते हैं। कूटनीति की आपकी प्रतिभा आपको एक उत्कृष्ट मध्यस्थ, परामर्शदाता या डिज़ाइनर बना सकती है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You get easily influenced by others. Because you see the merit in every view, the last person you spoke with often seems right, and you may change your mind more than once in a day. The scales of your sign are the only emblem in the zodiac that is not a living creature, and you too can seem more concerned with the balance of a situation than with your own wishes. You may swallow your anger to avoid a scene, and then wonder why you feel tired. Air is your element, so ideas move you easily; let some of them be your own. Saying no kindly is a skill you can learn, and it will make your yes worth much more.</source>
        <translation>आप दूसरों से आसानी से प्रभावित हो जाते हैं। क्योंकि आप हर दृष्टिकोण में कुछ अच्छा देखते हैं, जिससे आपने आख़िर में बात की वही अक्सर सही लगता है, और आप एक ही दिन में कई बार अपना मन बदल सकते हैं। आपकी राशि का तराज़ू राशिचक्र का एकमात्र चिह्न है जो कोई जीवित प्राणी नहीं है, और आप भी अपनी इच्छाओं से ज़्यादा किसी स्थिति के संतुलन की चिंता करते दिख सकते हैं। हंगामे से बचने के लिए आप अपना ग़ुस्सा पी सकते हैं, और फिर सोचते हैं कि आप थके हुए क्यों हैं। वायु आपका तत्व है, इसलिए विचार आपको आसानी से बहा ले जाते हैं; उनमें से कुछ को अपना भी होने दें। विनम्रता से ‘ना’ कहना एक कला है जो आप सीख सकते हैं, और इससे आपकी ‘हाँ’ का मूल्य कहीं बढ़ जाएगा।</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are intensely passionate, mysterious by nature and often hard to read, even for those who love you. Your feelings run deep and silent, like a river under the ice. You never forget a kindness and seldom forget an injury. You need a few people you can trust completely, and you would rather be alone than settle for a shallow bond. Privacy is sacred to you.</source>
        <translation>आप गहन रूप से भावुक, स्वभाव से रहस्यमय और अक्सर समझने में कठिन हैं, उनके लिए भी जो आपसे प्रेम करते हैं। आपकी भावनाएँ गहरी और मौन बहती हैं, जैसे बर्फ़ के नीचे नदी। आप कोई भलाई कभी नहीं भूलते और किसी चोट को शायद ही भूलते हैं। आपको कुछ ऐसे लोगों की ज़रूरत है जिन पर आप पूरा भरोसा कर सकें, और उथले रिश्ते से समझौता करने के बजाय आप अकेले रहना पसंद करेंगे। निजता आपके लिए पवित्र है।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You may be very critical and impatient by nature. You see through pretence at once and have little time for small talk or half-truths. Your tongue can sting when you feel betrayed, and you may test people before you truly trust them. Mars and Pluto, your rulers, give you a will that rarely bends or breaks.</source>
        <translation>आप स्वभाव से बहुत आलोचनात्मक और अधीर हो सकते हैं। आप दिखावे को तुरंत भाँप लेते हैं और इधर-उधर की बातों या आधे सच के लिए आपके पास समय नहीं होता। जब आपको धोखा महसूस होता है तो आपकी ज़बान डंक मार सकती है, और सचमुच भरोसा करने से पहले आप लोगों को परख सकते हैं। आपके स्वामी मंगल और प्लूटो आपको ऐसी इच्छाशक्ति देते हैं जो शायद ही कभी झुकती या टूटती है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You are conservative and not very open to changes.  Once you have chosen a path, a partner or a belief, you hold onto it with great loyalty, and others rely on you for that. Yet that same grip can keep you in places you have long outgrown. The scorpion of your sign sheds its skin to grow; you too are at your best when you let the old self go.</source>
        <translation>आप रूढ़िवादी हैं और बदलाव के लिए बहुत खुले नहीं हैं। एक बार कोई राह, कोई साथी या कोई विश्वास चुन लेने के बाद आप बड़ी निष्ठा से उसे थामे रहते हैं, और दूसरे इसके लिए आप पर निर्भर रहते हैं। पर वही पकड़ आपको ऐसी जगहों पर रोके रख सकती है जिनसे आप कब के आगे निकल चुके हैं। आपकी राशि का बिच्छू बढ़ने के लिए अपनी केंचुली उतारता है; आप भी तब सबसे अच्छे होते हैं जब पुराने स्वरूप को जाने देते हैं।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beneath your calm and composed exteriors, you are immensely strong and resourceful. In a crisis you become clear and cool, and people turn to you when all falls apart. Water is your element, but yours is deep water: still on top and powerful below. Jealousy and a wish for control are your traps. Use your power to heal, and you transform your own life.</source>
        <translation>अपने शांत और संयत बाहरी रूप के नीचे आप अपार शक्तिशाली और साधन-संपन्न हैं। संकट में आप स्पष्ट और शांत हो जाते हैं, और जब सब कुछ बिखरने लगता है तो लोग आपकी ओर मुड़ते हैं। जल आपका तत्व है, पर आपका जल गहरा है: ऊपर से स्थिर और नीचे से शक्तिशाली। ईर्ष्या और नियंत्रण की चाह आपके जाल हैं। अपनी शक्ति का उपयोग घाव भरने में करें, और आप अपना जीवन ही बदल देंगे।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are self-assured, optimistic about achieving the goals of your life and restless for the next horizon. Your feelings are open and sunny, and you bounce back quickly from disappointment. You need freedom as much as love and may bolt from anyone who tries to fence you in. Travel, philosophy, open spaces and a good laugh lift your spirits like nothing else.</source>
        <translation>आप आत्मविश्वासी हैं, जीवन के लक्ष्यों को पाने को लेकर आशावादी, और अगले क्षितिज के लिए बेचैन। आपकी भावनाएँ खुली और धूप जैसी उजली हैं, और निराशा से आप जल्दी उबर आते हैं। आपको प्रेम जितनी ही स्वतंत्रता की ज़रूरत है, और जो आपको बाँधने की कोशिश करे उससे आप छिटक सकते हैं। यात्रा, दर्शन, खुले मैदान और खुलकर हँसना आपका मन किसी और चीज़ से ज़्यादा प्रसन्न करते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will like to be in charge and moving.  Sitting still drains you, and a long meeting without a decision makes you fidget. You are happiest with a map in your hand, a plan for the weekend and friends keen to join you. Jupiter, your ruler, is the planet of growth and luck, and you do seem to land on your feet more often than most. Generous and sincere, you share without counting.</source>
        <translation>आपको कमान सँभालना और चलते रहना पसंद होगा। एक जगह बैठे रहना आपको थका देता है, और बिना निर्णय की लंबी बैठक में आप बेचैन हो उठते हैं। आप सबसे ख़ुश तब होते हैं जब हाथ में नक़्शा हो, सप्ताहांत की योजना हो और साथ चलने को उत्सुक मित्र हों। आपका स्वामी गुरु वृद्धि और सौभाग्य का ग्रह है, और सचमुच आप ज़्यादातर लोगों से अधिक बार सही-सलामत निकल आते हैं। उदार और सच्चे, आप बिना गिने बाँटते हैं।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have zero diplomacy. You say exactly what you think, often with a grin, and cannot understand why someone is hurt by an honest comment. Your frankness is a virtue, but it needs kindness beside it. Before you speak, ask yourself whether the truth you offer is also useful to the person hearing it.</source>
        <translation>आपमें कूटनीति बिल्कुल नहीं है। आप ठीक वही कहते हैं जो सोचते हैं, अक्सर मुस्कुराते हुए, और समझ नहीं पाते कि किसी को ईमानदार टिप्पणी से ठेस क्यों लगी। आपकी स्पष्टवादिता एक गुण है, पर उसके साथ दयालुता भी चाहिए। बोलने से पहले ख़ुद से पूछें कि जो सच आप कह रहे हैं वह सुनने वाले के लिए उपयोगी भी है या नहीं।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have the ability to think clearly and objectively about the big questions: faith, justice, the meaning of a life. The archer of your sign aims an arrow at the stars, and your mind loves to shoot far. You might become a teacher, a traveller or a writer, or simply the friend who sees the bigger picture. Your weakness lies in the details: bills, promises, timetables. Fire is your element, and you can promise more than you can keep; let your word be as good as your aim.</source>
        <translation>आपमें बड़े प्रश्नों पर स्पष्ट और निष्पक्ष सोचने की क्षमता है: आस्था, न्याय, जीवन का अर्थ। आपकी राशि का धनुर्धर तारों की ओर तीर साधता है, और आपके मन को दूर तक निशाना लगाना भाता है। आप शिक्षक, यात्री या लेखक बन सकते हैं, या बस वह मित्र जो बड़ी तस्वीर देखता है। आपकी कमज़ोरी ब्योरों में है: बिल, वादे, समय-सारणी। अग्नि आपका तत्व है, और आप निभा सकने से ज़्यादा वादे कर सकते हैं; अपने वचन को अपने निशाने जितना पक्का रखें।</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The influence of moon in this sign makes you serious, reserved and wise beyond your years. You keep your feelings under control and show them in duty rather than words. A job well done, a promise kept, money safely saved: these bring you calm. You may seem cool at first, but you are loyal and protective toward those you love, and your humour is dry.</source>
        <translation>इस राशि में चंद्रमा का प्रभाव आपको गंभीर, संकोची और अपनी उम्र से अधिक समझदार बनाता है। आप अपनी भावनाओं पर नियंत्रण रखते हैं और उन्हें शब्दों से नहीं, कर्तव्य से प्रकट करते हैं। अच्छी तरह किया गया काम, निभाया गया वादा, सुरक्षित बचाया गया पैसा: इनसे आपको शांति मिलती है। पहली नज़र में आप रूखे लग सकते हैं, पर अपने प्रियजनों के प्रति आप वफ़ादार और रक्षक हैं, और आपका हास्य सूखा और चुटीला है।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are aware of your responsibilities and duties. Even as a child you may have felt like the grown-up in the house, and that sense of being needed has never left you. Saturn, your ruler, teaches through time and patience, and you accept that the rewards come late. People trust you with their money, keys and secrets. Yet you may carry more than your share and then quietly resent those who carry less.</source>
        <translation>आप अपनी ज़िम्मेदारियों और कर्तव्यों के प्रति सजग हैं। बचपन में भी आपको शायद लगा हो कि घर के बड़े आप ही हैं, और ज़रूरी होने का वह एहसास आपसे कभी नहीं छूटा। आपका स्वामी शनि समय और धैर्य से सिखाता है, और आप स्वीकार करते हैं कि फल देर से मिलते हैं। लोग अपना पैसा, चाबियाँ और राज़ आपको सौंपते हैं। फिर भी आप अपने हिस्से से ज़्यादा बोझ उठा सकते हैं और फिर चुपचाप उनसे खीज सकते हैं जो कम उठाते हैं।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You do not ever believe in any shortcut to success. You climb steadily, like the sea-goat of your sign, which rises from the water and climbs the mountain one sure step after another. Setbacks rarely stop you. Earth is your element, and you build things meant to last: a career, a home, a name. You respect tradition, rank and experience, and you expect to earn your place rather than have it given. The danger is that work swallows everything; you may forget to rest, to play or to tell your family how much they mean to you. Ambition is healthy, but a summit reached alone is a cold place to stand. </source>
        <translation>आप सफलता के किसी छोटे रास्ते में कभी विश्वास नहीं करते। आप लगातार चढ़ते हैं, अपनी राशि के जल-बकरे की तरह, जो पानी से निकलकर एक-एक पक्के कदम से पहाड़ चढ़ता है। रुकावटें आपको शायद ही रोकती हैं। पृथ्वी आपका तत्व है, और आप टिकने के लिए बनी चीज़ें गढ़ते हैं: करियर, घर, नाम। आप परंपरा, पद और अनुभव का सम्मान करते हैं, और अपनी जगह कमाने की अपेक्षा रखते हैं, न कि उसे मुफ़्त में पाने की। ख़तरा यह है कि काम सब कुछ निगल जाए; आप आराम करना, खेलना या अपने परिवार को यह बताना भूल सकते हैं कि वे आपके लिए कितने मायने रखते हैं। महत्वाकांक्षा स्वस्थ है, पर अकेले पहुँचा गया शिखर खड़े होने की एक ठंडी जगह है।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apart from being labeled as efficient and industrious, you have a gentle heart that few people get to see. You worry about the future and may save for a rainy day that never comes. You can be pessimistic, expecting the worst so as not to be disappointed, and you find it hard to ask for help. Yet those who know you well speak of your loyalty, your dry wit and your quiet kindness. With age you often grow lighter, as if Saturn lifts the weight once you have proven yourself. Enjoy the fruits of your labour sooner. Share your worries with someone you trust, and you will find that your strength grows rather than shrinks when it is shared.</source>
        <translation>कुशल और परिश्रमी कहलाने के अलावा, आपका एक कोमल हृदय है जिसे कम ही लोग देख पाते हैं। आप भविष्य की चिंता करते हैं और ऐसे बुरे दिन के लिए बचत कर सकते हैं जो कभी आता ही नहीं। आप निराशावादी हो सकते हैं, बुरे से बुरे की उम्मीद करते हुए ताकि निराश न होना पड़े, और आपको मदद माँगना कठिन लगता है। फिर भी जो आपको अच्छी तरह जानते हैं वे आपकी वफ़ादारी, आपके सूखे व्यंग्य और आपकी शांत दयालुता की बात करते हैं। उम्र के साथ आप अक्सर हल्के होते जाते हैं, मानो ख़ुद को साबित कर लेने के बाद शनि बोझ उतार लेता हो। अपनी मेहनत के फल जल्दी चखें। अपनी चिंताएँ किसी भरोसेमंद व्यक्ति से बाँटें, और आप पाएँगे कि बाँटने से आपकी शक्ति घटती नहीं, बढ़ती है।</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unconventional or eccentric ideas, sheer imaginative power and a strong independent streak mark your emotional life. You feel most at home among friends and causes rather than in romance. You can be warm toward humanity and oddly cool toward a single person who needs you. Your moods are governed by your thinking, and you would rather understand a feeling than drown in it. Freedom is vital to you.</source>
        <translation>अपरंपरागत या अनोखे विचार, प्रबल कल्पनाशक्ति और स्वतंत्रता की तीव्र चाह आपके भावनात्मक जीवन की पहचान हैं। रोमांस से ज़्यादा आप मित्रों और उद्देश्यों के बीच घर जैसा महसूस करते हैं। आप पूरी मानवता के प्रति स्नेही और उस एक व्यक्ति के प्रति अजीब तरह से रूखे हो सकते हैं जिसे आपकी ज़रूरत है। आपके मन पर आपके विचारों का शासन है, और किसी भावना में डूबने के बजाय आप उसे समझना पसंद करेंगे। स्वतंत्रता आपके लिए अनिवार्य है।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will strive to work for the people. A fair society, a better school, clean water in a distant village: such causes stir you more than personal gain or status. The water-bearer of your sign pours knowledge out for everyone to share, and you love to give your ideas away. Uranus, your modern ruler, gives you flashes of insight that seem to come out of nowhere. You are often years ahead of the people around you.</source>
        <translation>आप लोगों के लिए काम करने का प्रयास करेंगे। एक न्यायपूर्ण समाज, एक बेहतर विद्यालय, किसी दूर गाँव में साफ़ पानी: ऐसे उद्देश्य आपको निजी लाभ या प्रतिष्ठा से ज़्यादा प्रेरित करते हैं। आपकी राशि का जलवाहक सबके बाँटने के लिए ज्ञान उँडेलता है, और आपको अपने विचार दूसरों को दे देना अच्छा लगता है। आपका आधुनिक स्वामी यूरेनस आपको अंतर्दृष्टि की ऐसी कौंध देता है जो मानो कहीं से भी आ जाती है। आप अक्सर अपने आसपास के लोगों से बरसों आगे होते हैं।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You have a strong sense of conviction, and you defend your ideas long after others have given up. Saturn, your older ruler, adds patience and a stubborn streak. You may argue a point simply because everyone else agrees, and you can seem detached just when someone wants warmth. Friends often call you ‘the alien’ with affection, because you march to your own drum. Remember that being right is not always the same as being kind.</source>
        <translation>आपमें दृढ़ विश्वास की गहरी भावना है, और दूसरे जब हार मान चुके होते हैं तब भी आप अपने विचारों का बचाव करते रहते हैं। आपका पुराना स्वामी शनि धैर्य और थोड़ी ज़िद जोड़ता है। आप किसी बात पर केवल इसलिए बहस कर सकते हैं कि बाक़ी सब सहमत हैं, और ठीक तब तटस्थ लग सकते हैं जब किसी को गर्माहट चाहिए। मित्र अक्सर स्नेह से आपको ‘दूसरे ग्रह का प्राणी’ कहते हैं, क्योंकि आप अपनी ही धुन पर चलते हैं। याद रखें कि सही होना हमेशा दयालु होने के बराबर नहीं होता।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You are known to be candid and frank, and you expect honesty in return. Games, flattery and hidden motives bore you. You treat the cleaner and the company director with equal respect, and people can sense that you see them as persons rather than titles. Air is your element.</source>
        <translation>आप स्पष्टवादी और खरे माने जाते हैं, और बदले में ईमानदारी की अपेक्षा रखते हैं। चालें, चापलूसी और छिपे इरादे आपको उबाते हैं। आप सफ़ाई करने वाले और कंपनी के निदेशक से एक जैसा सम्मान से पेश आते हैं, और लोग महसूस करते हैं कि आप उन्हें पदों के रूप में नहीं, व्यक्तियों के रूप में देखते हैं। वायु आपका तत्व है।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are born intelligent and are capable of precise, original thought in science, technology and the arts. You might invent, reform or rebel. Your mind can, however, run far ahead of your heart. Take time to sit with your feelings, and let those who love you in; independence need not mean living alone.</source>
        <translation>आप जन्म से बुद्धिमान हैं और विज्ञान, तकनीक और कलाओं में सटीक, मौलिक चिंतन कर सकते हैं। आप आविष्कार कर सकते हैं, सुधार कर सकते हैं या विद्रोह कर सकते हैं। पर आपका मन आपके हृदय से बहुत आगे दौड़ सकता है। अपनी भावनाओं के साथ बैठने का समय निकालें, और अपने प्रियजनों को भीतर आने दें; स्वतंत्र होने का अर्थ अकेले रहना नहीं है।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The moon is Pisces infuses a dreamy and visionary quality into your nature. You absorb the moods of everyone around you, like a sponge soaks up water, and a sad film can stay with you for days. Your imagination is rich and your compassion is deep. You need quiet time near water, music or painting to recover. Boundaries do not come easily to you, so you may give until you are empty.</source>
        <translation>मीन में चंद्रमा आपके स्वभाव में स्वप्निल और दूरदर्शी गुण भर देता है। आप अपने आसपास सबके मन के भाव वैसे ही सोख लेते हैं जैसे स्पंज पानी सोखता है, और एक उदास फ़िल्म कई दिनों तक आपके साथ रह सकती है। आपकी कल्पना समृद्ध है और आपकी करुणा गहरी। सँभलने के लिए आपको पानी, संगीत या चित्रकला के पास शांत समय चाहिए। सीमाएँ खींचना आपको सहज नहीं आता, इसलिए आप तब तक देते रह सकते हैं जब तक ख़ुद ख़ाली न हो जाएँ।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will be inclined towards psychic and intuitive practices. Dreams, hunches and coincidences speak to you, and you often sense what cannot be proven. Neptune, your modern ruler, dissolves the lines between self and others, so you feel the pain of strangers as if it were your own. Jupiter, your older ruler, adds faith and kindness. You may be drawn to healing, music, poetry or spiritual work, where your gift for feeling becomes a service.</source>
        <translation>आपका झुकाव अतींद्रिय और अंतर्ज्ञान से जुड़ी साधनाओं की ओर होगा। सपने, पूर्वाभास और संयोग आपसे बात करते हैं, और आप अक्सर वह महसूस कर लेते हैं जो सिद्ध नहीं किया जा सकता। आपका आधुनिक स्वामी नेपच्यून अपने और दूसरों के बीच की रेखाएँ घोल देता है, इसलिए आप अजनबियों का दर्द ऐसे महसूस करते हैं मानो वह आपका अपना हो। आपका पुराना स्वामी गुरु आस्था और दया जोड़ता है। आप उपचार, संगीत, कविता या आध्यात्मिक कार्य की ओर खिंच सकते हैं, जहाँ अनुभव करने की आपकी क्षमता सेवा बन जाती है।</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Affectionate and easygoing by nature, you can gel instantly with almost anyone.  People tell you their secrets on the first meeting, sensing that you will not judge. The two fishes of your sign swim in opposite directions, and you too are pulled between the real and the ideal, between caring for others and escaping from them. You may avoid conflict by drifting away, or promise too much because you cannot bear to disappoint. Water is your element, and you need firm banks to flow well. A steady routine and a friend who is honest help you turn dreams into deeds.</source>
        <translation>स्वभाव से स्नेही और सहज, आप लगभग किसी से भी तुरंत घुल-मिल जाते हैं। लोग पहली ही मुलाक़ात में आपको अपने राज़ बता देते हैं, यह भाँपकर कि आप उनका न्याय नहीं करेंगे। आपकी राशि की दो मछलियाँ उलटी दिशाओं में तैरती हैं, और आप भी यथार्थ और आदर्श के बीच, दूसरों की देखभाल करने और उनसे भाग जाने के बीच खिंचे रहते हैं। आप टकराव से बचने के लिए दूर बह सकते हैं, या बहुत ज़्यादा वादे कर सकते हैं क्योंकि किसी को निराश करना आपसे सहा नहीं जाता। जल आपका तत्व है, और अच्छी तरह बहने के लिए आपको मज़बूत किनारों की ज़रूरत है। एक नियमित दिनचर्या और एक ईमानदार मित्र आपको सपनों को कर्मों में बदलने में मदद करते हैं।</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You will be unhappy all your lives. So runs the old warning, as if a Pisces lived many lives; it holds true only if you keep no tenderness for yourself.</source>
        <translation>आप अपने सभी जन्मों में दुखी रहेंगे। ऐसी ही है पुरानी चेतावनी, मानो मीन राशि वाला कई जन्म जीता हो; यह तभी सच होती है जब आप अपने लिए कोई कोमलता न रखें।</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <location filename="../chart/signs.h" line="-11"/>
        <source>Aries</source>
        <translation>मेष</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taurus</source>
        <translation>वृषभ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>मिथुन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancer</source>
        <translation>कर्क</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>सिंह</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virgo</source>
        <translation>कन्या</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>तुला</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scorpio</source>
        <translation>वृश्चिक</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittarius</source>
        <translation>धनु</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capricorn</source>
        <translation>मकर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aquarius</source>
        <translation>कुंभ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces</source>
        <translation>मीन</translation>
    </message>
    <message>
        <location filename="../reading/sign_table.h" line="+38"/>
        <source>I am</source>
        <translation>मैं हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Head</source>
        <translation>सिर</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rabbit</source>
        <translation>खरगोश</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Fire</source>
        <translation>अग्नि</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Cardinal</source>
        <translation>चर</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>I have</source>
        <translation>मेरे पास है</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Throat</source>
        <translation>गला</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dragon</source>
        <translation>ड्रैगन</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Earth</source>
        <translation>पृथ्वी</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+5"/>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Fixed</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>I think</source>
        <translation>मैं सोचता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hands, Lungs, Nervous System</source>
        <translation>हाथ, फेफड़े, तंत्रिका तंत्र</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>सर्प</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Air</source>
        <translation>वायु</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+3"/>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Mutable</source>
        <translation>द्विस्वभाव</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>I feel</source>
        <translation>मैं अनुभव करता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stomach, Breasts</source>
        <translation>पेट, वक्ष</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Horse</source>
        <translation>घोड़ा</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Water</source>
        <translation>जल</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The Moon</source>
        <translation>चंद्रमा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I will</source>
        <translation>मैं संकल्प करता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Heart, Upper Spine</source>
        <translation>हृदय, रीढ़ का ऊपरी भाग</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goat</source>
        <translation>बकरी</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I analyze</source>
        <translation>मैं विश्लेषण करता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intestines</source>
        <translation>आँतें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monkey</source>
        <translation>बंदर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I weigh</source>
        <translation>मैं तौलता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kidneys</source>
        <translation>गुर्दे</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rooster</source>
        <translation>मुर्गा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I desire</source>
        <translation>मैं चाहता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reproductive organs, Spine</source>
        <translation>प्रजनन अंग, रीढ़</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dog</source>
        <translation>कुत्ता</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pluto and Mars</source>
        <translation>प्लूटो और मंगल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I see</source>
        <translation>मैं देखता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hips, Thighs</source>
        <translation>कूल्हे, जाँघें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>सूअर</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jupiter</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I use</source>
        <translation>मैं उपयोग करता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Teeth, Bones, Knees</source>
        <translation>दाँत, हड्डियाँ, घुटने</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rat</source>
        <translation>चूहा</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I know</source>
        <translation>मैं जानता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ankles, Nervous System</source>
        <translation>टखने, तंत्रिका तंत्र</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ox</source>
        <translation>बैल</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uranus and Saturn</source>
        <translation>यूरेनस और शनि</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I perceive</source>
        <translation>मैं अनुभूति करता हूँ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feet</source>
        <translation>पैर</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tiger</source>
        <translation>बाघ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neptune and Jupiter</source>
        <translation>नेपच्यून और गुरु</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../form/window_messages.cpp" line="+15"/>
        <source>The reading could not be saved to %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>फलादेश %1 में सहेजा नहीं जा सका: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The reading could not be printed: %1</source>
        <translation>फलादेश छापा नहीं जा सका: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A birth named %1 is already remembered. Replace it with this one?</source>
        <translation>%1 नाम का एक जन्म पहले से याद रखा गया है। क्या उसे इससे बदल दें?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The birth of %1 could not be read whole: %2</source>
        <translation>%1 का जन्म पूरा पढ़ा नहीं जा सका: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show %1</source>
        <extracomment>The button that shows the day&apos;s other sign; %1 the sign.</extracomment>
        <translation>%1 दिखाएँ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the reading for %1</source>
        <translation>%1 का फलादेश दिखाएँ</translation>
    </message>
</context>
<context>
    <name>Zodiac</name>
    <message>
        <location filename="../form/zodiac_lines.cpp" line="+29"/>
        <source>Sidereal zodiac (Vedic, Lahiri %1)</source>
        <extracomment>%1 the ayanamsa, &quot;23° 51′&quot;.</extracomment>
        <translation>निरयण राशिचक्र (वैदिक, लाहिड़ी %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tropical zodiac (Western)</source>
        <translation>सायन राशिचक्र (पाश्चात्य)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>In the tropical zodiac the Moon was in %1.</source>
        <extracomment>%1 the sign.</extracomment>
        <translation>सायन राशिचक्र में चंद्रमा %1 में था।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In the sidereal zodiac (Lahiri, %1) the Moon was in %2.</source>
        <extracomment>%1 the ayanamsa, %2 the sign.</extracomment>
        <translation>निरयण राशिचक्र (लाहिड़ी, %1) में चंद्रमा %2 में था।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tropical: %1</source>
        <extracomment>%1 the sign in the other zodiac.</extracomment>
        <translation>सायन: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal: %1</source>
        <translation>निरयण: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, quarter %2</source>
        <extracomment>%1 the lunar mansion, %2 its quarter (1 to 4).</extracomment>
        <translation>%1, चरण %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Period at birth: %1</source>
        <extracomment>%1 the three lords, &quot;Ketu / Venus / Sun&quot;.</extracomment>
        <translation>जन्म के समय दशा: %1</translation>
    </message>
    <message>
        <location filename="../form/zodiac_lines.h" line="+19"/>
        <source>Tropical (Western)</source>
        <translation>सायन (पाश्चात्य)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal (Vedic, Lahiri)</source>
        <translation>निरयण (वैदिक, लाहिड़ी)</translation>
    </message>
</context>
<context>
    <name>orvane::DocumentDialogs</name>
    <message>
        <location filename="../ui/document_dialogs.cpp" line="+27"/>
        <source>Export Moon Calendar</source>
        <translation>चंद्र कैलेंडर निर्यात करें</translation>
    </message>
    <message>
        <location filename="../ui/qt_document_dialogs.cpp" line="+15"/>
        <source>Save Reading</source>
        <translation>फलादेश सहेजें</translation>
    </message>
</context>
<context>
    <name>orvane::MoonPictures</name>
    <message>
        <location filename="../ui/moon_pictures.cpp" line="+183"/>
        <source>Birth %1</source>
        <translation>जन्म %1</translation>
    </message>
</context>
<context>
    <name>orvane::PeopleFileDialogs</name>
    <message>
        <location filename="../ui/people_file_dialogs.cpp" line="+17"/>
        <source>Import Births</source>
        <translation>जन्म आयात करें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Births</source>
        <translation>जन्म निर्यात करें</translation>
    </message>
</context>
<context>
    <name>orvane::ReadingSharing</name>
    <message>
        <location filename="../ui/reading_sharing.cpp" line="+62"/>
        <source>&amp;Copy Reading</source>
        <translation>फलादेश कॉपी करें (&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Reading...</source>
        <translation>फलादेश सहेजें (&amp;S)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>छापें (&amp;P)...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;How to Use Orvane</source>
        <translation>Orvane का उपयोग कैसे करें (&amp;H)</translation>
    </message>
</context>
<context>
    <name>orvane::frmAbout</name>
    <message>
        <location filename="../shell/frm_about.cpp" line="+68"/>
        <source>Orvane icon</source>
        <translation>Orvane का चिह्न</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Orvane describes in detail the characteristics of people born under the different moon signs. This software shows the personality of a person based on the position of the moon in the different signs.</source>
        <translation>Orvane अलग-अलग चंद्र राशियों में जन्मे लोगों के स्वभाव का विस्तार से वर्णन करता है। यह सॉफ़्टवेयर राशियों में चंद्रमा की स्थिति के आधार पर व्यक्ति का व्यक्तित्व बताता है।</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click here to visit %1</source>
        <translation>%1 पर जाने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the maker&apos;s home page in your web browser</source>
        <translation>निर्माता का होम पेज आपके वेब ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>घर बैठे व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन कमाएँ। यह सॉफ़्टवेयर पूरी तरह अपनी वेबसाइट के नाम से पाएँ।</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here for more details</source>
        <translation>अधिक जानकारी के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here for more details about a fully branded copy for your website</source>
        <translation>अपनी वेबसाइट के नाम वाली प्रति के बारे में अधिक जानकारी के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the page about fully branded copies of Orvane in your web browser</source>
        <translation>आपकी वेबसाइट के नाम वाली Orvane प्रतियों का पेज आपके वेब ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Opens the licence of the place atlas in your web browser</source>
        <translation>स्थान एटलस का लाइसेंस आपके वेब ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>orvane::frmCalendar</name>
    <message>
        <location filename="../ui/frm_calendar.cpp" line="+35"/>
        <source>Mon</source>
        <translation>सोम</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tue</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>बुध</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thu</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sat</source>
        <translation>शनि</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>रवि</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>मंगलवार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>शनिवार</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Moon in your sign, %1</source>
        <translation>चंद्रमा आपकी राशि %1 में</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chandrashtama: Moon in %1, the eighth sign from your %2</source>
        <translation>चंद्राष्टम: चंद्रमा %1 में, आपकी %2 से आठवीं राशि</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Janma nakshatra: Moon in your birth star, %1</source>
        <translation>जन्म नक्षत्र: चंद्रमा आपके जन्म नक्षत्र %1 में</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign</source>
        <translation>राशि</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>8th</source>
        <translation>8वाँ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Star</source>
        <translation>नक्षत्र</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>your sign</source>
        <translation>आपकी राशि</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>chandrashtama</source>
        <translation>चंद्राष्टम</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>birth star</source>
        <translation>जन्म नक्षत्र</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New</source>
        <translation>अमावस्या</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1st Q</source>
        <translation>शु. अष्ट.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full</source>
        <translation>पूर्णिमा</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Q</source>
        <translation>कृ. अष्ट.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Moon Calendar</source>
        <translation>चंद्र कैलेंडर</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt; &amp;Previous</source>
        <translation>&lt; पिछला (&amp;P)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;</source>
        <translation>अगला &gt; (&amp;N)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Days of the month</source>
        <translation>महीने के दिन</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Export (.ics)...</source>
        <translation>निर्यात (.ics) (&amp;E)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the month as an iCalendar file</source>
        <translation>महीने को iCalendar फ़ाइल के रूप में निर्यात करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;rint...</source>
        <translation>छापें (&amp;R)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the month</source>
        <translation>महीना छापें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>बंद करें (&amp;C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the calendar</source>
        <translation>कैलेंडर बंद करें</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sidereal zodiac (Vedic, Lahiri&apos;s ayanamsa)</source>
        <translation>निरयण राशिचक्र (वैदिक, लाहिड़ी अयनांश)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tropical zodiac (Western)</source>
        <translation>सायन राशिचक्र (पाश्चात्य)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For %1: natal Moon in %2, birth star %3.</source>
        <translation>%1 के लिए: जन्म का चंद्रमा %2 में, जन्म नक्षत्र %3।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The birth time is not known: these are noon&apos;s.</source>
        <translation> जन्म समय ज्ञात नहीं है: ये दोपहर के हैं।</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No reading is shown: find a Moon sign first to mark a person&apos;s own days.</source>
        <translation>कोई फलादेश नहीं दिखाया गया है: किसी व्यक्ति के अपने दिन चिह्नित करने के लिए पहले चंद्र राशि खोजें।</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Month shown: %1</source>
        <translation>दिखाया गया महीना: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock: %1</source>
        <translation>घड़ी: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Times are to the minute on the clock shown. Orvane&apos;s lunar series can put a change of sign up to about five minutes from an almanac&apos;s.</source>
        <translation>समय दिखाई गई घड़ी के अनुसार मिनट तक सटीक हैं। Orvane की चंद्र श्रृंखला राशि परिवर्तन को पंचांग से लगभग पाँच मिनट तक आगे-पीछे रख सकती है।</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No day</source>
        <translation>कोई दिन नहीं</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2 %3. Moon in %4</source>
        <translation>%1 %2 %3। चंद्रमा %4 में</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>, enters %1 at %2</source>
        <translation>, %2 बजे %1 में प्रवेश</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> %1 at %2.</source>
        <translation> %2 बजे %1।</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> Your day: %1.</source>
        <translation> आपका दिन: %1।</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Moon Calendar: %1</source>
        <translation>चंद्र कैलेंडर: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The calendar could not be printed: %1</source>
        <translation>कैलेंडर छापा नहीं जा सका: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon Calendar %1</source>
        <translation>चंद्र कैलेंडर %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The calendar could not be printed.</source>
        <translation>कैलेंडर छापा नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>orvane::frmHelp</name>
    <message>
        <location filename="../ui/frm_help.cpp" line="+14"/>
        <source>How to Use Orvane</source>
        <translation>Orvane का उपयोग कैसे करें</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What each part of Orvane does, and what it stores where</source>
        <translation>Orvane का हर भाग क्या करता है, और क्या कहाँ सहेजता है</translation>
    </message>
</context>
<context>
    <name>orvane::frmMain</name>
    <message>
        <location filename="../ui/frm_main.cpp" line="+331"/>
        <source>&amp;Language</source>
        <translation>भाषा (&amp;Language)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Orvane will speak %1 from the next time it starts.</source>
        <translation>अगली बार शुरू होने पर Orvane %1 में बात करेगा।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+125"/>
        <source>&amp;Find My Moon Sign</source>
        <translation>मेरी चंद्र राशि खोजें (&amp;F)</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Moon &amp;Calendar...</source>
        <translation>चंद्र कैलेंडर (&amp;C)...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता (&amp;O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट देखें (&amp;V)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Software &amp;Update</source>
        <translation>सॉफ़्टवेयर अपडेट देखें (&amp;U)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में (&amp;A)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Donate</source>
        <translation>दान करें (&amp;D)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make Money &amp;Online</source>
        <translation>ऑनलाइन कमाएँ (&amp;O)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date of Birth</source>
        <translation>जन्म तिथि</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time of Birth</source>
        <translation>जन्म समय</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HH:MM:SS</source>
        <translation>घं:मि:से</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth time unknown</source>
        <translation>जन्म समय अज्ञात</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight Saving Time</source>
        <translation>ग्रीष्मकालीन समय</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>City</source>
        <translation>शहर</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State</source>
        <translation>राज्य</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country</source>
        <translation>देश</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Find Latitude &amp;&amp; Longitude</source>
        <translation>अक्षांश &amp;&amp; देशांतर खोजने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Longitude</source>
        <translation>देशांतर</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>Deg</source>
        <translation>अंश</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>Min</source>
        <translation>कला</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>East</source>
        <translation>पूर्व</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>West</source>
        <translation>पश्चिम</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latitude</source>
        <translation>अक्षांश</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>North</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South</source>
        <translation>दक्षिण</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Type three letters to choose the place from a list</source>
        <translation>सूची से स्थान चुनने के लिए तीन अक्षर लिखें</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>&amp;Back</source>
        <translation>वापस (&amp;B)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Moon&apos;s day</source>
        <translation>चंद्रमा का दिन</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Zodiac</source>
        <translation>राशिचक्र (&amp;Z)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zodiac</source>
        <translation>राशिचक्र</translation>
    </message>
    <message>
        <location line="+83"/>
        <source> in Sanskrit: </source>
        <translation> संस्कृत में: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Visit our web site for more free astrology programs and readings!</source>
        <translation>और मुफ़्त ज्योतिष प्रोग्राम और फलादेश के लिए हमारी वेबसाइट देखें!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>घर बैठे व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन कमाएँ। यह सॉफ़्टवेयर पूरी तरह अपनी वेबसाइट के नाम से पाएँ। अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Co-brand this software for your site. Your site&apos;s name and link go into every copy that your visitors download. Click here for more details on co-branding.</source>
        <translation>इस सॉफ़्टवेयर पर अपनी साइट का नाम जोड़ें। आपके आगंतुक जो भी प्रति डाउनलोड करें, उसमें आपकी साइट का नाम और लिंक होगा। अधिक जानकारी के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Moon Sign tells you a lot about your personality. Enter your details to get started!</source>
        <translation>चंद्र राशि आपके व्यक्तित्व के बारे में बहुत कुछ बताती है। शुरू करने के लिए अपना विवरण भरें!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Moon at birth</source>
        <translation>जन्म के समय चंद्रमा</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Birth month</source>
        <translation>जन्म का महीना</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth day</source>
        <translation>जन्म का दिन</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth year</source>
        <translation>जन्म का वर्ष</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth hour</source>
        <translation>जन्म का घंटा</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth minute</source>
        <translation>जन्म का मिनट</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth second</source>
        <translation>जन्म का सेकंड</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude degrees</source>
        <translation>देशांतर के अंश</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude minutes</source>
        <translation>देशांतर की कला</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude degrees</source>
        <translation>अक्षांश के अंश</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude minutes</source>
        <translation>अक्षांश की कला</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find latitude and longitude</source>
        <translation>अक्षांश और देशांतर खोजें</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>Places matching the city</source>
        <translation>शहर से मेल खाते स्थान</translation>
    </message>
    <message>
        <location filename="../ui/frm_main_people.cpp" line="+83"/>
        <source>&amp;Remember This Birth</source>
        <translation>यह जन्म याद रखें (&amp;R)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Re&amp;membered Births...</source>
        <translation>याद रखे जन्म (&amp;M)...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Type the first letters to choose a remembered birth</source>
        <translation>याद रखा जन्म चुनने के लिए पहले अक्षर लिखें</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Remembered births matching the name</source>
        <translation>नाम से मेल खाते याद रखे जन्म</translation>
    </message>
</context>
<context>
    <name>orvane::frmPeople</name>
    <message>
        <location filename="../ui/frm_people.cpp" line="+36"/>
        <source>Remembered Births</source>
        <translation>याद रखे जन्म</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find a remembered birth by name</source>
        <translation>नाम से याद रखा जन्म खोजें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find:</source>
        <translation>खोजें (&amp;F):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remembered births</source>
        <translation>याद रखे जन्म</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date of Birth</source>
        <translation>जन्म तिथि</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Place</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiac</source>
        <translation>राशिचक्र</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moon Sign</source>
        <translation>चंद्र राशि</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No births are remembered yet. After a reading, choose File, Remember This Birth (Ctrl+D), or import a CSV file.</source>
        <translation>अभी कोई जन्म याद नहीं रखा गया है। फलादेश के बाद फ़ाइल, यह जन्म याद रखें (Ctrl+D) चुनें, या कोई CSV फ़ाइल आयात करें।</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Open</source>
        <translation>खोलें (&amp;O)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the chosen birth in the form</source>
        <translation>चुना हुआ जन्म फ़ॉर्म में खोलें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>हटाएँ (&amp;R)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forget the chosen birth</source>
        <translation>चुना हुआ जन्म भूल जाएँ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>आयात (&amp;I)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import births from a CSV file</source>
        <translation>CSV फ़ाइल से जन्म आयात करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>निर्यात (&amp;E)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the list to a CSV file</source>
        <translation>सूची को CSV फ़ाइल में निर्यात करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the list</source>
        <translation>सूची बंद करें</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Sidereal</source>
        <translation>निरयण</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tropical</source>
        <translation>सायन</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Forget the birth of %1?</source>
        <translation>%1 का जन्म भूल जाएँ?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The births in %1 could not be imported: %2.</source>
        <translation>%1 के जन्म आयात नहीं किए जा सके: %2।</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Remembered births.csv</source>
        <translation>याद रखे जन्म.csv</translation>
    </message>
</context>
</TS>
