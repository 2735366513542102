<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AlsaSink</name>
    <message>
        <source>no stereo playback at this rate</source>
        <translation>nessuna riproduzione stereo a questa frequenza</translation>
    </message>
    <message>
        <source>the device refused its buffer settings</source>
        <translation>il dispositivo ha rifiutato le impostazioni del buffer</translation>
    </message>
    <message>
        <source>the device refused its start settings</source>
        <translation>il dispositivo ha rifiutato le impostazioni di avvio</translation>
    </message>
    <message>
        <source>cannot open the device</source>
        <translation>impossibile aprire il dispositivo</translation>
    </message>
    <message>
        <source>the device stopped taking audio</source>
        <translation>il dispositivo non accetta più audio</translation>
    </message>
    <message>
        <source>the device did not restart</source>
        <translation>il dispositivo non è ripartito</translation>
    </message>
</context>
<context>
    <name>AudioConnection</name>
    <message>
        <source>the sound server took the stream but connected it to no output within %1</source>
        <translation>il server audio ha accettato il flusso ma non l’ha collegato a nessuna uscita entro %1</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server took its stream but connected it to no output. Tried:</source>
        <translation>Il sintetizzatore integrato non ha potuto aprire un’uscita audio: il server audio ha accettato il suo flusso ma non l’ha collegato a nessuna uscita. Tentativi:</translation>
    </message>
    <message>
        <source>The sound server (PipeWire) took the stream but connected it to no output: is its session manager (WirePlumber) running? Start it (for example with &quot;systemctl --user start wireplumber&quot;), then restart the sound server if it still plays nothing.</source>
        <translation>Il server audio (PipeWire) ha accettato il flusso ma non l’ha collegato a nessuna uscita: il suo gestore di sessione (WirePlumber) è in esecuzione? Avvialo (per esempio con «systemctl --user start wireplumber»), poi riavvia il server audio se ancora non suona nulla.</translation>
    </message>
    <message>
        <source>the sound server does not answer (no reply within %1)</source>
        <translation>il server audio non risponde (nessuna risposta entro %1)</translation>
    </message>
    <message>
        <source>not tried: ALSA is waiting for the sound server, which does not answer</source>
        <translation>non provato: ALSA attende il server audio, che non risponde</translation>
    </message>
    <message>
        <source>not tried: it plays through the same sound server</source>
        <translation>non provato: suona attraverso lo stesso server audio</translation>
    </message>
    <message>
        <source>the device does not answer (no reply within %1)</source>
        <translation>il dispositivo non risponde (nessuna risposta entro %1)</translation>
    </message>
    <message>
        <source>the JACK server does not answer (no reply within %1)</source>
        <translation>il server JACK non risponde (nessuna risposta entro %1)</translation>
    </message>
    <message>
        <source>PulseAudio (or PipeWire)</source>
        <translation>PulseAudio (o PipeWire)</translation>
    </message>
    <message>
        <source>Check that the desktop&apos;s sound server (PulseAudio or PipeWire) is running</source>
        <translation>Controlla che il server audio del desktop (PulseAudio o PipeWire) sia in esecuzione</translation>
    </message>
    <message>
        <source>ALSA device &quot;%1&quot;</source>
        <translation>dispositivo ALSA «%1»</translation>
    </message>
    <message>
        <source>Check that the sound card (or the sound server behind the ALSA device) is still there and not held by another program</source>
        <translation>Controlla che la scheda audio (o il server audio dietro il dispositivo ALSA) ci sia ancora e non sia occupata da un altro programma</translation>
    </message>
    <message>
        <source>Check that the JACK server is running (start it again, for example with QjackCtl or &quot;jack_control start&quot;)</source>
        <translation>Controlla che il server JACK sia in esecuzione (riavvialo, ad esempio con QjackCtl o &quot;jack_control start&quot;)</translation>
    </message>
    <message>
        <source>The built-in synthesizer stays open and connects to the audio output by itself as soon as one answers (it tries every second); the notes played meanwhile are not heard. To play through a MIDI port instead, choose it in Options.</source>
        <translation>Il sintetizzatore integrato resta aperto e si collega da solo all&apos;uscita audio appena una risponde (ci prova ogni secondo); le note suonate nel frattempo non si sentono. Per suonare invece attraverso una porta MIDI, sceglila nelle Opzioni.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server does not answer. Tried:</source>
        <translation>Il sintetizzatore integrato non ha potuto aprire un&apos;uscita audio: il server audio non risponde. Provati:</translation>
    </message>
    <message>
        <source>The sound server (PulseAudio or PipeWire) accepted the connection but gave no answer: it may be stopped or hanging. Restart it (for example with &quot;systemctl --user restart pipewire-pulse&quot; or &quot;pulseaudio -k&quot;).</source>
        <translation>Il server audio (PulseAudio o PipeWire) ha accettato la connessione ma non ha risposto: forse è fermo o bloccato. Riavvialo (ad esempio con &quot;systemctl --user restart pipewire-pulse&quot; o &quot;pulseaudio -k&quot;).</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output. Tried:</source>
        <translation>Il sintetizzatore integrato non ha potuto aprire un&apos;uscita audio. Provati:</translation>
    </message>
    <message>
        <source>Start your desktop&apos;s sound server (PulseAudio or PipeWire, for example with &quot;systemctl --user start pipewire-pulse&quot; or &quot;pulseaudio --start&quot;), or check that a sound card is present and not held by another program.</source>
        <translation>Avvia il server audio del tuo desktop (PulseAudio o PipeWire, ad esempio con &quot;systemctl --user start pipewire-pulse&quot; o &quot;pulseaudio --start&quot;), o controlla che ci sia una scheda audio e che non sia occupata da un altro programma.</translation>
    </message>
</context>
<context>
    <name>BoxPreset</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Triadi</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principali</translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation>Intervalli principali</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTI</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>Do maggiore</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Chitarra</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Pianoforte</translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation>Tutte  le scale</translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation>Scale principali</translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation>Tutti i modi</translation>
    </message>
</context>
<context>
    <name>CatalogueFrame</name>
    <message>
        <source>Ask %1</source>
        <translation>Chiedere: %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Rispondere: %1</translation>
    </message>
</context>
<context>
    <name>ChildSoundFontCheck</name>
    <message>
        <source>could not be checked: %1 did not start (%2)</source>
        <translation>non è stato possibile verificarlo: %1 non si è avviato (%2)</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abbandonato</translation>
    </message>
    <message>
        <source>its test load in a separate process did not finish within %1: the file is damaged, on a disk or network share that does not answer, or held by another program</source>
        <translation>il suo caricamento di prova in un processo separato non è terminato entro %1: il file è danneggiato, su un disco o una condivisione di rete che non risponde, o trattenuto da un altro programma</translation>
    </message>
    <message>
        <source>its test load in a separate process crashed (signal %1): the file is damaged</source>
        <translation>il suo caricamento di prova in un processo separato è andato in crash (segnale %1): il file è danneggiato</translation>
    </message>
    <message>
        <source>its test load in a separate process failed (exit status %1): the file is damaged</source>
        <translation>il suo caricamento di prova in un processo separato non è riuscito (stato di uscita %1): il file è danneggiato</translation>
    </message>
</context>
<context>
    <name>ChordCatalogue</name>
    <message>
        <source>maj</source>
        <translation>maggiore</translation>
    </message>
    <message>
        <source>min</source>
        <translation>minore</translation>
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
        <translation>m7</translation>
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
        <translation>m6</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>min9</source>
        <translation>m9</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>diminuito</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>eccedente</translation>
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
        <translation>maggiore</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>minore</translation>
    </message>
    <message>
        <source>dominant seventh</source>
        <translation>settima di dominante</translation>
    </message>
    <message>
        <source>major seventh</source>
        <translation>settima maggiore</translation>
    </message>
    <message>
        <source>minor seventh</source>
        <translation>minore settima</translation>
    </message>
    <message>
        <source>suspended fourth</source>
        <translation>quarta sospesa</translation>
    </message>
    <message>
        <source>dominant seventh, suspended fourth</source>
        <translation>settima di dominante, quarta sospesa</translation>
    </message>
    <message>
        <source>major sixth</source>
        <translation>sesta maggiore</translation>
    </message>
    <message>
        <source>minor sixth</source>
        <translation>minore sesta</translation>
    </message>
    <message>
        <source>dominant ninth</source>
        <translation>nona di dominante</translation>
    </message>
    <message>
        <source>minor ninth</source>
        <translation>minore nona</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>diminuito</translation>
    </message>
    <message>
        <source>augmented</source>
        <translation>eccedente</translation>
    </message>
    <message>
        <source>major ninth</source>
        <translation>nona maggiore</translation>
    </message>
    <message>
        <source>dominant seventh, flat fifth</source>
        <translation>settima di dominante, quinta diminuita</translation>
    </message>
    <message>
        <source>dominant seventh, sharp fifth</source>
        <translation>settima di dominante, quinta eccedente</translation>
    </message>
    <message>
        <source>dominant seventh, sharp ninth</source>
        <translation>settima di dominante, nona eccedente</translation>
    </message>
    <message>
        <source>dominant seventh, flat ninth</source>
        <translation>settima di dominante, nona minore</translation>
    </message>
    <message>
        <source>eleventh</source>
        <translation>undicesima</translation>
    </message>
    <message>
        <source>thirteenth</source>
        <translation>tredicesima</translation>
    </message>
</context>
<context>
    <name>ChordInversion</name>
    <message>
        <source>%1, 1st inversion</source>
        <translation>%1, primo rivolto</translation>
    </message>
    <message>
        <source>%1, 2nd inversion</source>
        <translation>%1, secondo rivolto</translation>
    </message>
    <message>
        <source>%1, 3rd inversion</source>
        <translation>%1, terzo rivolto</translation>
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
Ogni tasto di ogni finestra è nella pagina di manuale: man tonvera
La guida utente si apre in Tonvera con F1 (Aiuto &gt; Guida utente) ed è il file
  %1
</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony.</source>
        <translation>Educazione dell&apos;orecchio per musicisti: note, intervalli, accordi, scale e armonia.</translation>
    </message>
    <message>
        <source>Play the built-in synthesizer with this SoundFont (as TONVERA_SOUNDFONT does).</source>
        <translation>Suona il sintetizzatore integrato con questa SoundFont (come TONVERA_SOUNDFONT).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1: %2
Prova &apos;%3 --help&apos; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1: argomento inatteso &apos;%2&apos;
Prova &apos;%3 --help&apos; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>Listen for sung answers on this record source of the sound server, or on its default source with &apos;default&apos; (as TONVERA_MICROPHONE does).</source>
        <translation>Ascolta le risposte cantate da questa sorgente di registrazione del server audio, o dalla sua sorgente predefinita con &apos;default&apos; (come TONVERA_MICROPHONE).</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SORGENTE</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Tonvera needs a graphical desktop: no display could be opened (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>Tonvera ha bisogno di un desktop grafico: non è stato possibile aprire alcun display (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Avvialo in una sessione desktop, o imposta DISPLAY o WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>ExerciseSession</name>
    <message>
        <source>You played %1</source>
        <translation>Hai suonato %1</translation>
    </message>
    <message>
        <source>: not one of the answers</source>
        <translation>: nessuna delle risposte</translation>
    </message>
    <message>
        <source>You sang %1</source>
        <translation>Hai cantato %1</translation>
    </message>
</context>
<context>
    <name>ExerciseVocabulary</name>
    <message>
        <source>Chords</source>
        <translation>Accordi</translation>
    </message>
    <message>
        <source>Interval time [ms]</source>
        <translation>Durata dell&apos;intervallo [ms]</translation>
    </message>
    <message>
        <source>Armony</source>
        <translation>Armonia</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Durata dell&apos;arpeggio [ms]</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalli</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodia</translation>
    </message>
    <message>
        <source>Multiple notes delay [ms]</source>
        <translation>Distanza tra le note [ms]</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation>Distanza [ms]</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>Ri&amp;vela</translation>
    </message>
    <message>
        <source>Stop noise!</source>
        <translation>Ferma il suono!</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>Auto NEW</source>
        <translation>NUOVA automatica</translation>
    </message>
    <message>
        <source>Don&apos;t show anwers</source>
        <translation>Non mostrare le risposte</translation>
    </message>
    <message>
        <source>Auto NEW pause [ms]</source>
        <translation>Pausa prima di NUOVA automatica [ms]</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Risposte esatte</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Test options</source>
        <translation>Opzioni del test</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Modalità test</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Senza test</translation>
    </message>
    <message>
        <source>Favour my mistakes</source>
        <translation>Insisti sui miei errori</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Sbagliato!</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contesto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadenza</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Bordone</translation>
    </message>
    <message>
        <source>Every question</source>
        <translation>A ogni domanda</translation>
    </message>
    <message>
        <source>When the key changes</source>
        <translation>Quando cambia la tonalità</translation>
    </message>
    <message>
        <source>On Repeat only</source>
        <translation>Solo con Ripeti</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>No context</source>
        <translation>Nessun contesto</translation>
    </message>
    <message>
        <source>Beat [ms]</source>
        <translation>Battito [ms]</translation>
    </message>
    <message>
        <source>Context beat [ms]</source>
        <translation>Battito del contesto [ms]</translation>
    </message>
</context>
<context>
    <name>Formchords</name>
    <message>
        <source>Chords</source>
        <translation>Accordi</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Successione</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accordo</translation>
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
        <translation>Scale e modi</translation>
    </message>
</context>
<context>
    <name>HarmonyKey</name>
    <message>
        <source> maj</source>
        <translation> maggiore</translation>
    </message>
    <message>
        <source> min</source>
        <translation> minore</translation>
    </message>
    <message>
        <source> dim</source>
        <translation> diminuito</translation>
    </message>
    <message>
        <source> mag</source>
        <translation> maggiore</translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Pianoforte a coda</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Pianoforte brillante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Pianoforte a coda elettrico</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Pianoforte honky-tonk</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation>Piano con chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavicembalo</translation>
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
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilofono</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campane tubolari</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Salterio</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Organo Hammond</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Organo percussivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Organo rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Organo da chiesa</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Fisarmonica</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armonica a bocca</translation>
    </message>
    <message>
        <source>Tango Accordian</source>
        <translation>Bandoneón</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Chitarra classica (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Chitarra acustica (acciaio)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Chitarra elettrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Chitarra elettrica (pulita)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Chitarra elettrica (stoppata)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Chitarra overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Chitarra distorta</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armonici di chitarra</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basso acustico</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Basso elettrico (dita)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Basso elettrico (plettro)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basso fretless</translation>
    </message>
    <message>
        <source>Slap Bass </source>
        <translation>Basso slap </translation>
    </message>
    <message>
        <source>Synth Bass </source>
        <translation>Basso synth </translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violino</translation>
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
        <translation>Contrabbasso</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Archi in tremolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Archi in pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>String Ensemble </source>
        <translation>Orchestra d&apos;archi </translation>
    </message>
    <message>
        <source>Synth Strings </source>
        <translation>Archi synth </translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro «Aah»</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voce «Ooh»</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voce synth</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Colpo d&apos;orchestra</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Tromba</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Basso tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Tromba con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Corno</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sezione di ottoni</translation>
    </message>
    <message>
        <source>Synth Brass </source>
        <translation>Ottoni synth </translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sax soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Sax contralto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Sax tenore</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Sax baritono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglese</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagotto</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinetto</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Ottavino</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauto</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauto dolce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauto di Pan</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Bottiglia soffiata</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Fischio</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead (square)</source>
        <translation>Lead (quadra)</translation>
    </message>
    <message>
        <source>Lead (sawtooth)</source>
        <translation>Lead (dente di sega)</translation>
    </message>
    <message>
        <source>Lead (caliope lead)</source>
        <translation>Lead (calliope)</translation>
    </message>
    <message>
        <source>Lead (chiff lead)</source>
        <translation>Lead (chiff)</translation>
    </message>
    <message>
        <source>Lead (charang)</source>
        <translation>Lead (charang)</translation>
    </message>
    <message>
        <source>Lead (voice)</source>
        <translation>Lead (voce)</translation>
    </message>
    <message>
        <source>Lead (fifths)</source>
        <translation>Lead (quinte)</translation>
    </message>
    <message>
        <source>Lead (brass + lead)</source>
        <translation>Lead (ottoni + lead)</translation>
    </message>
    <message>
        <source>Pad (new age)</source>
        <translation>Pad (new age)</translation>
    </message>
    <message>
        <source>Pad (warm)</source>
        <translation>Pad (caldo)</translation>
    </message>
    <message>
        <source>Pad (polysynth)</source>
        <translation>Pad (polysynth)</translation>
    </message>
    <message>
        <source>Pad (choir)</source>
        <translation>Pad (coro)</translation>
    </message>
    <message>
        <source>Pad (bowed)</source>
        <translation>Pad (archetto)</translation>
    </message>
    <message>
        <source>Pad (metallic)</source>
        <translation>Pad (metallico)</translation>
    </message>
    <message>
        <source>Pad (halo)</source>
        <translation>Pad (alone)</translation>
    </message>
    <message>
        <source>Pad (sweep)</source>
        <translation>Pad (sweep)</translation>
    </message>
    <message>
        <source>FX (rain)</source>
        <translation>Effetto (pioggia)</translation>
    </message>
    <message>
        <source>FX (soundtrack)</source>
        <translation>Effetto (colonna sonora)</translation>
    </message>
    <message>
        <source>FX (crystal)</source>
        <translation>Effetto (cristallo)</translation>
    </message>
    <message>
        <source>FX (atmosphere)</source>
        <translation>Effetto (atmosfera)</translation>
    </message>
    <message>
        <source>FX (brightness)</source>
        <translation>Effetto (brillantezza)</translation>
    </message>
    <message>
        <source>FX (goblins)</source>
        <translation>Effetto (folletti)</translation>
    </message>
    <message>
        <source>FX (echoes)</source>
        <translation>Effetto (echi)</translation>
    </message>
    <message>
        <source>FX (sci-fi)</source>
        <translation>Effetto (fantascienza)</translation>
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
        <translation>Cornamusa</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violino popolare</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campanellino</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melodico</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batteria synth</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Piatto al contrario</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Rumore dei tasti della chitarra</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Respiro</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Riva del mare</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Cinguettio</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Squillo di telefono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Sparo</translation>
    </message>
</context>
<context>
    <name>IntervalCatalogue</name>
    <message>
        <source>Unison</source>
        <translation>Unisono</translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation>Seconda minore</translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation>Seconda maggiore</translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation>Terza minore</translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation>Terza maggiore</translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation>Quarta giusta</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Quarta giusta</translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation>Quinta diminuita</translation>
    </message>
    <message>
        <source>5th perfect</source>
        <translation>Quinta giusta</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>Quinta giusta</translation>
    </message>
    <message>
        <source>6th minor</source>
        <translation>Sesta minore</translation>
    </message>
    <message>
        <source>6th major</source>
        <translation>Sesta maggiore</translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation>Settima minore</translation>
    </message>
    <message>
        <source>7th major</source>
        <translation>Settima maggiore</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Ottava</translation>
    </message>
</context>
<context>
    <name>InversionChoice</name>
    <message>
        <source>Inversions:</source>
        <translation>Rivolti:</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Stato fondamentale</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
</context>
<context>
    <name>JackMidiOut</name>
    <message>
        <source>the JACK server refused a new client</source>
        <translation>il server JACK ha rifiutato un nuovo client</translation>
    </message>
    <message>
        <source>the JACK server refused a MIDI output port</source>
        <translation>il server JACK ha rifiutato una porta di uscita MIDI</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>il server JACK non ha avviato il nostro client</translation>
    </message>
    <message>
        <source>JACK did not connect our port to it</source>
        <translation>JACK non vi ha collegato la nostra porta</translation>
    </message>
</context>
<context>
    <name>JackOutput</name>
    <message>
        <source>no JACK server is running</source>
        <translation>nessun server JACK è in esecuzione</translation>
    </message>
    <message>
        <source>the JACK server refused a client</source>
        <translation>il server JACK ha rifiutato un client</translation>
    </message>
    <message>
        <source>the JACK server refused our output ports</source>
        <translation>il server JACK ha rifiutato le nostre porte di uscita</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>il server JACK non ha avviato il nostro client</translation>
    </message>
    <message>
        <source>the JACK server has shut down</source>
        <translation>il server JACK si è chiuso</translation>
    </message>
</context>
<context>
    <name>LoadedSoundFont</name>
    <message>
        <source>did not finish loading within %1: a slow or hung disk or network share, or a file another program holds</source>
        <translation>non ha finito di caricarsi entro %1: un disco o una condivisione di rete lenti o bloccati, o un file trattenuto da un altro programma</translation>
    </message>
    <message>
        <source>The SoundFont chosen on the command line (--soundfont) cannot be used: %1.
The built-in synthesizer uses %2 instead.</source>
        <translation>La SoundFont scelta sulla riga di comando (--soundfont) non può essere usata: %1.
Il sintetizzatore integrato usa invece %2.</translation>
    </message>
    <message>
        <source>The SoundFont chosen with the environment variable %1 cannot be used: %2.
The built-in synthesizer uses %3 instead.</source>
        <translation>La SoundFont scelta con la variabile d’ambiente %1 non può essere usata: %2.
Il sintetizzatore integrato usa invece %3.</translation>
    </message>
    <message>
        <source>The built-in synthesizer gave up on a SoundFont that did not finish loading within %1:%2
It uses %3 instead.</source>
        <translation>Il sintetizzatore integrato ha rinunciato a una SoundFont che non ha finito di caricarsi entro %1:%2
Usa invece %3.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI SoundFont. Looked for:%1
Install one with &quot;sudo apt install timgm6mb-soundfont&quot; (small, quick to load) or &quot;sudo apt install fluid-soundfont-gm&quot; (larger, richer sound), then open the built-in synthesizer again in Options. To use another SoundFont, start Tonvera with --soundfont and the path of a .sf2 or .sf3 file, or with the environment variable %2 set to that path.</source>
        <translation>Il sintetizzatore integrato non ha trovato nessuna SoundFont General MIDI. Cercato in:%1
Installane una con «sudo apt install timgm6mb-soundfont» (piccola, veloce da caricare) o «sudo apt install fluid-soundfont-gm» (più grande, suono più ricco), poi riapri il sintetizzatore integrato in Opzioni. Per usare un’altra SoundFont, avvia Tonvera con --soundfont e il percorso di un file .sf2 o .sf3, o con la variabile d’ambiente %2 impostata su quel percorso.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guida utente</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tonvera 1.2</source>
        <translation>Tonvera 1.2</translation>
    </message>
    <message>
        <source>Exit from Tonvera 1.2?</source>
        <translation>Uscire da Tonvera 1.2?</translation>
    </message>
</context>
<context>
    <name>Microphone</name>
    <message>
        <source>Looking for microphones…</source>
        <translation>Ricerca dei microfoni…</translation>
    </message>
    <message>
        <source>No sound server runs, so no microphone can be heard.</source>
        <translation>Nessun server audio è in esecuzione, quindi nessun microfono può essere ascoltato.</translation>
    </message>
    <message>
        <source>The sound server has no microphone.</source>
        <translation>Il server audio non ha alcun microfono.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be heard (%2).</source>
        <translation>Il microfono &quot;%1&quot; non può essere ascoltato (%2).</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; can no longer be heard (%2); Tonvera has stopped listening.</source>
        <translation>Il microfono &quot;%1&quot; non può più essere ascoltato (%2); Tonvera ha smesso di ascoltare.</translation>
    </message>
    <message>
        <source>Default microphone</source>
        <translation>Microfono predefinito</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>All keyboards</source>
        <translation>Tutte le tastiere</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>No MIDI input system is available: start a JACK server (or load the ALSA sequencer) and connect a keyboard; Tonvera finds it within seconds.</source>
        <translation>Nessun sistema di ingresso MIDI disponibile: avvia un server JACK (o carica il sequencer ALSA) e collega una tastiera; Tonvera la trova in pochi secondi.</translation>
    </message>
</context>
<context>
    <name>Midi_interface</name>
    <message>
        <source>Invalid MIDI message (status %1, data %2, %3): a status must be 128 to 255 and data 0 to 127. Nothing was sent.</source>
        <translation>Messaggio MIDI non valido (stato %1, dati %2, %3): lo stato deve essere tra 128 e 255 e i dati tra 0 e 127. Non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>You must open the MIDI device first</source>
        <translation>Prima devi aprire il dispositivo MIDI</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be opened.</source>
        <translation>Non è stato possibile aprire l&apos;uscita MIDI &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened.</source>
        <translation>Non è stato possibile aprire l&apos;uscita MIDI.</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be closed.</source>
        <translation>Non è stato possibile chiudere l&apos;uscita MIDI &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The MIDI output could not be closed.</source>
        <translation>Non è stato possibile chiudere l&apos;uscita MIDI.</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output &quot;%1&quot;.</source>
        <translation>Non è stato possibile inviare una nota all&apos;uscita MIDI &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output.</source>
        <translation>Non è stato possibile inviare una nota all&apos;uscita MIDI.</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output &quot;%1&quot;.</source>
        <translation>Non è stato possibile inoltrare all&apos;uscita MIDI &quot;%1&quot; una nota suonata sulla tastiera MIDI.</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output.</source>
        <translation>Non è stato possibile inoltrare all&apos;uscita MIDI una nota suonata sulla tastiera MIDI.</translation>
    </message>
    <message>
        <source>The MIDI output failed.</source>
        <translation>L&apos;uscita MIDI non ha funzionato.</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>1st</source>
        <translation>1ª</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2ª</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3ª</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4ª</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5ª</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6ª</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7ª</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8ª</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9ª</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10ª</translation>
    </message>
</context>
<context>
    <name>OutputSearch</name>
    <message>
        <source>The audio output of the built-in synthesizer (%1) stopped: %2.
%3: the built-in synthesizer connects to it again by itself as soon as it answers (it tries every second), and plays from there. To play through another device meanwhile, choose it in Options.</source>
        <translation>L&apos;uscita audio del sintetizzatore integrato (%1) si è fermata: %2.
%3: il sintetizzatore integrato vi si ricollega da solo appena risponde (ci prova ogni secondo), e riprende a suonare da lì. Per suonare nel frattempo attraverso un altro dispositivo, sceglilo nelle Opzioni.</translation>
    </message>
</context>
<context>
    <name>PitchView</name>
    <message>
        <source>Nothing heard</source>
        <translation>Nessun suono</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) sharp</source>
        <translation>
            <numerusform>%1, crescente di %n centesimo</numerusform>
            <numerusform>%1, crescente di %n centesimi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) flat</source>
        <translation>
            <numerusform>%1, calante di %n centesimo</numerusform>
            <numerusform>%1, calante di %n centesimi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in tune</source>
        <translation>%1, intonato</translation>
    </message>
    <message>
        <source>Pitch heard</source>
        <translation>Altezza udita</translation>
    </message>
</context>
<context>
    <name>PulseCapture</name>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>impossibile avviare il client PulseAudio</translation>
    </message>
    <message>
        <source>the pitch cannot be tracked at this rate</source>
        <translation>l&apos;altezza non può essere seguita a questa frequenza di campionamento</translation>
    </message>
    <message>
        <source>the source is gone</source>
        <translation>la sorgente è scomparsa</translation>
    </message>
</context>
<context>
    <name>PulseOutput</name>
    <message>
        <source>the sound server took a new stream but connected it to no output (is its session manager, WirePlumber, running?)</source>
        <translation>il server audio ha accettato un nuovo flusso ma non l’ha collegato a nessuna uscita (il suo gestore di sessione, WirePlumber, è in esecuzione?)</translation>
    </message>
    <message>
        <source>the sound server did not take a new stream within %1</source>
        <translation>il server audio non ha accettato un nuovo flusso entro %1</translation>
    </message>
    <message>
        <source>PipeWire (through its PulseAudio service)</source>
        <translation>PipeWire (tramite il suo servizio PulseAudio)</translation>
    </message>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>impossibile avviare il client PulseAudio</translation>
    </message>
    <message>
        <source>the sound server refused a new stream (%1)</source>
        <translation>il server audio ha rifiutato un nuovo flusso (%1)</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>il server audio non risponde</translation>
    </message>
    <message>
        <source>the sound server ended our stream</source>
        <translation>il server audio ha chiuso il nostro flusso</translation>
    </message>
</context>
<context>
    <name>RealtimePriority</name>
    <message>
        <source>real-time priority %1</source>
        <translation>priorità in tempo reale %1</translation>
    </message>
    <message>
        <source>real-time priority %1 through RTKit</source>
        <translation>priorità in tempo reale %1 tramite RTKit</translation>
    </message>
    <message>
        <source>nice level %1 through RTKit</source>
        <translation>livello nice %1 tramite RTKit</translation>
    </message>
    <message>
        <source>nice level %1</source>
        <translation>livello nice %1</translation>
    </message>
    <message>
        <source>normal priority</source>
        <translation>priorità normale</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>%1.%2 seconds</source>
        <translation>%1,%2 secondi</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RootList</name>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <extracomment>%1 is the name of a note: &quot;C&quot;, &quot;Do&quot;, &quot;Cis&quot;</extracomment>
        <translation>%1 fisso</translation>
    </message>
</context>
<context>
    <name>RootListPanel</name>
    <message>
        <source>Root</source>
        <translation>Fondamentale</translation>
    </message>
</context>
<context>
    <name>ScaleCatalogue</name>
    <message>
        <source>Major</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>major</source>
        <translation>maggiore</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>minore</translation>
    </message>
    <message>
        <source>Armonic Minor</source>
        <translation>Minore armonica</translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation>minore armonica</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Minore melodica</translation>
    </message>
    <message>
        <source>melodic minor</source>
        <translation>minore melodica</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentatonica maggiore</translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation>pentatonica maggiore</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatonica minore</translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation>pentatonica minore</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuita</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>diminuita</translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation>Esatonale</translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation>esatonale</translation>
    </message>
    <message>
        <source>Cromatic</source>
        <translation>Cromatica</translation>
    </message>
    <message>
        <source>cromatic</source>
        <translation>cromatica</translation>
    </message>
    <message>
        <source>Major Neapolitan</source>
        <translation>Napoletana maggiore</translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation>napoletana maggiore</translation>
    </message>
    <message>
        <source>Minor Neapolitan</source>
        <translation>Napoletana minore</translation>
    </message>
    <message>
        <source>minor neapolitan</source>
        <translation>napoletana minore</translation>
    </message>
    <message>
        <source>Enigmatic</source>
        <translation>Enigmatica</translation>
    </message>
    <message>
        <source>enigmatic</source>
        <translation>enigmatica</translation>
    </message>
    <message>
        <source>Ungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>ungarian</source>
        <translation>ungherese</translation>
    </message>
    <message>
        <source>Doric</source>
        <translation>Dorico</translation>
    </message>
    <message>
        <source>doric</source>
        <translation>dorico</translation>
    </message>
    <message>
        <source>Frigian</source>
        <translation>Frigio</translation>
    </message>
    <message>
        <source>frigian</source>
        <translation>frigio</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lidio</translation>
    </message>
    <message>
        <source>lydian</source>
        <translation>lidio</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Misolidio</translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation>misolidio</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrio</translation>
    </message>
    <message>
        <source>locrian</source>
        <translation>locrio</translation>
    </message>
</context>
<context>
    <name>SoundFontLoad</name>
    <message>
        <source>FluidSynth could not create a synthesizer (%1). Reinstall the package libfluidsynth3 and start Tonvera again.</source>
        <translation>FluidSynth non ha potuto creare un sintetizzatore (%1). Reinstalla il pacchetto libfluidsynth3 e riavvia Tonvera.</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abbandonato</translation>
    </message>
    <message>
        <source>a folder with no .sf2 or .sf3 file</source>
        <translation>una cartella senza file .sf2 o .sf3</translation>
    </message>
    <message>
        <source>a folder; none of its SoundFonts can be used: %1</source>
        <translation>una cartella; nessuna delle sue SoundFont è utilizzabile: %1</translation>
    </message>
</context>
<context>
    <name>SoundFontLocator</name>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>una pipe con nome (FIFO), non un file</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un dispositivo, non un file</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, non un file</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>non può essere letto: permesso negato</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <source>not a SoundFont</source>
        <translation>non è una SoundFont</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
</context>
<context>
    <name>SoundFontProbe</name>
    <message>
        <source>not a usable SoundFont</source>
        <translation>non è una SoundFont utilizzabile</translation>
    </message>
    <message>
        <source>not a usable SoundFont: %1</source>
        <translation>non è una SoundFont utilizzabile: %1</translation>
    </message>
    <message>
        <source>has no instrument at program %1 of bank 0, the instrument Tonvera starts with</source>
        <translation>non ha nessuno strumento al programma %1 del banco 0, lo strumento con cui Tonvera inizia</translation>
    </message>
    <message>
        <source>loads, but its instrument %1 plays no sound: the file may be damaged</source>
        <translation>si carica, ma il suo strumento %1 non produce alcun suono: il file potrebbe essere danneggiato</translation>
    </message>
    <message>
        <source>FluidSynth could not start</source>
        <translation>FluidSynth non è riuscito ad avviarsi</translation>
    </message>
    <message>
        <source>loads, but none of its instruments plays a sound: the file may be damaged</source>
        <translation>si carica, ma nessuno dei suoi strumenti produce suono: il file potrebbe essere danneggiato</translation>
    </message>
</context>
<context>
    <name>StatisticsTables</name>
    <message>
        <source>Asked</source>
        <translation>Chieste</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Esatte</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Median time [s]</source>
        <translation>Tempo mediano [s]</translation>
    </message>
    <message>
        <source>Asked \ answered</source>
        <translation>Chiesto \ risposto</translation>
    </message>
    <message>
        <source>asked %1, answered %2: %3</source>
        <translation>chiesto %1, risposto %2: %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics - %1</source>
        <translation>Statistiche - %1</translation>
    </message>
    <message>
        <source>&amp;Weakest first</source>
        <translation>Prima i più &amp;deboli</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Answers per entry</source>
        <translation>Risposte per voce</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusioni</translation>
    </message>
    <message>
        <source>C&amp;onfusions: a row per entry asked, a column per entry answered</source>
        <translation>C&amp;onfusioni: una riga per voce chiesta, una colonna per voce risposta</translation>
    </message>
    <message>
        <source>Counted for this exercise since Tonvera started or since its last Reset. Switching to another exercise and back keeps these counts; only the Test frame&apos;s score starts anew.</source>
        <translation>Contato per questo esercizio dall&apos;avvio di Tonvera o dall&apos;ultimo azzeramento. Passare a un altro esercizio e tornare conserva questi conteggi; solo il punteggio del riquadro Test riparte da zero.</translation>
    </message>
</context>
<context>
    <name>SynthEngine</name>
    <message>
        <source>The built-in synthesizer has no audio output open.</source>
        <translation>Il sintetizzatore integrato non ha alcuna uscita audio aperta.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open. Open Options and close the window to open it again.</source>
        <translation>Il sintetizzatore integrato non è aperto. Apri le Opzioni e chiudi la finestra per riaprirlo.</translation>
    </message>
    <message>
        <source>The built-in synthesizer reported error %1.</source>
        <translation>Il sintetizzatore integrato ha segnalato l&apos;errore %1.</translation>
    </message>
    <message>
        <source>Audio output: %1</source>
        <translation>Uscita audio: %1</translation>
    </message>
    <message>
        <source>Audio output: being opened</source>
        <translation>Uscita audio: in apertura</translation>
    </message>
    <message>
        <source>Audio output: none answers yet (the built-in synthesizer looks for one every second)</source>
        <translation>Uscita audio: ancora nessuna risponde (il sintetizzatore integrato ne cerca una ogni secondo)</translation>
    </message>
</context>
<context>
    <name>SynthSender</name>
    <message>
        <source>The built-in synthesizer was sent %1, which is not a MIDI message (its first byte must be 0x80 or more).</source>
        <translation>Il sintetizzatore integrato ha ricevuto %1, che non è un messaggio MIDI (il suo primo byte deve essere 0x80 o più).</translation>
    </message>
    <message>
        <source>The built-in synthesizer got more MIDI messages at once than it can take; some were dropped.</source>
        <translation>Il sintetizzatore integrato ha ricevuto più messaggi MIDI insieme di quanti ne possa prendere; alcuni sono stati scartati.</translation>
    </message>
</context>
<context>
    <name>SystemMidiService</name>
    <message>
        <source>Unknown MIDI error %1.</source>
        <translation>Errore MIDI sconosciuto %1.</translation>
    </message>
    <message>
        <source>Built-in synthesizer&apos;s SoundFont: %1</source>
        <translation>SoundFont del sintetizzatore integrato: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n underrun(s)</source>
        <translation>
            <numerusform>%n interruzione del suono</numerusform>
            <numerusform>%n interruzioni del suono</numerusform>
        </translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizzatore integrato</translation>
    </message>
    <message>
        <source>There is no MIDI output device with this number. Open Options and choose a device from the list.</source>
        <translation>Non c&apos;è alcun dispositivo di uscita MIDI con questo numero. Apri le Opzioni e scegli un dispositivo dall&apos;elenco.</translation>
    </message>
    <message>
        <source>The MIDI output device is not open. Open Options and close the window to open it again.</source>
        <translation>Il dispositivo di uscita MIDI non è aperto. Apri le Opzioni e chiudi la finestra per riaprirlo.</translation>
    </message>
    <message>
        <source>Built-in synthesizer: no usable SoundFont found</source>
        <translation>Sintetizzatore integrato: nessuna SoundFont utilizzabile trovata</translation>
    </message>
    <message numerus="yes">
        <source>%n late note(s)</source>
        <translation>
            <numerusform>%n nota in ritardo</numerusform>
            <numerusform>%n note in ritardo</numerusform>
        </translation>
    </message>
    <message>
        <source>No real-time priority for the audio output: it plays with a larger buffer (%1 frames), which a busy desktop needs without it</source>
        <translation>Nessuna priorità in tempo reale per l’uscita audio: suona con un buffer più grande (%1 frame), che senza di essa serve a un desktop carico</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>The MIDI port %1 is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>La porta MIDI %1 non c&apos;è più; forse è stata scollegata o il suo programma è stato chiuso. Apri le Opzioni per scegliere un altro dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port %1 is no longer there: %2. Start the JACK server again, then open Options to choose the device.</source>
        <translation>La porta MIDI %1 non c&apos;è più: %2. Riavvia il server JACK, poi apri le Opzioni per scegliere il dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened: ALSA does not answer, because it is waiting for the sound server (PulseAudio or PipeWire), which does not answer. Restart the sound server, or open Options to choose another device.</source>
        <translation>Non è stato possibile aprire la porta MIDI %1: ALSA non risponde, perché attende il server audio (PulseAudio o PipeWire), che non risponde. Riavvia il server audio, o apri le Opzioni per scegliere un altro dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Open Options to choose another device.</source>
        <translation>Non è stato possibile aprire la porta MIDI %1 (%2). Apri le Opzioni per scegliere un altro dispositivo.</translation>
    </message>
    <message>
        <source>no JACK server is running now</source>
        <translation>nessun server JACK è più in esecuzione</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Check the JACK server, then open Options to choose the device again.</source>
        <translation>Non è stato possibile aprire la porta MIDI %1 (%2). Controlla il server JACK, poi apri le Opzioni per scegliere di nuovo il dispositivo.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed: the JACK server has not taken the last %2 messages, so it seems to be stalled. Check that the JACK server runs (restart it if need be), then open Options to choose the device again.</source>
        <translation>L&apos;invio alla porta MIDI %1 non è riuscito: il server JACK non ha preso gli ultimi %2 messaggi, quindi sembra bloccato. Controlla che il server JACK sia in esecuzione (riavvialo se serve), poi apri le Opzioni per scegliere di nuovo il dispositivo.</translation>
    </message>
    <message>
        <source>the JACK server has stopped</source>
        <translation>il server JACK si è fermato</translation>
    </message>
    <message>
        <source>A MIDI message starting with %1 is not a short message (it needs a status byte from 0x80 to 0xFF, and no system exclusive one). Nothing was sent to %2.</source>
        <translation>Un messaggio MIDI che inizia con %1 non è un messaggio breve (serve un byte di stato da 0x80 a 0xFF, e non di sistema esclusivo). Non è stato inviato nulla a %2.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed (%2). Open Options to choose another device.</source>
        <translation>L&apos;invio alla porta MIDI %1 non è riuscito (%2). Apri le Opzioni per scegliere un altro dispositivo.</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Nessun errore.</translation>
    </message>
    <message>
        <source>There is no MIDI port with this number in the list. Open Options to choose a device from a fresh list.</source>
        <translation>Nell&apos;elenco non c&apos;è alcuna porta MIDI con questo numero. Apri le Opzioni per scegliere un dispositivo da un elenco aggiornato.</translation>
    </message>
    <message>
        <source>The MIDI port is not open. Open Options and choose the device again.</source>
        <translation>La porta MIDI non è aperta. Apri le Opzioni e scegli di nuovo il dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port you chose is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>La porta MIDI scelta non c&apos;è più; forse è stata scollegata o il suo programma è stato chiuso. Apri le Opzioni per scegliere un altro dispositivo.</translation>
    </message>
    <message>
        <source>A MIDI port could not be opened or written. Open Options to choose another device.</source>
        <translation>Non è stato possibile aprire o scrivere una porta MIDI. Apri le Opzioni per scegliere un altro dispositivo.</translation>
    </message>
    <message>
        <source>Unknown MIDI port error %1.</source>
        <translation>Errore sconosciuto della porta MIDI %1.</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Tonvera user guide</source>
        <translation>Guida utente di Tonvera</translation>
    </message>
    <message>
        <source>The user guide could not be read: %1 (%2). It is installed with Tonvera, from doc/guide.md of its sources.</source>
        <translation>Non è stato possibile leggere la guida utente: %1 (%2). Viene installata con Tonvera, dal file doc/guide.md dei suoi sorgenti.</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida utente</translation>
    </message>
</context>
<context>
    <name>formabout</name>
    <message>
        <source>Release %1   18 December 2026</source>
        <translation>Versione %1   18 dicembre 2026</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony. Made by the Tonvera developers. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Educazione dell&apos;orecchio per musicisti: note, intervalli, accordi, scale e armonia. Realizzato dagli sviluppatori di Tonvera. Software libero con licenza GNU General Public License, versione 3 o successiva.</translation>
    </message>
    <message>
        <source>Sound by FluidSynth with a General MIDI SoundFont of your system; MIDI ports through RtMidi; windows by Qt.</source>
        <translation>Suono di FluidSynth con una SoundFont General MIDI del tuo sistema; porte MIDI tramite RtMidi; finestre di Qt.</translation>
    </message>
    <message>
        <source>About Tonvera 1.2</source>
        <translation>Informazioni su Tonvera 1.2</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;User guide&lt;/a&gt; (F1)</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Guida utente&lt;/a&gt; (F1)</translation>
    </message>
    <message>
        <source>A C major arpeggio on a staff, each note above the key that sounds it, on a keyboard strip</source>
        <translation>Un arpeggio di do maggiore su un pentagramma, ogni nota sopra il tasto che la suona, su una striscia di tastiera</translation>
    </message>
</context>
<context>
    <name>formarmonia</name>
    <message>
        <source>Degree %1</source>
        <translation>Grado %1</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accordo</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Successione</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpeggio</translation>
    </message>
    <message>
        <source>2 roots</source>
        <translation>2 fondamentali</translation>
    </message>
</context>
<context>
    <name>formintervalli</name>
    <message>
        <source>Interval Choose              Play</source>
        <translation>Intervallo Scegli             Suona</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Discending</source>
        <translation>Discendente</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Insieme</translation>
    </message>
</context>
<context>
    <name>formmelody</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Ottave</translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation>N° di note</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Tutte le note</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Nessuna nota</translation>
    </message>
    <message>
        <source>%1 octave</source>
        <translation>%1 ottava</translation>
    </message>
    <message>
        <source>All octaves</source>
        <translation>Tutte le ottave</translation>
    </message>
    <message>
        <source>No octaves</source>
        <translation>Nessuna ottava</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>&quot;Hear it, name it, know it.&quot;</source>
        <translation>«Ascoltalo, nominalo, conoscilo.»</translation>
    </message>
    <message>
        <source>Made by the Tonvera developers. Free to use and share.</source>
        <translation>Realizzato dagli sviluppatori di Tonvera. Libero da usare e condividere.</translation>
    </message>
</context>
<context>
    <name>optionsform</name>
    <message>
        <source>MIDI Device</source>
        <translation>Dispositivo MIDI</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canale MIDI</translation>
    </message>
    <message>
        <source>Volume (0-127)</source>
        <translation>Volume (0-127)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Ingresso MIDI</translation>
    </message>
    <message>
        <source>Sound the keys I play</source>
        <translation>Fai suonare i tasti che suono</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>No MIDI output device found</source>
        <translation>Nessun dispositivo di uscita MIDI trovato</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) dropped</source>
        <translation>
            <numerusform>%n evento scartato</numerusform>
            <numerusform>%n eventi scartati</numerusform>
        </translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nomi delle note</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Ignore the octave I sing in</source>
        <translation>Ignora l&apos;ottava in cui canto</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Microphone sensitivity</source>
        <translation>Sensibilità del microfono</translation>
    </message>
    <message>
        <source>±25 cents</source>
        <translation>±25 centesimi</translation>
    </message>
    <message>
        <source>±50 cents</source>
        <translation>±50 centesimi</translation>
    </message>
</context>
</TS>
