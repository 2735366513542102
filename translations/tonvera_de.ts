<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlsaSink</name>
    <message>
        <source>no stereo playback at this rate</source>
        <translation>keine Stereowiedergabe mit dieser Abtastrate</translation>
    </message>
    <message>
        <source>the device refused its buffer settings</source>
        <translation>das Gerät hat seine Puffereinstellungen abgelehnt</translation>
    </message>
    <message>
        <source>the device refused its start settings</source>
        <translation>das Gerät hat seine Starteinstellungen abgelehnt</translation>
    </message>
    <message>
        <source>cannot open the device</source>
        <translation>das Gerät lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the device stopped taking audio</source>
        <translation>das Gerät nimmt keinen Ton mehr an</translation>
    </message>
    <message>
        <source>the device did not restart</source>
        <translation>das Gerät ist nicht wieder angelaufen</translation>
    </message>
</context>
<context>
    <name>AudioConnection</name>
    <message>
        <source>the sound server took the stream but connected it to no output within %1</source>
        <translation>der Soundserver hat den Stream angenommen, ihn aber innerhalb von %1 mit keiner Ausgabe verbunden</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server took its stream but connected it to no output. Tried:</source>
        <translation>Der eingebaute Synthesizer konnte keine Audioausgabe öffnen: Der Soundserver hat seinen Stream angenommen, ihn aber mit keiner Ausgabe verbunden. Versucht:</translation>
    </message>
    <message>
        <source>The sound server (PipeWire) took the stream but connected it to no output: is its session manager (WirePlumber) running? Start it (for example with &quot;systemctl --user start wireplumber&quot;), then restart the sound server if it still plays nothing.</source>
        <translation>Der Soundserver (PipeWire) hat den Stream angenommen, ihn aber mit keiner Ausgabe verbunden: Läuft sein Sitzungsmanager (WirePlumber)? Starten Sie ihn (zum Beispiel mit „systemctl --user start wireplumber“) und starten Sie danach den Soundserver neu, falls er noch immer nichts spielt.</translation>
    </message>
    <message>
        <source>the sound server does not answer (no reply within %1)</source>
        <translation>der Soundserver antwortet nicht (keine Antwort binnen %1)</translation>
    </message>
    <message>
        <source>not tried: ALSA is waiting for the sound server, which does not answer</source>
        <translation>nicht versucht: ALSA wartet auf den Soundserver, der nicht antwortet</translation>
    </message>
    <message>
        <source>not tried: it plays through the same sound server</source>
        <translation>nicht versucht: es spielt über denselben Soundserver</translation>
    </message>
    <message>
        <source>the device does not answer (no reply within %1)</source>
        <translation>das Gerät antwortet nicht (keine Antwort binnen %1)</translation>
    </message>
    <message>
        <source>the JACK server does not answer (no reply within %1)</source>
        <translation>der JACK-Server antwortet nicht (keine Antwort binnen %1)</translation>
    </message>
    <message>
        <source>PulseAudio (or PipeWire)</source>
        <translation>PulseAudio (oder PipeWire)</translation>
    </message>
    <message>
        <source>Check that the desktop&apos;s sound server (PulseAudio or PipeWire) is running</source>
        <translation>Prüfen Sie, ob der Soundserver der Arbeitsumgebung (PulseAudio oder PipeWire) läuft</translation>
    </message>
    <message>
        <source>ALSA device &quot;%1&quot;</source>
        <translation>ALSA-Gerät „%1“</translation>
    </message>
    <message>
        <source>Check that the sound card (or the sound server behind the ALSA device) is still there and not held by another program</source>
        <translation>Prüfen Sie, ob die Soundkarte (oder der Soundserver hinter dem ALSA-Gerät) noch da ist und von keinem anderen Programm belegt wird</translation>
    </message>
    <message>
        <source>Check that the JACK server is running (start it again, for example with QjackCtl or &quot;jack_control start&quot;)</source>
        <translation>Prüfen Sie, ob der JACK-Server läuft (starten Sie ihn neu, zum Beispiel mit QjackCtl oder &quot;jack_control start&quot;)</translation>
    </message>
    <message>
        <source>The built-in synthesizer stays open and connects to the audio output by itself as soon as one answers (it tries every second); the notes played meanwhile are not heard. To play through a MIDI port instead, choose it in Options.</source>
        <translation>Der eingebaute Synthesizer bleibt geöffnet und verbindet sich von selbst mit der Audioausgabe, sobald eine antwortet (er versucht es jede Sekunde); die Noten, die bis dahin gespielt werden, sind nicht zu hören. Um stattdessen über einen MIDI-Anschluss zu spielen, wählen Sie ihn in den Optionen.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server does not answer. Tried:</source>
        <translation>Der eingebaute Synthesizer konnte keine Audioausgabe öffnen: Der Soundserver antwortet nicht. Versucht:</translation>
    </message>
    <message>
        <source>The sound server (PulseAudio or PipeWire) accepted the connection but gave no answer: it may be stopped or hanging. Restart it (for example with &quot;systemctl --user restart pipewire-pulse&quot; or &quot;pulseaudio -k&quot;).</source>
        <translation>Der Soundserver (PulseAudio oder PipeWire) hat die Verbindung angenommen, aber nicht geantwortet: Vielleicht ist er angehalten oder hängt. Starten Sie ihn neu (zum Beispiel mit &quot;systemctl --user restart pipewire-pulse&quot; oder &quot;pulseaudio -k&quot;).</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output. Tried:</source>
        <translation>Der eingebaute Synthesizer konnte keine Audioausgabe öffnen. Versucht:</translation>
    </message>
    <message>
        <source>Start your desktop&apos;s sound server (PulseAudio or PipeWire, for example with &quot;systemctl --user start pipewire-pulse&quot; or &quot;pulseaudio --start&quot;), or check that a sound card is present and not held by another program.</source>
        <translation>Starten Sie den Soundserver Ihrer Arbeitsumgebung (PulseAudio oder PipeWire, zum Beispiel mit &quot;systemctl --user start pipewire-pulse&quot; oder &quot;pulseaudio --start&quot;), oder prüfen Sie, ob eine Soundkarte vorhanden ist und von keinem anderen Programm belegt wird.</translation>
    </message>
</context>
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
    <name>CatalogueFrame</name>
    <message>
        <source>Ask %1</source>
        <translation>Abfragen: %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antworten: %1</translation>
    </message>
</context>
<context>
    <name>ChildSoundFontCheck</name>
    <message>
        <source>could not be checked: %1 did not start (%2)</source>
        <translation>konnte nicht geprüft werden: %1 ist nicht gestartet (%2)</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>aufgegeben</translation>
    </message>
    <message>
        <source>its test load in a separate process did not finish within %1: the file is damaged, on a disk or network share that does not answer, or held by another program</source>
        <translation>das Probeladen in einem eigenen Prozess wurde nicht innerhalb von %1 fertig: Die Datei ist beschädigt, liegt auf einem Datenträger oder einer Netzwerkfreigabe, die nicht antwortet, oder wird von einem anderen Programm gehalten</translation>
    </message>
    <message>
        <source>its test load in a separate process crashed (signal %1): the file is damaged</source>
        <translation>das Probeladen in einem eigenen Prozess ist abgestürzt (Signal %1): Die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>its test load in a separate process failed (exit status %1): the file is damaged</source>
        <translation>das Probeladen in einem eigenen Prozess ist fehlgeschlagen (Exit-Status %1): Die Datei ist beschädigt</translation>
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
    <message>
        <source>major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>dominant seventh</source>
        <translation>Dominantseptakkord</translation>
    </message>
    <message>
        <source>major seventh</source>
        <translation>Dur mit großer Septime</translation>
    </message>
    <message>
        <source>minor seventh</source>
        <translation>Moll mit kleiner Septime</translation>
    </message>
    <message>
        <source>suspended fourth</source>
        <translation>Quartvorhalt</translation>
    </message>
    <message>
        <source>dominant seventh, suspended fourth</source>
        <translation>Dominantseptakkord mit Quartvorhalt</translation>
    </message>
    <message>
        <source>major sixth</source>
        <translation>Dur mit Sexte</translation>
    </message>
    <message>
        <source>minor sixth</source>
        <translation>Moll mit Sexte</translation>
    </message>
    <message>
        <source>dominant ninth</source>
        <translation>Dominantnonakkord</translation>
    </message>
    <message>
        <source>minor ninth</source>
        <translation>Moll mit None</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>vermindert</translation>
    </message>
    <message>
        <source>augmented</source>
        <translation>übermäßig</translation>
    </message>
    <message>
        <source>major ninth</source>
        <translation>Dur mit großer Septime und None</translation>
    </message>
    <message>
        <source>dominant seventh, flat fifth</source>
        <translation>Dominantseptakkord mit verminderter Quinte</translation>
    </message>
    <message>
        <source>dominant seventh, sharp fifth</source>
        <translation>Dominantseptakkord mit übermäßiger Quinte</translation>
    </message>
    <message>
        <source>dominant seventh, sharp ninth</source>
        <translation>Dominantseptakkord mit übermäßiger None</translation>
    </message>
    <message>
        <source>dominant seventh, flat ninth</source>
        <translation>Dominantseptakkord mit kleiner None</translation>
    </message>
    <message>
        <source>eleventh</source>
        <translation>Undezimakkord</translation>
    </message>
    <message>
        <source>thirteenth</source>
        <translation>Tredezimakkord</translation>
    </message>
</context>
<context>
    <name>ChordInversion</name>
    <message>
        <source>%1, 1st inversion</source>
        <translation>%1, 1. Umkehrung</translation>
    </message>
    <message>
        <source>%1, 2nd inversion</source>
        <translation>%1, 2. Umkehrung</translation>
    </message>
    <message>
        <source>%1, 3rd inversion</source>
        <translation>%1, 3. Umkehrung</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>
Every key of every window is listed in the manual page: man tonvera
The user guide opens in Tonvera with F1 (Help &gt; User guide), and is the file
  %1
</source>
        <translation>
Jede Taste jedes Fensters steht in der Handbuchseite: man tonvera
Das Benutzerhandbuch öffnet sich in Tonvera mit F1 (Hilfe &gt; Benutzerhandbuch) und ist die Datei
  %1
</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony.</source>
        <translation>Gehörbildung für Musiker: Noten, Intervalle, Akkorde, Tonleitern und Harmonie.</translation>
    </message>
    <message>
        <source>Play the built-in synthesizer with this SoundFont (as TONVERA_SOUNDFONT does).</source>
        <translation>Den eingebauten Synthesizer mit dieser SoundFont spielen (wie TONVERA_SOUNDFONT).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1: %2
Mehr dazu mit &apos;%3 --help&apos;.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1: unerwartetes Argument &apos;%2&apos;
Mehr dazu mit &apos;%3 --help&apos;.
</translation>
    </message>
    <message>
        <source>Listen for sung answers on this record source of the sound server, or on its default source with &apos;default&apos; (as TONVERA_MICROPHONE does).</source>
        <translation>Gesungene Antworten auf dieser Aufnahmequelle des Soundservers hören, oder mit „default“ auf seiner Standardquelle (wie TONVERA_MICROPHONE).</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>QUELLE</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Tonvera needs a graphical desktop: no display could be opened (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>Tonvera braucht eine grafische Arbeitsumgebung: Es konnte keine Anzeige geöffnet werden (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Starten Sie es in einer Desktop-Sitzung oder setzen Sie DISPLAY oder WAYLAND_DISPLAY.</translation>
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
    <message>
        <source>You sang %1</source>
        <translation>Gesungen: %1</translation>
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
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Kadenz</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Bordun</translation>
    </message>
    <message>
        <source>Every question</source>
        <translation>Vor jeder Frage</translation>
    </message>
    <message>
        <source>When the key changes</source>
        <translation>Wenn die Tonart wechselt</translation>
    </message>
    <message>
        <source>On Repeat only</source>
        <translation>Nur bei Wiederholen</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>No context</source>
        <translation>Kein Kontext</translation>
    </message>
    <message>
        <source>Beat [ms]</source>
        <translation>Takt [ms]</translation>
    </message>
    <message>
        <source>Context beat [ms]</source>
        <translation>Kontext-Takt [ms]</translation>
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
    <name>InversionChoice</name>
    <message>
        <source>Inversions:</source>
        <translation>Umkehrungen:</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
</context>
<context>
    <name>JackMidiOut</name>
    <message>
        <source>the JACK server refused a new client</source>
        <translation>der JACK-Server hat einen neuen Client abgelehnt</translation>
    </message>
    <message>
        <source>the JACK server refused a MIDI output port</source>
        <translation>der JACK-Server hat einen MIDI-Ausgang abgelehnt</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>der JACK-Server hat unseren Client nicht gestartet</translation>
    </message>
    <message>
        <source>JACK did not connect our port to it</source>
        <translation>JACK hat unseren Anschluss nicht damit verbunden</translation>
    </message>
</context>
<context>
    <name>JackOutput</name>
    <message>
        <source>no JACK server is running</source>
        <translation>es läuft kein JACK-Server</translation>
    </message>
    <message>
        <source>the JACK server refused a client</source>
        <translation>der JACK-Server hat einen Client abgelehnt</translation>
    </message>
    <message>
        <source>the JACK server refused our output ports</source>
        <translation>der JACK-Server hat unsere Ausgänge abgelehnt</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>der JACK-Server hat unseren Client nicht gestartet</translation>
    </message>
    <message>
        <source>the JACK server has shut down</source>
        <translation>der JACK-Server wurde beendet</translation>
    </message>
</context>
<context>
    <name>LoadedSoundFont</name>
    <message>
        <source>did not finish loading within %1: a slow or hung disk or network share, or a file another program holds</source>
        <translation>wurde nicht innerhalb von %1 fertig geladen: ein langsamer oder hängender Datenträger oder eine Netzwerkfreigabe, oder eine Datei, die ein anderes Programm hält</translation>
    </message>
    <message>
        <source>The SoundFont chosen on the command line (--soundfont) cannot be used: %1.
The built-in synthesizer uses %2 instead.</source>
        <translation>Die in der Befehlszeile (--soundfont) gewählte SoundFont kann nicht verwendet werden: %1.
Der eingebaute Synthesizer verwendet stattdessen %2.</translation>
    </message>
    <message>
        <source>The SoundFont chosen with the environment variable %1 cannot be used: %2.
The built-in synthesizer uses %3 instead.</source>
        <translation>Die mit der Umgebungsvariablen %1 gewählte SoundFont kann nicht verwendet werden: %2.
Der eingebaute Synthesizer verwendet stattdessen %3.</translation>
    </message>
    <message>
        <source>The built-in synthesizer gave up on a SoundFont that did not finish loading within %1:%2
It uses %3 instead.</source>
        <translation>Der eingebaute Synthesizer hat eine SoundFont aufgegeben, die nicht innerhalb von %1 fertig geladen wurde:%2
Er verwendet stattdessen %3.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI SoundFont. Looked for:%1
Install one with &quot;sudo apt install timgm6mb-soundfont&quot; (small, quick to load) or &quot;sudo apt install fluid-soundfont-gm&quot; (larger, richer sound), then open the built-in synthesizer again in Options. To use another SoundFont, start Tonvera with --soundfont and the path of a .sf2 or .sf3 file, or with the environment variable %2 set to that path.</source>
        <translation>Der eingebaute Synthesizer hat keine General-MIDI-SoundFont gefunden. Gesucht wurde:%1
Installieren Sie eine mit „sudo apt install timgm6mb-soundfont“ (klein, schnell geladen) oder „sudo apt install fluid-soundfont-gm“ (größer, vollerer Klang) und öffnen Sie dann den eingebauten Synthesizer in den Optionen erneut. Um eine andere SoundFont zu verwenden, starten Sie Tonvera mit --soundfont und dem Pfad einer .sf2- oder .sf3-Datei oder mit der Umgebungsvariablen %2, auf diesen Pfad gesetzt.</translation>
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
    <name>Microphone</name>
    <message>
        <source>Looking for microphones…</source>
        <translation>Mikrofone werden gesucht…</translation>
    </message>
    <message>
        <source>No sound server runs, so no microphone can be heard.</source>
        <translation>Es läuft kein Soundserver, daher ist kein Mikrofon zu hören.</translation>
    </message>
    <message>
        <source>The sound server has no microphone.</source>
        <translation>Der Soundserver hat kein Mikrofon.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be heard (%2).</source>
        <translation>Das Mikrofon „%1“ ist nicht zu hören (%2).</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; can no longer be heard (%2); Tonvera has stopped listening.</source>
        <translation>Das Mikrofon „%1“ ist nicht mehr zu hören (%2); Tonvera hört nicht mehr zu.</translation>
    </message>
    <message>
        <source>Default microphone</source>
        <translation>Standardmikrofon</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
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
        <source>You must open the MIDI device first</source>
        <translation>Sie müssen zuerst das MIDI-Gerät öffnen</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be opened.</source>
        <translation>Der MIDI-Ausgang „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened.</source>
        <translation>Der MIDI-Ausgang konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be closed.</source>
        <translation>Der MIDI-Ausgang „%1“ konnte nicht geschlossen werden.</translation>
    </message>
    <message>
        <source>The MIDI output could not be closed.</source>
        <translation>Der MIDI-Ausgang konnte nicht geschlossen werden.</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output &quot;%1&quot;.</source>
        <translation>Eine Note konnte nicht an den MIDI-Ausgang „%1“ gesendet werden.</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output.</source>
        <translation>Eine Note konnte nicht an den MIDI-Ausgang gesendet werden.</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output &quot;%1&quot;.</source>
        <translation>Eine auf der MIDI-Tastatur gespielte Note konnte nicht an den MIDI-Ausgang „%1“ weitergegeben werden.</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output.</source>
        <translation>Eine auf der MIDI-Tastatur gespielte Note konnte nicht an den MIDI-Ausgang weitergegeben werden.</translation>
    </message>
    <message>
        <source>The MIDI output failed.</source>
        <translation>Der MIDI-Ausgang ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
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
    <name>OutputSearch</name>
    <message>
        <source>The audio output of the built-in synthesizer (%1) stopped: %2.
%3: the built-in synthesizer connects to it again by itself as soon as it answers (it tries every second), and plays from there. To play through another device meanwhile, choose it in Options.</source>
        <translation>Die Audioausgabe des eingebauten Synthesizers (%1) ist ausgefallen: %2.
%3: Der eingebaute Synthesizer verbindet sich von selbst wieder mit ihr, sobald sie antwortet (er versucht es jede Sekunde), und spielt dann dort weiter. Um inzwischen über ein anderes Gerät zu spielen, wählen Sie es in den Optionen.</translation>
    </message>
</context>
<context>
    <name>PitchView</name>
    <message>
        <source>Nothing heard</source>
        <translation>Nichts zu hören</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) sharp</source>
        <translation>
            <numerusform>%1, %n Cent zu hoch</numerusform>
            <numerusform>%1, %n Cent zu hoch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) flat</source>
        <translation>
            <numerusform>%1, %n Cent zu tief</numerusform>
            <numerusform>%1, %n Cent zu tief</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in tune</source>
        <translation>%1, sauber</translation>
    </message>
    <message>
        <source>Pitch heard</source>
        <translation>Gehörte Tonhöhe</translation>
    </message>
</context>
<context>
    <name>PulseCapture</name>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>der PulseAudio-Client lässt sich nicht starten</translation>
    </message>
    <message>
        <source>the pitch cannot be tracked at this rate</source>
        <translation>bei dieser Abtastrate lässt sich die Tonhöhe nicht verfolgen</translation>
    </message>
    <message>
        <source>the source is gone</source>
        <translation>die Quelle ist verschwunden</translation>
    </message>
</context>
<context>
    <name>PulseOutput</name>
    <message>
        <source>the sound server took a new stream but connected it to no output (is its session manager, WirePlumber, running?)</source>
        <translation>der Soundserver hat einen neuen Stream angenommen, ihn aber mit keiner Ausgabe verbunden (läuft sein Sitzungsmanager, WirePlumber?)</translation>
    </message>
    <message>
        <source>the sound server did not take a new stream within %1</source>
        <translation>der Soundserver hat innerhalb von %1 keinen neuen Stream angenommen</translation>
    </message>
    <message>
        <source>PipeWire (through its PulseAudio service)</source>
        <translation>PipeWire (über seinen PulseAudio-Dienst)</translation>
    </message>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>der PulseAudio-Client lässt sich nicht starten</translation>
    </message>
    <message>
        <source>the sound server refused a new stream (%1)</source>
        <translation>der Soundserver hat einen neuen Datenstrom abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>der Soundserver antwortet nicht</translation>
    </message>
    <message>
        <source>the sound server ended our stream</source>
        <translation>der Soundserver hat unseren Datenstrom beendet</translation>
    </message>
</context>
<context>
    <name>RealtimePriority</name>
    <message>
        <source>real-time priority %1</source>
        <translation>Echtzeitpriorität %1</translation>
    </message>
    <message>
        <source>real-time priority %1 through RTKit</source>
        <translation>Echtzeitpriorität %1 über RTKit</translation>
    </message>
    <message>
        <source>nice level %1 through RTKit</source>
        <translation>Nice-Wert %1 über RTKit</translation>
    </message>
    <message>
        <source>nice level %1</source>
        <translation>Nice-Wert %1</translation>
    </message>
    <message>
        <source>normal priority</source>
        <translation>normale Priorität</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>%1.%2 seconds</source>
        <translation>%1,%2 Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RootList</name>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <extracomment>%1 is the name of a note: &quot;C&quot;, &quot;Do&quot;, &quot;Cis&quot;</extracomment>
        <translation>Fest %1</translation>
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
    <name>SoundFontLoad</name>
    <message>
        <source>FluidSynth could not create a synthesizer (%1). Reinstall the package libfluidsynth3 and start Tonvera again.</source>
        <translation>FluidSynth konnte keinen Synthesizer erzeugen (%1). Installieren Sie das Paket libfluidsynth3 neu und starten Sie Tonvera erneut.</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>aufgegeben</translation>
    </message>
    <message>
        <source>a folder with no .sf2 or .sf3 file</source>
        <translation>ein Ordner ohne .sf2- oder .sf3-Datei</translation>
    </message>
    <message>
        <source>a folder; none of its SoundFonts can be used: %1</source>
        <translation>ein Ordner; keine seiner SoundFonts ist verwendbar: %1</translation>
    </message>
</context>
<context>
    <name>SoundFontLocator</name>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>kann nicht gelesen werden: Zugriff verweigert</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>not a SoundFont</source>
        <translation>keine SoundFont</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
</context>
<context>
    <name>SoundFontProbe</name>
    <message>
        <source>not a usable SoundFont</source>
        <translation>keine brauchbare SoundFont</translation>
    </message>
    <message>
        <source>not a usable SoundFont: %1</source>
        <translation>keine brauchbare SoundFont: %1</translation>
    </message>
    <message>
        <source>has no instrument at program %1 of bank 0, the instrument Tonvera starts with</source>
        <translation>hat kein Instrument auf Programm %1 von Bank 0, dem Instrument, mit dem Tonvera beginnt</translation>
    </message>
    <message>
        <source>loads, but its instrument %1 plays no sound: the file may be damaged</source>
        <translation>lässt sich laden, aber ihr Instrument %1 klingt nicht: Die Datei ist möglicherweise beschädigt</translation>
    </message>
    <message>
        <source>FluidSynth could not start</source>
        <translation>FluidSynth konnte nicht starten</translation>
    </message>
    <message>
        <source>loads, but none of its instruments plays a sound: the file may be damaged</source>
        <translation>lässt sich laden, aber keines ihrer Instrumente klingt: Die Datei ist möglicherweise beschädigt</translation>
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
    <message>
        <source>Counted for this exercise since Tonvera started or since its last Reset. Switching to another exercise and back keeps these counts; only the Test frame&apos;s score starts anew.</source>
        <translation>Gezählt für diese Übung seit dem Start von Tonvera oder seit dem letzten Zurücksetzen. Der Wechsel zu einer anderen Übung und zurück behält diese Zahlen; nur der Punktestand im Rahmen „Test“ beginnt neu.</translation>
    </message>
</context>
<context>
    <name>SynthEngine</name>
    <message>
        <source>The built-in synthesizer has no audio output open.</source>
        <translation>Der eingebaute Synthesizer hat keine Audioausgabe geöffnet.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open. Open Options and close the window to open it again.</source>
        <translation>Der eingebaute Synthesizer ist nicht geöffnet. Öffnen Sie die Optionen und schließen Sie das Fenster, um ihn wieder zu öffnen.</translation>
    </message>
    <message>
        <source>The built-in synthesizer reported error %1.</source>
        <translation>Der eingebaute Synthesizer hat den Fehler %1 gemeldet.</translation>
    </message>
    <message>
        <source>Audio output: %1</source>
        <translation>Audioausgabe: %1</translation>
    </message>
    <message>
        <source>Audio output: being opened</source>
        <translation>Audioausgabe: wird geöffnet</translation>
    </message>
    <message>
        <source>Audio output: none answers yet (the built-in synthesizer looks for one every second)</source>
        <translation>Audioausgabe: noch antwortet keine (der eingebaute Synthesizer sucht jede Sekunde eine)</translation>
    </message>
</context>
<context>
    <name>SynthSender</name>
    <message>
        <source>The built-in synthesizer was sent %1, which is not a MIDI message (its first byte must be 0x80 or more).</source>
        <translation>Der eingebaute Synthesizer hat %1 erhalten, was keine MIDI-Nachricht ist (ihr erstes Byte muss 0x80 oder größer sein).</translation>
    </message>
    <message>
        <source>The built-in synthesizer got more MIDI messages at once than it can take; some were dropped.</source>
        <translation>Der eingebaute Synthesizer hat mehr MIDI-Nachrichten auf einmal erhalten, als er annehmen kann; einige wurden verworfen.</translation>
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
    <message numerus="yes">
        <source>%n late note(s)</source>
        <translation>
            <numerusform>%n verspätete Note</numerusform>
            <numerusform>%n verspätete Noten</numerusform>
        </translation>
    </message>
    <message>
        <source>No real-time priority for the audio output: it plays with a larger buffer (%1 frames), which a busy desktop needs without it</source>
        <translation>Keine Echtzeitpriorität für die Audioausgabe: Sie spielt mit einem größeren Puffer (%1 Frames), den ein ausgelasteter Desktop ohne sie braucht</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>The MIDI port %1 is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>Der MIDI-Anschluss %1 ist nicht mehr da; vielleicht wurde er ausgesteckt oder sein Programm beendet. Öffnen Sie die Optionen, um ein anderes Gerät zu wählen.</translation>
    </message>
    <message>
        <source>The MIDI port %1 is no longer there: %2. Start the JACK server again, then open Options to choose the device.</source>
        <translation>Der MIDI-Anschluss %1 ist nicht mehr da: %2. Starten Sie den JACK-Server neu und öffnen Sie dann die Optionen, um das Gerät zu wählen.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened: ALSA does not answer, because it is waiting for the sound server (PulseAudio or PipeWire), which does not answer. Restart the sound server, or open Options to choose another device.</source>
        <translation>Der MIDI-Anschluss %1 konnte nicht geöffnet werden: ALSA antwortet nicht, weil es auf den Soundserver (PulseAudio oder PipeWire) wartet, der nicht antwortet. Starten Sie den Soundserver neu oder öffnen Sie die Optionen, um ein anderes Gerät zu wählen.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Open Options to choose another device.</source>
        <translation>Der MIDI-Anschluss %1 konnte nicht geöffnet werden (%2). Öffnen Sie die Optionen, um ein anderes Gerät zu wählen.</translation>
    </message>
    <message>
        <source>no JACK server is running now</source>
        <translation>es läuft kein JACK-Server mehr</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Check the JACK server, then open Options to choose the device again.</source>
        <translation>Der MIDI-Anschluss %1 konnte nicht geöffnet werden (%2). Prüfen Sie den JACK-Server und öffnen Sie dann die Optionen, um das Gerät erneut zu wählen.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed: the JACK server has not taken the last %2 messages, so it seems to be stalled. Check that the JACK server runs (restart it if need be), then open Options to choose the device again.</source>
        <translation>Das Senden an den MIDI-Anschluss %1 ist fehlgeschlagen: Der JACK-Server hat die letzten %2 Nachrichten nicht angenommen und scheint zu hängen. Prüfen Sie, ob der JACK-Server läuft (starten Sie ihn nötigenfalls neu), und öffnen Sie dann die Optionen, um das Gerät erneut zu wählen.</translation>
    </message>
    <message>
        <source>the JACK server has stopped</source>
        <translation>der JACK-Server wurde beendet</translation>
    </message>
    <message>
        <source>A MIDI message starting with %1 is not a short message (it needs a status byte from 0x80 to 0xFF, and no system exclusive one). Nothing was sent to %2.</source>
        <translation>Eine MIDI-Nachricht, die mit %1 beginnt, ist keine Kurznachricht (sie braucht ein Statusbyte von 0x80 bis 0xFF und keines für systemexklusive Daten). An %2 wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed (%2). Open Options to choose another device.</source>
        <translation>Das Senden an den MIDI-Anschluss %1 ist fehlgeschlagen (%2). Öffnen Sie die Optionen, um ein anderes Gerät zu wählen.</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Kein Fehler.</translation>
    </message>
    <message>
        <source>There is no MIDI port with this number in the list. Open Options to choose a device from a fresh list.</source>
        <translation>In der Liste gibt es keinen MIDI-Anschluss mit dieser Nummer. Öffnen Sie die Optionen, um ein Gerät aus einer neuen Liste zu wählen.</translation>
    </message>
    <message>
        <source>The MIDI port is not open. Open Options and choose the device again.</source>
        <translation>Der MIDI-Anschluss ist nicht geöffnet. Öffnen Sie die Optionen und wählen Sie das Gerät erneut.</translation>
    </message>
    <message>
        <source>The MIDI port you chose is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>Der gewählte MIDI-Anschluss ist nicht mehr da; vielleicht wurde er ausgesteckt oder sein Programm beendet. Öffnen Sie die Optionen, um ein anderes Gerät zu wählen.</translation>
    </message>
    <message>
        <source>A MIDI port could not be opened or written. Open Options to choose another device.</source>
        <translation>Ein MIDI-Anschluss konnte nicht geöffnet oder beschrieben werden. Öffnen Sie die Optionen, um ein anderes Gerät zu wählen.</translation>
    </message>
    <message>
        <source>Unknown MIDI port error %1.</source>
        <translation>Unbekannter Fehler am MIDI-Anschluss %1.</translation>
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
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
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
    <message>
        <source>A C major arpeggio on a staff, each note above the key that sounds it, on a keyboard strip</source>
        <translation>Ein C-Dur-Arpeggio auf einem Notensystem, jede Note über der Taste, die sie spielt, auf einer Klaviatur</translation>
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
    <message>
        <source>All notes</source>
        <translation>Alle Noten</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Keine Noten</translation>
    </message>
    <message>
        <source>%1 octave</source>
        <translation>%1 Oktave</translation>
    </message>
    <message>
        <source>All octaves</source>
        <translation>Alle Oktaven</translation>
    </message>
    <message>
        <source>No octaves</source>
        <translation>Keine Oktaven</translation>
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
    <message numerus="yes">
        <source>%n event(s) dropped</source>
        <translation>
            <numerusform>%n Ereignis verworfen</numerusform>
            <numerusform>%n Ereignisse verworfen</numerusform>
        </translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Notennamen</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Ignore the octave I sing in</source>
        <translation>Die Oktave, in der ich singe, nicht werten</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Microphone sensitivity</source>
        <translation>Mikrofonempfindlichkeit</translation>
    </message>
    <message>
        <source>±25 cents</source>
        <translation>±25 Cent</translation>
    </message>
    <message>
        <source>±50 cents</source>
        <translation>±50 Cent</translation>
    </message>
</context>
</TS>
