<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rahu</source>
        <translation>Rahu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../form/birth_form.h" line="+63"/>
        <source>Please Enter Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 179 in the Degree of Longitude</source>
        <translation>Escribe un valor entre 0 y 179 en los grados de longitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Longitude</source>
        <translation>Escribe un valor entre 0 y 59 en los minutos de longitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 89 in the Degree of Latitude</source>
        <translation>Escribe un valor entre 0 y 89 en los grados de latitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Value Between 0 And 59 in the  Minute of Latitude</source>
        <translation>Escribe un valor entre 0 y 59 en los minutos de latitud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Elige un día o un mes correctos!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡Elige un día o un mes correctos !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The birthplace&apos;s clock is not known. Please pick the birthplace in the atlas or choose a zone from the list.</source>
        <translation>No se conoce la hora local del lugar de nacimiento. Elige el lugar en el atlas o una zona de la lista.</translation>
    </message>
    <message>
        <location filename="../form/key_filters.cpp" line="+10"/>
        <source>Please Enter only Letters</source>
        <translation>Escribe solo letras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only Numbers Are Accepted</source>
        <translation>Solo se admiten números</translation>
    </message>
    <message>
        <location filename="../form/location_lookup.cpp" line="+16"/>
        <source>Please Enter City</source>
        <translation>Escribe la ciudad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter State</source>
        <translation>Escribe el estado o la región</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please Enter Country</source>
        <translation>Escribe el país</translation>
    </message>
    <message>
        <location filename="../form/location_lookup.h" line="+58"/>
        <source>The atlas does not know this place, and no web browser could be started to search the web for it. Please type the birthplace&apos;s latitude and longitude.</source>
        <translation>El atlas no conoce este lugar y no se pudo abrir ningún navegador para buscarlo en la web. Escribe la latitud y la longitud del lugar de nacimiento.</translation>
    </message>
    <message>
        <location filename="../form/remembered_births.h" line="+141"/>
        <source>The form has changed since the reading, so there is nothing to remember yet. &quot;Find My Moon Sign&quot; reads it; then Remember This Birth (Ctrl+D) keeps it.</source>
        <translation>El formulario ha cambiado desde la lectura, así que aún no hay nada que recordar. «Buscar mi signo lunar» lo lee; después, «Recordar este nacimiento» (Ctrl+D) lo guarda.</translation>
    </message>
    <message>
        <location filename="../form/window_messages.h" line="+22"/>
        <source>The reading could not be printed.</source>
        <translation>No se pudo imprimir la lectura.</translation>
    </message>
    <message>
        <location filename="../shell/startup.h" line="+22"/>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>Month</name>
    <message>
        <location filename="../reading/reading_export.h" line="+23"/>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>MoonDay</name>
    <message>
        <location filename="../form/find_command.cpp" line="+32"/>
        <source>%1, the first %2 of two</source>
        <extracomment>A clock time that happened twice: %1 with its zone (&quot;01:59 BST&quot;), %2 alone (&quot;01:59&quot;).</extracomment>
        <translation>%1, la primera de las dos %2</translation>
    </message>
    <message>
        <location filename="../form/moon_day_line.cpp" line="+42"/>
        <source>, then %1 from %2</source>
        <extracomment>One change in a day&apos;s list of signs: %1 the sign, %2 the clock time.</extracomment>
        <translation>, luego %1 desde las %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 from %2</source>
        <translation>, %1 desde las %2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>all day</source>
        <translation>todo el día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>before %1</source>
        <translation>antes de las %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1 on</source>
        <translation>desde las %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The Moon stayed in %1 all day on %2, so your Moon sign is %1 even without a birth time.</source>
        <extracomment>%1 the sign, %2 the date.</extracomment>
        <translation>El %2 la Luna estuvo todo el día en %1, así que tu signo lunar es %1 aunque no sepas la hora.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Moon stayed in %1 all day on %2, so your Moon sign is %1 whatever the hour of your birth.</source>
        <translation>El %2 la Luna estuvo todo el día en %1, así que tu signo lunar es %1 sea cual sea la hora de tu nacimiento.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Shown here: %1, the sign for births %2.</source>
        <extracomment>Follows a sentence on the day; %1 the sign shown, %2 its clock times (&quot;before 21:33&quot;).</extracomment>
        <translation> Aquí se muestra %1, el signo de quienes nacieron %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The clock was changed on %1.</source>
        <translation>El %1 se cambió la hora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The clock was changed on %1: %2.</source>
        <extracomment>%1 the date, %2 the day&apos;s signs with their clock times.</extracomment>
        <translation>El %1 se cambió la hora: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The exact minute decides.</source>
        <translation> Decide el minuto exacto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>On %1 the Moon moved from %2 into %3 at %4.</source>
        <extracomment>%1 the date, %2 the sign left, %3 the sign entered, %4 the clock time.</extracomment>
        <translation>El %1 la Luna pasó de %2 a %3 a las %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>your birth</source>
        <translation>tu nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>your birth (%1)</source>
        <translation>tu nacimiento (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 the Moon entered %2 at %3, minutes from %4: your sign depends on the exact minute (%5 before, %2 after).</source>
        <extracomment>%1 the date, %2 the sign entered, %3 the clock time, %4 &quot;your birth&quot;, %5 the sign left.</extracomment>
        <translation>El %1 la Luna entró en %2 a las %3, a minutos de %4: tu signo depende del minuto exacto (%5 antes, %2 después).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>On %1 the Moon entered %2 at %3. Your birth, at %4, came after: %2.</source>
        <extracomment>%1 the date, %2 the sign entered, %3 the clock time, %4 the birth&apos;s clock time, %5 the sign left.</extracomment>
        <translation>El %1 la Luna entró en %2 a las %3. Tu nacimiento, a las %4, fue después: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the Moon entered %2 at %3. Your birth, at %4, came before: %5.</source>
        <translation>El %1 la Luna entró en %2 a las %3. Tu nacimiento, a las %4, fue antes: %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1 the Moon entered %2 at %3. Born before then, your Moon sign is %4; from then on, %2.</source>
        <extracomment>%1 the date, %2 the sign entered, %3 the clock time, %4 the sign left.</extracomment>
        <translation>El %1 la Luna entró en %2 a las %3. Si naciste antes, tu signo lunar es %4; a partir de entonces, %2.</translation>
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
        <translation>menos de una hora después de la luna nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>less than an hour before the new Moon</source>
        <translation>menos de una hora antes de la luna nueva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 hour after the new Moon</source>
        <extracomment>%1 a number of hours.</extracomment>
        <translation>%1 hora después de la luna nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hour before the new Moon</source>
        <translation>%1 hora antes de la luna nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hours after the new Moon</source>
        <translation>%1 horas después de la luna nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 hours before the new Moon</source>
        <translation>%1 horas antes de la luna nueva</translation>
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
        <translation>%1 días después de la luna nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 days before the new Moon</source>
        <translation>%1 días antes de la luna nueva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2%% lit, %3; tithi %4, %5</source>
        <extracomment>%1 the phase, %2 the per cent lit (&quot;%%&quot; is the per cent sign), %3 the time from the new Moon, %4 the tithi (1 to 30), %5 the paksha.</extracomment>
        <translation>%1, %2%% iluminada, %3; tithi %4, %5</translation>
    </message>
    <message>
        <location filename="../moon/moon_phase.h" line="+33"/>
        <source>New Moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waxing Crescent</source>
        <translation>Luna creciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waxing Gibbous</source>
        <translation>Gibosa creciente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waning Gibbous</source>
        <translation>Gibosa menguante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waning Crescent</source>
        <translation>Luna menguante</translation>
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
        <translation>%1 de %2 de %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, time unknown (this sign for births %2)</source>
        <extracomment>%1 the date, %2 the clock times for which the sign holds (&quot;before 21:33&quot;).</extracomment>
        <translation>%1, hora desconocida (este signo para quienes nacieron %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, time unknown (read for 12:00 clock time)</source>
        <translation>%1, hora desconocida (leída para las 12:00 hora local)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, time unknown (read for 12:00 clock time; this sign for births %2)</source>
        <translation>%1, hora desconocida (leída para las 12:00 hora local; este signo para quienes nacieron %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2 clock time</source>
        <extracomment>%1 the date, %2 the clock time (&quot;14:05&quot;).</extracomment>
        <translation>%1, %2 hora local</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1, daylight saving time (UTC%2)</source>
        <extracomment>%1 the time zone&apos;s entry, %2 the offset from UTC (&quot;-05:00&quot;).</extracomment>
        <translation>%1, horario de verano (UTC%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, standard time (UTC%2)</source>
        <translation>%1, horario estándar (UTC%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Moon Sign Reading for %1</source>
        <extracomment>The reading&apos;s title; %1 is the person&apos;s name.</extracomment>
        <translation>Lectura del signo lunar de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Born</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zodiac</source>
        <translation>Zodiaco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lunar mansion</source>
        <translation>Mansión lunar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period at birth</source>
        <translation>Período al nacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other zodiac</source>
        <translation>Otro zodiaco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon&apos;s day</source>
        <translation>Día lunar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moon&apos;s phase</source>
        <translation>Fase lunar</translation>
    </message>
    <message>
        <location filename="../reading/reading_export.h" line="-8"/>
        <source>Interpretation</source>
        <translation>Interpretación</translation>
    </message>
    <message>
        <location filename="../reading/reading_panel.h" line="+17"/>
        <source>Moon Sign</source>
        <translation>Signo lunar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key Phrase</source>
        <translation>Frase clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body Part</source>
        <translation>Parte del cuerpo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quality</source>
        <translation>Cualidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moon In This Sign</source>
        <translation>La Luna en este signo</translation>
    </message>
    <message>
        <location filename="../reading/reading_texts.h" line="+21"/>
        <source>You are an adventurous person by nature. Your feelings catch fire quickly and burn out as fast, so a mood that storms in at breakfast is often gone by lunch. You react first and reflect later, which makes you brave in a crisis and sometimes clumsy in a fight. Waiting is the hardest thing you do.</source>
        <translation>Eres una persona aventurera por naturaleza. Tus sentimientos prenden rápido y se apagan igual de rápido, así que el mal humor que irrumpe en el desayuno suele haberse ido a la hora de comer. Primero reaccionas y luego reflexionas, lo que te hace valiente en una crisis y a veces torpe en una pelea. Esperar es lo que más te cuesta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are very charismatic and enthusiastic. When you walk into a room, people notice, not because you demand attention but because you bring energy with you, the way a struck match brings light. Mars, the ruler of your sign, gives you a direct, honest manner: you say what you want and you go after it. Others find this refreshing, though the more cautious among them may feel rushed when you set the pace.</source>
        <translation>Eres muy carismático y entusiasta. Cuando entras en una sala, la gente lo nota, no porque exijas atención, sino porque traes energía contigo, como una cerilla encendida trae luz. Marte, el regente de tu signo, te da un trato directo y honesto: dices lo que quieres y vas a por ello. A los demás les resulta refrescante, aunque los más prudentes pueden sentirse apremiados cuando tú marcas el ritmo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are most willing to try out new things and you rarely need a second invitation. A new sport, a new city, a new idea for the firm: you are the first to volunteer. The ram of your sign charges uphill head down, and so do you, trusting that the path will appear once you get moving.</source>
        <translation>Estás siempre dispuesto a probar cosas nuevas y rara vez necesitas que te inviten dos veces. Un deporte nuevo, una ciudad nueva, una idea nueva para la empresa: eres el primero en apuntarte. El carnero de tu signo embiste cuesta arriba con la cabeza gacha, y tú haces lo mismo, confiando en que el camino aparecerá en cuanto te pongas en marcha.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are also quick-witted and are turned on by a challenge. A problem that others call impossible is, to you, simply interesting. You think best on your feet and often see the answer before you can explain it. The risk is boredom: once the puzzle is solved you may drop it half finished and leave the tidying to someone else. Learning to see a project through to the end is your real test.</source>
        <translation>Además eres rápido de mente y los retos te encienden. Un problema que otros llaman imposible a ti te parece sencillamente interesante. Piensas mejor sobre la marcha y a menudo ves la respuesta antes de poder explicarla. El riesgo es el aburrimiento: una vez resuelto el enigma, puedes dejarlo a medias y que otro lo recoja. Aprender a llevar un proyecto hasta el final es tu verdadera prueba.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You will be aggressive and go out all the way for what you believe in. This is your courage, and also your temper. Count to ten before you send the angry message; most regrets come from the first ten seconds.</source>
        <translation>Serás combativo y lo darás todo por aquello en lo que crees. Esa es tu valentía, y también tu genio. Cuenta hasta diez antes de enviar el mensaje airado; la mayoría de los arrepentimientos nacen en los primeros diez segundos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will be inclined to gain all kinds of comfort and security, and you feel calm only when the ground under you is firm. Good food, a soft armchair, a savings account that grows slowly: these are not luxuries to you but what lets your heart rest. Your emotions are steady and deep, slow to be roused and slow to be soothed. You are loyal to the people and places you love.</source>
        <translation>Tenderás a buscar toda clase de comodidad y seguridad, y solo te sientes en calma cuando el suelo bajo tus pies es firme. Buena comida, un sillón mullido, unos ahorros que crecen despacio: para ti no son lujos, sino lo que deja descansar a tu corazón. Tus emociones son estables y profundas, lentas en encenderse y lentas en apaciguarse. Eres fiel a las personas y los lugares que amas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will be a solid person who isn&apos;t impulsive. You like to know where the road goes before you set foot on it, and you would rather wait a season than make a move you might regret. Friends come to you because you are the same on Monday as you were on Friday. Your calm is a gift, though quicker people may mistake it for indifference.</source>
        <translation>Serás una persona sólida, nada impulsiva. Te gusta saber adónde lleva el camino antes de pisarlo, y prefieres esperar una estación entera antes que dar un paso del que puedas arrepentirte. Tus amigos acuden a ti porque el lunes eres el mismo que el viernes. Tu calma es un don, aunque la gente más rápida puede confundirla con indiferencia.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A typical Taurus will tend to be methodical, slow, and thorough, and you are no exception. You finish what you start, one careful step after another, and your work tends to last. The bull of your sign grazes peacefully until it is pushed; then it will not budge at all. Stubbornness is your shadow side, and you may hold a position long after it has stopped serving you.</source>
        <translation>Un Tauro típico tiende a ser metódico, pausado y concienzudo, y tú no eres la excepción. Terminas lo que empiezas, un paso cuidadoso tras otro, y tu trabajo suele perdurar. El toro de tu signo pace tranquilo hasta que lo empujan; entonces no se mueve ni un palmo. La terquedad es tu lado oscuro, y puedes aferrarte a una postura mucho después de que haya dejado de servirte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>By nature you are warm, caring, loving, gentle and deeply sensual. You show affection through the body and the senses: a meal cooked slowly, a hand on the shoulder, a garden you tend for years. Venus, your ruler, gives you an eye for beauty and a love of music and fine silk. You can be possessive of people and things, because losing what you have built frightens you more than you say. Trust grows in you like an oak: slowly, but for good.</source>
        <translation>Por naturaleza eres cálido, atento, cariñoso, tierno y profundamente sensual. Muestras el afecto a través del cuerpo y los sentidos: un guiso hecho a fuego lento, una mano en el hombro, un jardín que cuidas durante años. Venus, tu regente, te da buen ojo para la belleza y amor por la música y la seda fina. Puedes ser posesivo con personas y cosas, porque perder lo que has construido te asusta más de lo que admites. La confianza crece en ti como un roble: despacio, pero para siempre.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will need proof to be showed that your partner, your employer or your friend is truly reliable. Words mean little to you until deeds stand behind them. Once convinced, you offer a loyalty that can last for decades.</source>
        <translation>Necesitarás pruebas de que tu pareja, tu jefe o tu amigo son de verdad de fiar. Las palabras significan poco para ti hasta que los hechos las respaldan. Una vez convencido, ofreces una lealtad que puede durar décadas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The influence of moon in Gemini is reflected by a restless, curious mind that needs conversation the way others need sleep. You digest feelings by talking them over, writing them down or turning them into a witty story. Your moods change with the news, and you can be cheerful and anxious in the same afternoon. A good book, a good friend and a good argument keep you balanced.</source>
        <translation>La influencia de la Luna en Géminis se refleja en una mente inquieta y curiosa que necesita conversar como otros necesitan dormir. Digieres los sentimientos hablándolos, poniéndolos por escrito o convirtiéndolos en una historia ingeniosa. Tu ánimo cambia con las noticias, y puedes estar alegre y ansioso en la misma tarde. Un buen libro, un buen amigo y una buena discusión te mantienen en equilibrio.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will find it difficult to make decisions. You see both sides of each question so clearly that choosing one feels like losing the other. The twins of your sign are two voices in one head that rarely agree. Give yourself a deadline, or toss a coin; the choice you make is usually better than one you postpone.</source>
        <translation>Te costará tomar decisiones. Ves los dos lados de cada cuestión con tanta claridad que elegir uno te parece perder el otro. Los gemelos de tu signo son dos voces en una misma cabeza que rara vez se ponen de acuerdo. Ponte un plazo, o lanza una moneda; la elección que haces suele ser mejor que la que aplazas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gemini symbolises youth and vibrancy, and you are an eternal student. You collect facts, languages, hobbies, gadgets and acquaintances with the same delight. Mercury, your ruler, lends you quick hands and a quicker tongue, and people adore your wit.</source>
        <translation>Géminis simboliza la juventud y la vitalidad, y tú eres un eterno estudiante. Coleccionas datos, idiomas, aficiones, aparatos y conocidos con el mismo placer. Mercurio, tu regente, te presta manos ágiles y una lengua aún más ágil, y la gente adora tu ingenio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are forever young at heart, and tend to look years younger than you are. Yet this lightness has its cost: you can skim the surface of feelings, your own included, and change the subject when things get heavy. Those closest to you might wonder whether you are really listening. Slow down now and again, stay with one feeling to its end, and your charm will gain real depth.</source>
        <translation>Eres joven de corazón para siempre y sueles aparentar años menos de los que tienes. Pero esa ligereza tiene su precio: puedes rozar solo la superficie de los sentimientos, también los tuyos, y cambiar de tema cuando las cosas se ponen serias. Los más cercanos quizá se pregunten si de verdad les escuchas. Frena de vez en cuando, quédate con un sentimiento hasta el final, y tu encanto ganará verdadera profundidad.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You will be a very sensitive and sentimental person, and the Moon, ruling its own sign here, makes your feelings strong and tidal. You remember birthdays, keep old letters and notice when someone at the table falls silent. Home and family are your harbour. When you feel hurt you retreat into your shell and wait until the storm passes.</source>
        <translation>Serás una persona muy sensible y sentimental, y la Luna, que aquí rige su propio signo, hace tus sentimientos intensos y cambiantes como las mareas. Recuerdas los cumpleaños, guardas cartas antiguas y notas cuando alguien en la mesa se queda callado. El hogar y la familia son tu puerto. Cuando te hieren, te retiras a tu caparazón y esperas a que pase la tormenta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have strong instincts and intuitive powers. You often know how someone feels before they say a word, and your first impression of a person is rarely wrong. This makes you a natural carer, the one who brings chicken soup when a friend is ill and remembers which child is afraid of the dark. Water is your element, and like water you take the shape of the people around you, so choose your company with great care.</source>
        <translation>Tienes un instinto y una intuición poderosos. A menudo sabes cómo se siente alguien antes de que diga una palabra, y tu primera impresión de una persona rara vez falla. Eso te convierte en alguien que cuida por naturaleza, el que lleva caldo de pollo cuando un amigo está enfermo y recuerda qué niño tiene miedo a la oscuridad. El agua es tu elemento y, como el agua, tomas la forma de la gente que te rodea, así que elige tus compañías con mucho cuidado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You takes time to open up to new people, and you test them quietly before you let them in. The crab of your sign carries its home on its back and walks sideways toward what it wants; you do the same, approaching a hard topic at an angle. Once someone is inside your shell they are family for life. You may answer ‘fine, thanks’ when you are not, hoping someone will ask again.</source>
        <translation>Te cuesta abrirte a gente nueva y la pones a prueba en silencio antes de dejarla entrar. El cangrejo de tu signo lleva la casa a cuestas y camina de lado hacia lo que quiere; tú haces lo mismo y abordas los temas difíciles de soslayo. Cuando alguien entra en tu caparazón, es familia para toda la vida. Puedes responder ‘bien, gracias’ cuando no lo estás, con la esperanza de que alguien vuelva a preguntar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are very tenacious and extremely determined to achieve security for yourself and those you love. Once your claws close around a goal, be it a job, a home or a friend, you do not let go. Your moods can rise and fall like the tide, and you may sulk rather than say what is wrong. Learn to name the hurt out loud; the people who love you cannot read the water as well as you can.</source>
        <translation>Eres muy tenaz y estás decidido a lograr seguridad para ti y para quienes quieres. Cuando tus pinzas se cierran sobre una meta, sea un trabajo, una casa o un amigo, no la sueltas. Tu ánimo puede subir y bajar como la marea, y quizá prefieras enfurruñarte antes que decir qué te pasa. Aprende a nombrar la herida en voz alta; quienes te quieren no saben leer el agua tan bien como tú.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Radiating exuberance and liveliness, you are a happy-go-lucky person who lights up any gathering. Your feelings are big, generous and theatrical, and you need them to be seen. Warmth comes from you as naturally as from the Sun that rules your sign. You are proud, and a slight to your dignity hurts you more than hard work or hardship ever could. Praise makes you bloom; neglect makes you roar.</source>
        <translation>Irradias entusiasmo y vitalidad; eres una persona despreocupada que ilumina cualquier reunión. Tus sentimientos son grandes, generosos y teatrales, y necesitas que se vean. El calor brota de ti con la misma naturalidad que del Sol, que rige tu signo. Eres orgulloso, y un desaire a tu dignidad te duele más de lo que nunca podrían el trabajo duro o las penurias. Los elogios te hacen florecer; el olvido te hace rugir.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You need to be loved and appreciated. This is not vanity so much as hunger: applause is the food your spirit runs on. You give generously in return, with lavish gifts, loyal defence of your friends and a big laugh that fills the house. When the love is missing, you may perform harder, chasing attention that never quite satisfies you. Learn to applaud yourself too.</source>
        <translation>Necesitas sentirte querido y valorado. No es tanto vanidad como hambre: el aplauso es el alimento del que vive tu espíritu. A cambio das con generosidad, con regalos espléndidos, con una defensa leal de tus amigos y con una gran carcajada que llena la casa. Cuando falta el cariño, puedes actuar con más fuerza aún, persiguiendo una atención que nunca acaba de saciarte. Aprende a aplaudirte también a ti mismo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You will have the will to lead than follow. Put you in a group and within an hour you are organising it, and people are mostly glad you did. You have a gift for inspiring others, making them feel part of something grand. The lion of your sign does not hunt alone; it protects its pride, and you feel responsible for the people who look up to you. Fire is your element, and your courage is real. The shadow is that you find it hard to share the stage or to take orders from anyone you do not admire. You can be bossy, and you may sulk royally when your plan is not chosen. The finest leaders you admire also know how to listen, and you can learn it too.</source>
        <translation>Tendrás más voluntad de liderar que de seguir. Ponte en un grupo y en menos de una hora lo estarás organizando, y casi todos se alegrarán de que lo hagas. Tienes el don de inspirar a los demás y hacerles sentir parte de algo grande. El león de tu signo no caza solo; protege a su manada, y tú te sientes responsable de quienes te admiran. El fuego es tu elemento y tu valor es auténtico. La sombra es que te cuesta compartir el escenario o recibir órdenes de alguien a quien no admiras. Puedes ser mandón y enfurruñarte como un rey cuando no se elige tu plan. Los mejores líderes que admiras también saben escuchar, y tú también puedes aprenderlo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You are also rigid in your views and are slow to admit to a mistake, since being wrong feels like losing face. Yet your heart is honest and warm, and when you do apologise, you do it with style. A true friend who dares to tell you the truth is worth more to you than a hundred admirers, even if it takes you a day or two to thank them.</source>
        <translation>También eres rígido en tus opiniones y te cuesta admitir un error, porque equivocarte te parece quedar en evidencia. Aun así, tu corazón es honesto y cálido, y cuando pides perdón lo haces con estilo. Un amigo de verdad que se atreve a decirte la verdad vale para ti más que cien admiradores, aunque tardes un día o dos en darle las gracias.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved, dignified and well-mannered, you fit in the criteria of the quiet helper who notices everything. Your feelings are real but tidy; you prefer to sort them out in private before you show them. You feel secure when life is orderly, when the cupboards are labelled and the plan is written down. Small faults in yourself loom large in your own eyes. Your care shows in practical acts: fixing, checking, mending and reminding.</source>
        <translation>Reservado, digno y educado, encajas en el perfil del ayudante discreto que se fija en todo. Tus sentimientos son sinceros pero ordenados; prefieres aclararlos en privado antes de mostrarlos. Te sientes seguro cuando la vida está en orden, cuando los armarios tienen etiquetas y el plan está por escrito. Tus pequeños defectos se agrandan ante tus propios ojos. Tu cariño se nota en gestos prácticos: arreglar, revisar, remendar y recordar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You will be very methodical and take interest in details that others skip. You read the small print, spot the typing error in the contract and remember the dose of every medicine in the house. Mercury, your ruler, gives you a sharp, analytical mind that enjoys taking things apart to see how they work. Health, diet and daily routine matter a great deal to you.</source>
        <translation>Serás muy metódico y te interesarán los detalles que otros pasan por alto. Lees la letra pequeña, descubres la errata del contrato y recuerdas la dosis de cada medicina de la casa. Mercurio, tu regente, te da una mente aguda y analítica que disfruta desmontando las cosas para ver cómo funcionan. La salud, la dieta y la rutina diaria te importan mucho.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You will be fair and just. You weigh every case on its merits and dislike favouritism in any form. Your standards are very high, though, and your ‘just a small suggestion’ can sound like criticism to those who do not know how much you care.</source>
        <translation>Serás justo y ecuánime. Sopesas cada caso por sus méritos y te disgusta el favoritismo en cualquiera de sus formas. Eso sí, tu listón está muy alto, y tu ‘solo una pequeña sugerencia’ puede sonar a crítica a quien no sabe cuánto te importa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Conventional and reserved, you appears to most people as calm and self-possessed, yet inside you often worry. You rehearse conversations, double-check the locked door and lie awake over something you said at work. The maiden of your sign carries a sheaf of wheat: a reminder that you are at your best when your work feeds others. Earth keeps you grounded and useful. Learn to forgive imperfection, your own first of all, and you will find a peace that no checklist can ever give you.</source>
        <translation>Convencional y reservado, a casi todo el mundo le pareces tranquilo y sereno, pero por dentro a menudo te preocupas. Ensayas conversaciones, compruebas dos veces que la puerta está cerrada y pasas la noche en vela por algo que dijiste en el trabajo. La doncella de tu signo lleva una gavilla de trigo: un recordatorio de que das lo mejor de ti cuando tu trabajo alimenta a otros. La tierra te mantiene con los pies en el suelo y útil. Aprende a perdonar la imperfección, la tuya la primera, y encontrarás una paz que ninguna lista de tareas podrá darte.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The moon in Libra makes you balanced, enduring, modest and graceful in company. You feel most at ease when the people around you are at peace, and a harsh word in the house upsets you for hours. You have a fine sense of beauty, in clothes, in rooms and in manners. Emotionally you look for a partner, because life feels only half lived alone. Fairness matters to you almost more than comfort.</source>
        <translation>La Luna en Libra te hace equilibrado, constante, modesto y elegante en sociedad. Te sientes más a gusto cuando la gente que te rodea está en paz, y una palabra dura en casa te altera durante horas. Tienes un fino sentido de la belleza, en la ropa, en los espacios y en los modales. En lo emocional buscas pareja, porque la vida en soledad te parece vivida a medias. La justicia te importa casi más que la comodidad.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will search for harmony from others. You also give it: you are the one who smooths over an awkward silence at dinner and finds the words that let two rivals shake hands. Venus gives you charm, tact and taste, and people truly enjoy your company. Your talent for diplomacy could make you an excellent mediator, counsellor or designer.</source>
        <translation>Buscarás la armonía en los demás. Y también la das: eres quien rompe un silencio incómodo en la cena y encuentra las palabras para que dos rivales se den la mano. Venus te da encanto, tacto y buen gusto, y la gente disfruta de verdad de tu compañía. Tu talento para la diplomacia podría hacer de ti un excelente mediador, consejero o diseñador.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You get easily influenced by others. Because you see the merit in every view, the last person you spoke with often seems right, and you may change your mind more than once in a day. The scales of your sign are the only emblem in the zodiac that is not a living creature, and you too can seem more concerned with the balance of a situation than with your own wishes. You may swallow your anger to avoid a scene, and then wonder why you feel tired. Air is your element, so ideas move you easily; let some of them be your own. Saying no kindly is a skill you can learn, and it will make your yes worth much more.</source>
        <translation>Te dejas influir con facilidad. Como ves el mérito de cada punto de vista, la última persona con la que hablaste suele parecerte que tiene razón, y puedes cambiar de opinión más de una vez al día. La balanza de tu signo es el único emblema del zodiaco que no es un ser vivo, y tú también puedes parecer más atento al equilibrio de una situación que a tus propios deseos. Puedes tragarte el enfado para evitar una escena y luego preguntarte por qué estás tan cansado. El aire es tu elemento, así que las ideas te mueven con facilidad; deja que algunas sean tuyas. Decir que no con amabilidad es algo que puedes aprender, y hará que tu sí valga mucho más.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are intensely passionate, mysterious by nature and often hard to read, even for those who love you. Your feelings run deep and silent, like a river under the ice. You never forget a kindness and seldom forget an injury. You need a few people you can trust completely, and you would rather be alone than settle for a shallow bond. Privacy is sacred to you.</source>
        <translation>Eres intensamente apasionado, misterioso por naturaleza y a menudo difícil de descifrar, incluso para quienes te quieren. Tus sentimientos corren hondos y callados, como un río bajo el hielo. Nunca olvidas un favor y rara vez olvidas una ofensa. Necesitas unas pocas personas en quienes confiar por completo, y prefieres estar solo antes que conformarte con un vínculo superficial. Tu intimidad es sagrada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You may be very critical and impatient by nature. You see through pretence at once and have little time for small talk or half-truths. Your tongue can sting when you feel betrayed, and you may test people before you truly trust them. Mars and Pluto, your rulers, give you a will that rarely bends or breaks.</source>
        <translation>Puedes ser muy crítico e impaciente por naturaleza. Ves a través de las apariencias al instante y tienes poca paciencia para la charla trivial o las medias verdades. Tu lengua puede picar cuando te sientes traicionado, y quizá pongas a prueba a la gente antes de confiar de verdad en ella. Marte y Plutón, tus regentes, te dan una voluntad que rara vez se dobla o se rompe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You are conservative and not very open to changes.  Once you have chosen a path, a partner or a belief, you hold onto it with great loyalty, and others rely on you for that. Yet that same grip can keep you in places you have long outgrown. The scorpion of your sign sheds its skin to grow; you too are at your best when you let the old self go.</source>
        <translation>Eres conservador y poco amigo de los cambios. Cuando eliges un camino, una pareja o una creencia, te aferras a ellos con gran lealtad, y los demás cuentan contigo por eso. Pero esa misma firmeza puede retenerte en lugares que hace tiempo se te quedaron pequeños. El escorpión de tu signo muda la piel para crecer; tú también das lo mejor de ti cuando dejas ir a tu antiguo yo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Beneath your calm and composed exteriors, you are immensely strong and resourceful. In a crisis you become clear and cool, and people turn to you when all falls apart. Water is your element, but yours is deep water: still on top and powerful below. Jealousy and a wish for control are your traps. Use your power to heal, and you transform your own life.</source>
        <translation>Bajo tu apariencia tranquila y serena eres inmensamente fuerte y lleno de recursos. En una crisis te vuelves claro y frío, y la gente acude a ti cuando todo se desmorona. El agua es tu elemento, pero la tuya es agua profunda: quieta en la superficie y poderosa en el fondo. Los celos y el afán de control son tus trampas. Usa tu poder para sanar y transformarás tu propia vida.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are self-assured, optimistic about achieving the goals of your life and restless for the next horizon. Your feelings are open and sunny, and you bounce back quickly from disappointment. You need freedom as much as love and may bolt from anyone who tries to fence you in. Travel, philosophy, open spaces and a good laugh lift your spirits like nothing else.</source>
        <translation>Eres seguro de ti mismo, optimista respecto a alcanzar las metas de tu vida e inquieto por el próximo horizonte. Tus sentimientos son abiertos y soleados, y te recuperas pronto de las decepciones. Necesitas libertad tanto como amor y puedes salir huyendo de quien intente ponerte cercas. Los viajes, la filosofía, los espacios abiertos y una buena carcajada te levantan el ánimo como nada más.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will like to be in charge and moving.  Sitting still drains you, and a long meeting without a decision makes you fidget. You are happiest with a map in your hand, a plan for the weekend and friends keen to join you. Jupiter, your ruler, is the planet of growth and luck, and you do seem to land on your feet more often than most. Generous and sincere, you share without counting.</source>
        <translation>Te gustará llevar las riendas y estar en movimiento. Quedarte quieto te agota, y una reunión larga sin decisiones te pone nervioso. Eres más feliz con un mapa en la mano, un plan para el fin de semana y amigos con ganas de acompañarte. Júpiter, tu regente, es el planeta del crecimiento y la suerte, y parece que caes de pie más a menudo que la mayoría. Generoso y sincero, compartes sin llevar la cuenta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have zero diplomacy. You say exactly what you think, often with a grin, and cannot understand why someone is hurt by an honest comment. Your frankness is a virtue, but it needs kindness beside it. Before you speak, ask yourself whether the truth you offer is also useful to the person hearing it.</source>
        <translation>No tienes ni pizca de diplomacia. Dices exactamente lo que piensas, a menudo con una sonrisa, y no entiendes por qué a alguien le duele un comentario sincero. Tu franqueza es una virtud, pero necesita amabilidad a su lado. Antes de hablar, pregúntate si la verdad que ofreces también le sirve a quien la escucha.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have the ability to think clearly and objectively about the big questions: faith, justice, the meaning of a life. The archer of your sign aims an arrow at the stars, and your mind loves to shoot far. You might become a teacher, a traveller or a writer, or simply the friend who sees the bigger picture. Your weakness lies in the details: bills, promises, timetables. Fire is your element, and you can promise more than you can keep; let your word be as good as your aim.</source>
        <translation>Tienes la capacidad de pensar con claridad y objetividad sobre las grandes preguntas: la fe, la justicia, el sentido de una vida. El arquero de tu signo apunta una flecha a las estrellas, y a tu mente le encanta disparar lejos. Podrías ser profesor, viajero o escritor, o sencillamente el amigo que ve el panorama completo. Tu punto débil está en los detalles: facturas, promesas, horarios. El fuego es tu elemento y puedes prometer más de lo que cumples; que tu palabra sea tan certera como tu puntería.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The influence of moon in this sign makes you serious, reserved and wise beyond your years. You keep your feelings under control and show them in duty rather than words. A job well done, a promise kept, money safely saved: these bring you calm. You may seem cool at first, but you are loyal and protective toward those you love, and your humour is dry.</source>
        <translation>La influencia de la Luna en este signo te hace serio, reservado y sabio para tu edad. Mantienes tus sentimientos bajo control y los muestras con el deber más que con palabras. Un trabajo bien hecho, una promesa cumplida, un dinero bien ahorrado: eso te da calma. Al principio puedes parecer frío, pero eres leal y protector con quienes quieres, y tu humor es seco.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You are aware of your responsibilities and duties. Even as a child you may have felt like the grown-up in the house, and that sense of being needed has never left you. Saturn, your ruler, teaches through time and patience, and you accept that the rewards come late. People trust you with their money, keys and secrets. Yet you may carry more than your share and then quietly resent those who carry less.</source>
        <translation>Eres consciente de tus responsabilidades y obligaciones. Ya de niño quizá te sentiste el adulto de la casa, y esa sensación de que te necesitan nunca te ha abandonado. Saturno, tu regente, enseña con tiempo y paciencia, y aceptas que las recompensas llegan tarde. La gente te confía su dinero, sus llaves y sus secretos. Aun así, puedes cargar con más de lo que te toca y luego guardar un rencor callado a quienes cargan con menos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You do not ever believe in any shortcut to success. You climb steadily, like the sea-goat of your sign, which rises from the water and climbs the mountain one sure step after another. Setbacks rarely stop you. Earth is your element, and you build things meant to last: a career, a home, a name. You respect tradition, rank and experience, and you expect to earn your place rather than have it given. The danger is that work swallows everything; you may forget to rest, to play or to tell your family how much they mean to you. Ambition is healthy, but a summit reached alone is a cold place to stand. </source>
        <translation>No crees en ningún atajo hacia el éxito. Subes con constancia, como la cabra marina de tu signo, que sale del agua y escala la montaña con un paso seguro tras otro. Los reveses rara vez te detienen. La tierra es tu elemento, y construyes cosas hechas para durar: una carrera, un hogar, un nombre. Respetas la tradición, el rango y la experiencia, y esperas ganarte tu lugar en vez de que te lo regalen. El peligro es que el trabajo lo devore todo; puedes olvidarte de descansar, de jugar o de decirle a tu familia cuánto significa para ti. La ambición es sana, pero una cima alcanzada en soledad es un lugar frío.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apart from being labeled as efficient and industrious, you have a gentle heart that few people get to see. You worry about the future and may save for a rainy day that never comes. You can be pessimistic, expecting the worst so as not to be disappointed, and you find it hard to ask for help. Yet those who know you well speak of your loyalty, your dry wit and your quiet kindness. With age you often grow lighter, as if Saturn lifts the weight once you have proven yourself. Enjoy the fruits of your labour sooner. Share your worries with someone you trust, and you will find that your strength grows rather than shrinks when it is shared.</source>
        <translation>Además de tener fama de eficiente y trabajador, tienes un corazón tierno que pocos llegan a ver. Te preocupa el futuro y quizá ahorres para un día de lluvia que nunca llega. Puedes ser pesimista y esperar lo peor para no llevarte un chasco, y te cuesta pedir ayuda. Aun así, quienes te conocen bien hablan de tu lealtad, tu humor seco y tu bondad discreta. Con los años a menudo te vuelves más ligero, como si Saturno te quitara el peso una vez que has demostrado tu valía. Disfruta antes de los frutos de tu esfuerzo. Comparte tus preocupaciones con alguien de confianza y verás que tu fuerza crece, en lugar de menguar, cuando se comparte.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unconventional or eccentric ideas, sheer imaginative power and a strong independent streak mark your emotional life. You feel most at home among friends and causes rather than in romance. You can be warm toward humanity and oddly cool toward a single person who needs you. Your moods are governed by your thinking, and you would rather understand a feeling than drown in it. Freedom is vital to you.</source>
        <translation>Ideas poco convencionales o excéntricas, una imaginación desbordante y una fuerte vena independiente marcan tu vida emocional. Te sientes más en casa entre amigos y causas que en el romance. Puedes mostrarte cálido con la humanidad y curiosamente frío con la persona concreta que te necesita. Tu ánimo lo gobierna tu pensamiento, y prefieres entender un sentimiento a ahogarte en él. La libertad es vital para ti.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will strive to work for the people. A fair society, a better school, clean water in a distant village: such causes stir you more than personal gain or status. The water-bearer of your sign pours knowledge out for everyone to share, and you love to give your ideas away. Uranus, your modern ruler, gives you flashes of insight that seem to come out of nowhere. You are often years ahead of the people around you.</source>
        <translation>Te esforzarás por trabajar para la gente. Una sociedad justa, una escuela mejor, agua limpia en una aldea lejana: causas así te mueven más que el beneficio propio o el prestigio. El aguador de tu signo vierte el conocimiento para que todos lo compartan, y a ti te encanta regalar tus ideas. Urano, tu regente moderno, te da destellos de intuición que parecen salir de la nada. A menudo vas años por delante de quienes te rodean.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You have a strong sense of conviction, and you defend your ideas long after others have given up. Saturn, your older ruler, adds patience and a stubborn streak. You may argue a point simply because everyone else agrees, and you can seem detached just when someone wants warmth. Friends often call you ‘the alien’ with affection, because you march to your own drum. Remember that being right is not always the same as being kind.</source>
        <translation>Tienes convicciones firmes y defiendes tus ideas mucho después de que otros se hayan rendido. Saturno, tu regente antiguo, añade paciencia y una vena testaruda. Puedes discutir un punto solo porque todos los demás están de acuerdo, y parecer distante justo cuando alguien quiere calidez. Tus amigos a menudo te llaman con cariño ‘el marciano’, porque marchas a tu propio ritmo. Recuerda que tener razón no siempre es lo mismo que ser amable.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You are known to be candid and frank, and you expect honesty in return. Games, flattery and hidden motives bore you. You treat the cleaner and the company director with equal respect, and people can sense that you see them as persons rather than titles. Air is your element.</source>
        <translation>Tienes fama de sincero y franco, y esperas honestidad a cambio. Los juegos, la adulación y las intenciones ocultas te aburren. Tratas con el mismo respeto a quien limpia que al director de la empresa, y la gente nota que la ves como persona y no como cargo. El aire es tu elemento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are born intelligent and are capable of precise, original thought in science, technology and the arts. You might invent, reform or rebel. Your mind can, however, run far ahead of your heart. Take time to sit with your feelings, and let those who love you in; independence need not mean living alone.</source>
        <translation>Naciste inteligente y eres capaz de un pensamiento preciso y original en la ciencia, la tecnología y las artes. Podrías inventar, reformar o rebelarte. Sin embargo, tu mente puede correr muy por delante de tu corazón. Date tiempo para estar con tus sentimientos y deja entrar a quienes te quieren; ser independiente no tiene por qué significar vivir solo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The moon is Pisces infuses a dreamy and visionary quality into your nature. You absorb the moods of everyone around you, like a sponge soaks up water, and a sad film can stay with you for days. Your imagination is rich and your compassion is deep. You need quiet time near water, music or painting to recover. Boundaries do not come easily to you, so you may give until you are empty.</source>
        <translation>La Luna en Piscis infunde en tu naturaleza un aire soñador y visionario. Absorbes el estado de ánimo de todos los que te rodean, como una esponja absorbe el agua, y una película triste puede acompañarte durante días. Tu imaginación es rica y tu compasión, profunda. Necesitas ratos de calma junto al agua, la música o la pintura para recuperarte. Poner límites no te resulta fácil, así que puedes dar hasta quedarte vacío.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You will be inclined towards psychic and intuitive practices. Dreams, hunches and coincidences speak to you, and you often sense what cannot be proven. Neptune, your modern ruler, dissolves the lines between self and others, so you feel the pain of strangers as if it were your own. Jupiter, your older ruler, adds faith and kindness. You may be drawn to healing, music, poetry or spiritual work, where your gift for feeling becomes a service.</source>
        <translation>Te sentirás atraído por las prácticas psíquicas e intuitivas. Los sueños, los presentimientos y las casualidades te hablan, y a menudo intuyes lo que no se puede demostrar. Neptuno, tu regente moderno, disuelve las fronteras entre tú y los demás, de modo que sientes el dolor de los desconocidos como si fuera tuyo. Júpiter, tu regente antiguo, añade fe y bondad. Puede atraerte la sanación, la música, la poesía o el trabajo espiritual, donde tu don para sentir se convierte en servicio.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Affectionate and easygoing by nature, you can gel instantly with almost anyone.  People tell you their secrets on the first meeting, sensing that you will not judge. The two fishes of your sign swim in opposite directions, and you too are pulled between the real and the ideal, between caring for others and escaping from them. You may avoid conflict by drifting away, or promise too much because you cannot bear to disappoint. Water is your element, and you need firm banks to flow well. A steady routine and a friend who is honest help you turn dreams into deeds.</source>
        <translation>Cariñoso y de trato fácil por naturaleza, conectas al instante con casi cualquiera. La gente te cuenta sus secretos en el primer encuentro, intuyendo que no la juzgarás. Los dos peces de tu signo nadan en direcciones opuestas, y a ti también te tiran lo real y lo ideal, el cuidar de los demás y el huir de ellos. Puedes evitar el conflicto alejándote a la deriva, o prometer demasiado porque no soportas decepcionar. El agua es tu elemento, y necesitas orillas firmes para fluir bien. Una rutina estable y un amigo sincero te ayudan a convertir los sueños en hechos.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You will be unhappy all your lives. So runs the old warning, as if a Pisces lived many lives; it holds true only if you keep no tenderness for yourself.</source>
        <translation>Serás desdichado en todas tus vidas. Así reza la vieja advertencia, como si un Piscis viviera muchas vidas; solo se cumple si no guardas ninguna ternura para ti mismo.</translation>
    </message>
</context>
<context>
    <name>Sign</name>
    <message>
        <location filename="../chart/signs.h" line="-11"/>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <location filename="../reading/sign_table.h" line="+38"/>
        <source>I am</source>
        <translation>Yo soy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Head</source>
        <translation>Cabeza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rabbit</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Cardinal</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>I have</source>
        <translation>Yo tengo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Throat</source>
        <translation>Garganta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Earth</source>
        <translation>Tierra</translation>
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
        <translation>Fijo</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>I think</source>
        <translation>Yo pienso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hands, Lungs, Nervous System</source>
        <translation>Manos, pulmones, sistema nervioso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Snake</source>
        <translation>Serpiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+3"/>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>I feel</source>
        <translation>Yo siento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stomach, Breasts</source>
        <translation>Estómago, pecho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Horse</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I will</source>
        <translation>Yo quiero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Heart, Upper Spine</source>
        <translation>Corazón, parte alta de la espalda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goat</source>
        <translation>Cabra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I analyze</source>
        <translation>Yo analizo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intestines</source>
        <translation>Intestinos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monkey</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I weigh</source>
        <translation>Yo sopeso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kidneys</source>
        <translation>Riñones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rooster</source>
        <translation>Gallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I desire</source>
        <translation>Yo deseo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reproductive organs, Spine</source>
        <translation>Órganos reproductores, columna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pluto and Mars</source>
        <translation>Plutón y Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I see</source>
        <translation>Yo veo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hips, Thighs</source>
        <translation>Caderas, muslos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pig</source>
        <translation>Cerdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I use</source>
        <translation>Yo utilizo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Teeth, Bones, Knees</source>
        <translation>Dientes, huesos, rodillas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rat</source>
        <translation>Rata</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I know</source>
        <translation>Yo sé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ankles, Nervous System</source>
        <translation>Tobillos, sistema nervioso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ox</source>
        <translation>Buey</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uranus and Saturn</source>
        <translation>Urano y Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I perceive</source>
        <translation>Yo percibo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tiger</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptuno y Júpiter</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../form/window_messages.cpp" line="+15"/>
        <source>The reading could not be saved to %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo guardar la lectura en %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The reading could not be printed: %1</source>
        <translation>No se pudo imprimir la lectura: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A birth named %1 is already remembered. Replace it with this one?</source>
        <translation>Ya se recuerda un nacimiento llamado %1. ¿Quieres sustituirlo por este?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The birth of %1 could not be read whole: %2</source>
        <translation>No se pudo leer entero el nacimiento de %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show %1</source>
        <extracomment>The button that shows the day&apos;s other sign; %1 the sign.</extracomment>
        <translation>Ver %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the reading for %1</source>
        <translation>Ver la lectura de %1</translation>
    </message>
</context>
<context>
    <name>Zodiac</name>
    <message>
        <location filename="../form/zodiac_lines.cpp" line="+29"/>
        <source>Sidereal zodiac (Vedic, Lahiri %1)</source>
        <extracomment>%1 the ayanamsa, &quot;23° 51′&quot;.</extracomment>
        <translation>Zodiaco sideral (védico, Lahiri %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tropical zodiac (Western)</source>
        <translation>Zodiaco tropical (occidental)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>In the tropical zodiac the Moon was in %1.</source>
        <extracomment>%1 the sign.</extracomment>
        <translation>En el zodiaco tropical la Luna estaba en %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In the sidereal zodiac (Lahiri, %1) the Moon was in %2.</source>
        <extracomment>%1 the ayanamsa, %2 the sign.</extracomment>
        <translation>En el zodiaco sideral (Lahiri, %1) la Luna estaba en %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tropical: %1</source>
        <extracomment>%1 the sign in the other zodiac.</extracomment>
        <translation>Tropical: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal: %1</source>
        <translation>Sideral: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, quarter %2</source>
        <extracomment>%1 the lunar mansion, %2 its quarter (1 to 4).</extracomment>
        <translation>%1, cuarto %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Period at birth: %1</source>
        <extracomment>%1 the three lords, &quot;Ketu / Venus / Sun&quot;.</extracomment>
        <translation>Período al nacer: %1</translation>
    </message>
    <message>
        <location filename="../form/zodiac_lines.h" line="+19"/>
        <source>Tropical (Western)</source>
        <translation>Tropical (occidental)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal (Vedic, Lahiri)</source>
        <translation>Sideral (védico, Lahiri)</translation>
    </message>
</context>
<context>
    <name>orvane::DocumentDialogs</name>
    <message>
        <location filename="../ui/document_dialogs.cpp" line="+27"/>
        <source>Export Moon Calendar</source>
        <translation>Exportar calendario lunar</translation>
    </message>
    <message>
        <location filename="../ui/qt_document_dialogs.cpp" line="+15"/>
        <source>Save Reading</source>
        <translation>Guardar lectura</translation>
    </message>
</context>
<context>
    <name>orvane::MoonPictures</name>
    <message>
        <location filename="../ui/moon_pictures.cpp" line="+183"/>
        <source>Birth %1</source>
        <translation>Nacimiento %1</translation>
    </message>
</context>
<context>
    <name>orvane::PeopleFileDialogs</name>
    <message>
        <location filename="../ui/people_file_dialogs.cpp" line="+17"/>
        <source>Import Births</source>
        <translation>Importar nacimientos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Births</source>
        <translation>Exportar nacimientos</translation>
    </message>
</context>
<context>
    <name>orvane::ReadingSharing</name>
    <message>
        <location filename="../ui/reading_sharing.cpp" line="+62"/>
        <source>&amp;Copy Reading</source>
        <translation>&amp;Copiar lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Reading...</source>
        <translation>&amp;Guardar lectura...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;How to Use Orvane</source>
        <translation>&amp;Cómo usar Orvane</translation>
    </message>
</context>
<context>
    <name>orvane::frmAbout</name>
    <message>
        <location filename="../shell/frm_about.cpp" line="+68"/>
        <source>Orvane icon</source>
        <translation>Icono de Orvane</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Orvane describes in detail the characteristics of people born under the different moon signs. This software shows the personality of a person based on the position of the moon in the different signs.</source>
        <translation>Orvane describe con detalle el carácter de las personas nacidas bajo los distintos signos lunares. Este programa muestra la personalidad de cada cual según la posición de la Luna en los signos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click here to visit %1</source>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the maker&apos;s home page in your web browser</source>
        <translation>Abre la página del autor en tu navegador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Oportunidad de negocio desde casa. Monta tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu web.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here for more details</source>
        <translation>Haz clic aquí para saber más</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here for more details about a fully branded copy for your website</source>
        <translation>Haz clic aquí para saber más sobre una copia con la marca de tu web</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the page about fully branded copies of Orvane in your web browser</source>
        <translation>Abre en tu navegador la página sobre copias de Orvane con tu marca</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Opens the licence of the place atlas in your web browser</source>
        <translation>Abre en tu navegador la licencia del atlas de lugares</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>orvane::frmCalendar</name>
    <message>
        <location filename="../ui/frm_calendar.cpp" line="+35"/>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Moon in your sign, %1</source>
        <translation>La Luna en tu signo, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chandrashtama: Moon in %1, the eighth sign from your %2</source>
        <translation>Chandrashtama: la Luna en %1, el octavo signo desde tu %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Janma nakshatra: Moon in your birth star, %1</source>
        <translation>Janma nakshatra: la Luna en tu estrella de nacimiento, %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>8th</source>
        <translation>8.º</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>your sign</source>
        <translation>tu signo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>chandrashtama</source>
        <translation>chandrashtama</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>birth star</source>
        <translation>estrella de nacimiento</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1st Q</source>
        <translation>C. crec.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full</source>
        <translation>Llena</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last Q</source>
        <translation>C. meng.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Moon Calendar</source>
        <translation>Calendario lunar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt; &amp;Previous</source>
        <translation>&lt; &amp;Anterior</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Days of the month</source>
        <translation>Días del mes</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Export (.ics)...</source>
        <translation>&amp;Exportar (.ics)...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the month as an iCalendar file</source>
        <translation>Exportar el mes como archivo iCalendar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the month</source>
        <translation>Imprimir el mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the calendar</source>
        <translation>Cerrar el calendario</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sidereal zodiac (Vedic, Lahiri&apos;s ayanamsa)</source>
        <translation>Zodiaco sideral (védico, ayanamsa de Lahiri)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tropical zodiac (Western)</source>
        <translation>Zodiaco tropical (occidental)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>For %1: natal Moon in %2, birth star %3.</source>
        <translation>Para %1: Luna natal en %2, estrella de nacimiento %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The birth time is not known: these are noon&apos;s.</source>
        <translation> No se sabe la hora de nacimiento: son los de mediodía.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No reading is shown: find a Moon sign first to mark a person&apos;s own days.</source>
        <translation>No se muestra ninguna lectura: busca primero un signo lunar para marcar los días propios de una persona.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Month shown: %1</source>
        <translation>Mes mostrado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock: %1</source>
        <translation>Reloj: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Times are to the minute on the clock shown. Orvane&apos;s lunar series can put a change of sign up to about five minutes from an almanac&apos;s.</source>
        <translation>Las horas son al minuto en el reloj indicado. La serie lunar de Orvane puede situar un cambio de signo hasta unos cinco minutos antes o después que un almanaque.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No day</source>
        <translation>Sin día</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 %2 %3. Moon in %4</source>
        <translation>%1 %2 de %3. Luna en %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>, enters %1 at %2</source>
        <translation>, entra en %1 a las %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> %1 at %2.</source>
        <translation> %1 a las %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> Your day: %1.</source>
        <translation> Tu día: %1.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Moon Calendar: %1</source>
        <translation>Calendario lunar: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The calendar could not be printed: %1</source>
        <translation>No se pudo imprimir el calendario: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moon Calendar %1</source>
        <translation>Calendario lunar %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The calendar could not be printed.</source>
        <translation>No se pudo imprimir el calendario.</translation>
    </message>
</context>
<context>
    <name>orvane::frmHelp</name>
    <message>
        <location filename="../ui/frm_help.cpp" line="+14"/>
        <source>How to Use Orvane</source>
        <translation>Cómo usar Orvane</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>What each part of Orvane does, and what it stores where</source>
        <translation>Qué hace cada parte de Orvane y qué guarda dónde</translation>
    </message>
</context>
<context>
    <name>orvane::frmMain</name>
    <message>
        <location filename="../ui/frm_main.cpp" line="+331"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma (Language)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Orvane will speak %1 from the next time it starts.</source>
        <translation>Orvane hablará %1 la próxima vez que se inicie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+125"/>
        <source>&amp;Find My Moon Sign</source>
        <translation>&amp;Buscar mi signo lunar</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Moon &amp;Calendar...</source>
        <translation>&amp;Calendario lunar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítanos en línea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Software</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make Money &amp;Online</source>
        <translation>Gana dinero en &amp;línea</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date of Birth</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time of Birth</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HH:MM:SS</source>
        <translation>HH:MM:SS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth time unknown</source>
        <translation>Hora desconocida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight Saving Time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State</source>
        <translation>Región</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click Here To Find Latitude &amp;&amp; Longitude</source>
        <translation>Haz clic aquí para buscar latitud y longitud</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>Deg</source>
        <translation>Gr.</translation>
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
        <translation>Este</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>West</source>
        <translation>Oeste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>North</source>
        <translation>Norte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South</source>
        <translation>Sur</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Type three letters to choose the place from a list</source>
        <translation>Escribe tres letras para elegir el lugar de una lista</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Moon&apos;s day</source>
        <translation>El día de la Luna</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Zodiac</source>
        <translation>&amp;Zodiaco</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zodiac</source>
        <translation>Zodiaco</translation>
    </message>
    <message>
        <location line="+83"/>
        <source> in Sanskrit: </source>
        <translation> en sánscrito: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Visit our web site for more free astrology programs and readings!</source>
        <translation>¡Visita nuestra web: más programas y lecturas de astrología gratis!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Oportunidad de negocio desde casa. Monta tu propio negocio en Internet y gana dinero en línea. Consigue este programa con la marca de tu web. Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Co-brand this software for your site. Your site&apos;s name and link go into every copy that your visitors download. Click here for more details on co-branding.</source>
        <translation>Pon la marca de tu web en este programa. El nombre y el enlace de tu web irán en cada copia que descarguen tus visitantes. Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The Moon Sign tells you a lot about your personality. Enter your details to get started!</source>
        <translation>El signo lunar dice mucho de tu personalidad. ¡Escribe tus datos para empezar!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Moon at birth</source>
        <translation>La Luna al nacer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth hour</source>
        <translation>Hora de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth minute</source>
        <translation>Minuto de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth second</source>
        <translation>Segundo de nacimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude degrees</source>
        <translation>Grados de longitud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude minutes</source>
        <translation>Minutos de longitud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude degrees</source>
        <translation>Grados de latitud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude minutes</source>
        <translation>Minutos de latitud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find latitude and longitude</source>
        <translation>Buscar latitud y longitud</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>Places matching the city</source>
        <translation>Lugares que coinciden con la ciudad</translation>
    </message>
    <message>
        <location filename="../ui/frm_main_people.cpp" line="+83"/>
        <source>&amp;Remember This Birth</source>
        <translation>&amp;Recordar este nacimiento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Re&amp;membered Births...</source>
        <translation>&amp;Nacimientos recordados...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Type the first letters to choose a remembered birth</source>
        <translation>Escribe las primeras letras para elegir un nacimiento recordado</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Remembered births matching the name</source>
        <translation>Nacimientos recordados que coinciden con el nombre</translation>
    </message>
</context>
<context>
    <name>orvane::frmPeople</name>
    <message>
        <location filename="../ui/frm_people.cpp" line="+36"/>
        <source>Remembered Births</source>
        <translation>Nacimientos recordados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find a remembered birth by name</source>
        <translation>Buscar un nacimiento recordado por su nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remembered births</source>
        <translation>Nacimientos recordados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zodiac</source>
        <translation>Zodiaco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moon Sign</source>
        <translation>Signo lunar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No births are remembered yet. After a reading, choose File, Remember This Birth (Ctrl+D), or import a CSV file.</source>
        <translation>Aún no se recuerda ningún nacimiento. Tras una lectura, elige Archivo, Recordar este nacimiento (Ctrl+D), o importa un archivo CSV.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the chosen birth in the form</source>
        <translation>Abrir el nacimiento elegido en el formulario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forget the chosen birth</source>
        <translation>Olvidar el nacimiento elegido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import births from a CSV file</source>
        <translation>Importar nacimientos de un archivo CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the list to a CSV file</source>
        <translation>Exportar la lista a un archivo CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the list</source>
        <translation>Cerrar la lista</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Sidereal</source>
        <translation>Sideral</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tropical</source>
        <translation>Tropical</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Forget the birth of %1?</source>
        <translation>¿Olvidar el nacimiento de %1?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The births in %1 could not be imported: %2.</source>
        <translation>No se pudieron importar los nacimientos de %1: %2.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Remembered births.csv</source>
        <translation>Nacimientos recordados.csv</translation>
    </message>
</context>
</TS>
