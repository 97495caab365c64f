<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Lord</name>
    <message>
        <location filename="../moon/vimshottari.h" line="+31"/>
        <source>Ketu</source>
        <translation>Ketu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rahu</source>
        <translation>Rahu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../form/birth_form.h" line="+63"/>
        <source>Please Enter Name</source>
        <translation>Bitte geben Sie einen Namen ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 179 in the Degree of Longitude</source>
        <translation>Bitte geben Sie bei den Längengraden einen Wert zwischen 0 und 179 ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Longitude</source>
        <translation>Bitte geben Sie bei den Längenminuten einen Wert zwischen 0 und 59 ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 89 in the Degree of Latitude</source>
        <translation>Bitte geben Sie bei den Breitengraden einen Wert zwischen 0 und 89 ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Latitude</source>
        <translation>Bitte geben Sie bei den Breitenminuten einen Wert zwischen 0 und 59 ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte wählen Sie einen gültigen Tag oder Monat!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte wählen Sie einen gültigen Tag oder Monat !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The birthplace&apos;s clock is not known. Please pick the birthplace in the atlas or choose a zone from the list.</source>
        <translation>Die Uhrzeit des Geburtsorts ist nicht bekannt. Bitte wählen Sie den Geburtsort im Atlas oder eine Zeitzone aus der Liste.</translation>
    </message>
    <message>
        <location filename="../form/key_filters.cpp" line="+10"/>
        <source>Please Enter only Letters</source>
        <translation>Bitte nur Buchstaben eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only Numbers Are Accepted</source>
        <translation>Nur Ziffern sind erlaubt</translation>
    </message>
    <message>
        <location filename="../form/location_lookup.cpp" line="+16"/>
        <source>Please Enter City</source>
        <translation>Bitte geben Sie den Ort ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter State</source>
        <translation>Bitte geben Sie die Region ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Country</source>
        <translation>Bitte geben Sie das Land ein</translation>
    </message>
    <message>
        <location filename="../form/location_lookup.h" line="+58"/>
        <source>The atlas does not know this place, and no web browser could be started to search the web for it. Please type the birthplace&apos;s latitude and longitude.</source>
        <translation>Der Atlas kennt diesen Ort nicht, und es ließ sich kein Webbrowser starten, um im Web danach zu suchen. Bitte geben Sie Breite und Länge des Geburtsorts ein.</translation>
    </message>
    <message>
        <location filename="../form/remembered_births.h" line="+141"/>
        <source>The form has changed since the reading, so there is nothing to remember yet. &quot;Find My Moon Sign&quot; reads it; then Remember This Birth (Ctrl+D) keeps it.</source>
        <translation>Das Formular wurde seit der Deutung geändert, daher gibt es noch nichts zu merken. „Mein Mondzeichen finden“ liest es ein; danach behält „Diese Geburt merken“ (Strg+D) es.</translation>
    </message>
    <message>
        <location filename="../form/window_messages.h" line="+22"/>
        <source>The reading could not be printed.</source>
        <translation>Die Deutung konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <location filename="../shell/startup.h" line="+22"/>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <location filename="../reading/reading_export.h" line="+23"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>MoonDay</name>
    <message>
        <location filename="../form/find_command.cpp" line="+32"/>
        <source>%1, the first %2 of two</source>
        <extracomment>A clock time that happened twice: %1 with its zone (&quot;01:59 BST&quot;), %2 alone (&quot;01:59&quot;).</extracomment>
        <translation>%1, die erste von zwei %2</translation>
    </message>
    <message>
        <location filename="../form/moon_day_line.cpp" line="+42"/>
        <source>, then %1 from %2</source>
        <extracomment>One change in a day&apos;s list of signs: %1 the sign, %2 the clock time.</extracomment>
        <translation>, dann %1 ab %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 from %2</source>
        <translation>, %1 ab %2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>all day</source>
        <translation>den ganzen Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>before %1</source>
        <translation>vor %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1 on</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The Moon stayed in %1 all day on %2, so your Moon sign is %1 even without a birth time.</source>
        <extracomment>%1 the sign, %2 the date.</extracomment>
        <translation>Am %2 stand der Mond den ganzen Tag in %1, Ihr Mondzeichen ist also auch ohne Geburtszeit %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Moon stayed in %1 all day on %2, so your Moon sign is %1 whatever the hour of your birth.</source>
        <translation>Am %2 stand der Mond den ganzen Tag in %1, Ihr Mondzeichen ist also %1, ganz gleich zu welcher Stunde Sie geboren sind.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Shown here: %1, the sign for births %2.</source>
        <extracomment>Follows a sentence on the day; %1 the sign shown, %2 its clock times (&quot;before 21:33&quot;).</extracomment>
        <translation> Hier gezeigt: %1, das Zeichen für Geburten %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The clock was changed on %1.</source>
        <translation>Am %1 wurde die Uhr umgestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The clock was changed on %1: %2.</source>
        <extracomment>%1 the date, %2 the day&apos;s signs with their clock times.</extracomment>
        <translation>Am %1 wurde die Uhr umgestellt: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The exact minute decides.</source>
        <translation> Die genaue Minute entscheidet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On %1 the Moon moved from %2 into %3 at %4.</source>
        <extracomment>%1 the date, %2 the sign left, %3 the sign entered, %4 the clock time.</extracomment>
        <translation>Am %1 wechselte der Mond um %4 von %2 in %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>your birth</source>
        <translation>Ihrer Geburt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>your birth (%1)</source>
        <translation>Ihrer Geburt (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 the Moon entered %2 at %3, minutes from %4: your sign depends on the exact minute (%5 before, %2 after).</source>
        <extracomment>%1 the date, %2 the sign entered, %3 the clock time, %4 &quot;your birth&quot;, %5 the sign left.</extracomment>
        <translation>Am %1 trat der Mond um %3 in %2 ein, nur Minuten von %4 entfernt: Ihr Zeichen hängt von der genauen Minute ab (vorher %5, danach %2).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On %1 the Moon entered %2 at %3. Your birth, at %4, came after: %2.</source>
        <extracomment>%1 the date, %2 the sign entered, %3 the clock time, %4 the birth&apos;s clock time, %5 the sign left.</extracomment>
        <translation>Am %1 trat der Mond um %3 in %2 ein. Ihre Geburt um %4 lag danach: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the Moon entered %2 at %3. Your birth, at %4, came before: %5.</source>
        <translation>Am %1 trat der Mond um %3 in %2 ein. Ihre Geburt um %4 lag davor: %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1 the Moon entered %2 at %3. Born before then, your Moon sign is %4; from then on, %2.</source>
        <extracomment>%1 the date, %2 the sign entered, %3 the clock time, %4 the sign left.</extracomment>
        <translation>Am %1 trat der Mond um %3 in %2 ein. Wer davor geboren ist, hat das Mondzeichen %4; danach %2.</translation>
    </message>
</context>
<context>
    <name>Nakshatra</name>
    <message>
        <location filename="../moon/vimshottari.h" line="+64"/>
        <source>Ashwini</source>
        <translation>Ashwini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bharani</source>
        <translation>Bharani</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Krittika</source>
        <translation>Krittika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rohini</source>
        <translation>Rohini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mrigashira</source>
        <translation>Mrigashira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ardra</source>
        <translation>Ardra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Punarvasu</source>
        <translation>Punarvasu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pushya</source>
        <translation>Pushya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ashlesha</source>
        <translation>Ashlesha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Magha</source>
        <translation>Magha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purva Phalguni</source>
        <translation>Purva Phalguni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uttara Phalguni</source>
        <translation>Uttara Phalguni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hasta</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chitra</source>
        <translation>Chitra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swati</source>
        <translation>Swati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vishakha</source>
        <translation>Vishakha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anuradha</source>
        <translation>Anuradha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jyeshtha</source>
        <translation>Jyeshtha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mula</source>
        <translation>Mula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purva Ashadha</source>
        <translation>Purva Ashadha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uttara Ashadha</source>
        <translation>Uttara Ashadha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shravana</source>
        <translation>Shravana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dhanishta</source>
        <translation>Dhanishta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shatabhisha</source>
        <translation>Shatabhisha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purva Bhadrapada</source>
        <translation>Purva Bhadrapada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uttara Bhadrapada</source>
        <translation>Uttara Bhadrapada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revati</source>
        <translation>Revati</translation>
    </message>
</context>
<context>
    <name>Phase</name>
    <message>
        <location filename="../moon/moon_phase.cpp" line="+120"/>
        <source>Shukla</source>
        <translation>Shukla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Krishna</source>
        <translation>Krishna</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>less than an hour after the new Moon</source>
        <translation>weniger als eine Stunde nach Neumond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than an hour before the new Moon</source>
        <translation>weniger als eine Stunde vor Neumond</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 hour after the new Moon</source>
        <extracomment>%1 a number of hours.</extracomment>
        <translation>%1 Stunde nach Neumond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hour before the new Moon</source>
        <translation>%1 Stunde vor Neumond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hours after the new Moon</source>
        <translation>%1 Stunden nach Neumond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hours before the new Moon</source>
        <translation>%1 Stunden vor Neumond</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>.</source>
        <extracomment>The decimal point of &quot;%1 days&quot; (one digit after it), as the language writes it.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 days after the new Moon</source>
        <extracomment>%1 a number of days with one decimal.</extracomment>
        <translation>%1 Tage nach Neumond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 days before the new Moon</source>
        <translation>%1 Tage vor Neumond</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2%% lit, %3; tithi %4, %5</source>
        <extracomment>%1 the phase, %2 the per cent lit (&quot;%%&quot; is the per cent sign), %3 the time from the new Moon, %4 the tithi (1 to 30), %5 the paksha.</extracomment>
        <translation>%1, zu %2%% beleuchtet, %3; Tithi %4, %5</translation>
    </message>
    <message>
        <location filename="../moon/moon_phase.h" line="+33"/>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waxing Crescent</source>
        <translation>Zunehmende Sichel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waxing Gibbous</source>
        <translation>Zunehmender Mond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waning Gibbous</source>
        <translation>Abnehmender Mond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waning Crescent</source>
        <translation>Abnehmende Sichel</translation>
    </message>
</context>
<context>
    <name>Rashi</name>
    <message>
        <location filename="../chart/signs.h" line="+27"/>
        <source>Mesha</source>
        <translation>Mesha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrishabha</source>
        <translation>Vrishabha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mithuna</source>
        <translation>Mithuna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kataka</source>
        <translation>Kataka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simha</source>
        <translation>Simha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kanya</source>
        <translation>Kanya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thula</source>
        <translation>Thula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrishcika</source>
        <translation>Vrishcika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dhanush</source>
        <translation>Dhanush</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Makara</source>
        <translation>Makara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kumbha</source>
        <translation>Kumbha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meena</source>
        <translation>Meena</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <location filename="../reading/reading_export.cpp" line="+37"/>
        <source>%1 %2 %3</source>
        <extracomment>The birth date: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, time unknown (this sign for births %2)</source>
        <extracomment>%1 the date, %2 the clock times for which the sign holds (&quot;before 21:33&quot;).</extracomment>
        <translation>%1, Uhrzeit unbekannt (dieses Zeichen für Geburten %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, time unknown (read for 12:00 clock time)</source>
        <translation>%1, Uhrzeit unbekannt (gedeutet für 12:00 Uhr Ortszeit)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, time unknown (read for 12:00 clock time; this sign for births %2)</source>
        <translation>%1, Uhrzeit unbekannt (gedeutet für 12:00 Uhr Ortszeit; dieses Zeichen für Geburten %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2 clock time</source>
        <extracomment>%1 the date, %2 the clock time (&quot;14:05&quot;).</extracomment>
        <translation>%1, %2 Uhr Ortszeit</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1, daylight saving time (UTC%2)</source>
        <extracomment>%1 the time zone&apos;s entry, %2 the offset from UTC (&quot;-05:00&quot;).</extracomment>
        <translation>%1, Sommerzeit (UTC%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, standard time (UTC%2)</source>
        <translation>%1, Normalzeit (UTC%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Moon Sign Reading for %1</source>
        <extracomment>The reading&apos;s title; %1 is the person&apos;s name.</extracomment>
        <translation>Mondzeichen-Deutung für %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Born</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zodiac</source>
        <translation>Tierkreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lunar mansion</source>
        <translation>Mondstation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period at birth</source>
        <translation>Periode bei Geburt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other zodiac</source>
        <translation>Anderer Tierkreis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon&apos;s day</source>
        <translation>Mondtag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moon&apos;s phase</source>
        <translation>Mondphase</translation>
    </message>
    <message>
        <location filename="../reading/reading_export.h" line="-8"/>
        <source>Interpretation</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <location filename="../reading/reading_panel.h" line="+17"/>
        <source>Moon Sign</source>
        <translation>Mondzeichen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key Phrase</source>
        <translation>Leitsatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body Part</source>
        <translation>Körperteil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruling Planet</source>
        <translation>Herrscher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moon In This Sign</source>
        <translation>Mond in diesem Zeichen</translation>
    </message>
    <message>
        <location filename="../reading/reading_texts.h" line="+21"/>
        <source>You are an adventurous person by nature. Your feelings catch fire quickly and burn out as fast, so a mood that storms in at breakfast is often gone by lunch. You react first and reflect later, which makes you brave in a crisis and sometimes clumsy in a fight. Waiting is the hardest thing you do.</source>
        <translation>Sie sind von Natur aus abenteuerlustig. Ihre Gefühle fangen schnell Feuer und verglühen ebenso rasch, sodass eine Laune, die beim Frühstück hereinstürmt, zum Mittagessen oft schon verflogen ist. Sie handeln zuerst und denken später nach – das macht Sie mutig in der Krise und manchmal ungeschickt im Streit. Warten fällt Ihnen schwerer als alles andere.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are very charismatic and enthusiastic. When you walk into a room, people notice, not because you demand attention but because you bring energy with you, the way a struck match brings light. Mars, the ruler of your sign, gives you a direct, honest manner: you say what you want and you go after it. Others find this refreshing, though the more cautious among them may feel rushed when you set the pace.</source>
        <translation>Sie sind sehr charismatisch und begeisterungsfähig. Wenn Sie einen Raum betreten, bemerken es die Leute – nicht weil Sie Aufmerksamkeit fordern, sondern weil Sie Energie mitbringen, so wie ein angerissenes Streichholz Licht bringt. Mars, der Herrscher Ihres Zeichens, verleiht Ihnen eine direkte, ehrliche Art: Sie sagen, was Sie wollen, und gehen es an. Andere finden das erfrischend, auch wenn sich die Vorsichtigeren unter ihnen gehetzt fühlen, wenn Sie das Tempo vorgeben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are most willing to try out new things and you rarely need a second invitation. A new sport, a new city, a new idea for the firm: you are the first to volunteer. The ram of your sign charges uphill head down, and so do you, trusting that the path will appear once you get moving.</source>
        <translation>Sie probieren gern Neues aus und brauchen selten eine zweite Einladung. Ein neuer Sport, eine neue Stadt, eine neue Idee für die Firma: Sie melden sich als Erste. Der Widder Ihres Zeichens stürmt mit gesenktem Kopf bergauf, und Sie tun es ihm gleich – im Vertrauen darauf, dass sich der Weg zeigt, sobald Sie erst losgelaufen sind.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are also quick-witted and are turned on by a challenge. A problem that others call impossible is, to you, simply interesting. You think best on your feet and often see the answer before you can explain it. The risk is boredom: once the puzzle is solved you may drop it half finished and leave the tidying to someone else. Learning to see a project through to the end is your real test.</source>
        <translation>Sie sind außerdem schlagfertig, und Herausforderungen spornen Sie an. Ein Problem, das andere für unlösbar halten, ist für Sie einfach interessant. Sie denken am besten im Gehen und sehen die Antwort oft, bevor Sie sie erklären können. Die Gefahr heißt Langeweile: Ist das Rätsel gelöst, lassen Sie die Sache womöglich halb fertig liegen und überlassen das Aufräumen anderen. Ein Vorhaben bis zum Ende durchzuziehen ist Ihre eigentliche Prüfung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You will be aggressive and go out all the way for what you believe in. This is your courage, and also your temper. Count to ten before you send the angry message; most regrets come from the first ten seconds.</source>
        <translation>Sie werden kämpferisch sein und für das, woran Sie glauben, bis zum Äußersten gehen. Das ist Ihr Mut – und auch Ihr Temperament. Zählen Sie bis zehn, bevor Sie die wütende Nachricht abschicken; das meiste, was man bereut, entsteht in den ersten zehn Sekunden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will be inclined to gain all kinds of comfort and security, and you feel calm only when the ground under you is firm. Good food, a soft armchair, a savings account that grows slowly: these are not luxuries to you but what lets your heart rest. Your emotions are steady and deep, slow to be roused and slow to be soothed. You are loyal to the people and places you love.</source>
        <translation>Sie streben nach jeder Art von Behaglichkeit und Sicherheit und fühlen sich erst ruhig, wenn der Boden unter Ihnen fest ist. Gutes Essen, ein weicher Sessel, ein langsam wachsendes Sparkonto: Für Sie ist das kein Luxus, sondern das, was Ihr Herz zur Ruhe kommen lässt. Ihre Gefühle sind beständig und tief, langsam zu wecken und langsam zu besänftigen. Den Menschen und Orten, die Sie lieben, bleiben Sie treu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will be a solid person who isn&apos;t impulsive. You like to know where the road goes before you set foot on it, and you would rather wait a season than make a move you might regret. Friends come to you because you are the same on Monday as you were on Friday. Your calm is a gift, though quicker people may mistake it for indifference.</source>
        <translation>Sie werden ein verlässlicher Mensch sein, der nicht aus dem Bauch heraus handelt. Sie möchten wissen, wohin der Weg führt, bevor Sie ihn betreten, und warten lieber eine ganze Jahreszeit, als einen Schritt zu tun, den Sie bereuen könnten. Freunde kommen zu Ihnen, weil Sie am Montag derselbe Mensch sind wie am Freitag. Ihre Ruhe ist eine Gabe, auch wenn schnellere Menschen sie für Gleichgültigkeit halten mögen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A typical Taurus will tend to be methodical, slow, and thorough, and you are no exception. You finish what you start, one careful step after another, and your work tends to last. The bull of your sign grazes peacefully until it is pushed; then it will not budge at all. Stubbornness is your shadow side, and you may hold a position long after it has stopped serving you.</source>
        <translation>Ein typischer Stier ist methodisch, bedächtig und gründlich, und Sie sind keine Ausnahme. Sie vollenden, was Sie beginnen, einen sorgfältigen Schritt nach dem anderen, und Ihre Arbeit hat meist Bestand. Der Stier Ihres Zeichens grast friedlich, bis man ihn schubst – dann rührt er sich keinen Zentimeter mehr. Sturheit ist Ihre Schattenseite, und Sie halten womöglich an einer Haltung fest, lange nachdem sie Ihnen nicht mehr dient.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>By nature you are warm, caring, loving, gentle and deeply sensual. You show affection through the body and the senses: a meal cooked slowly, a hand on the shoulder, a garden you tend for years. Venus, your ruler, gives you an eye for beauty and a love of music and fine silk. You can be possessive of people and things, because losing what you have built frightens you more than you say. Trust grows in you like an oak: slowly, but for good.</source>
        <translation>Von Natur aus sind Sie warmherzig, fürsorglich, liebevoll, sanft und zutiefst sinnlich. Zuneigung zeigen Sie über den Körper und die Sinne: ein langsam geschmortes Essen, eine Hand auf der Schulter, ein Garten, den Sie jahrelang pflegen. Venus, Ihre Herrscherin, schenkt Ihnen einen Blick für Schönheit und die Liebe zu Musik und feiner Seide. Sie können besitzergreifend sein, gegenüber Menschen wie Dingen, denn die Angst, zu verlieren, was Sie aufgebaut haben, ist größer, als Sie zugeben. Vertrauen wächst in Ihnen wie eine Eiche: langsam, aber für immer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will need proof to be showed that your partner, your employer or your friend is truly reliable. Words mean little to you until deeds stand behind them. Once convinced, you offer a loyalty that can last for decades.</source>
        <translation>Sie brauchen Beweise dafür, dass Ihr Partner, Ihr Arbeitgeber oder Ihr Freund wirklich verlässlich ist. Worte bedeuten Ihnen wenig, solange keine Taten dahinterstehen. Sind Sie aber einmal überzeugt, schenken Sie eine Treue, die Jahrzehnte halten kann.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The influence of moon in Gemini is reflected by a restless, curious mind that needs conversation the way others need sleep. You digest feelings by talking them over, writing them down or turning them into a witty story. Your moods change with the news, and you can be cheerful and anxious in the same afternoon. A good book, a good friend and a good argument keep you balanced.</source>
        <translation>Der Mond in den Zwillingen zeigt sich in einem rastlosen, neugierigen Geist, der Gespräche so braucht wie andere den Schlaf. Gefühle verarbeiten Sie, indem Sie darüber reden, sie aufschreiben oder eine witzige Geschichte daraus machen. Ihre Stimmung wechselt mit den Nachrichten, und Sie können am selben Nachmittag fröhlich und ängstlich sein. Ein gutes Buch, ein guter Freund und ein gutes Streitgespräch halten Sie im Gleichgewicht.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will find it difficult to make decisions. You see both sides of each question so clearly that choosing one feels like losing the other. The twins of your sign are two voices in one head that rarely agree. Give yourself a deadline, or toss a coin; the choice you make is usually better than one you postpone.</source>
        <translation>Entscheidungen werden Ihnen schwerfallen. Sie sehen beide Seiten jeder Frage so klar, dass sich die Wahl der einen wie der Verlust der anderen anfühlt. Die Zwillinge Ihres Zeichens sind zwei Stimmen in einem Kopf, die sich selten einig sind. Setzen Sie sich eine Frist oder werfen Sie eine Münze; die Wahl, die Sie treffen, ist meist besser als eine, die Sie aufschieben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gemini symbolises youth and vibrancy, and you are an eternal student. You collect facts, languages, hobbies, gadgets and acquaintances with the same delight. Mercury, your ruler, lends you quick hands and a quicker tongue, and people adore your wit.</source>
        <translation>Die Zwillinge stehen für Jugend und Lebendigkeit, und Sie sind ein ewiger Student. Sie sammeln Fakten, Sprachen, Hobbys, technische Spielereien und Bekanntschaften mit derselben Freude. Merkur, Ihr Herrscher, leiht Ihnen flinke Hände und eine noch flinkere Zunge, und die Leute lieben Ihren Witz.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are forever young at heart, and tend to look years younger than you are. Yet this lightness has its cost: you can skim the surface of feelings, your own included, and change the subject when things get heavy. Those closest to you might wonder whether you are really listening. Slow down now and again, stay with one feeling to its end, and your charm will gain real depth.</source>
        <translation>Sie bleiben im Herzen für immer jung und wirken oft jünger, als Sie sind. Doch diese Leichtigkeit hat ihren Preis: Sie streifen womöglich nur die Oberfläche der Gefühle, auch Ihrer eigenen, und wechseln das Thema, wenn es schwer wird. Ihre Nächsten fragen sich vielleicht, ob Sie wirklich zuhören. Halten Sie hin und wieder inne, bleiben Sie bei einem Gefühl bis zu seinem Ende, und Ihr Charme gewinnt echte Tiefe.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You will be a very sensitive and sentimental person, and the Moon, ruling its own sign here, makes your feelings strong and tidal. You remember birthdays, keep old letters and notice when someone at the table falls silent. Home and family are your harbour. When you feel hurt you retreat into your shell and wait until the storm passes.</source>
        <translation>Sie werden ein sehr empfindsamer und gefühlvoller Mensch sein, und der Mond, der hier sein eigenes Zeichen regiert, macht Ihre Gefühle stark und wechselhaft wie die Gezeiten. Sie merken sich Geburtstage, heben alte Briefe auf und bemerken, wenn jemand am Tisch verstummt. Heim und Familie sind Ihr Hafen. Wenn Sie verletzt sind, ziehen Sie sich in Ihren Panzer zurück und warten, bis der Sturm vorüber ist.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have strong instincts and intuitive powers. You often know how someone feels before they say a word, and your first impression of a person is rarely wrong. This makes you a natural carer, the one who brings chicken soup when a friend is ill and remembers which child is afraid of the dark. Water is your element, and like water you take the shape of the people around you, so choose your company with great care.</source>
        <translation>Sie haben starke Instinkte und eine ausgeprägte Intuition. Oft wissen Sie, wie sich jemand fühlt, bevor er ein Wort sagt, und Ihr erster Eindruck von einem Menschen täuscht selten. Das macht Sie zu einem geborenen Kümmerer – zu dem, der Hühnersuppe bringt, wenn ein Freund krank ist, und sich merkt, welches Kind Angst im Dunkeln hat. Wasser ist Ihr Element, und wie Wasser nehmen Sie die Form der Menschen um Sie herum an; wählen Sie Ihre Gesellschaft also mit großer Sorgfalt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You takes time to open up to new people, and you test them quietly before you let them in. The crab of your sign carries its home on its back and walks sideways toward what it wants; you do the same, approaching a hard topic at an angle. Once someone is inside your shell they are family for life. You may answer ‘fine, thanks’ when you are not, hoping someone will ask again.</source>
        <translation>Sie brauchen Zeit, um sich neuen Menschen zu öffnen, und prüfen sie still, bevor Sie sie hereinlassen. Der Krebs Ihres Zeichens trägt sein Haus auf dem Rücken und läuft seitwärts auf das zu, was er will; Sie tun dasselbe und nähern sich einem schwierigen Thema auf Umwegen. Wer einmal in Ihrem Panzer ist, gehört für immer zur Familie. Vielleicht antworten Sie ‚gut, danke‘, wenn es Ihnen nicht gut geht, und hoffen, dass jemand noch einmal nachfragt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are very tenacious and extremely determined to achieve security for yourself and those you love. Once your claws close around a goal, be it a job, a home or a friend, you do not let go. Your moods can rise and fall like the tide, and you may sulk rather than say what is wrong. Learn to name the hurt out loud; the people who love you cannot read the water as well as you can.</source>
        <translation>Sie sind sehr beharrlich und fest entschlossen, sich und den Menschen, die Sie lieben, Sicherheit zu verschaffen. Haben sich Ihre Scheren einmal um ein Ziel geschlossen – eine Stelle, ein Zuhause, einen Freund –, lassen Sie nicht mehr los. Ihre Stimmungen können steigen und fallen wie die Flut, und Sie schmollen womöglich lieber, als zu sagen, was los ist. Lernen Sie, die Kränkung laut auszusprechen; wer Sie liebt, kann das Wasser nicht so gut lesen wie Sie.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Radiating exuberance and liveliness, you are a happy-go-lucky person who lights up any gathering. Your feelings are big, generous and theatrical, and you need them to be seen. Warmth comes from you as naturally as from the Sun that rules your sign. You are proud, and a slight to your dignity hurts you more than hard work or hardship ever could. Praise makes you bloom; neglect makes you roar.</source>
        <translation>Sie strahlen Überschwang und Lebensfreude aus und sind ein unbekümmerter Mensch, der jede Runde zum Leuchten bringt. Ihre Gefühle sind groß, großzügig und theatralisch, und sie wollen gesehen werden. Wärme geht von Ihnen so selbstverständlich aus wie von der Sonne, die Ihr Zeichen regiert. Sie sind stolz, und eine Kränkung Ihrer Würde trifft Sie härter, als es harte Arbeit oder Not je könnten. Lob lässt Sie aufblühen; Gleichgültigkeit bringt Sie zum Brüllen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You need to be loved and appreciated. This is not vanity so much as hunger: applause is the food your spirit runs on. You give generously in return, with lavish gifts, loyal defence of your friends and a big laugh that fills the house. When the love is missing, you may perform harder, chasing attention that never quite satisfies you. Learn to applaud yourself too.</source>
        <translation>Sie brauchen Liebe und Anerkennung. Das ist weniger Eitelkeit als Hunger: Beifall ist die Nahrung, von der Ihr Geist lebt. Dafür geben Sie großzügig zurück – mit prächtigen Geschenken, treuem Einsatz für Ihre Freunde und einem lauten Lachen, das das ganze Haus füllt. Fehlt die Liebe, spielen Sie womöglich nur noch lauter und jagen einer Aufmerksamkeit nach, die Sie nie ganz sättigt. Lernen Sie, sich auch selbst Beifall zu spenden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You will have the will to lead than follow. Put you in a group and within an hour you are organising it, and people are mostly glad you did. You have a gift for inspiring others, making them feel part of something grand. The lion of your sign does not hunt alone; it protects its pride, and you feel responsible for the people who look up to you. Fire is your element, and your courage is real. The shadow is that you find it hard to share the stage or to take orders from anyone you do not admire. You can be bossy, and you may sulk royally when your plan is not chosen. The finest leaders you admire also know how to listen, and you can learn it too.</source>
        <translation>Sie werden lieber führen als folgen. Setzt man Sie in eine Gruppe, organisieren Sie sie binnen einer Stunde, und die meisten sind froh darüber. Sie haben die Gabe, andere zu begeistern und ihnen das Gefühl zu geben, Teil von etwas Großem zu sein. Der Löwe Ihres Zeichens jagt nicht allein; er beschützt sein Rudel, und Sie fühlen sich für die Menschen verantwortlich, die zu Ihnen aufschauen. Feuer ist Ihr Element, und Ihr Mut ist echt. Die Schattenseite: Es fällt Ihnen schwer, die Bühne zu teilen oder Anweisungen von jemandem anzunehmen, den Sie nicht bewundern. Sie können herrisch sein und königlich schmollen, wenn Ihr Plan nicht gewählt wird. Die besten Anführer, die Sie bewundern, können auch zuhören – und das können Sie ebenfalls lernen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You are also rigid in your views and are slow to admit to a mistake, since being wrong feels like losing face. Yet your heart is honest and warm, and when you do apologise, you do it with style. A true friend who dares to tell you the truth is worth more to you than a hundred admirers, even if it takes you a day or two to thank them.</source>
        <translation>Sie sind zudem starr in Ihren Ansichten und geben Fehler nur langsam zu, weil sich Unrecht haben wie ein Gesichtsverlust anfühlt. Doch Ihr Herz ist ehrlich und warm, und wenn Sie sich entschuldigen, dann mit Stil. Ein echter Freund, der Ihnen die Wahrheit zu sagen wagt, ist Ihnen mehr wert als hundert Bewunderer, auch wenn Sie einen oder zwei Tage brauchen, um ihm dafür zu danken.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved, dignified and well-mannered, you fit in the criteria of the quiet helper who notices everything. Your feelings are real but tidy; you prefer to sort them out in private before you show them. You feel secure when life is orderly, when the cupboards are labelled and the plan is written down. Small faults in yourself loom large in your own eyes. Your care shows in practical acts: fixing, checking, mending and reminding.</source>
        <translation>Zurückhaltend, würdevoll und wohlerzogen, entsprechen Sie dem Bild des stillen Helfers, dem nichts entgeht. Ihre Gefühle sind echt, aber aufgeräumt; Sie ordnen sie lieber für sich, bevor Sie sie zeigen. Sicher fühlen Sie sich, wenn das Leben geordnet ist, die Schränke beschriftet sind und der Plan aufgeschrieben ist. Kleine eigene Fehler erscheinen Ihnen riesengroß. Ihre Fürsorge zeigt sich in praktischen Taten: reparieren, prüfen, ausbessern und erinnern.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You will be very methodical and take interest in details that others skip. You read the small print, spot the typing error in the contract and remember the dose of every medicine in the house. Mercury, your ruler, gives you a sharp, analytical mind that enjoys taking things apart to see how they work. Health, diet and daily routine matter a great deal to you.</source>
        <translation>Sie werden sehr methodisch sein und sich für Einzelheiten interessieren, die andere übergehen. Sie lesen das Kleingedruckte, entdecken den Tippfehler im Vertrag und kennen die Dosis jedes Medikaments im Haus. Merkur, Ihr Herrscher, schenkt Ihnen einen scharfen, analytischen Verstand, der gern Dinge zerlegt, um zu sehen, wie sie funktionieren. Gesundheit, Ernährung und ein geregelter Tagesablauf sind Ihnen sehr wichtig.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You will be fair and just. You weigh every case on its merits and dislike favouritism in any form. Your standards are very high, though, and your ‘just a small suggestion’ can sound like criticism to those who do not know how much you care.</source>
        <translation>Sie werden fair und gerecht sein. Sie wägen jeden Fall nach seinen Verdiensten ab und mögen keinerlei Günstlingswirtschaft. Ihre Maßstäbe sind allerdings sehr hoch, und Ihr ‚nur ein kleiner Vorschlag‘ kann für jene nach Kritik klingen, die nicht wissen, wie sehr Sie sich kümmern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Conventional and reserved, you appears to most people as calm and self-possessed, yet inside you often worry. You rehearse conversations, double-check the locked door and lie awake over something you said at work. The maiden of your sign carries a sheaf of wheat: a reminder that you are at your best when your work feeds others. Earth keeps you grounded and useful. Learn to forgive imperfection, your own first of all, and you will find a peace that no checklist can ever give you.</source>
        <translation>Konventionell und zurückhaltend, wirken Sie auf die meisten ruhig und gefasst, doch innerlich machen Sie sich oft Sorgen. Sie proben Gespräche im Kopf, prüfen zweimal, ob die Tür abgeschlossen ist, und liegen wach wegen etwas, das Sie bei der Arbeit gesagt haben. Die Jungfrau Ihres Zeichens trägt eine Ähre: eine Erinnerung daran, dass Sie am besten sind, wenn Ihre Arbeit andere nährt. Die Erde hält Sie geerdet und nützlich. Lernen Sie, Unvollkommenheit zu verzeihen, zuallererst Ihre eigene, und Sie finden einen Frieden, den keine Checkliste je geben kann.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The moon in Libra makes you balanced, enduring, modest and graceful in company. You feel most at ease when the people around you are at peace, and a harsh word in the house upsets you for hours. You have a fine sense of beauty, in clothes, in rooms and in manners. Emotionally you look for a partner, because life feels only half lived alone. Fairness matters to you almost more than comfort.</source>
        <translation>Der Mond in der Waage macht Sie ausgeglichen, beständig, bescheiden und anmutig im Umgang. Sie fühlen sich am wohlsten, wenn um Sie herum Frieden herrscht; ein hartes Wort im Haus wirft Sie für Stunden aus der Bahn. Sie haben einen feinen Sinn für Schönheit, in Kleidung, Räumen und Umgangsformen. Gefühlsmäßig suchen Sie einen Partner, denn allein wirkt das Leben nur halb gelebt. Fairness ist Ihnen fast wichtiger als Bequemlichkeit.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will search for harmony from others. You also give it: you are the one who smooths over an awkward silence at dinner and finds the words that let two rivals shake hands. Venus gives you charm, tact and taste, and people truly enjoy your company. Your talent for diplomacy could make you an excellent mediator, counsellor or designer.</source>
        <translation>Sie werden bei anderen nach Harmonie suchen. Sie schenken sie auch: Sie sind es, der beim Abendessen eine peinliche Stille überbrückt und die Worte findet, mit denen sich zwei Rivalen die Hand reichen. Venus schenkt Ihnen Charme, Taktgefühl und Geschmack, und die Menschen genießen Ihre Gesellschaft wirklich. Ihr diplomatisches Talent könnte Sie zu einem hervorragenden Vermittler, Berater oder Gestalter machen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You get easily influenced by others. Because you see the merit in every view, the last person you spoke with often seems right, and you may change your mind more than once in a day. The scales of your sign are the only emblem in the zodiac that is not a living creature, and you too can seem more concerned with the balance of a situation than with your own wishes. You may swallow your anger to avoid a scene, and then wonder why you feel tired. Air is your element, so ideas move you easily; let some of them be your own. Saying no kindly is a skill you can learn, and it will make your yes worth much more.</source>
        <translation>Sie lassen sich leicht von anderen beeinflussen. Weil Sie in jeder Sichtweise etwas Gutes sehen, scheint oft der Mensch recht zu haben, mit dem Sie zuletzt gesprochen haben, und Sie ändern Ihre Meinung womöglich mehrmals am Tag. Die Waage Ihres Zeichens ist das einzige Sinnbild im Tierkreis, das kein Lebewesen ist, und auch Sie scheinen sich manchmal mehr um das Gleichgewicht einer Lage zu sorgen als um Ihre eigenen Wünsche. Sie schlucken vielleicht Ihren Ärger, um eine Szene zu vermeiden, und wundern sich dann, warum Sie so müde sind. Luft ist Ihr Element, Ideen bewegen Sie also leicht; lassen Sie einige davon Ihre eigenen sein. Freundlich Nein zu sagen ist eine Fähigkeit, die Sie lernen können, und sie macht Ihr Ja viel mehr wert.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are intensely passionate, mysterious by nature and often hard to read, even for those who love you. Your feelings run deep and silent, like a river under the ice. You never forget a kindness and seldom forget an injury. You need a few people you can trust completely, and you would rather be alone than settle for a shallow bond. Privacy is sacred to you.</source>
        <translation>Sie sind leidenschaftlich, von Natur aus geheimnisvoll und oft schwer zu durchschauen, selbst für jene, die Sie lieben. Ihre Gefühle fließen tief und still wie ein Fluss unter dem Eis. Eine Freundlichkeit vergessen Sie nie, eine Kränkung selten. Sie brauchen einige wenige Menschen, denen Sie ganz vertrauen können, und bleiben lieber allein, als sich mit einer oberflächlichen Bindung zu begnügen. Ihre Privatsphäre ist Ihnen heilig.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You may be very critical and impatient by nature. You see through pretence at once and have little time for small talk or half-truths. Your tongue can sting when you feel betrayed, and you may test people before you truly trust them. Mars and Pluto, your rulers, give you a will that rarely bends or breaks.</source>
        <translation>Sie können von Natur aus sehr kritisch und ungeduldig sein. Sie durchschauen jede Verstellung sofort und haben wenig übrig für Plaudereien oder Halbwahrheiten. Ihre Zunge kann stechen, wenn Sie sich verraten fühlen, und Sie stellen Menschen womöglich auf die Probe, bevor Sie ihnen wirklich vertrauen. Mars und Pluto, Ihre Herrscher, verleihen Ihnen einen Willen, der sich selten beugt oder bricht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You are conservative and not very open to changes.  Once you have chosen a path, a partner or a belief, you hold onto it with great loyalty, and others rely on you for that. Yet that same grip can keep you in places you have long outgrown. The scorpion of your sign sheds its skin to grow; you too are at your best when you let the old self go.</source>
        <translation>Sie sind konservativ und Veränderungen gegenüber wenig aufgeschlossen. Haben Sie einmal einen Weg, einen Partner oder eine Überzeugung gewählt, halten Sie mit großer Treue daran fest, und andere verlassen sich darauf. Doch derselbe feste Griff kann Sie an Orten halten, denen Sie längst entwachsen sind. Der Skorpion Ihres Zeichens häutet sich, um zu wachsen; auch Sie sind am besten, wenn Sie Ihr altes Ich loslassen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beneath your calm and composed exteriors, you are immensely strong and resourceful. In a crisis you become clear and cool, and people turn to you when all falls apart. Water is your element, but yours is deep water: still on top and powerful below. Jealousy and a wish for control are your traps. Use your power to heal, and you transform your own life.</source>
        <translation>Unter Ihrer ruhigen, gefassten Oberfläche sind Sie ungeheuer stark und einfallsreich. In einer Krise werden Sie klar und kühl, und die Menschen wenden sich an Sie, wenn alles zusammenbricht. Wasser ist Ihr Element, doch Ihres ist tiefes Wasser: still an der Oberfläche und mächtig darunter. Eifersucht und der Wunsch nach Kontrolle sind Ihre Fallen. Nutzen Sie Ihre Kraft zum Heilen, und Sie verwandeln Ihr eigenes Leben.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are self-assured, optimistic about achieving the goals of your life and restless for the next horizon. Your feelings are open and sunny, and you bounce back quickly from disappointment. You need freedom as much as love and may bolt from anyone who tries to fence you in. Travel, philosophy, open spaces and a good laugh lift your spirits like nothing else.</source>
        <translation>Sie sind selbstsicher, zuversichtlich, die Ziele Ihres Lebens zu erreichen, und voller Unruhe nach dem nächsten Horizont. Ihre Gefühle sind offen und sonnig, und von Enttäuschungen erholen Sie sich schnell. Sie brauchen Freiheit so sehr wie Liebe und suchen womöglich das Weite, wenn jemand Sie einzäunen will. Reisen, Philosophie, weite Landschaften und ein herzhaftes Lachen heben Ihre Stimmung wie nichts anderes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will like to be in charge and moving.  Sitting still drains you, and a long meeting without a decision makes you fidget. You are happiest with a map in your hand, a plan for the weekend and friends keen to join you. Jupiter, your ruler, is the planet of growth and luck, and you do seem to land on your feet more often than most. Generous and sincere, you share without counting.</source>
        <translation>Sie werden gern das Sagen haben und in Bewegung bleiben. Stillsitzen zehrt an Ihnen, und eine lange Besprechung ohne Entscheidung macht Sie zappelig. Am glücklichsten sind Sie mit einer Karte in der Hand, einem Plan fürs Wochenende und Freunden, die gern mitkommen. Jupiter, Ihr Herrscher, ist der Planet des Wachstums und des Glücks, und tatsächlich scheinen Sie öfter als die meisten auf den Füßen zu landen. Großzügig und aufrichtig, teilen Sie, ohne zu zählen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have zero diplomacy. You say exactly what you think, often with a grin, and cannot understand why someone is hurt by an honest comment. Your frankness is a virtue, but it needs kindness beside it. Before you speak, ask yourself whether the truth you offer is also useful to the person hearing it.</source>
        <translation>Diplomatie ist Ihnen völlig fremd. Sie sagen genau, was Sie denken, oft mit einem Grinsen, und verstehen nicht, warum jemand von einer ehrlichen Bemerkung verletzt ist. Ihre Offenheit ist eine Tugend, aber sie braucht Freundlichkeit an ihrer Seite. Fragen Sie sich, bevor Sie sprechen, ob die Wahrheit, die Sie anbieten, dem Zuhörer auch nützt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have the ability to think clearly and objectively about the big questions: faith, justice, the meaning of a life. The archer of your sign aims an arrow at the stars, and your mind loves to shoot far. You might become a teacher, a traveller or a writer, or simply the friend who sees the bigger picture. Your weakness lies in the details: bills, promises, timetables. Fire is your element, and you can promise more than you can keep; let your word be as good as your aim.</source>
        <translation>Sie können klar und sachlich über die großen Fragen nachdenken: Glaube, Gerechtigkeit, den Sinn eines Lebens. Der Schütze Ihres Zeichens zielt mit seinem Pfeil auf die Sterne, und Ihr Geist liebt es, weit zu schießen. Sie könnten Lehrer, Reisender oder Schriftsteller werden – oder einfach der Freund, der das große Ganze sieht. Ihre Schwäche liegt im Detail: Rechnungen, Versprechen, Fahrpläne. Feuer ist Ihr Element, und Sie versprechen womöglich mehr, als Sie halten können; lassen Sie Ihr Wort so treffsicher sein wie Ihr Ziel.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The influence of moon in this sign makes you serious, reserved and wise beyond your years. You keep your feelings under control and show them in duty rather than words. A job well done, a promise kept, money safely saved: these bring you calm. You may seem cool at first, but you are loyal and protective toward those you love, and your humour is dry.</source>
        <translation>Der Mond in diesem Zeichen macht Sie ernst, zurückhaltend und weise über Ihre Jahre hinaus. Sie halten Ihre Gefühle unter Kontrolle und zeigen sie eher durch Pflichterfüllung als durch Worte. Eine gut gemachte Arbeit, ein gehaltenes Versprechen, sicher gespartes Geld: Das gibt Ihnen Ruhe. Anfangs wirken Sie vielleicht kühl, doch den Menschen, die Sie lieben, sind Sie treu und beschützend, und Ihr Humor ist trocken.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are aware of your responsibilities and duties. Even as a child you may have felt like the grown-up in the house, and that sense of being needed has never left you. Saturn, your ruler, teaches through time and patience, and you accept that the rewards come late. People trust you with their money, keys and secrets. Yet you may carry more than your share and then quietly resent those who carry less.</source>
        <translation>Sie sind sich Ihrer Verantwortung und Pflichten bewusst. Schon als Kind haben Sie sich vielleicht wie der Erwachsene im Haus gefühlt, und dieses Gefühl, gebraucht zu werden, hat Sie nie verlassen. Saturn, Ihr Herrscher, lehrt durch Zeit und Geduld, und Sie nehmen hin, dass der Lohn spät kommt. Die Menschen vertrauen Ihnen ihr Geld, ihre Schlüssel und ihre Geheimnisse an. Doch Sie tragen womöglich mehr als Ihren Teil und grollen dann still jenen, die weniger tragen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You do not ever believe in any shortcut to success. You climb steadily, like the sea-goat of your sign, which rises from the water and climbs the mountain one sure step after another. Setbacks rarely stop you. Earth is your element, and you build things meant to last: a career, a home, a name. You respect tradition, rank and experience, and you expect to earn your place rather than have it given. The danger is that work swallows everything; you may forget to rest, to play or to tell your family how much they mean to you. Ambition is healthy, but a summit reached alone is a cold place to stand. </source>
        <translation>An eine Abkürzung zum Erfolg glauben Sie nicht. Sie steigen stetig auf, wie die Seeziege Ihres Zeichens, die aus dem Wasser steigt und den Berg mit einem sicheren Schritt nach dem anderen erklimmt. Rückschläge halten Sie selten auf. Erde ist Ihr Element, und Sie bauen Dinge, die Bestand haben sollen: eine Laufbahn, ein Zuhause, einen Namen. Sie achten Tradition, Rang und Erfahrung und wollen sich Ihren Platz verdienen, statt ihn geschenkt zu bekommen. Die Gefahr ist, dass die Arbeit alles verschlingt; Sie vergessen womöglich, sich auszuruhen, zu spielen oder Ihrer Familie zu sagen, wie viel sie Ihnen bedeutet. Ehrgeiz ist gesund, doch ein Gipfel, den man allein erreicht, ist ein kalter Ort.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apart from being labeled as efficient and industrious, you have a gentle heart that few people get to see. You worry about the future and may save for a rainy day that never comes. You can be pessimistic, expecting the worst so as not to be disappointed, and you find it hard to ask for help. Yet those who know you well speak of your loyalty, your dry wit and your quiet kindness. With age you often grow lighter, as if Saturn lifts the weight once you have proven yourself. Enjoy the fruits of your labour sooner. Share your worries with someone you trust, and you will find that your strength grows rather than shrinks when it is shared.</source>
        <translation>Man hält Sie für tüchtig und fleißig, doch Sie haben auch ein sanftes Herz, das nur wenige zu sehen bekommen. Sie sorgen sich um die Zukunft und sparen womöglich für schlechte Zeiten, die nie kommen. Sie können pessimistisch sein und das Schlimmste erwarten, um nicht enttäuscht zu werden, und es fällt Ihnen schwer, um Hilfe zu bitten. Doch wer Sie gut kennt, spricht von Ihrer Treue, Ihrem trockenen Witz und Ihrer stillen Güte. Mit den Jahren werden Sie oft leichter, als nähme Saturn Ihnen die Last ab, sobald Sie sich bewiesen haben. Genießen Sie die Früchte Ihrer Arbeit früher. Teilen Sie Ihre Sorgen mit jemandem, dem Sie vertrauen, und Sie werden merken, dass Ihre Kraft wächst statt schwindet, wenn man sie teilt.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unconventional or eccentric ideas, sheer imaginative power and a strong independent streak mark your emotional life. You feel most at home among friends and causes rather than in romance. You can be warm toward humanity and oddly cool toward a single person who needs you. Your moods are governed by your thinking, and you would rather understand a feeling than drown in it. Freedom is vital to you.</source>
        <translation>Unkonventionelle oder exzentrische Ideen, reine Vorstellungskraft und ein starker Hang zur Unabhängigkeit prägen Ihr Gefühlsleben. Unter Freunden und für eine gute Sache fühlen Sie sich mehr zu Hause als in der Romantik. Sie können der Menschheit warm begegnen und seltsam kühl dem einen Menschen, der Sie braucht. Ihre Stimmungen lenkt Ihr Denken, und Sie verstehen ein Gefühl lieber, als darin zu ertrinken. Freiheit ist für Sie lebenswichtig.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will strive to work for the people. A fair society, a better school, clean water in a distant village: such causes stir you more than personal gain or status. The water-bearer of your sign pours knowledge out for everyone to share, and you love to give your ideas away. Uranus, your modern ruler, gives you flashes of insight that seem to come out of nowhere. You are often years ahead of the people around you.</source>
        <translation>Sie werden sich bemühen, für die Menschen zu wirken. Eine gerechte Gesellschaft, eine bessere Schule, sauberes Wasser in einem fernen Dorf: Solche Anliegen bewegen Sie mehr als persönlicher Gewinn oder Ansehen. Der Wassermann Ihres Zeichens gießt Wissen aus, damit alle daran teilhaben, und Sie verschenken Ihre Ideen gern. Uranus, Ihr moderner Herrscher, schenkt Ihnen Geistesblitze, die wie aus dem Nichts zu kommen scheinen. Oft sind Sie den Menschen um Sie herum Jahre voraus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You have a strong sense of conviction, and you defend your ideas long after others have given up. Saturn, your older ruler, adds patience and a stubborn streak. You may argue a point simply because everyone else agrees, and you can seem detached just when someone wants warmth. Friends often call you ‘the alien’ with affection, because you march to your own drum. Remember that being right is not always the same as being kind.</source>
        <translation>Sie haben feste Überzeugungen und verteidigen Ihre Ideen noch lange, nachdem andere aufgegeben haben. Saturn, Ihr älterer Herrscher, fügt Geduld und einen sturen Zug hinzu. Sie vertreten womöglich einen Standpunkt nur deshalb, weil alle anderen zustimmen, und wirken gerade dann distanziert, wenn jemand Wärme sucht. Freunde nennen Sie oft liebevoll ‚den Außerirdischen‘, weil Sie Ihrem eigenen Takt folgen. Denken Sie daran: Recht zu haben ist nicht immer dasselbe wie freundlich zu sein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You are known to be candid and frank, and you expect honesty in return. Games, flattery and hidden motives bore you. You treat the cleaner and the company director with equal respect, and people can sense that you see them as persons rather than titles. Air is your element.</source>
        <translation>Sie gelten als offen und freimütig und erwarten im Gegenzug Ehrlichkeit. Spielchen, Schmeicheleien und versteckte Absichten langweilen Sie. Sie begegnen der Reinigungskraft und dem Firmenchef mit demselben Respekt, und die Menschen spüren, dass Sie sie als Personen und nicht als Titel sehen. Luft ist Ihr Element.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are born intelligent and are capable of precise, original thought in science, technology and the arts. You might invent, reform or rebel. Your mind can, however, run far ahead of your heart. Take time to sit with your feelings, and let those who love you in; independence need not mean living alone.</source>
        <translation>Sie sind von Geburt an klug und zu genauem, originellem Denken in Wissenschaft, Technik und Kunst fähig. Sie könnten erfinden, reformieren oder rebellieren. Ihr Verstand kann Ihrem Herzen allerdings weit vorauseilen. Nehmen Sie sich Zeit, bei Ihren Gefühlen zu verweilen, und lassen Sie die Menschen herein, die Sie lieben; Unabhängigkeit muss nicht heißen, allein zu leben.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The moon is Pisces infuses a dreamy and visionary quality into your nature. You absorb the moods of everyone around you, like a sponge soaks up water, and a sad film can stay with you for days. Your imagination is rich and your compassion is deep. You need quiet time near water, music or painting to recover. Boundaries do not come easily to you, so you may give until you are empty.</source>
        <translation>Der Mond in den Fischen verleiht Ihrem Wesen etwas Träumerisches und Visionäres. Sie nehmen die Stimmungen aller um Sie herum auf wie ein Schwamm das Wasser, und ein trauriger Film kann Sie tagelang begleiten. Ihre Fantasie ist reich und Ihr Mitgefühl tief. Um sich zu erholen, brauchen Sie stille Zeit am Wasser, bei Musik oder beim Malen. Grenzen zu ziehen fällt Ihnen nicht leicht, und so geben Sie womöglich, bis Sie leer sind.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will be inclined towards psychic and intuitive practices. Dreams, hunches and coincidences speak to you, and you often sense what cannot be proven. Neptune, your modern ruler, dissolves the lines between self and others, so you feel the pain of strangers as if it were your own. Jupiter, your older ruler, adds faith and kindness. You may be drawn to healing, music, poetry or spiritual work, where your gift for feeling becomes a service.</source>
        <translation>Sie werden sich zu übersinnlichen und intuitiven Praktiken hingezogen fühlen. Träume, Ahnungen und Zufälle sprechen zu Ihnen, und oft spüren Sie, was sich nicht beweisen lässt. Neptun, Ihr moderner Herrscher, löst die Grenzen zwischen Ihnen und anderen auf, sodass Sie den Schmerz Fremder fühlen, als wäre es Ihr eigener. Jupiter, Ihr älterer Herrscher, fügt Glauben und Güte hinzu. Heilen, Musik, Dichtung oder spirituelle Arbeit können Sie anziehen – dort wird Ihre Gabe des Fühlens zum Dienst.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Affectionate and easygoing by nature, you can gel instantly with almost anyone.  People tell you their secrets on the first meeting, sensing that you will not judge. The two fishes of your sign swim in opposite directions, and you too are pulled between the real and the ideal, between caring for others and escaping from them. You may avoid conflict by drifting away, or promise too much because you cannot bear to disappoint. Water is your element, and you need firm banks to flow well. A steady routine and a friend who is honest help you turn dreams into deeds.</source>
        <translation>Von Natur aus herzlich und umgänglich, verstehen Sie sich auf Anhieb mit fast jedem. Die Menschen vertrauen Ihnen schon beim ersten Treffen ihre Geheimnisse an, weil sie spüren, dass Sie nicht urteilen. Die beiden Fische Ihres Zeichens schwimmen in entgegengesetzte Richtungen, und auch Sie werden hin- und hergezogen zwischen dem Wirklichen und dem Ideal, zwischen der Sorge um andere und der Flucht vor ihnen. Sie weichen Konflikten vielleicht aus, indem Sie sich treiben lassen, oder versprechen zu viel, weil Sie es nicht ertragen, jemanden zu enttäuschen. Wasser ist Ihr Element, und um gut zu fließen, brauchen Sie feste Ufer. Ein geregelter Alltag und ein ehrlicher Freund helfen Ihnen, Träume in Taten zu verwandeln.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You will be unhappy all your lives. So runs the old warning, as if a Pisces lived many lives; it holds true only if you keep no tenderness for yourself.</source>
        <translation>Sie werden in all Ihren Leben unglücklich sein. So lautet die alte Warnung, als lebten Fische viele Leben; sie bewahrheitet sich nur, wenn Sie keine Zärtlichkeit für sich selbst bewahren.</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <location filename="../chart/signs.h" line="-11"/>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <location filename="../reading/sign_table.h" line="+38"/>
        <source>I am</source>
        <translation>Ich bin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Cardinal</source>
        <translation>Kardinal</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>I have</source>
        <translation>Ich habe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Throat</source>
        <translation>Hals</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+5"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Fixed</source>
        <translation>Fix</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>I think</source>
        <translation>Ich denke</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hands, Lungs, Nervous System</source>
        <translation>Hände, Lunge, Nervensystem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+3"/>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Mutable</source>
        <translation>Beweglich</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>I feel</source>
        <translation>Ich fühle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stomach, Breasts</source>
        <translation>Magen, Brust</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Horse</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The Moon</source>
        <translation>Der Mond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I will</source>
        <translation>Ich will</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Heart, Upper Spine</source>
        <translation>Herz, oberer Rücken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goat</source>
        <translation>Ziege</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I analyze</source>
        <translation>Ich analysiere</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intestines</source>
        <translation>Darm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monkey</source>
        <translation>Affe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I weigh</source>
        <translation>Ich wäge ab</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kidneys</source>
        <translation>Nieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rooster</source>
        <translation>Hahn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I desire</source>
        <translation>Ich begehre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reproductive organs, Spine</source>
        <translation>Geschlechtsorgane, Wirbelsäule</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I see</source>
        <translation>Ich sehe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hips, Thighs</source>
        <translation>Hüften, Oberschenkel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>Schwein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I use</source>
        <translation>Ich nutze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Teeth, Bones, Knees</source>
        <translation>Zähne, Knochen, Knie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rat</source>
        <translation>Ratte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I know</source>
        <translation>Ich weiß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ankles, Nervous System</source>
        <translation>Knöchel, Nervensystem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ox</source>
        <translation>Büffel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I perceive</source>
        <translation>Ich nehme wahr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feet</source>
        <translation>Füße</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tiger</source>
        <translation>Tiger</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../form/window_messages.cpp" line="+15"/>
        <source>The reading could not be saved to %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Deutung konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The reading could not be printed: %1</source>
        <translation>Die Deutung konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A birth named %1 is already remembered. Replace it with this one?</source>
        <translation>Eine Geburt namens %1 ist bereits gemerkt. Durch diese ersetzen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The birth of %1 could not be read whole: %2</source>
        <translation>Die Geburt von %1 konnte nicht vollständig gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show %1</source>
        <extracomment>The button that shows the day&apos;s other sign; %1 the sign.</extracomment>
        <translation>%1 zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the reading for %1</source>
        <translation>Die Deutung für %1 zeigen</translation>
    </message>
</context>
<context>
    <name>Zodiac</name>
    <message>
        <location filename="../form/zodiac_lines.cpp" line="+29"/>
        <source>Sidereal zodiac (Vedic, Lahiri %1)</source>
        <extracomment>%1 the ayanamsa, &quot;23° 51′&quot;.</extracomment>
        <translation>Siderischer Tierkreis (vedisch, Lahiri %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tropical zodiac (Western)</source>
        <translation>Tropischer Tierkreis (westlich)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>In the tropical zodiac the Moon was in %1.</source>
        <extracomment>%1 the sign.</extracomment>
        <translation>Im tropischen Tierkreis stand der Mond in %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In the sidereal zodiac (Lahiri, %1) the Moon was in %2.</source>
        <extracomment>%1 the ayanamsa, %2 the sign.</extracomment>
        <translation>Im siderischen Tierkreis (Lahiri, %1) stand der Mond in %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tropical: %1</source>
        <extracomment>%1 the sign in the other zodiac.</extracomment>
        <translation>Tropisch: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal: %1</source>
        <translation>Siderisch: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, quarter %2</source>
        <extracomment>%1 the lunar mansion, %2 its quarter (1 to 4).</extracomment>
        <translation>%1, Viertel %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Period at birth: %1</source>
        <extracomment>%1 the three lords, &quot;Ketu / Venus / Sun&quot;.</extracomment>
        <translation>Periode bei Geburt: %1</translation>
    </message>
    <message>
        <location filename="../form/zodiac_lines.h" line="+19"/>
        <source>Tropical (Western)</source>
        <translation>Tropisch (westlich)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal (Vedic, Lahiri)</source>
        <translation>Siderisch (vedisch)</translation>
    </message>
</context>
<context>
    <name>orvane::DocumentDialogs</name>
    <message>
        <location filename="../ui/document_dialogs.cpp" line="+27"/>
        <source>Export Moon Calendar</source>
        <translation>Mondkalender exportieren</translation>
    </message>
    <message>
        <location filename="../ui/qt_document_dialogs.cpp" line="+15"/>
        <source>Save Reading</source>
        <translation>Deutung speichern</translation>
    </message>
</context>
<context>
    <name>orvane::MoonPictures</name>
    <message>
        <location filename="../ui/moon_pictures.cpp" line="+183"/>
        <source>Birth %1</source>
        <translation>Geburt %1</translation>
    </message>
</context>
<context>
    <name>orvane::PeopleFileDialogs</name>
    <message>
        <location filename="../ui/people_file_dialogs.cpp" line="+17"/>
        <source>Import Births</source>
        <translation>Geburten importieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Births</source>
        <translation>Geburten exportieren</translation>
    </message>
</context>
<context>
    <name>orvane::ReadingSharing</name>
    <message>
        <location filename="../ui/reading_sharing.cpp" line="+62"/>
        <source>&amp;Copy Reading</source>
        <translation>Deutung &amp;kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Reading...</source>
        <translation>Deutung &amp;speichern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;How to Use Orvane</source>
        <translation>&amp;So benutzen Sie Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::frmAbout</name>
    <message>
        <location filename="../shell/frm_about.cpp" line="+68"/>
        <source>Orvane icon</source>
        <translation>Orvane-Symbol</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Orvane describes in detail the characteristics of people born under the different moon signs. This software shows the personality of a person based on the position of the moon in the different signs.</source>
        <translation>Orvane beschreibt ausführlich die Eigenschaften von Menschen, die unter den verschiedenen Mondzeichen geboren sind. Das Programm zeigt die Persönlichkeit eines Menschen nach der Stellung des Mondes in den Zeichen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click here to visit %1</source>
        <translation>Hier klicken, um %1 zu besuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the maker&apos;s home page in your web browser</source>
        <translation>Öffnet die Startseite des Herstellers in Ihrem Webbrowser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Erhalten Sie dieses Programm ganz mit der Marke Ihrer Website.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here for more details</source>
        <translation>Hier klicken für mehr Details</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here for more details about a fully branded copy for your website</source>
        <translation>Hier klicken für mehr Details zu einer Ausgabe mit der Marke Ihrer Website</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the page about fully branded copies of Orvane in your web browser</source>
        <translation>Öffnet die Seite über Orvane-Ausgaben mit eigener Marke in Ihrem Webbrowser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Opens the licence of the place atlas in your web browser</source>
        <translation>Öffnet die Lizenz des Ortsatlas in Ihrem Webbrowser</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvane::frmCalendar</name>
    <message>
        <location filename="../ui/frm_calendar.cpp" line="+35"/>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Moon in your sign, %1</source>
        <translation>Mond in Ihrem Zeichen, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chandrashtama: Moon in %1, the eighth sign from your %2</source>
        <translation>Chandrashtama: Mond in %1, dem achten Zeichen von Ihrem %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Janma nakshatra: Moon in your birth star, %1</source>
        <translation>Janma Nakshatra: Mond in Ihrem Geburtsstern, %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>8th</source>
        <translation>8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>your sign</source>
        <translation>Ihr Zeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>chandrashtama</source>
        <translation>Chandrashtama</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>birth star</source>
        <translation>Geburtsstern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1st Q</source>
        <translation>1. V.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Q</source>
        <translation>3. V.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Moon Calendar</source>
        <translation>Mondkalender</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt; &amp;Previous</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Export (.ics)...</source>
        <translation>&amp;Exportieren (.ics)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the month as an iCalendar file</source>
        <translation>Den Monat als iCalendar-Datei exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the month</source>
        <translation>Den Monat drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the calendar</source>
        <translation>Den Kalender schließen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sidereal zodiac (Vedic, Lahiri&apos;s ayanamsa)</source>
        <translation>Siderischer Tierkreis (vedisch, Ayanamsa nach Lahiri)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tropical zodiac (Western)</source>
        <translation>Tropischer Tierkreis (westlich)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For %1: natal Moon in %2, birth star %3.</source>
        <translation>Für %1: Geburtsmond in %2, Geburtsstern %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The birth time is not known: these are noon&apos;s.</source>
        <translation> Die Geburtszeit ist unbekannt: Dies sind die für Mittag.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No reading is shown: find a Moon sign first to mark a person&apos;s own days.</source>
        <translation>Es wird keine Deutung gezeigt: Finden Sie zuerst ein Mondzeichen, um die eigenen Tage eines Menschen zu markieren.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Month shown: %1</source>
        <translation>Gezeigter Monat: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock: %1</source>
        <translation>Uhr: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Times are to the minute on the clock shown. Orvane&apos;s lunar series can put a change of sign up to about five minutes from an almanac&apos;s.</source>
        <translation>Die Zeiten gelten minutengenau auf der gezeigten Uhr. Orvanes Mondreihe kann einen Zeichenwechsel bis zu etwa fünf Minuten neben einem Almanach ansetzen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No day</source>
        <translation>Kein Tag</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2 %3. Moon in %4</source>
        <translation>%1, %2. %3. Mond in %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>, enters %1 at %2</source>
        <translation>, tritt um %2 in %1 ein</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> %1 at %2.</source>
        <translation> %1 um %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> Your day: %1.</source>
        <translation> Ihr Tag: %1.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Moon Calendar: %1</source>
        <translation>Mondkalender: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The calendar could not be printed: %1</source>
        <translation>Der Kalender konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon Calendar %1</source>
        <translation>Mondkalender %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The calendar could not be printed.</source>
        <translation>Der Kalender konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>orvane::frmHelp</name>
    <message>
        <location filename="../ui/frm_help.cpp" line="+14"/>
        <source>How to Use Orvane</source>
        <translation>So benutzen Sie Orvane</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What each part of Orvane does, and what it stores where</source>
        <translation>Was jeder Teil von Orvane tut und was er wo speichert</translation>
    </message>
</context>
<context>
    <name>orvane::frmMain</name>
    <message>
        <location filename="../ui/frm_main.cpp" line="+331"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache (Language)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Orvane will speak %1 from the next time it starts.</source>
        <translation>Orvane spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+125"/>
        <source>&amp;Find My Moon Sign</source>
        <translation>Mein Mondzeichen &amp;finden</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Moon &amp;Calendar...</source>
        <translation>Mond&amp;kalender...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Besuchen Sie uns online</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date of Birth</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time of Birth</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HH:MM:SS</source>
        <translation>HH:MM:SS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth time unknown</source>
        <translation>Uhrzeit unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight Saving Time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State</source>
        <translation>Region</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Find Latitude &amp;&amp; Longitude</source>
        <translation>Hier klicken, um Breite &amp;&amp; Länge zu finden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>Deg</source>
        <translation>Grad</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+8"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Type three letters to choose the place from a list</source>
        <translation>Tippen Sie drei Buchstaben, um den Ort aus einer Liste zu wählen</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Moon&apos;s day</source>
        <translation>Der Tag des Mondes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Zodiac</source>
        <translation>&amp;Tierkreis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zodiac</source>
        <translation>Tierkreis</translation>
    </message>
    <message>
        <location line="+83"/>
        <source> in Sanskrit: </source>
        <translation> auf Sanskrit: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Visit our web site for more free astrology programs and readings!</source>
        <translation>Mehr kostenlose Astrologie-Programme und Deutungen auf unserer Website!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld. Dieses Programm ganz mit Ihrer Marke. Hier klicken für Details.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Co-brand this software for your site. Your site&apos;s name and link go into every copy that your visitors download. Click here for more details on co-branding.</source>
        <translation>Versehen Sie dieses Programm mit Ihrer Marke: Name und Link Ihrer Website stehen in jeder Kopie, die Ihre Besucher laden. Hier klicken für Details.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Moon Sign tells you a lot about your personality. Enter your details to get started!</source>
        <translation>Das Mondzeichen verrät viel über Ihre Persönlichkeit. Geben Sie Ihre Daten ein!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Moon at birth</source>
        <translation>Der Mond bei der Geburt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth hour</source>
        <translation>Geburtsstunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth minute</source>
        <translation>Geburtsminute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth second</source>
        <translation>Geburtssekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude degrees</source>
        <translation>Längengrade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude minutes</source>
        <translation>Längenminuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude degrees</source>
        <translation>Breitengrade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude minutes</source>
        <translation>Breitenminuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find latitude and longitude</source>
        <translation>Breite und Länge finden</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>Places matching the city</source>
        <translation>Orte, die zum Ortsnamen passen</translation>
    </message>
    <message>
        <location filename="../ui/frm_main_people.cpp" line="+83"/>
        <source>&amp;Remember This Birth</source>
        <translation>Diese Geburt &amp;merken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Re&amp;membered Births...</source>
        <translation>&amp;Gemerkte Geburten...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Type the first letters to choose a remembered birth</source>
        <translation>Tippen Sie die ersten Buchstaben, um eine gemerkte Geburt zu wählen</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Remembered births matching the name</source>
        <translation>Gemerkte Geburten, die zum Namen passen</translation>
    </message>
</context>
<context>
    <name>orvane::frmPeople</name>
    <message>
        <location filename="../ui/frm_people.cpp" line="+36"/>
        <source>Remembered Births</source>
        <translation>Gemerkte Geburten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find a remembered birth by name</source>
        <translation>Eine gemerkte Geburt nach Namen suchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remembered births</source>
        <translation>Gemerkte Geburten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiac</source>
        <translation>Tierkreis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moon Sign</source>
        <translation>Mondzeichen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No births are remembered yet. After a reading, choose File, Remember This Birth (Ctrl+D), or import a CSV file.</source>
        <translation>Noch keine Geburten gemerkt. Wählen Sie nach einer Deutung Datei, Diese Geburt merken (Strg+D), oder importieren Sie eine CSV-Datei.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the chosen birth in the form</source>
        <translation>Die gewählte Geburt im Formular öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forget the chosen birth</source>
        <translation>Die gewählte Geburt vergessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import births from a CSV file</source>
        <translation>Geburten aus einer CSV-Datei importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the list to a CSV file</source>
        <translation>Die Liste in eine CSV-Datei exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the list</source>
        <translation>Die Liste schließen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Sidereal</source>
        <translation>Siderisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tropical</source>
        <translation>Tropisch</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Forget the birth of %1?</source>
        <translation>Die Geburt von %1 vergessen?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The births in %1 could not be imported: %2.</source>
        <translation>Die Geburten in %1 konnten nicht importiert werden: %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Remembered births.csv</source>
        <translation>Gemerkte Geburten.csv</translation>
    </message>
</context>
</TS>
