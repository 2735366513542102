<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoxPreset</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Dreiklänge</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Wichtigste</translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation>Hauptintervalle</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>C-Dur</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation>Alle  Tonleitern</translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation>Haupttonleitern</translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation>Alle Modi</translation>
    </message>
</context>
<context>
    <name>ChordCatalogue</name>
    <message>
        <source>maj</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>maj7</source>
        <translation>maj7</translation>
    </message>
    <message>
        <source>min7</source>
        <translation>Moll 7</translation>
    </message>
    <message>
        <source>sus4</source>
        <translation>sus4</translation>
    </message>
    <message>
        <source>7sus4</source>
        <translation>7sus4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>min6</source>
        <translation>Moll 6</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>min9</source>
        <translation>Moll 9</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>vermindert</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>übermäßig</translation>
    </message>
    <message>
        <source>maj9</source>
        <translation>maj9</translation>
    </message>
    <message>
        <source>7-5</source>
        <translation>7-5</translation>
    </message>
    <message>
        <source>7+5</source>
        <translation>7+5</translation>
    </message>
    <message>
        <source>7+9</source>
        <translation>7+9</translation>
    </message>
    <message>
        <source>7-9</source>
        <translation>7-9</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
</context>
<context>
    <name>ExerciseSession</name>
    <message>
        <source>You played %1</source>
        <translation>Sie haben %1 gespielt</translation>
    </message>
    <message>
        <source>: not one of the answers</source>
        <translation>: keine der Antworten</translation>
    </message>
</context>
<context>
    <name>ExerciseVocabulary</name>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>Interval time [ms]</source>
        <translation>Intervallzeit [ms]</translation>
    </message>
    <message>
        <source>Armony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Arpeggiozeit [ms]</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodie</translation>
    </message>
    <message>
        <source>Multiple notes delay [ms]</source>
        <translation>Abstand der Noten [ms]</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Tonleitern</translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation>Tonabstand [ms]</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>Auf&amp;lösen</translation>
    </message>
    <message>
        <source>Stop noise!</source>
        <translation>Klang stoppen!</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>Auto NEW</source>
        <translation>Auto-NEU</translation>
    </message>
    <message>
        <source>Don&apos;t show anwers</source>
        <translation>Antworten nicht zeigen</translation>
    </message>
    <message>
        <source>Auto NEW pause [ms]</source>
        <translation>Auto-NEU-Pause [ms]</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Test options</source>
        <translation>Testoptionen</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Kein Test</translation>
    </message>
    <message>
        <source>Favour my mistakes</source>
        <translation>Meine Fehler öfter fragen</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Falsch!</translation>
    </message>
</context>
<context>
    <name>Formchords</name>
    <message>
        <source>Chords</source>
        <translation>Akkorde</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Abfolge</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpeggio</translation>
    </message>
</context>
<context>
    <name>Formscales</name>
    <message>
        <source>Scales and Modes</source>
        <translation>Tonleitern und Modi</translation>
    </message>
</context>
<context>
    <name>HarmonyKey</name>
    <message>
        <source> maj</source>
        <translation> Dur</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Moll</translation>
    </message>
    <message>
        <source> dim</source>
        <translation> vermindert</translation>
    </message>
    <message>
        <source> mag</source>
        <translation> Dur</translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Akustischer Flügel</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Heller akustischer Flügel</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Elektrischer Flügel</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Rhodes-Piano</translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation>Klavier mit Chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cembalo</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphon</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophon</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Röhrenglocken</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Hackbrett</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Hammond-Orgel</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Perkussive Orgel</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Kirchenorgel</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Mundharmonika</translation>
    </message>
    <message>
        <source>Tango Accordian</source>
        <translation>Tango-Akkordeon</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Konzertgitarre (Nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Westerngitarre (Stahl)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Übersteuerte Gitarre</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Verzerrte Gitarre</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Gitarren-Flageolett</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Akustischer Bass</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>E-Bass (Finger)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>E-Bass (Plektrum)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bundloser Bass</translation>
    </message>
    <message>
        <source>Slap Bass </source>
        <translation>Slap-Bass </translation>
    </message>
    <message>
        <source>Synth Bass </source>
        <translation>Synth-Bass </translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Kontrabass</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Tremolo-Streicher</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Pizzicato-Streicher</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Orchesterharfe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <source>String Ensemble </source>
        <translation>Streicherensemble </translation>
    </message>
    <message>
        <source>Synth Strings </source>
        <translation>Synth-Streicher </translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chor Aahs</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Stimme Oohs</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Synth-Stimme</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Orchesterschlag</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Posaune</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Gedämpfte Trompete</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Horn</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Blechbläsersatz</translation>
    </message>
    <message>
        <source>Synth Brass </source>
        <translation>Synth-Blechbläser </translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sopransaxophon</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Altsaxophon</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Tenorsaxophon</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Baritonsaxophon</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Englischhorn</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccoloflöte</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Querflöte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Blockflöte</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Panflöte</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Flaschenblasen</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Okarina</translation>
    </message>
    <message>
        <source>Lead (square)</source>
        <translation>Lead (Rechteck)</translation>
    </message>
    <message>
        <source>Lead (sawtooth)</source>
        <translation>Lead (Sägezahn)</translation>
    </message>
    <message>
        <source>Lead (caliope lead)</source>
        <translation>Lead (Calliope)</translation>
    </message>
    <message>
        <source>Lead (chiff lead)</source>
        <translation>Lead (Chiff)</translation>
    </message>
    <message>
        <source>Lead (charang)</source>
        <translation>Lead (Charang)</translation>
    </message>
    <message>
        <source>Lead (voice)</source>
        <translation>Lead (Stimme)</translation>
    </message>
    <message>
        <source>Lead (fifths)</source>
        <translation>Lead (Quinten)</translation>
    </message>
    <message>
        <source>Lead (brass + lead)</source>
        <translation>Lead (Blech + Lead)</translation>
    </message>
    <message>
        <source>Pad (new age)</source>
        <translation>Pad (New Age)</translation>
    </message>
    <message>
        <source>Pad (warm)</source>
        <translation>Pad (warm)</translation>
    </message>
    <message>
        <source>Pad (polysynth)</source>
        <translation>Pad (Polysynth)</translation>
    </message>
    <message>
        <source>Pad (choir)</source>
        <translation>Pad (Chor)</translation>
    </message>
    <message>
        <source>Pad (bowed)</source>
        <translation>Pad (gestrichen)</translation>
    </message>
    <message>
        <source>Pad (metallic)</source>
        <translation>Pad (metallisch)</translation>
    </message>
    <message>
        <source>Pad (halo)</source>
        <translation>Pad (Halo)</translation>
    </message>
    <message>
        <source>Pad (sweep)</source>
        <translation>Pad (Sweep)</translation>
    </message>
    <message>
        <source>FX (rain)</source>
        <translation>FX (Regen)</translation>
    </message>
    <message>
        <source>FX (soundtrack)</source>
        <translation>FX (Soundtrack)</translation>
    </message>
    <message>
        <source>FX (crystal)</source>
        <translation>FX (Kristall)</translation>
    </message>
    <message>
        <source>FX (atmosphere)</source>
        <translation>FX (Atmosphäre)</translation>
    </message>
    <message>
        <source>FX (brightness)</source>
        <translation>FX (Helligkeit)</translation>
    </message>
    <message>
        <source>FX (goblins)</source>
        <translation>FX (Kobolde)</translation>
    </message>
    <message>
        <source>FX (echoes)</source>
        <translation>FX (Echos)</translation>
    </message>
    <message>
        <source>FX (sci-fi)</source>
        <translation>FX (Science-Fiction)</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Dudelsack</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Fiedel</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Glöckchen</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel Drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko-Trommel</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Melodisches Tom</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Synth-Trommel</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Rückwärts-Becken</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Gitarren-Bundgeräusch</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Atemgeräusch</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Meeresrauschen</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Vogelgezwitscher</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Schuss</translation>
    </message>
</context>
<context>
    <name>IntervalCatalogue</name>
    <message>
        <source>Unison</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation>Kleine Sekunde</translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation>Große Sekunde</translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation>Kleine Terz</translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation>Große Terz</translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation>Reine Quarte</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Reine Quarte</translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation>Verminderte Quinte</translation>
    </message>
    <message>
        <source>5th perfect</source>
        <translation>Reine Quinte</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>Reine Quinte</translation>
    </message>
    <message>
        <source>6th minor</source>
        <translation>Kleine Sexte</translation>
    </message>
    <message>
        <source>6th major</source>
        <translation>Große Sexte</translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation>Kleine Septime</translation>
    </message>
    <message>
        <source>7th major</source>
        <translation>Große Septime</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tonvera 1.2</source>
        <translation>Tonvera 1.2</translation>
    </message>
    <message>
        <source>Exit from Tonvera 1.2?</source>
        <translation>Tonvera 1.2 beenden?</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>All keyboards</source>
        <translation>Alle Keyboards</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>No MIDI input system is available: start a JACK server (or load the ALSA sequencer) and connect a keyboard; Tonvera finds it within seconds.</source>
        <translation>Kein MIDI-Eingabesystem verfügbar: Starten Sie einen JACK-Server (oder laden Sie den ALSA-Sequencer) und schließen Sie ein Keyboard an; Tonvera findet es binnen Sekunden.</translation>
    </message>
</context>
<context>
    <name>Midi_interface</name>
    <message>
        <source>Invalid MIDI message (status %1, data %2, %3): a status must be 128 to 255 and data 0 to 127. Nothing was sent.</source>
        <translation>Ungültige MIDI-Nachricht (Status %1, Daten %2, %3): Ein Status muss zwischen 128 und 255 liegen, Daten zwischen 0 und 127. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Vorgang:</translation>
    </message>
    <message>
        <source>You must open the MIDI device first</source>
        <translation>Sie müssen zuerst das MIDI-Gerät öffnen</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C #</source>
        <translation>Cis</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D #</source>
        <translation>Dis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F #</source>
        <translation>Fis</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G #</source>
        <translation>Gis</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A#</source>
        <translation>Ais</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7.</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8.</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9.</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10.</translation>
    </message>
</context>
<context>
    <name>PitchNames</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C#</source>
        <translation>Cis</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D#</source>
        <translation>Dis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F#</source>
        <translation>Fis</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>G#</source>
        <translation>Gis</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A#</source>
        <translation>Ais</translation>
    </message>
    <message>
        <source>B</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>RootList</name>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Fixed C</source>
        <translation>Fest C</translation>
    </message>
    <message>
        <source>Fixed C#</source>
        <translation>Fest Cis</translation>
    </message>
    <message>
        <source>Fixed D</source>
        <translation>Fest D</translation>
    </message>
    <message>
        <source>Fixed D#</source>
        <translation>Fest Dis</translation>
    </message>
    <message>
        <source>Fixed E</source>
        <translation>Fest E</translation>
    </message>
    <message>
        <source>Fixed F</source>
        <translation>Fest F</translation>
    </message>
    <message>
        <source>Fixed F#</source>
        <translation>Fest Fis</translation>
    </message>
    <message>
        <source>Fixed G</source>
        <translation>Fest G</translation>
    </message>
    <message>
        <source>Fixed G#</source>
        <translation>Fest Gis</translation>
    </message>
    <message>
        <source>Fixed A</source>
        <translation>Fest A</translation>
    </message>
    <message>
        <source>Fixed A#</source>
        <translation>Fest Ais</translation>
    </message>
    <message>
        <source>Fixed B</source>
        <translation>Fest H</translation>
    </message>
</context>
<context>
    <name>RootListPanel</name>
    <message>
        <source>Root</source>
        <translation>Grundton</translation>
    </message>
</context>
<context>
    <name>ScaleCatalogue</name>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Armonic Minor</source>
        <translation>Harmonisch Moll</translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation>harmonisch Moll</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Melodisch Moll</translation>
    </message>
    <message>
        <source>melodic minor</source>
        <translation>melodisch Moll</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Dur-Pentatonik</translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation>Dur-Pentatonik</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Moll-Pentatonik</translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation>Moll-Pentatonik</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>vermindert</translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation>Ganztonleiter</translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation>Ganztonleiter</translation>
    </message>
    <message>
        <source>Cromatic</source>
        <translation>Chromatisch</translation>
    </message>
    <message>
        <source>cromatic</source>
        <translation>chromatisch</translation>
    </message>
    <message>
        <source>Major Neapolitan</source>
        <translation>Neapolitanisch Dur</translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation>neapolitanisch Dur</translation>
    </message>
    <message>
        <source>Minor Neapolitan</source>
        <translation>Neapolitanisch Moll</translation>
    </message>
    <message>
        <source>minor neapolitan</source>
        <translation>neapolitanisch Moll</translation>
    </message>
    <message>
        <source>Enigmatic</source>
        <translation>Enigmatisch</translation>
    </message>
    <message>
        <source>enigmatic</source>
        <translation>enigmatisch</translation>
    </message>
    <message>
        <source>Ungarian</source>
        <translation>Ungarisch Moll</translation>
    </message>
    <message>
        <source>ungarian</source>
        <translation>ungarisch Moll</translation>
    </message>
    <message>
        <source>Doric</source>
        <translation>Dorisch</translation>
    </message>
    <message>
        <source>doric</source>
        <translation>dorisch</translation>
    </message>
    <message>
        <source>Frigian</source>
        <translation>Phrygisch</translation>
    </message>
    <message>
        <source>frigian</source>
        <translation>phrygisch</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydisch</translation>
    </message>
    <message>
        <source>lydian</source>
        <translation>lydisch</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydisch</translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation>mixolydisch</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Lokrisch</translation>
    </message>
    <message>
        <source>locrian</source>
        <translation>lokrisch</translation>
    </message>
</context>
<context>
    <name>StatisticsTables</name>
    <message>
        <source>Asked</source>
        <translation>Gefragt</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Median time [s]</source>
        <translation>Zeit (Median) [s]</translation>
    </message>
    <message>
        <source>Asked \ answered</source>
        <translation>Gefragt \ beantwortet</translation>
    </message>
    <message>
        <source>asked %1, answered %2: %3</source>
        <translation>gefragt %1, beantwortet %2: %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics - %1</source>
        <translation>Statistik - %1</translation>
    </message>
    <message>
        <source>&amp;Weakest first</source>
        <translation>&amp;Schwächste zuerst</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Answers per entry</source>
        <translation>Antworten je Eintrag</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Verwechslungen</translation>
    </message>
    <message>
        <source>C&amp;onfusions: a row per entry asked, a column per entry answered</source>
        <translation>&amp;Verwechslungen: eine Zeile je gefragtem Eintrag, eine Spalte je gegebener Antwort</translation>
    </message>
</context>
<context>
    <name>SystemMidiService</name>
    <message>
        <source>Unknown MIDI error %1.</source>
        <translation>Unbekannter MIDI-Fehler %1.</translation>
    </message>
    <message>
        <source>Built-in synthesizer&apos;s SoundFont: %1</source>
        <translation>SoundFont des eingebauten Synthesizers: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n underrun(s)</source>
        <translation>
            <numerusform>%n Unterlauf</numerusform>
            <numerusform>%n Unterläufe</numerusform>
        </translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Eingebauter Synthesizer</translation>
    </message>
    <message>
        <source>There is no MIDI output device with this number. Open Options and choose a device from the list.</source>
        <translation>Es gibt kein MIDI-Ausgabegerät mit dieser Nummer. Öffnen Sie die Optionen und wählen Sie ein Gerät aus der Liste.</translation>
    </message>
    <message>
        <source>The MIDI output device is not open. Open Options and close the window to open it again.</source>
        <translation>Das MIDI-Ausgabegerät ist nicht geöffnet. Öffnen Sie die Optionen und schließen Sie das Fenster, um es wieder zu öffnen.</translation>
    </message>
    <message>
        <source>Built-in synthesizer: no usable SoundFont found</source>
        <translation>Eingebauter Synthesizer: keine brauchbare SoundFont gefunden</translation>
    </message>
    <message>
        <source>No real-time priority for the audio output: it plays with a larger buffer (%1 frames), which a busy desktop needs without it</source>
        <translation>Keine Echtzeitpriorität für die Audioausgabe: Sie spielt mit einem größeren Puffer (%1 Frames), den ein ausgelasteter Desktop ohne sie braucht</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Tonvera user guide</source>
        <translation>Tonvera-Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The user guide could not be read: %1 (%2). It is installed with Tonvera, from doc/guide.md of its sources.</source>
        <translation>Das Benutzerhandbuch konnte nicht gelesen werden: %1 (%2). Es wird mit Tonvera installiert, aus doc/guide.md seiner Quellen.</translation>
    </message>
</context>
<context>
    <name>formabout</name>
    <message>
        <source>Release %1   18 December 2026</source>
        <translation>Version %1   18. Dezember 2026</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony. Made by the Tonvera developers. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Gehörbildung für Musiker: Noten, Intervalle, Akkorde, Tonleitern und Harmonie. Von den Tonvera-Entwicklern. Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>Sound by FluidSynth with a General MIDI SoundFont of your system; MIDI ports through RtMidi; windows by Qt.</source>
        <translation>Klang von FluidSynth mit einer General-MIDI-SoundFont Ihres Systems; MIDI-Anschlüsse über RtMidi; Fenster von Qt.</translation>
    </message>
    <message>
        <source>About Tonvera 1.2</source>
        <translation>Über Tonvera 1.2</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;User guide&lt;/a&gt; (F1)</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Benutzerhandbuch&lt;/a&gt; (F1)</translation>
    </message>
</context>
<context>
    <name>formarmonia</name>
    <message>
        <source>Degree %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Abfolge</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpeggio</translation>
    </message>
    <message>
        <source>2 roots</source>
        <translation>2 Grundtöne</translation>
    </message>
</context>
<context>
    <name>formintervalli</name>
    <message>
        <source>Interval Choose              Play</source>
        <translation>Intervall wählen             Spielen</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Discending</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Zusammen</translation>
    </message>
</context>
<context>
    <name>formmelody</name>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Oktaven</translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation>Anzahl Noten</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>&quot;Hear it, name it, know it.&quot;</source>
        <translation>„Hören, benennen, kennen.“</translation>
    </message>
    <message>
        <source>Made by the Tonvera developers. Free to use and share.</source>
        <translation>Von den Tonvera-Entwicklern. Frei zu nutzen und weiterzugeben.</translation>
    </message>
</context>
<context>
    <name>optionsform</name>
    <message>
        <source>MIDI Device</source>
        <translation>MIDI-Gerät</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>MIDI-Kanal</translation>
    </message>
    <message>
        <source>Volume (0-127)</source>
        <translation>Lautstärke (0-127)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>Sound the keys I play</source>
        <translation>Gespielte Tasten erklingen lassen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No MIDI output device found</source>
        <translation>Kein MIDI-Ausgabegerät gefunden</translation>
    </message>
</context>
</TS>
