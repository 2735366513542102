<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlsaSink</name>
    <message>
        <source>no stereo playback at this rate</source>
        <translation>no hay reproducción estéreo a esta frecuencia</translation>
    </message>
    <message>
        <source>the device refused its buffer settings</source>
        <translation>el dispositivo ha rechazado su configuración de búfer</translation>
    </message>
    <message>
        <source>the device refused its start settings</source>
        <translation>el dispositivo ha rechazado su configuración de inicio</translation>
    </message>
    <message>
        <source>cannot open the device</source>
        <translation>no se puede abrir el dispositivo</translation>
    </message>
    <message>
        <source>the device stopped taking audio</source>
        <translation>el dispositivo ha dejado de aceptar audio</translation>
    </message>
    <message>
        <source>the device did not restart</source>
        <translation>el dispositivo no se ha reiniciado</translation>
    </message>
</context>
<context>
    <name>AudioConnection</name>
    <message>
        <source>the sound server took the stream but connected it to no output within %1</source>
        <translation>el servidor de sonido aceptó el flujo pero no lo conectó a ninguna salida en %1</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server took its stream but connected it to no output. Tried:</source>
        <translation>El sintetizador integrado no pudo abrir ninguna salida de audio: el servidor de sonido aceptó su flujo pero no lo conectó a ninguna salida. Se probó:</translation>
    </message>
    <message>
        <source>The sound server (PipeWire) took the stream but connected it to no output: is its session manager (WirePlumber) running? Start it (for example with &quot;systemctl --user start wireplumber&quot;), then restart the sound server if it still plays nothing.</source>
        <translation>El servidor de sonido (PipeWire) aceptó el flujo pero no lo conectó a ninguna salida: ¿está en marcha su gestor de sesión (WirePlumber)? Inícielo (por ejemplo con «systemctl --user start wireplumber») y después reinicie el servidor de sonido si sigue sin sonar nada.</translation>
    </message>
    <message>
        <source>the sound server does not answer (no reply within %1)</source>
        <translation>el servidor de sonido no responde (ninguna respuesta en %1)</translation>
    </message>
    <message>
        <source>not tried: ALSA is waiting for the sound server, which does not answer</source>
        <translation>no probado: ALSA espera al servidor de sonido, que no responde</translation>
    </message>
    <message>
        <source>not tried: it plays through the same sound server</source>
        <translation>no probado: suena a través del mismo servidor de sonido</translation>
    </message>
    <message>
        <source>the device does not answer (no reply within %1)</source>
        <translation>el dispositivo no responde (ninguna respuesta en %1)</translation>
    </message>
    <message>
        <source>the JACK server does not answer (no reply within %1)</source>
        <translation>el servidor JACK no responde (ninguna respuesta en %1)</translation>
    </message>
    <message>
        <source>PulseAudio (or PipeWire)</source>
        <translation>PulseAudio (o PipeWire)</translation>
    </message>
    <message>
        <source>Check that the desktop&apos;s sound server (PulseAudio or PipeWire) is running</source>
        <translation>Comprueba que el servidor de sonido del escritorio (PulseAudio o PipeWire) esté en marcha</translation>
    </message>
    <message>
        <source>ALSA device &quot;%1&quot;</source>
        <translation>dispositivo ALSA «%1»</translation>
    </message>
    <message>
        <source>Check that the sound card (or the sound server behind the ALSA device) is still there and not held by another program</source>
        <translation>Comprueba que la tarjeta de sonido (o el servidor de sonido detrás del dispositivo ALSA) siga ahí y que no la ocupe otro programa</translation>
    </message>
    <message>
        <source>Check that the JACK server is running (start it again, for example with QjackCtl or &quot;jack_control start&quot;)</source>
        <translation>Comprueba que el servidor JACK esté en marcha (vuelve a iniciarlo, por ejemplo con QjackCtl o &quot;jack_control start&quot;)</translation>
    </message>
    <message>
        <source>The built-in synthesizer stays open and connects to the audio output by itself as soon as one answers (it tries every second); the notes played meanwhile are not heard. To play through a MIDI port instead, choose it in Options.</source>
        <translation>El sintetizador integrado sigue abierto y se conecta solo a la salida de audio en cuanto una responda (lo intenta cada segundo); las notas tocadas mientras tanto no se oyen. Para tocar a través de un puerto MIDI, elígelo en Opciones.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server does not answer. Tried:</source>
        <translation>El sintetizador integrado no ha podido abrir una salida de audio: el servidor de sonido no responde. Probado:</translation>
    </message>
    <message>
        <source>The sound server (PulseAudio or PipeWire) accepted the connection but gave no answer: it may be stopped or hanging. Restart it (for example with &quot;systemctl --user restart pipewire-pulse&quot; or &quot;pulseaudio -k&quot;).</source>
        <translation>El servidor de sonido (PulseAudio o PipeWire) ha aceptado la conexión pero no ha respondido: puede estar detenido o bloqueado. Reinícialo (por ejemplo con &quot;systemctl --user restart pipewire-pulse&quot; o &quot;pulseaudio -k&quot;).</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output. Tried:</source>
        <translation>El sintetizador integrado no ha podido abrir una salida de audio. Probado:</translation>
    </message>
    <message>
        <source>Start your desktop&apos;s sound server (PulseAudio or PipeWire, for example with &quot;systemctl --user start pipewire-pulse&quot; or &quot;pulseaudio --start&quot;), or check that a sound card is present and not held by another program.</source>
        <translation>Inicia el servidor de sonido de tu escritorio (PulseAudio o PipeWire, por ejemplo con &quot;systemctl --user start pipewire-pulse&quot; o &quot;pulseaudio --start&quot;), o comprueba que haya una tarjeta de sonido y que no la ocupe otro programa.</translation>
    </message>
</context>
<context>
    <name>BoxPreset</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Tríadas</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principales</translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation>Intervalos principales</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODOS</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>Do mayor</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation>Todas  las escalas</translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation>Escalas principales</translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation>Todos los modos</translation>
    </message>
</context>
<context>
    <name>CatalogueFrame</name>
    <message>
        <source>Ask %1</source>
        <translation>Preguntar: %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Responder: %1</translation>
    </message>
</context>
<context>
    <name>ChildSoundFontCheck</name>
    <message>
        <source>could not be checked: %1 did not start (%2)</source>
        <translation>no se pudo comprobar: %1 no se inició (%2)</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonado</translation>
    </message>
    <message>
        <source>its test load in a separate process did not finish within %1: the file is damaged, on a disk or network share that does not answer, or held by another program</source>
        <translation>su carga de prueba en un proceso aparte no terminó en %1: el archivo está dañado, en un disco o recurso compartido de red que no responde, o retenido por otro programa</translation>
    </message>
    <message>
        <source>its test load in a separate process crashed (signal %1): the file is damaged</source>
        <translation>su carga de prueba en un proceso aparte terminó abruptamente (señal %1): el archivo está dañado</translation>
    </message>
    <message>
        <source>its test load in a separate process failed (exit status %1): the file is damaged</source>
        <translation>su carga de prueba en un proceso aparte falló (estado de salida %1): el archivo está dañado</translation>
    </message>
</context>
<context>
    <name>ChordCatalogue</name>
    <message>
        <source>maj</source>
        <translation>mayor</translation>
    </message>
    <message>
        <source>min</source>
        <translation>menor</translation>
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
        <translation>disminuido</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>aumentado</translation>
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
        <translation>mayor</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>dominant seventh</source>
        <translation>séptima de dominante</translation>
    </message>
    <message>
        <source>major seventh</source>
        <translation>séptima mayor</translation>
    </message>
    <message>
        <source>minor seventh</source>
        <translation>menor séptima</translation>
    </message>
    <message>
        <source>suspended fourth</source>
        <translation>cuarta suspendida</translation>
    </message>
    <message>
        <source>dominant seventh, suspended fourth</source>
        <translation>séptima de dominante, cuarta suspendida</translation>
    </message>
    <message>
        <source>major sixth</source>
        <translation>sexta mayor</translation>
    </message>
    <message>
        <source>minor sixth</source>
        <translation>menor sexta</translation>
    </message>
    <message>
        <source>dominant ninth</source>
        <translation>novena de dominante</translation>
    </message>
    <message>
        <source>minor ninth</source>
        <translation>menor novena</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>disminuido</translation>
    </message>
    <message>
        <source>augmented</source>
        <translation>aumentado</translation>
    </message>
    <message>
        <source>major ninth</source>
        <translation>novena mayor</translation>
    </message>
    <message>
        <source>dominant seventh, flat fifth</source>
        <translation>séptima de dominante, quinta disminuida</translation>
    </message>
    <message>
        <source>dominant seventh, sharp fifth</source>
        <translation>séptima de dominante, quinta aumentada</translation>
    </message>
    <message>
        <source>dominant seventh, sharp ninth</source>
        <translation>séptima de dominante, novena aumentada</translation>
    </message>
    <message>
        <source>dominant seventh, flat ninth</source>
        <translation>séptima de dominante, novena menor</translation>
    </message>
    <message>
        <source>eleventh</source>
        <translation>oncena</translation>
    </message>
    <message>
        <source>thirteenth</source>
        <translation>trecena</translation>
    </message>
</context>
<context>
    <name>ChordInversion</name>
    <message>
        <source>%1, 1st inversion</source>
        <translation>%1, primera inversión</translation>
    </message>
    <message>
        <source>%1, 2nd inversion</source>
        <translation>%1, segunda inversión</translation>
    </message>
    <message>
        <source>%1, 3rd inversion</source>
        <translation>%1, tercera inversión</translation>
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
Cada tecla de cada ventana figura en la página de manual: man tonvera
La guía del usuario se abre en Tonvera con F1 (Ayuda &gt; Guía del usuario) y es el archivo
  %1
</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony.</source>
        <translation>Entrenamiento auditivo para músicos: notas, intervalos, acordes, escalas y armonía.</translation>
    </message>
    <message>
        <source>Play the built-in synthesizer with this SoundFont (as TONVERA_SOUNDFONT does).</source>
        <translation>Tocar el sintetizador integrado con esta SoundFont (como TONVERA_SOUNDFONT).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1: %2
Prueba &apos;%3 --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1: argumento inesperado &apos;%2&apos;
Prueba &apos;%3 --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>Listen for sung answers on this record source of the sound server, or on its default source with &apos;default&apos; (as TONVERA_MICROPHONE does).</source>
        <translation>Escuchar las respuestas cantadas en esta fuente de grabación del servidor de sonido, o en su fuente predeterminada con &apos;default&apos; (como TONVERA_MICROPHONE).</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>FUENTE</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Tonvera needs a graphical desktop: no display could be opened (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>Tonvera necesita un escritorio gráfico: no se ha podido abrir ninguna pantalla (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Inícialo en una sesión de escritorio, o define DISPLAY o WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>ExerciseSession</name>
    <message>
        <source>You played %1</source>
        <translation>Has tocado %1</translation>
    </message>
    <message>
        <source>: not one of the answers</source>
        <translation>: ninguna de las respuestas</translation>
    </message>
    <message>
        <source>You sang %1</source>
        <translation>Has cantado %1</translation>
    </message>
</context>
<context>
    <name>ExerciseVocabulary</name>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>Interval time [ms]</source>
        <translation>Duración del intervalo [ms]</translation>
    </message>
    <message>
        <source>Armony</source>
        <translation>Armonía</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Duración del arpegio [ms]</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodía</translation>
    </message>
    <message>
        <source>Multiple notes delay [ms]</source>
        <translation>Separación entre notas [ms]</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalas</translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation>Separación [ms]</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>Re&amp;velar</translation>
    </message>
    <message>
        <source>Stop noise!</source>
        <translation>¡Parar el sonido!</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>Auto NEW</source>
        <translation>NUEVA automática</translation>
    </message>
    <message>
        <source>Don&apos;t show anwers</source>
        <translation>No mostrar las respuestas</translation>
    </message>
    <message>
        <source>Auto NEW pause [ms]</source>
        <translation>Pausa antes de NUEVA automática [ms]</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Test options</source>
        <translation>Opciones de la prueba</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Modo prueba</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Sin prueba</translation>
    </message>
    <message>
        <source>Favour my mistakes</source>
        <translation>Insistir en mis errores</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>¡Incorrecto!</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadencia</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Bordón</translation>
    </message>
    <message>
        <source>Every question</source>
        <translation>En cada pregunta</translation>
    </message>
    <message>
        <source>When the key changes</source>
        <translation>Cuando cambia la tonalidad</translation>
    </message>
    <message>
        <source>On Repeat only</source>
        <translation>Solo con Repetir</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>No context</source>
        <translation>Sin contexto</translation>
    </message>
    <message>
        <source>Beat [ms]</source>
        <translation>Pulso [ms]</translation>
    </message>
    <message>
        <source>Context beat [ms]</source>
        <translation>Pulso del contexto [ms]</translation>
    </message>
</context>
<context>
    <name>Formchords</name>
    <message>
        <source>Chords</source>
        <translation>Acordes</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpegio</translation>
    </message>
</context>
<context>
    <name>Formscales</name>
    <message>
        <source>Scales and Modes</source>
        <translation>Escalas y modos</translation>
    </message>
</context>
<context>
    <name>HarmonyKey</name>
    <message>
        <source> maj</source>
        <translation> mayor</translation>
    </message>
    <message>
        <source> min</source>
        <translation> menor</translation>
    </message>
    <message>
        <source> dim</source>
        <translation> disminuido</translation>
    </message>
    <message>
        <source> mag</source>
        <translation> mayor</translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano de cola acústico</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acústico brillante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano de cola eléctrico</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Piano honky-tonk</translation>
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
        <translation>Clave</translation>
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
        <translation>Caja de música</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibráfono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilófono</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Campanas tubulares</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Dulcémele</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Órgano Hammond</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Órgano percusivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Órgano de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Órgano de iglesia</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Armonio</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeón</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Armónica</translation>
    </message>
    <message>
        <source>Tango Accordian</source>
        <translation>Bandoneón</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitarra clásica (nailon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitarra acústica (acero)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra eléctrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra eléctrica (limpia)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra eléctrica (apagada)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra saturada</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra con distorsión</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Armónicos de guitarra</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Bajo acústico</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Bajo eléctrico (dedos)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Bajo eléctrico (púa)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Bajo sin trastes</translation>
    </message>
    <message>
        <source>Slap Bass </source>
        <translation>Bajo slap </translation>
    </message>
    <message>
        <source>Synth Bass </source>
        <translation>Bajo sintetizado </translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violín</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violonchelo</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabajo</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cuerdas en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cuerdas en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Arpa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble </source>
        <translation>Conjunto de cuerdas </translation>
    </message>
    <message>
        <source>Synth Strings </source>
        <translation>Cuerdas sintetizadas </translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro «Aah»</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voz «Ooh»</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voz sintetizada</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Golpe de orquesta</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompeta</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombón</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompeta con sordina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Sección de metales</translation>
    </message>
    <message>
        <source>Synth Brass </source>
        <translation>Metales sintetizados </translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxo soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxo alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxo tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxo barítono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corno inglés</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautín</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta dulce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de Pan</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Botella soplada</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Silbido</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead (square)</source>
        <translation>Lead (cuadrada)</translation>
    </message>
    <message>
        <source>Lead (sawtooth)</source>
        <translation>Lead (diente de sierra)</translation>
    </message>
    <message>
        <source>Lead (caliope lead)</source>
        <translation>Lead (calíope)</translation>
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
        <translation>Lead (voz)</translation>
    </message>
    <message>
        <source>Lead (fifths)</source>
        <translation>Lead (quintas)</translation>
    </message>
    <message>
        <source>Lead (brass + lead)</source>
        <translation>Lead (metales + lead)</translation>
    </message>
    <message>
        <source>Pad (new age)</source>
        <translation>Pad (new age)</translation>
    </message>
    <message>
        <source>Pad (warm)</source>
        <translation>Pad (cálido)</translation>
    </message>
    <message>
        <source>Pad (polysynth)</source>
        <translation>Pad (polisintetizador)</translation>
    </message>
    <message>
        <source>Pad (choir)</source>
        <translation>Pad (coro)</translation>
    </message>
    <message>
        <source>Pad (bowed)</source>
        <translation>Pad (arco)</translation>
    </message>
    <message>
        <source>Pad (metallic)</source>
        <translation>Pad (metálico)</translation>
    </message>
    <message>
        <source>Pad (halo)</source>
        <translation>Pad (halo)</translation>
    </message>
    <message>
        <source>Pad (sweep)</source>
        <translation>Pad (barrido)</translation>
    </message>
    <message>
        <source>FX (rain)</source>
        <translation>Efecto (lluvia)</translation>
    </message>
    <message>
        <source>FX (soundtrack)</source>
        <translation>Efecto (banda sonora)</translation>
    </message>
    <message>
        <source>FX (crystal)</source>
        <translation>Efecto (cristal)</translation>
    </message>
    <message>
        <source>FX (atmosphere)</source>
        <translation>Efecto (atmósfera)</translation>
    </message>
    <message>
        <source>FX (brightness)</source>
        <translation>Efecto (brillo)</translation>
    </message>
    <message>
        <source>FX (goblins)</source>
        <translation>Efecto (duendes)</translation>
    </message>
    <message>
        <source>FX (echoes)</source>
        <translation>Efecto (ecos)</translation>
    </message>
    <message>
        <source>FX (sci-fi)</source>
        <translation>Efecto (ciencia ficción)</translation>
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
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violín folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Campanilla</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogó</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Caja china</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom melódico</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batería sintetizada</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Platillo invertido</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Ruido de trastes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Orilla del mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Canto de pájaro</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Timbre de teléfono</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Disparo</translation>
    </message>
</context>
<context>
    <name>IntervalCatalogue</name>
    <message>
        <source>Unison</source>
        <translation>Unísono</translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation>Segunda menor</translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation>Segunda mayor</translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation>Tercera menor</translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation>Tercera mayor</translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation>Cuarta justa</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Cuarta justa</translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation>Quinta disminuida</translation>
    </message>
    <message>
        <source>5th perfect</source>
        <translation>Quinta justa</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>Quinta justa</translation>
    </message>
    <message>
        <source>6th minor</source>
        <translation>Sexta menor</translation>
    </message>
    <message>
        <source>6th major</source>
        <translation>Sexta mayor</translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation>Séptima menor</translation>
    </message>
    <message>
        <source>7th major</source>
        <translation>Séptima mayor</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
</context>
<context>
    <name>InversionChoice</name>
    <message>
        <source>Inversions:</source>
        <translation>Inversiones:</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Estado fundamental</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
</context>
<context>
    <name>JackMidiOut</name>
    <message>
        <source>the JACK server refused a new client</source>
        <translation>el servidor JACK ha rechazado un cliente nuevo</translation>
    </message>
    <message>
        <source>the JACK server refused a MIDI output port</source>
        <translation>el servidor JACK ha rechazado un puerto de salida MIDI</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>el servidor JACK no ha iniciado nuestro cliente</translation>
    </message>
    <message>
        <source>JACK did not connect our port to it</source>
        <translation>JACK no le ha conectado nuestro puerto</translation>
    </message>
</context>
<context>
    <name>JackOutput</name>
    <message>
        <source>no JACK server is running</source>
        <translation>no hay ningún servidor JACK en marcha</translation>
    </message>
    <message>
        <source>the JACK server refused a client</source>
        <translation>el servidor JACK ha rechazado un cliente</translation>
    </message>
    <message>
        <source>the JACK server refused our output ports</source>
        <translation>el servidor JACK ha rechazado nuestros puertos de salida</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>el servidor JACK no ha iniciado nuestro cliente</translation>
    </message>
    <message>
        <source>the JACK server has shut down</source>
        <translation>el servidor JACK se ha cerrado</translation>
    </message>
</context>
<context>
    <name>LoadedSoundFont</name>
    <message>
        <source>did not finish loading within %1: a slow or hung disk or network share, or a file another program holds</source>
        <translation>no terminó de cargarse en %1: un disco o recurso compartido de red lento o colgado, o un archivo que retiene otro programa</translation>
    </message>
    <message>
        <source>The SoundFont chosen on the command line (--soundfont) cannot be used: %1.
The built-in synthesizer uses %2 instead.</source>
        <translation>La SoundFont elegida en la línea de comandos (--soundfont) no se puede usar: %1.
El sintetizador integrado usa %2 en su lugar.</translation>
    </message>
    <message>
        <source>The SoundFont chosen with the environment variable %1 cannot be used: %2.
The built-in synthesizer uses %3 instead.</source>
        <translation>La SoundFont elegida con la variable de entorno %1 no se puede usar: %2.
El sintetizador integrado usa %3 en su lugar.</translation>
    </message>
    <message>
        <source>The built-in synthesizer gave up on a SoundFont that did not finish loading within %1:%2
It uses %3 instead.</source>
        <translation>El sintetizador integrado ha renunciado a una SoundFont que no terminó de cargarse en %1:%2
Usa %3 en su lugar.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI SoundFont. Looked for:%1
Install one with &quot;sudo apt install timgm6mb-soundfont&quot; (small, quick to load) or &quot;sudo apt install fluid-soundfont-gm&quot; (larger, richer sound), then open the built-in synthesizer again in Options. To use another SoundFont, start Tonvera with --soundfont and the path of a .sf2 or .sf3 file, or with the environment variable %2 set to that path.</source>
        <translation>El sintetizador integrado no ha encontrado ninguna SoundFont General MIDI. Se buscó:%1
Instala una con «sudo apt install timgm6mb-soundfont» (pequeña, rápida de cargar) o «sudo apt install fluid-soundfont-gm» (más grande, sonido más rico) y vuelve a abrir el sintetizador integrado en Opciones. Para usar otra SoundFont, inicia Tonvera con --soundfont y la ruta de un archivo .sf2 o .sf3, o con la variable de entorno %2 puesta a esa ruta.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tonvera 1.2</source>
        <translation>Tonvera 1.2</translation>
    </message>
    <message>
        <source>Exit from Tonvera 1.2?</source>
        <translation>¿Salir de Tonvera 1.2?</translation>
    </message>
</context>
<context>
    <name>Microphone</name>
    <message>
        <source>Looking for microphones…</source>
        <translation>Buscando micrófonos…</translation>
    </message>
    <message>
        <source>No sound server runs, so no microphone can be heard.</source>
        <translation>No hay ningún servidor de sonido en marcha, así que no se puede oír ningún micrófono.</translation>
    </message>
    <message>
        <source>The sound server has no microphone.</source>
        <translation>El servidor de sonido no tiene ningún micrófono.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be heard (%2).</source>
        <translation>No se puede oír el micrófono «%1» (%2).</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; can no longer be heard (%2); Tonvera has stopped listening.</source>
        <translation>Ya no se puede oír el micrófono «%1» (%2); Tonvera ha dejado de escuchar.</translation>
    </message>
    <message>
        <source>Default microphone</source>
        <translation>Micrófono predeterminado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>All keyboards</source>
        <translation>Todos los teclados</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>No MIDI input system is available: start a JACK server (or load the ALSA sequencer) and connect a keyboard; Tonvera finds it within seconds.</source>
        <translation>No hay ningún sistema de entrada MIDI disponible: inicia un servidor JACK (o carga el secuenciador ALSA) y conecta un teclado; Tonvera lo encuentra en unos segundos.</translation>
    </message>
</context>
<context>
    <name>Midi_interface</name>
    <message>
        <source>Invalid MIDI message (status %1, data %2, %3): a status must be 128 to 255 and data 0 to 127. Nothing was sent.</source>
        <translation>Mensaje MIDI no válido (estado %1, datos %2, %3): el estado debe estar entre 128 y 255 y los datos entre 0 y 127. No se ha enviado nada.</translation>
    </message>
    <message>
        <source>You must open the MIDI device first</source>
        <translation>Primero debes abrir el dispositivo MIDI</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir la salida MIDI «%1».</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened.</source>
        <translation>No se pudo abrir la salida MIDI.</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be closed.</source>
        <translation>No se pudo cerrar la salida MIDI «%1».</translation>
    </message>
    <message>
        <source>The MIDI output could not be closed.</source>
        <translation>No se pudo cerrar la salida MIDI.</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output &quot;%1&quot;.</source>
        <translation>No se pudo enviar una nota a la salida MIDI «%1».</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output.</source>
        <translation>No se pudo enviar una nota a la salida MIDI.</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output &quot;%1&quot;.</source>
        <translation>No se pudo pasar a la salida MIDI «%1» una nota tocada en el teclado MIDI.</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output.</source>
        <translation>No se pudo pasar a la salida MIDI una nota tocada en el teclado MIDI.</translation>
    </message>
    <message>
        <source>The MIDI output failed.</source>
        <translation>La salida MIDI ha fallado.</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.ª</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.ª</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.ª</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.ª</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6.ª</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7.ª</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8.ª</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9.ª</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10.ª</translation>
    </message>
</context>
<context>
    <name>OutputSearch</name>
    <message>
        <source>The audio output of the built-in synthesizer (%1) stopped: %2.
%3: the built-in synthesizer connects to it again by itself as soon as it answers (it tries every second), and plays from there. To play through another device meanwhile, choose it in Options.</source>
        <translation>La salida de audio del sintetizador integrado (%1) se ha detenido: %2.
%3: el sintetizador integrado vuelve a conectarse solo en cuanto responda (lo intenta cada segundo) y sigue tocando desde ahí. Para tocar mientras tanto a través de otro dispositivo, elígelo en Opciones.</translation>
    </message>
</context>
<context>
    <name>PitchView</name>
    <message>
        <source>Nothing heard</source>
        <translation>No se oye nada</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) sharp</source>
        <translation>
            <numerusform>%1, %n cent alto</numerusform>
            <numerusform>%1, %n cents alto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) flat</source>
        <translation>
            <numerusform>%1, %n cent bajo</numerusform>
            <numerusform>%1, %n cents bajo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in tune</source>
        <translation>%1, afinado</translation>
    </message>
    <message>
        <source>Pitch heard</source>
        <translation>Altura oída</translation>
    </message>
</context>
<context>
    <name>PulseCapture</name>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>no se puede iniciar el cliente de PulseAudio</translation>
    </message>
    <message>
        <source>the pitch cannot be tracked at this rate</source>
        <translation>no se puede seguir la altura a esta frecuencia de muestreo</translation>
    </message>
    <message>
        <source>the source is gone</source>
        <translation>la fuente ha desaparecido</translation>
    </message>
</context>
<context>
    <name>PulseOutput</name>
    <message>
        <source>the sound server took a new stream but connected it to no output (is its session manager, WirePlumber, running?)</source>
        <translation>el servidor de sonido aceptó un flujo nuevo pero no lo conectó a ninguna salida (¿está en marcha su gestor de sesión, WirePlumber?)</translation>
    </message>
    <message>
        <source>the sound server did not take a new stream within %1</source>
        <translation>el servidor de sonido no aceptó un flujo nuevo en %1</translation>
    </message>
    <message>
        <source>PipeWire (through its PulseAudio service)</source>
        <translation>PipeWire (a través de su servicio PulseAudio)</translation>
    </message>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>no se puede iniciar el cliente de PulseAudio</translation>
    </message>
    <message>
        <source>the sound server refused a new stream (%1)</source>
        <translation>el servidor de sonido ha rechazado un flujo nuevo (%1)</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>el servidor de sonido no responde</translation>
    </message>
    <message>
        <source>the sound server ended our stream</source>
        <translation>el servidor de sonido ha cerrado nuestro flujo</translation>
    </message>
</context>
<context>
    <name>RealtimePriority</name>
    <message>
        <source>real-time priority %1</source>
        <translation>prioridad de tiempo real %1</translation>
    </message>
    <message>
        <source>real-time priority %1 through RTKit</source>
        <translation>prioridad de tiempo real %1 mediante RTKit</translation>
    </message>
    <message>
        <source>nice level %1 through RTKit</source>
        <translation>nivel nice %1 mediante RTKit</translation>
    </message>
    <message>
        <source>nice level %1</source>
        <translation>nivel nice %1</translation>
    </message>
    <message>
        <source>normal priority</source>
        <translation>prioridad normal</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>%1.%2 seconds</source>
        <translation>%1,%2 segundos</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RootList</name>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <extracomment>%1 is the name of a note: &quot;C&quot;, &quot;Do&quot;, &quot;Cis&quot;</extracomment>
        <translation>%1 fijo</translation>
    </message>
</context>
<context>
    <name>RootListPanel</name>
    <message>
        <source>Root</source>
        <translation>Fundamental</translation>
    </message>
</context>
<context>
    <name>ScaleCatalogue</name>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>major</source>
        <translation>mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>Armonic Minor</source>
        <translation>Menor armónica</translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation>menor armónica</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Menor melódica</translation>
    </message>
    <message>
        <source>melodic minor</source>
        <translation>menor melódica</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentatónica mayor</translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation>pentatónica mayor</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatónica menor</translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation>pentatónica menor</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Disminuida</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>disminuida</translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation>Hexátona</translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation>hexátona</translation>
    </message>
    <message>
        <source>Cromatic</source>
        <translation>Cromática</translation>
    </message>
    <message>
        <source>cromatic</source>
        <translation>cromática</translation>
    </message>
    <message>
        <source>Major Neapolitan</source>
        <translation>Napolitana mayor</translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation>napolitana mayor</translation>
    </message>
    <message>
        <source>Minor Neapolitan</source>
        <translation>Napolitana menor</translation>
    </message>
    <message>
        <source>minor neapolitan</source>
        <translation>napolitana menor</translation>
    </message>
    <message>
        <source>Enigmatic</source>
        <translation>Enigmática</translation>
    </message>
    <message>
        <source>enigmatic</source>
        <translation>enigmática</translation>
    </message>
    <message>
        <source>Ungarian</source>
        <translation>Húngara</translation>
    </message>
    <message>
        <source>ungarian</source>
        <translation>húngara</translation>
    </message>
    <message>
        <source>Doric</source>
        <translation>Dórico</translation>
    </message>
    <message>
        <source>doric</source>
        <translation>dórico</translation>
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
        <translation>Mixolidio</translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation>mixolidio</translation>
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
        <translation>FluidSynth no pudo crear un sintetizador (%1). Reinstala el paquete libfluidsynth3 y vuelve a iniciar Tonvera.</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonado</translation>
    </message>
    <message>
        <source>a folder with no .sf2 or .sf3 file</source>
        <translation>una carpeta sin archivos .sf2 ni .sf3</translation>
    </message>
    <message>
        <source>a folder; none of its SoundFonts can be used: %1</source>
        <translation>una carpeta; ninguna de sus SoundFonts se puede usar: %1</translation>
    </message>
</context>
<context>
    <name>SoundFontLocator</name>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, no un archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>no se puede leer: permiso denegado</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>not a SoundFont</source>
        <translation>no es una SoundFont</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
</context>
<context>
    <name>SoundFontProbe</name>
    <message>
        <source>not a usable SoundFont</source>
        <translation>no es una SoundFont utilizable</translation>
    </message>
    <message>
        <source>not a usable SoundFont: %1</source>
        <translation>no es una SoundFont utilizable: %1</translation>
    </message>
    <message>
        <source>has no instrument at program %1 of bank 0, the instrument Tonvera starts with</source>
        <translation>no tiene ningún instrumento en el programa %1 del banco 0, el instrumento con el que empieza Tonvera</translation>
    </message>
    <message>
        <source>loads, but its instrument %1 plays no sound: the file may be damaged</source>
        <translation>se carga, pero su instrumento %1 no suena: el archivo puede estar dañado</translation>
    </message>
    <message>
        <source>FluidSynth could not start</source>
        <translation>FluidSynth no pudo iniciarse</translation>
    </message>
    <message>
        <source>loads, but none of its instruments plays a sound: the file may be damaged</source>
        <translation>se carga, pero ninguno de sus instrumentos suena: el archivo puede estar dañado</translation>
    </message>
</context>
<context>
    <name>StatisticsTables</name>
    <message>
        <source>Asked</source>
        <translation>Preguntadas</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Median time [s]</source>
        <translation>Tiempo mediano [s]</translation>
    </message>
    <message>
        <source>Asked \ answered</source>
        <translation>Preguntado \ respondido</translation>
    </message>
    <message>
        <source>asked %1, answered %2: %3</source>
        <translation>preguntado %1, respondido %2: %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics - %1</source>
        <translation>Estadísticas - %1</translation>
    </message>
    <message>
        <source>&amp;Weakest first</source>
        <translation>Primero los más &amp;débiles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Answers per entry</source>
        <translation>Respuestas por elemento</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusiones</translation>
    </message>
    <message>
        <source>C&amp;onfusions: a row per entry asked, a column per entry answered</source>
        <translation>C&amp;onfusiones: una fila por elemento preguntado, una columna por elemento respondido</translation>
    </message>
    <message>
        <source>Counted for this exercise since Tonvera started or since its last Reset. Switching to another exercise and back keeps these counts; only the Test frame&apos;s score starts anew.</source>
        <translation>Contado para este ejercicio desde que se inició Tonvera o desde su último reinicio. Pasar a otro ejercicio y volver conserva estas cuentas; solo la puntuación del marco Prueba empieza de nuevo.</translation>
    </message>
</context>
<context>
    <name>SynthEngine</name>
    <message>
        <source>The built-in synthesizer has no audio output open.</source>
        <translation>El sintetizador integrado no tiene ninguna salida de audio abierta.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open. Open Options and close the window to open it again.</source>
        <translation>El sintetizador integrado no está abierto. Abre Opciones y cierra la ventana para volver a abrirlo.</translation>
    </message>
    <message>
        <source>The built-in synthesizer reported error %1.</source>
        <translation>El sintetizador integrado ha informado del error %1.</translation>
    </message>
    <message>
        <source>Audio output: %1</source>
        <translation>Salida de audio: %1</translation>
    </message>
    <message>
        <source>Audio output: being opened</source>
        <translation>Salida de audio: abriéndose</translation>
    </message>
    <message>
        <source>Audio output: none answers yet (the built-in synthesizer looks for one every second)</source>
        <translation>Salida de audio: ninguna responde todavía (el sintetizador integrado busca una cada segundo)</translation>
    </message>
</context>
<context>
    <name>SynthSender</name>
    <message>
        <source>The built-in synthesizer was sent %1, which is not a MIDI message (its first byte must be 0x80 or more).</source>
        <translation>El sintetizador integrado ha recibido %1, que no es un mensaje MIDI (su primer byte debe ser 0x80 o más).</translation>
    </message>
    <message>
        <source>The built-in synthesizer got more MIDI messages at once than it can take; some were dropped.</source>
        <translation>El sintetizador integrado ha recibido más mensajes MIDI a la vez de los que puede tomar; algunos se han descartado.</translation>
    </message>
</context>
<context>
    <name>SystemMidiService</name>
    <message>
        <source>Unknown MIDI error %1.</source>
        <translation>Error MIDI desconocido %1.</translation>
    </message>
    <message>
        <source>Built-in synthesizer&apos;s SoundFont: %1</source>
        <translation>SoundFont del sintetizador integrado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n underrun(s)</source>
        <translation>
            <numerusform>%n corte de sonido</numerusform>
            <numerusform>%n cortes de sonido</numerusform>
        </translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizador integrado</translation>
    </message>
    <message>
        <source>There is no MIDI output device with this number. Open Options and choose a device from the list.</source>
        <translation>No hay ningún dispositivo de salida MIDI con este número. Abre Opciones y elige un dispositivo de la lista.</translation>
    </message>
    <message>
        <source>The MIDI output device is not open. Open Options and close the window to open it again.</source>
        <translation>El dispositivo de salida MIDI no está abierto. Abre Opciones y cierra la ventana para volver a abrirlo.</translation>
    </message>
    <message>
        <source>Built-in synthesizer: no usable SoundFont found</source>
        <translation>Sintetizador integrado: no se ha encontrado ninguna SoundFont utilizable</translation>
    </message>
    <message numerus="yes">
        <source>%n late note(s)</source>
        <translation>
            <numerusform>%n nota con retraso</numerusform>
            <numerusform>%n notas con retraso</numerusform>
        </translation>
    </message>
    <message>
        <source>No real-time priority for the audio output: it plays with a larger buffer (%1 frames), which a busy desktop needs without it</source>
        <translation>Sin prioridad de tiempo real para la salida de audio: suena con un búfer mayor (%1 tramas), que un escritorio ocupado necesita sin ella</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>The MIDI port %1 is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>El puerto MIDI %1 ya no está; puede que se haya desconectado o que su programa se haya cerrado. Abre Opciones para elegir otro dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port %1 is no longer there: %2. Start the JACK server again, then open Options to choose the device.</source>
        <translation>El puerto MIDI %1 ya no está: %2. Vuelve a iniciar el servidor JACK y luego abre Opciones para elegir el dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened: ALSA does not answer, because it is waiting for the sound server (PulseAudio or PipeWire), which does not answer. Restart the sound server, or open Options to choose another device.</source>
        <translation>No se ha podido abrir el puerto MIDI %1: ALSA no responde, porque espera al servidor de sonido (PulseAudio o PipeWire), que no responde. Reinicia el servidor de sonido o abre Opciones para elegir otro dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Open Options to choose another device.</source>
        <translation>No se ha podido abrir el puerto MIDI %1 (%2). Abre Opciones para elegir otro dispositivo.</translation>
    </message>
    <message>
        <source>no JACK server is running now</source>
        <translation>ya no hay ningún servidor JACK en marcha</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Check the JACK server, then open Options to choose the device again.</source>
        <translation>No se ha podido abrir el puerto MIDI %1 (%2). Comprueba el servidor JACK y luego abre Opciones para volver a elegir el dispositivo.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed: the JACK server has not taken the last %2 messages, so it seems to be stalled. Check that the JACK server runs (restart it if need be), then open Options to choose the device again.</source>
        <translation>Ha fallado el envío al puerto MIDI %1: el servidor JACK no ha tomado los últimos %2 mensajes, así que parece bloqueado. Comprueba que el servidor JACK esté en marcha (reinícialo si hace falta) y luego abre Opciones para volver a elegir el dispositivo.</translation>
    </message>
    <message>
        <source>the JACK server has stopped</source>
        <translation>el servidor JACK se ha detenido</translation>
    </message>
    <message>
        <source>A MIDI message starting with %1 is not a short message (it needs a status byte from 0x80 to 0xFF, and no system exclusive one). Nothing was sent to %2.</source>
        <translation>Un mensaje MIDI que empieza por %1 no es un mensaje corto (necesita un byte de estado de 0x80 a 0xFF, y no uno de sistema exclusivo). No se ha enviado nada a %2.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed (%2). Open Options to choose another device.</source>
        <translation>Ha fallado el envío al puerto MIDI %1 (%2). Abre Opciones para elegir otro dispositivo.</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Sin errores.</translation>
    </message>
    <message>
        <source>There is no MIDI port with this number in the list. Open Options to choose a device from a fresh list.</source>
        <translation>No hay ningún puerto MIDI con este número en la lista. Abre Opciones para elegir un dispositivo de una lista actualizada.</translation>
    </message>
    <message>
        <source>The MIDI port is not open. Open Options and choose the device again.</source>
        <translation>El puerto MIDI no está abierto. Abre Opciones y vuelve a elegir el dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port you chose is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>El puerto MIDI elegido ya no está; puede que se haya desconectado o que su programa se haya cerrado. Abre Opciones para elegir otro dispositivo.</translation>
    </message>
    <message>
        <source>A MIDI port could not be opened or written. Open Options to choose another device.</source>
        <translation>No se ha podido abrir o escribir en un puerto MIDI. Abre Opciones para elegir otro dispositivo.</translation>
    </message>
    <message>
        <source>Unknown MIDI port error %1.</source>
        <translation>Error desconocido del puerto MIDI %1.</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Tonvera user guide</source>
        <translation>Guía del usuario de Tonvera</translation>
    </message>
    <message>
        <source>The user guide could not be read: %1 (%2). It is installed with Tonvera, from doc/guide.md of its sources.</source>
        <translation>No se ha podido leer la guía del usuario: %1 (%2). Se instala con Tonvera, a partir del archivo doc/guide.md de sus fuentes.</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
</context>
<context>
    <name>formabout</name>
    <message>
        <source>Release %1   18 December 2026</source>
        <translation>Versión %1   18 de diciembre de 2026</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony. Made by the Tonvera developers. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Entrenamiento auditivo para músicos: notas, intervalos, acordes, escalas y armonía. Hecho por los desarrolladores de Tonvera. Software libre bajo la GNU General Public License, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Sound by FluidSynth with a General MIDI SoundFont of your system; MIDI ports through RtMidi; windows by Qt.</source>
        <translation>Sonido de FluidSynth con una SoundFont General MIDI de tu sistema; puertos MIDI mediante RtMidi; ventanas de Qt.</translation>
    </message>
    <message>
        <source>About Tonvera 1.2</source>
        <translation>Acerca de Tonvera 1.2</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;User guide&lt;/a&gt; (F1)</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Guía del usuario&lt;/a&gt; (F1)</translation>
    </message>
    <message>
        <source>A C major arpeggio on a staff, each note above the key that sounds it, on a keyboard strip</source>
        <translation>Un arpegio de do mayor en un pentagrama, cada nota sobre la tecla que la suena, en una franja de teclado</translation>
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
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalidad</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpegio</translation>
    </message>
    <message>
        <source>2 roots</source>
        <translation>2 fundamentales</translation>
    </message>
</context>
<context>
    <name>formintervalli</name>
    <message>
        <source>Interval Choose              Play</source>
        <translation>Intervalo Elegir             Tocar</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Discending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Juntas</translation>
    </message>
</context>
<context>
    <name>formmelody</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octavas</translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation>N.º de notas</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Todas las notas</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Ninguna nota</translation>
    </message>
    <message>
        <source>%1 octave</source>
        <translation>%1 octava</translation>
    </message>
    <message>
        <source>All octaves</source>
        <translation>Todas las octavas</translation>
    </message>
    <message>
        <source>No octaves</source>
        <translation>Ninguna octava</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>&quot;Hear it, name it, know it.&quot;</source>
        <translation>«Escúchalo, nómbralo, conócelo.»</translation>
    </message>
    <message>
        <source>Made by the Tonvera developers. Free to use and share.</source>
        <translation>Hecho por los desarrolladores de Tonvera. Libre para usar y compartir.</translation>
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
        <translation>Canal MIDI</translation>
    </message>
    <message>
        <source>Volume (0-127)</source>
        <translation>Volumen (0-127)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>Sound the keys I play</source>
        <translation>Hacer sonar las teclas que toco</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>No MIDI output device found</source>
        <translation>No se ha encontrado ningún dispositivo de salida MIDI</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) dropped</source>
        <translation>
            <numerusform>%n evento descartado</numerusform>
            <numerusform>%n eventos descartados</numerusform>
        </translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nombres de las notas</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Ignore the octave I sing in</source>
        <translation>No tener en cuenta la octava en que canto</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Microphone sensitivity</source>
        <translation>Sensibilidad del micrófono</translation>
    </message>
    <message>
        <source>±25 cents</source>
        <translation>±25 cents</translation>
    </message>
    <message>
        <source>±50 cents</source>
        <translation>±50 cents</translation>
    </message>
</context>
</TS>
