<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlsaSink</name>
    <message>
        <source>no stereo playback at this rate</source>
        <translation>pas de lecture stéréo à cette fréquence</translation>
    </message>
    <message>
        <source>the device refused its buffer settings</source>
        <translation>le périphérique a refusé ses réglages de tampon</translation>
    </message>
    <message>
        <source>the device refused its start settings</source>
        <translation>le périphérique a refusé ses réglages de démarrage</translation>
    </message>
    <message>
        <source>cannot open the device</source>
        <translation>impossible d&apos;ouvrir le périphérique</translation>
    </message>
    <message>
        <source>the device stopped taking audio</source>
        <translation>le périphérique ne prend plus de son</translation>
    </message>
    <message>
        <source>the device did not restart</source>
        <translation>le périphérique n&apos;a pas redémarré</translation>
    </message>
</context>
<context>
    <name>AudioConnection</name>
    <message>
        <source>the sound server took the stream but connected it to no output within %1</source>
        <translation>le serveur de son a accepté le flux mais ne l’a relié à aucune sortie en %1</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server took its stream but connected it to no output. Tried:</source>
        <translation>Le synthétiseur intégré n’a pu ouvrir aucune sortie audio : le serveur de son a accepté son flux mais ne l’a relié à aucune sortie. Essayé :</translation>
    </message>
    <message>
        <source>The sound server (PipeWire) took the stream but connected it to no output: is its session manager (WirePlumber) running? Start it (for example with &quot;systemctl --user start wireplumber&quot;), then restart the sound server if it still plays nothing.</source>
        <translation>Le serveur de son (PipeWire) a accepté le flux mais ne l’a relié à aucune sortie : son gestionnaire de session (WirePlumber) est-il lancé ? Lancez-le (par exemple avec « systemctl --user start wireplumber »), puis redémarrez le serveur de son s’il ne joue toujours rien.</translation>
    </message>
    <message>
        <source>the sound server does not answer (no reply within %1)</source>
        <translation>le serveur de son ne répond pas (aucune réponse en %1)</translation>
    </message>
    <message>
        <source>not tried: ALSA is waiting for the sound server, which does not answer</source>
        <translation>pas essayé : ALSA attend le serveur de son, qui ne répond pas</translation>
    </message>
    <message>
        <source>not tried: it plays through the same sound server</source>
        <translation>pas essayé : il joue par le même serveur de son</translation>
    </message>
    <message>
        <source>the device does not answer (no reply within %1)</source>
        <translation>le périphérique ne répond pas (aucune réponse en %1)</translation>
    </message>
    <message>
        <source>the JACK server does not answer (no reply within %1)</source>
        <translation>le serveur JACK ne répond pas (aucune réponse en %1)</translation>
    </message>
    <message>
        <source>PulseAudio (or PipeWire)</source>
        <translation>PulseAudio (ou PipeWire)</translation>
    </message>
    <message>
        <source>Check that the desktop&apos;s sound server (PulseAudio or PipeWire) is running</source>
        <translation>Vérifiez que le serveur de son du bureau (PulseAudio ou PipeWire) tourne</translation>
    </message>
    <message>
        <source>ALSA device &quot;%1&quot;</source>
        <translation>périphérique ALSA « %1 »</translation>
    </message>
    <message>
        <source>Check that the sound card (or the sound server behind the ALSA device) is still there and not held by another program</source>
        <translation>Vérifiez que la carte son (ou le serveur de son derrière le périphérique ALSA) est toujours là et n&apos;est pas prise par un autre programme</translation>
    </message>
    <message>
        <source>Check that the JACK server is running (start it again, for example with QjackCtl or &quot;jack_control start&quot;)</source>
        <translation>Vérifiez que le serveur JACK tourne (redémarrez-le, par exemple avec QjackCtl ou &quot;jack_control start&quot;)</translation>
    </message>
    <message>
        <source>The built-in synthesizer stays open and connects to the audio output by itself as soon as one answers (it tries every second); the notes played meanwhile are not heard. To play through a MIDI port instead, choose it in Options.</source>
        <translation>Le synthétiseur intégré reste ouvert et se connecte de lui-même à la sortie audio dès qu&apos;une répond (il essaie chaque seconde) ; les notes jouées entre-temps ne sont pas entendues. Pour jouer plutôt par un port MIDI, choisissez-le dans les Options.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server does not answer. Tried:</source>
        <translation>Le synthétiseur intégré n&apos;a pas pu ouvrir de sortie audio : le serveur de son ne répond pas. Essayé :</translation>
    </message>
    <message>
        <source>The sound server (PulseAudio or PipeWire) accepted the connection but gave no answer: it may be stopped or hanging. Restart it (for example with &quot;systemctl --user restart pipewire-pulse&quot; or &quot;pulseaudio -k&quot;).</source>
        <translation>Le serveur de son (PulseAudio ou PipeWire) a accepté la connexion mais n&apos;a pas répondu : il est peut-être arrêté ou bloqué. Redémarrez-le (par exemple avec &quot;systemctl --user restart pipewire-pulse&quot; ou &quot;pulseaudio -k&quot;).</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output. Tried:</source>
        <translation>Le synthétiseur intégré n&apos;a pas pu ouvrir de sortie audio. Essayé :</translation>
    </message>
    <message>
        <source>Start your desktop&apos;s sound server (PulseAudio or PipeWire, for example with &quot;systemctl --user start pipewire-pulse&quot; or &quot;pulseaudio --start&quot;), or check that a sound card is present and not held by another program.</source>
        <translation>Démarrez le serveur de son de votre bureau (PulseAudio ou PipeWire, par exemple avec &quot;systemctl --user start pipewire-pulse&quot; ou &quot;pulseaudio --start&quot;), ou vérifiez qu&apos;une carte son est présente et n&apos;est pas prise par un autre programme.</translation>
    </message>
</context>
<context>
    <name>BoxPreset</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Accords parfaits</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principaux</translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation>Intervalles principaux</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUT</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>Do majeur</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation>Toutes  les gammes</translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation>Gammes principales</translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation>Tous les modes</translation>
    </message>
</context>
<context>
    <name>CatalogueFrame</name>
    <message>
        <source>Ask %1</source>
        <translation>Demander : %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Répondre : %1</translation>
    </message>
</context>
<context>
    <name>ChildSoundFontCheck</name>
    <message>
        <source>could not be checked: %1 did not start (%2)</source>
        <translation>n’a pas pu être vérifié : %1 n’a pas démarré (%2)</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonné</translation>
    </message>
    <message>
        <source>its test load in a separate process did not finish within %1: the file is damaged, on a disk or network share that does not answer, or held by another program</source>
        <translation>son chargement d’essai dans un processus séparé ne s’est pas terminé en %1 : le fichier est endommagé, sur un disque ou un partage réseau qui ne répond pas, ou retenu par un autre programme</translation>
    </message>
    <message>
        <source>its test load in a separate process crashed (signal %1): the file is damaged</source>
        <translation>son chargement d’essai dans un processus séparé a planté (signal %1) : le fichier est endommagé</translation>
    </message>
    <message>
        <source>its test load in a separate process failed (exit status %1): the file is damaged</source>
        <translation>son chargement d’essai dans un processus séparé a échoué (code de sortie %1) : le fichier est endommagé</translation>
    </message>
</context>
<context>
    <name>ChordCatalogue</name>
    <message>
        <source>maj</source>
        <translation>majeur</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mineur</translation>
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
        <translation>diminué</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>augmenté</translation>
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
        <translation>majeur</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>mineur</translation>
    </message>
    <message>
        <source>dominant seventh</source>
        <translation>septième de dominante</translation>
    </message>
    <message>
        <source>major seventh</source>
        <translation>septième majeure</translation>
    </message>
    <message>
        <source>minor seventh</source>
        <translation>mineur septième</translation>
    </message>
    <message>
        <source>suspended fourth</source>
        <translation>quarte suspendue</translation>
    </message>
    <message>
        <source>dominant seventh, suspended fourth</source>
        <translation>septième de dominante, quarte suspendue</translation>
    </message>
    <message>
        <source>major sixth</source>
        <translation>sixte majeure</translation>
    </message>
    <message>
        <source>minor sixth</source>
        <translation>mineur sixte</translation>
    </message>
    <message>
        <source>dominant ninth</source>
        <translation>neuvième de dominante</translation>
    </message>
    <message>
        <source>minor ninth</source>
        <translation>mineur neuvième</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>diminué</translation>
    </message>
    <message>
        <source>augmented</source>
        <translation>augmenté</translation>
    </message>
    <message>
        <source>major ninth</source>
        <translation>neuvième majeure</translation>
    </message>
    <message>
        <source>dominant seventh, flat fifth</source>
        <translation>septième de dominante, quinte diminuée</translation>
    </message>
    <message>
        <source>dominant seventh, sharp fifth</source>
        <translation>septième de dominante, quinte augmentée</translation>
    </message>
    <message>
        <source>dominant seventh, sharp ninth</source>
        <translation>septième de dominante, neuvième augmentée</translation>
    </message>
    <message>
        <source>dominant seventh, flat ninth</source>
        <translation>septième de dominante, neuvième mineure</translation>
    </message>
    <message>
        <source>eleventh</source>
        <translation>onzième</translation>
    </message>
    <message>
        <source>thirteenth</source>
        <translation>treizième</translation>
    </message>
</context>
<context>
    <name>ChordInversion</name>
    <message>
        <source>%1, 1st inversion</source>
        <translation>%1, 1er renversement</translation>
    </message>
    <message>
        <source>%1, 2nd inversion</source>
        <translation>%1, 2e renversement</translation>
    </message>
    <message>
        <source>%1, 3rd inversion</source>
        <translation>%1, 3e renversement</translation>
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
Toutes les touches de chaque fenêtre sont dans la page de manuel : man tonvera
Le guide de l&apos;utilisateur s&apos;ouvre dans Tonvera par F1 (Aide &gt; Guide de l&apos;utilisateur) ; c&apos;est le fichier
  %1
</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony.</source>
        <translation>Formation de l&apos;oreille pour musiciens : notes, intervalles, accords, gammes et harmonie.</translation>
    </message>
    <message>
        <source>Play the built-in synthesizer with this SoundFont (as TONVERA_SOUNDFONT does).</source>
        <translation>Jouer le synthétiseur intégré avec cette SoundFont (comme TONVERA_SOUNDFONT).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1 : %2
Essayez « %3 --help » pour en savoir plus.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1 : argument inattendu « %2 »
Essayez « %3 --help » pour en savoir plus.
</translation>
    </message>
    <message>
        <source>Listen for sung answers on this record source of the sound server, or on its default source with &apos;default&apos; (as TONVERA_MICROPHONE does).</source>
        <translation>Écouter les réponses chantées sur cette source d&apos;enregistrement du serveur de son, ou sur sa source par défaut avec « default » (comme TONVERA_MICROPHONE).</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>SOURCE</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Tonvera needs a graphical desktop: no display could be opened (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>Tonvera a besoin d&apos;un bureau graphique : aucun affichage n&apos;a pu être ouvert (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Lancez-le dans une session de bureau, ou définissez DISPLAY ou WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>ExerciseSession</name>
    <message>
        <source>You played %1</source>
        <translation>Vous avez joué %1</translation>
    </message>
    <message>
        <source>: not one of the answers</source>
        <translation> : aucune des réponses</translation>
    </message>
    <message>
        <source>You sang %1</source>
        <translation>Vous avez chanté %1</translation>
    </message>
</context>
<context>
    <name>ExerciseVocabulary</name>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Interval time [ms]</source>
        <translation>Durée de l&apos;intervalle [ms]</translation>
    </message>
    <message>
        <source>Armony</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Durée de l&apos;arpège [ms]</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalles</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Mélodie</translation>
    </message>
    <message>
        <source>Multiple notes delay [ms]</source>
        <translation>Écart entre les notes [ms]</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Gammes</translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation>Écart [ms]</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation>&amp;Solution</translation>
    </message>
    <message>
        <source>Stop noise!</source>
        <translation>Arrêter le son !</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>Auto NEW</source>
        <translation>NOUVELLE auto</translation>
    </message>
    <message>
        <source>Don&apos;t show anwers</source>
        <translation>Ne pas montrer les réponses</translation>
    </message>
    <message>
        <source>Auto NEW pause [ms]</source>
        <translation>Pause avant NOUVELLE auto [ms]</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Test options</source>
        <translation>Options du test</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Mode test</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Sans test</translation>
    </message>
    <message>
        <source>Favour my mistakes</source>
        <translation>Insister sur mes erreurs</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste !</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Faux !</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Bourdon</translation>
    </message>
    <message>
        <source>Every question</source>
        <translation>À chaque question</translation>
    </message>
    <message>
        <source>When the key changes</source>
        <translation>Quand la tonalité change</translation>
    </message>
    <message>
        <source>On Repeat only</source>
        <translation>Seulement avec Répéter</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>No context</source>
        <translation>Aucun contexte</translation>
    </message>
    <message>
        <source>Beat [ms]</source>
        <translation>Temps [ms]</translation>
    </message>
    <message>
        <source>Context beat [ms]</source>
        <translation>Temps du contexte [ms]</translation>
    </message>
</context>
<context>
    <name>Formchords</name>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Enchaînement</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpège</translation>
    </message>
</context>
<context>
    <name>Formscales</name>
    <message>
        <source>Scales and Modes</source>
        <translation>Gammes et modes</translation>
    </message>
</context>
<context>
    <name>HarmonyKey</name>
    <message>
        <source> maj</source>
        <translation> majeur</translation>
    </message>
    <message>
        <source> min</source>
        <translation> mineur</translation>
    </message>
    <message>
        <source> dim</source>
        <translation> diminué</translation>
    </message>
    <message>
        <source> mag</source>
        <translation> majeur</translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano à queue acoustique</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acoustique brillant</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano à queue électrique</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Piano bastringue</translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation>Piano avec chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Célesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Music box</source>
        <translation>Boîte à musique</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Cloches tubulaires</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Tympanon</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Orgue Hammond</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Orgue percussif</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Orgue rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Orgue d&apos;église</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Accordéon</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Tango Accordian</source>
        <translation>Bandonéon</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitare classique (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitare folk (acier)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitare électrique (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitare électrique (son clair)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitare électrique (étouffée)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitare saturée</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitare distorsion</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmoniques de guitare</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basse acoustique</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Basse électrique (doigts)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Basse électrique (médiator)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basse fretless</translation>
    </message>
    <message>
        <source>Slap Bass </source>
        <translation>Basse slap </translation>
    </message>
    <message>
        <source>Synth Bass </source>
        <translation>Basse synthé </translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncelle</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrebasse</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordes en trémolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordes en pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>String Ensemble </source>
        <translation>Ensemble de cordes </translation>
    </message>
    <message>
        <source>Synth Strings </source>
        <translation>Cordes synthé </translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chœur « Aah »</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voix « Ooh »</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voix synthé</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Coup d&apos;orchestre</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompette</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompette bouchée</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Section de cuivres</translation>
    </message>
    <message>
        <source>Synth Brass </source>
        <translation>Cuivres synthé </translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxophone soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxophone alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxophone ténor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxophone baryton</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hautbois</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Cor anglais</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Basson</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinette</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flûte</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flûte à bec</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flûte de Pan</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Bouteille soufflée</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Sifflement</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead (square)</source>
        <translation>Lead (carré)</translation>
    </message>
    <message>
        <source>Lead (sawtooth)</source>
        <translation>Lead (dent de scie)</translation>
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
        <translation>Lead (voix)</translation>
    </message>
    <message>
        <source>Lead (fifths)</source>
        <translation>Lead (quintes)</translation>
    </message>
    <message>
        <source>Lead (brass + lead)</source>
        <translation>Lead (cuivres + lead)</translation>
    </message>
    <message>
        <source>Pad (new age)</source>
        <translation>Nappe (new age)</translation>
    </message>
    <message>
        <source>Pad (warm)</source>
        <translation>Nappe (chaude)</translation>
    </message>
    <message>
        <source>Pad (polysynth)</source>
        <translation>Nappe (polysynthé)</translation>
    </message>
    <message>
        <source>Pad (choir)</source>
        <translation>Nappe (chœur)</translation>
    </message>
    <message>
        <source>Pad (bowed)</source>
        <translation>Nappe (archet)</translation>
    </message>
    <message>
        <source>Pad (metallic)</source>
        <translation>Nappe (métallique)</translation>
    </message>
    <message>
        <source>Pad (halo)</source>
        <translation>Nappe (halo)</translation>
    </message>
    <message>
        <source>Pad (sweep)</source>
        <translation>Nappe (balayage)</translation>
    </message>
    <message>
        <source>FX (rain)</source>
        <translation>Effet (pluie)</translation>
    </message>
    <message>
        <source>FX (soundtrack)</source>
        <translation>Effet (bande originale)</translation>
    </message>
    <message>
        <source>FX (crystal)</source>
        <translation>Effet (cristal)</translation>
    </message>
    <message>
        <source>FX (atmosphere)</source>
        <translation>Effet (atmosphère)</translation>
    </message>
    <message>
        <source>FX (brightness)</source>
        <translation>Effet (brillance)</translation>
    </message>
    <message>
        <source>FX (goblins)</source>
        <translation>Effet (lutins)</translation>
    </message>
    <message>
        <source>FX (echoes)</source>
        <translation>Effet (échos)</translation>
    </message>
    <message>
        <source>FX (sci-fi)</source>
        <translation>Effet (science-fiction)</translation>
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
        <translation>Cornemuse</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violon folk</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Clochette</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Wood-block</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom mélodique</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batterie synthé</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Cymbale inversée</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Bruit de frettes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Souffle</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Bord de mer</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Chant d&apos;oiseau</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Sonnerie de téléphone</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Coup de feu</translation>
    </message>
</context>
<context>
    <name>IntervalCatalogue</name>
    <message>
        <source>Unison</source>
        <translation>Unisson</translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation>Seconde mineure</translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation>Seconde majeure</translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation>Tierce mineure</translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation>Tierce majeure</translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation>Quinte diminuée</translation>
    </message>
    <message>
        <source>5th perfect</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <source>6th minor</source>
        <translation>Sixte mineure</translation>
    </message>
    <message>
        <source>6th major</source>
        <translation>Sixte majeure</translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>7th major</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
</context>
<context>
    <name>InversionChoice</name>
    <message>
        <source>Inversions:</source>
        <translation>Renversements :</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>État fondamental</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>JackMidiOut</name>
    <message>
        <source>the JACK server refused a new client</source>
        <translation>le serveur JACK a refusé un nouveau client</translation>
    </message>
    <message>
        <source>the JACK server refused a MIDI output port</source>
        <translation>le serveur JACK a refusé un port de sortie MIDI</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>le serveur JACK n&apos;a pas démarré notre client</translation>
    </message>
    <message>
        <source>JACK did not connect our port to it</source>
        <translation>JACK n&apos;y a pas connecté notre port</translation>
    </message>
</context>
<context>
    <name>JackOutput</name>
    <message>
        <source>no JACK server is running</source>
        <translation>aucun serveur JACK ne tourne</translation>
    </message>
    <message>
        <source>the JACK server refused a client</source>
        <translation>le serveur JACK a refusé un client</translation>
    </message>
    <message>
        <source>the JACK server refused our output ports</source>
        <translation>le serveur JACK a refusé nos ports de sortie</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>le serveur JACK n&apos;a pas démarré notre client</translation>
    </message>
    <message>
        <source>the JACK server has shut down</source>
        <translation>le serveur JACK s&apos;est arrêté</translation>
    </message>
</context>
<context>
    <name>LoadedSoundFont</name>
    <message>
        <source>did not finish loading within %1: a slow or hung disk or network share, or a file another program holds</source>
        <translation>ne s’est pas chargé en %1 : un disque ou un partage réseau lent ou bloqué, ou un fichier retenu par un autre programme</translation>
    </message>
    <message>
        <source>The SoundFont chosen on the command line (--soundfont) cannot be used: %1.
The built-in synthesizer uses %2 instead.</source>
        <translation>La SoundFont choisie sur la ligne de commande (--soundfont) ne peut pas être utilisée : %1.
Le synthétiseur intégré utilise %2 à la place.</translation>
    </message>
    <message>
        <source>The SoundFont chosen with the environment variable %1 cannot be used: %2.
The built-in synthesizer uses %3 instead.</source>
        <translation>La SoundFont choisie avec la variable d’environnement %1 ne peut pas être utilisée : %2.
Le synthétiseur intégré utilise %3 à la place.</translation>
    </message>
    <message>
        <source>The built-in synthesizer gave up on a SoundFont that did not finish loading within %1:%2
It uses %3 instead.</source>
        <translation>Le synthétiseur intégré a renoncé à une SoundFont qui ne s’est pas chargée en %1 :%2
Il utilise %3 à la place.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI SoundFont. Looked for:%1
Install one with &quot;sudo apt install timgm6mb-soundfont&quot; (small, quick to load) or &quot;sudo apt install fluid-soundfont-gm&quot; (larger, richer sound), then open the built-in synthesizer again in Options. To use another SoundFont, start Tonvera with --soundfont and the path of a .sf2 or .sf3 file, or with the environment variable %2 set to that path.</source>
        <translation>Le synthétiseur intégré n’a trouvé aucune SoundFont General MIDI. Emplacements cherchés :%1
Installez-en une avec « sudo apt install timgm6mb-soundfont » (petite, rapide à charger) ou « sudo apt install fluid-soundfont-gm » (plus grande, son plus riche), puis rouvrez le synthétiseur intégré dans Options. Pour utiliser une autre SoundFont, lancez Tonvera avec --soundfont et le chemin d’un fichier .sf2 ou .sf3, ou avec la variable d’environnement %2 définie sur ce chemin.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tonvera 1.2</source>
        <translation>Tonvera 1.2</translation>
    </message>
    <message>
        <source>Exit from Tonvera 1.2?</source>
        <translation>Quitter Tonvera 1.2 ?</translation>
    </message>
</context>
<context>
    <name>Microphone</name>
    <message>
        <source>Looking for microphones…</source>
        <translation>Recherche des microphones…</translation>
    </message>
    <message>
        <source>No sound server runs, so no microphone can be heard.</source>
        <translation>Aucun serveur de son ne fonctionne : aucun microphone ne peut être entendu.</translation>
    </message>
    <message>
        <source>The sound server has no microphone.</source>
        <translation>Le serveur de son n&apos;a aucun microphone.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be heard (%2).</source>
        <translation>Le microphone « %1 » ne peut pas être entendu (%2).</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; can no longer be heard (%2); Tonvera has stopped listening.</source>
        <translation>Le microphone « %1 » ne peut plus être entendu (%2) ; Tonvera a cessé d&apos;écouter.</translation>
    </message>
    <message>
        <source>Default microphone</source>
        <translation>Microphone par défaut</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>All keyboards</source>
        <translation>Tous les claviers</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>No MIDI input system is available: start a JACK server (or load the ALSA sequencer) and connect a keyboard; Tonvera finds it within seconds.</source>
        <translation>Aucun système d&apos;entrée MIDI n&apos;est disponible : démarrez un serveur JACK (ou chargez le séquenceur ALSA) et branchez un clavier ; Tonvera le trouve en quelques secondes.</translation>
    </message>
</context>
<context>
    <name>Midi_interface</name>
    <message>
        <source>Invalid MIDI message (status %1, data %2, %3): a status must be 128 to 255 and data 0 to 127. Nothing was sent.</source>
        <translation>Message MIDI non valide (statut %1, données %2, %3) : un statut doit être compris entre 128 et 255 et les données entre 0 et 127. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>You must open the MIDI device first</source>
        <translation>Vous devez d&apos;abord ouvrir le périphérique MIDI</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be opened.</source>
        <translation>La sortie MIDI « %1 » n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened.</source>
        <translation>La sortie MIDI n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be closed.</source>
        <translation>La sortie MIDI « %1 » n&apos;a pas pu être fermée.</translation>
    </message>
    <message>
        <source>The MIDI output could not be closed.</source>
        <translation>La sortie MIDI n&apos;a pas pu être fermée.</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output &quot;%1&quot;.</source>
        <translation>Une note n&apos;a pas pu être envoyée à la sortie MIDI « %1 ».</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output.</source>
        <translation>Une note n&apos;a pas pu être envoyée à la sortie MIDI.</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output &quot;%1&quot;.</source>
        <translation>Une note jouée sur le clavier MIDI n&apos;a pas pu être transmise à la sortie MIDI « %1 ».</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output.</source>
        <translation>Une note jouée sur le clavier MIDI n&apos;a pas pu être transmise à la sortie MIDI.</translation>
    </message>
    <message>
        <source>The MIDI output failed.</source>
        <translation>La sortie MIDI a échoué.</translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>1st</source>
        <translation>1re</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5e</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6e</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7e</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8e</translation>
    </message>
    <message>
        <source>9th</source>
        <translation>9e</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10e</translation>
    </message>
</context>
<context>
    <name>OutputSearch</name>
    <message>
        <source>The audio output of the built-in synthesizer (%1) stopped: %2.
%3: the built-in synthesizer connects to it again by itself as soon as it answers (it tries every second), and plays from there. To play through another device meanwhile, choose it in Options.</source>
        <translation>La sortie audio du synthétiseur intégré (%1) s&apos;est arrêtée : %2.
%3 : le synthétiseur intégré s&apos;y reconnecte de lui-même dès qu&apos;elle répond (il essaie chaque seconde), et reprend là. Pour jouer entre-temps par un autre périphérique, choisissez-le dans les Options.</translation>
    </message>
</context>
<context>
    <name>PitchView</name>
    <message>
        <source>Nothing heard</source>
        <translation>Rien entendu</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) sharp</source>
        <translation>
            <numerusform>%1, %n cent trop haut</numerusform>
            <numerusform>%1, %n cents trop haut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) flat</source>
        <translation>
            <numerusform>%1, %n cent trop bas</numerusform>
            <numerusform>%1, %n cents trop bas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in tune</source>
        <translation>%1, juste</translation>
    </message>
    <message>
        <source>Pitch heard</source>
        <translation>Hauteur entendue</translation>
    </message>
</context>
<context>
    <name>PulseCapture</name>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>impossible de démarrer le client PulseAudio</translation>
    </message>
    <message>
        <source>the pitch cannot be tracked at this rate</source>
        <translation>la hauteur ne peut pas être suivie à cette fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>the source is gone</source>
        <translation>la source a disparu</translation>
    </message>
</context>
<context>
    <name>PulseOutput</name>
    <message>
        <source>the sound server took a new stream but connected it to no output (is its session manager, WirePlumber, running?)</source>
        <translation>le serveur de son a accepté un nouveau flux mais ne l’a relié à aucune sortie (son gestionnaire de session, WirePlumber, est-il lancé ?)</translation>
    </message>
    <message>
        <source>the sound server did not take a new stream within %1</source>
        <translation>le serveur de son n’a pas accepté de nouveau flux en %1</translation>
    </message>
    <message>
        <source>PipeWire (through its PulseAudio service)</source>
        <translation>PipeWire (par son service PulseAudio)</translation>
    </message>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>impossible de démarrer le client PulseAudio</translation>
    </message>
    <message>
        <source>the sound server refused a new stream (%1)</source>
        <translation>le serveur de son a refusé un nouveau flux (%1)</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>le serveur de son ne répond pas</translation>
    </message>
    <message>
        <source>the sound server ended our stream</source>
        <translation>le serveur de son a mis fin à notre flux</translation>
    </message>
</context>
<context>
    <name>RealtimePriority</name>
    <message>
        <source>real-time priority %1</source>
        <translation>priorité temps réel %1</translation>
    </message>
    <message>
        <source>real-time priority %1 through RTKit</source>
        <translation>priorité temps réel %1 par RTKit</translation>
    </message>
    <message>
        <source>nice level %1 through RTKit</source>
        <translation>niveau nice %1 par RTKit</translation>
    </message>
    <message>
        <source>nice level %1</source>
        <translation>niveau nice %1</translation>
    </message>
    <message>
        <source>normal priority</source>
        <translation>priorité normale</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>%1.%2 seconds</source>
        <translation>%1,%2 secondes</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RootList</name>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <extracomment>%1 is the name of a note: &quot;C&quot;, &quot;Do&quot;, &quot;Cis&quot;</extracomment>
        <translation>%1 fixe</translation>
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
        <translation>Majeur</translation>
    </message>
    <message>
        <source>major</source>
        <translation>majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>mineur</translation>
    </message>
    <message>
        <source>Armonic Minor</source>
        <translation>Mineur harmonique</translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation>mineur harmonique</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Mineur mélodique</translation>
    </message>
    <message>
        <source>melodic minor</source>
        <translation>mineur mélodique</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentatonique majeure</translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation>pentatonique majeure</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatonique mineure</translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation>pentatonique mineure</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuée</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>diminuée</translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation>Par tons</translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation>par tons</translation>
    </message>
    <message>
        <source>Cromatic</source>
        <translation>Chromatique</translation>
    </message>
    <message>
        <source>cromatic</source>
        <translation>chromatique</translation>
    </message>
    <message>
        <source>Major Neapolitan</source>
        <translation>Napolitaine majeure</translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation>napolitaine majeure</translation>
    </message>
    <message>
        <source>Minor Neapolitan</source>
        <translation>Napolitaine mineure</translation>
    </message>
    <message>
        <source>minor neapolitan</source>
        <translation>napolitaine mineure</translation>
    </message>
    <message>
        <source>Enigmatic</source>
        <translation>Énigmatique</translation>
    </message>
    <message>
        <source>enigmatic</source>
        <translation>énigmatique</translation>
    </message>
    <message>
        <source>Ungarian</source>
        <translation>Hongroise</translation>
    </message>
    <message>
        <source>ungarian</source>
        <translation>hongroise</translation>
    </message>
    <message>
        <source>Doric</source>
        <translation>Dorien</translation>
    </message>
    <message>
        <source>doric</source>
        <translation>dorien</translation>
    </message>
    <message>
        <source>Frigian</source>
        <translation>Phrygien</translation>
    </message>
    <message>
        <source>frigian</source>
        <translation>phrygien</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydien</translation>
    </message>
    <message>
        <source>lydian</source>
        <translation>lydien</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydien</translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation>mixolydien</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrien</translation>
    </message>
    <message>
        <source>locrian</source>
        <translation>locrien</translation>
    </message>
</context>
<context>
    <name>SoundFontLoad</name>
    <message>
        <source>FluidSynth could not create a synthesizer (%1). Reinstall the package libfluidsynth3 and start Tonvera again.</source>
        <translation>FluidSynth n’a pas pu créer de synthétiseur (%1). Réinstallez le paquet libfluidsynth3 et relancez Tonvera.</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonné</translation>
    </message>
    <message>
        <source>a folder with no .sf2 or .sf3 file</source>
        <translation>un dossier sans fichier .sf2 ni .sf3</translation>
    </message>
    <message>
        <source>a folder; none of its SoundFonts can be used: %1</source>
        <translation>un dossier ; aucune de ses SoundFonts n’est utilisable : %1</translation>
    </message>
</context>
<context>
    <name>SoundFontLocator</name>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, pas un fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>illisible : permission refusée</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>not a SoundFont</source>
        <translation>pas une SoundFont</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
</context>
<context>
    <name>SoundFontProbe</name>
    <message>
        <source>not a usable SoundFont</source>
        <translation>pas une SoundFont utilisable</translation>
    </message>
    <message>
        <source>not a usable SoundFont: %1</source>
        <translation>pas une SoundFont utilisable : %1</translation>
    </message>
    <message>
        <source>has no instrument at program %1 of bank 0, the instrument Tonvera starts with</source>
        <translation>n’a pas d’instrument au programme %1 de la banque 0, l’instrument avec lequel Tonvera démarre</translation>
    </message>
    <message>
        <source>loads, but its instrument %1 plays no sound: the file may be damaged</source>
        <translation>se charge, mais son instrument %1 ne produit aucun son : le fichier est peut-être endommagé</translation>
    </message>
    <message>
        <source>FluidSynth could not start</source>
        <translation>FluidSynth n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>loads, but none of its instruments plays a sound: the file may be damaged</source>
        <translation>se charge, mais aucun de ses instruments ne produit de son : le fichier est peut-être endommagé</translation>
    </message>
</context>
<context>
    <name>StatisticsTables</name>
    <message>
        <source>Asked</source>
        <translation>Posées</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Répondues</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Median time [s]</source>
        <translation>Temps médian [s]</translation>
    </message>
    <message>
        <source>Asked \ answered</source>
        <translation>Posée \ répondue</translation>
    </message>
    <message>
        <source>asked %1, answered %2: %3</source>
        <translation>posée %1, répondue %2 : %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics - %1</source>
        <translation>Statistiques - %1</translation>
    </message>
    <message>
        <source>&amp;Weakest first</source>
        <translation>Les plus &amp;faibles d’abord</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Answers per entry</source>
        <translation>Réponses par élément</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusions</translation>
    </message>
    <message>
        <source>C&amp;onfusions: a row per entry asked, a column per entry answered</source>
        <translation>C&amp;onfusions : une ligne par élément demandé, une colonne par élément répondu</translation>
    </message>
    <message>
        <source>Counted for this exercise since Tonvera started or since its last Reset. Switching to another exercise and back keeps these counts; only the Test frame&apos;s score starts anew.</source>
        <translation>Compté pour cet exercice depuis le démarrage de Tonvera ou depuis sa dernière remise à zéro. Passer à un autre exercice puis revenir garde ces comptes ; seul le score du cadre Test repart de zéro.</translation>
    </message>
</context>
<context>
    <name>SynthEngine</name>
    <message>
        <source>The built-in synthesizer has no audio output open.</source>
        <translation>Le synthétiseur intégré n&apos;a aucune sortie audio ouverte.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open. Open Options and close the window to open it again.</source>
        <translation>Le synthétiseur intégré n&apos;est pas ouvert. Ouvrez les Options et fermez la fenêtre pour le rouvrir.</translation>
    </message>
    <message>
        <source>The built-in synthesizer reported error %1.</source>
        <translation>Le synthétiseur intégré a signalé l&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Audio output: %1</source>
        <translation>Sortie audio : %1</translation>
    </message>
    <message>
        <source>Audio output: being opened</source>
        <translation>Sortie audio : en cours d&apos;ouverture</translation>
    </message>
    <message>
        <source>Audio output: none answers yet (the built-in synthesizer looks for one every second)</source>
        <translation>Sortie audio : aucune ne répond encore (le synthétiseur intégré en cherche une chaque seconde)</translation>
    </message>
</context>
<context>
    <name>SynthSender</name>
    <message>
        <source>The built-in synthesizer was sent %1, which is not a MIDI message (its first byte must be 0x80 or more).</source>
        <translation>Le synthétiseur intégré a reçu %1, qui n&apos;est pas un message MIDI (son premier octet doit valoir 0x80 ou plus).</translation>
    </message>
    <message>
        <source>The built-in synthesizer got more MIDI messages at once than it can take; some were dropped.</source>
        <translation>Le synthétiseur intégré a reçu plus de messages MIDI à la fois qu&apos;il ne peut en prendre ; certains ont été abandonnés.</translation>
    </message>
</context>
<context>
    <name>SystemMidiService</name>
    <message>
        <source>Unknown MIDI error %1.</source>
        <translation>Erreur MIDI inconnue %1.</translation>
    </message>
    <message>
        <source>Built-in synthesizer&apos;s SoundFont: %1</source>
        <translation>SoundFont du synthétiseur intégré : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n underrun(s)</source>
        <translation>
            <numerusform>%n interruption du son</numerusform>
            <numerusform>%n interruptions du son</numerusform>
        </translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Synthétiseur intégré</translation>
    </message>
    <message>
        <source>There is no MIDI output device with this number. Open Options and choose a device from the list.</source>
        <translation>Il n&apos;y a pas de périphérique de sortie MIDI portant ce numéro. Ouvrez les Options et choisissez un périphérique dans la liste.</translation>
    </message>
    <message>
        <source>The MIDI output device is not open. Open Options and close the window to open it again.</source>
        <translation>Le périphérique de sortie MIDI n&apos;est pas ouvert. Ouvrez les Options et fermez la fenêtre pour le rouvrir.</translation>
    </message>
    <message>
        <source>Built-in synthesizer: no usable SoundFont found</source>
        <translation>Synthétiseur intégré : aucune SoundFont utilisable trouvée</translation>
    </message>
    <message numerus="yes">
        <source>%n late note(s)</source>
        <translation>
            <numerusform>%n note en retard</numerusform>
            <numerusform>%n notes en retard</numerusform>
        </translation>
    </message>
    <message>
        <source>No real-time priority for the audio output: it plays with a larger buffer (%1 frames), which a busy desktop needs without it</source>
        <translation>Pas de priorité temps réel pour la sortie audio : elle joue avec un tampon plus grand (%1 trames), dont un bureau chargé a besoin sans elle</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>The MIDI port %1 is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>Le port MIDI %1 n&apos;est plus là ; il a peut-être été débranché ou son programme fermé. Ouvrez les Options pour choisir un autre périphérique.</translation>
    </message>
    <message>
        <source>The MIDI port %1 is no longer there: %2. Start the JACK server again, then open Options to choose the device.</source>
        <translation>Le port MIDI %1 n&apos;est plus là : %2. Redémarrez le serveur JACK, puis ouvrez les Options pour choisir le périphérique.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened: ALSA does not answer, because it is waiting for the sound server (PulseAudio or PipeWire), which does not answer. Restart the sound server, or open Options to choose another device.</source>
        <translation>Le port MIDI %1 n&apos;a pas pu être ouvert : ALSA ne répond pas, car il attend le serveur de son (PulseAudio ou PipeWire), qui ne répond pas. Redémarrez le serveur de son, ou ouvrez les Options pour choisir un autre périphérique.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Open Options to choose another device.</source>
        <translation>Le port MIDI %1 n&apos;a pas pu être ouvert (%2). Ouvrez les Options pour choisir un autre périphérique.</translation>
    </message>
    <message>
        <source>no JACK server is running now</source>
        <translation>aucun serveur JACK ne tourne plus</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Check the JACK server, then open Options to choose the device again.</source>
        <translation>Le port MIDI %1 n&apos;a pas pu être ouvert (%2). Vérifiez le serveur JACK, puis ouvrez les Options pour choisir à nouveau le périphérique.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed: the JACK server has not taken the last %2 messages, so it seems to be stalled. Check that the JACK server runs (restart it if need be), then open Options to choose the device again.</source>
        <translation>L&apos;envoi au port MIDI %1 a échoué : le serveur JACK n&apos;a pas pris les %2 derniers messages, il semble bloqué. Vérifiez que le serveur JACK tourne (redémarrez-le si besoin), puis ouvrez les Options pour choisir à nouveau le périphérique.</translation>
    </message>
    <message>
        <source>the JACK server has stopped</source>
        <translation>le serveur JACK s&apos;est arrêté</translation>
    </message>
    <message>
        <source>A MIDI message starting with %1 is not a short message (it needs a status byte from 0x80 to 0xFF, and no system exclusive one). Nothing was sent to %2.</source>
        <translation>Un message MIDI commençant par %1 n&apos;est pas un message court (il lui faut un octet de statut de 0x80 à 0xFF, et pas un octet de système exclusif). Rien n&apos;a été envoyé à %2.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed (%2). Open Options to choose another device.</source>
        <translation>L&apos;envoi au port MIDI %1 a échoué (%2). Ouvrez les Options pour choisir un autre périphérique.</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>There is no MIDI port with this number in the list. Open Options to choose a device from a fresh list.</source>
        <translation>Il n&apos;y a pas de port MIDI portant ce numéro dans la liste. Ouvrez les Options pour choisir un périphérique dans une liste à jour.</translation>
    </message>
    <message>
        <source>The MIDI port is not open. Open Options and choose the device again.</source>
        <translation>Le port MIDI n&apos;est pas ouvert. Ouvrez les Options et choisissez à nouveau le périphérique.</translation>
    </message>
    <message>
        <source>The MIDI port you chose is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>Le port MIDI choisi n&apos;est plus là ; il a peut-être été débranché ou son programme fermé. Ouvrez les Options pour choisir un autre périphérique.</translation>
    </message>
    <message>
        <source>A MIDI port could not be opened or written. Open Options to choose another device.</source>
        <translation>Un port MIDI n&apos;a pas pu être ouvert ou écrit. Ouvrez les Options pour choisir un autre périphérique.</translation>
    </message>
    <message>
        <source>Unknown MIDI port error %1.</source>
        <translation>Erreur de port MIDI inconnue %1.</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Tonvera user guide</source>
        <translation>Guide de l&apos;utilisateur de Tonvera</translation>
    </message>
    <message>
        <source>The user guide could not be read: %1 (%2). It is installed with Tonvera, from doc/guide.md of its sources.</source>
        <translation>Le guide de l&apos;utilisateur n&apos;a pas pu être lu : %1 (%2). Il est installé avec Tonvera, à partir du fichier doc/guide.md de ses sources.</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>formabout</name>
    <message>
        <source>Release %1   18 December 2026</source>
        <translation>Version %1   18 décembre 2026</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony. Made by the Tonvera developers. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Formation de l&apos;oreille pour musiciens : notes, intervalles, accords, gammes et harmonie. Réalisé par les développeurs de Tonvera. Logiciel libre sous licence GNU General Public License, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Sound by FluidSynth with a General MIDI SoundFont of your system; MIDI ports through RtMidi; windows by Qt.</source>
        <translation>Son par FluidSynth avec une SoundFont General MIDI de votre système ; ports MIDI par RtMidi ; fenêtres par Qt.</translation>
    </message>
    <message>
        <source>About Tonvera 1.2</source>
        <translation>À propos de Tonvera 1.2</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;User guide&lt;/a&gt; (F1)</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Guide de l&apos;utilisateur&lt;/a&gt; (F1)</translation>
    </message>
    <message>
        <source>A C major arpeggio on a staff, each note above the key that sounds it, on a keyboard strip</source>
        <translation>Un arpège de do majeur sur une portée, chaque note au-dessus de la touche qui la joue, sur une bande de clavier</translation>
    </message>
</context>
<context>
    <name>formarmonia</name>
    <message>
        <source>Degree %1</source>
        <translation>Degré %1</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Enchaînement</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpège</translation>
    </message>
    <message>
        <source>2 roots</source>
        <translation>2 fondamentales</translation>
    </message>
</context>
<context>
    <name>formintervalli</name>
    <message>
        <source>Interval Choose              Play</source>
        <translation>Intervalle Choisir             Jouer</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendant</translation>
    </message>
    <message>
        <source>Discending</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Ensemble</translation>
    </message>
</context>
<context>
    <name>formmelody</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation>Octaves</translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation>Nombre de notes</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Toutes les notes</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Aucune note</translation>
    </message>
    <message>
        <source>%1 octave</source>
        <translation>%1 octave</translation>
    </message>
    <message>
        <source>All octaves</source>
        <translation>Toutes les octaves</translation>
    </message>
    <message>
        <source>No octaves</source>
        <translation>Aucune octave</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>&quot;Hear it, name it, know it.&quot;</source>
        <translation>« Entendre, nommer, connaître. »</translation>
    </message>
    <message>
        <source>Made by the Tonvera developers. Free to use and share.</source>
        <translation>Réalisé par les développeurs de Tonvera. Libre d’utilisation et de partage.</translation>
    </message>
</context>
<context>
    <name>optionsform</name>
    <message>
        <source>MIDI Device</source>
        <translation>Périphérique MIDI</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canal MIDI</translation>
    </message>
    <message>
        <source>Volume (0-127)</source>
        <translation>Volume (0-127)</translation>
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
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>Sound the keys I play</source>
        <translation>Faire sonner les touches que je joue</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>No MIDI output device found</source>
        <translation>Aucun périphérique de sortie MIDI trouvé</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) dropped</source>
        <translation>
            <numerusform>%n événement abandonné</numerusform>
            <numerusform>%n événements abandonnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Noms des notes</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Ignore the octave I sing in</source>
        <translation>Ignorer l&apos;octave où je chante</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Microphone sensitivity</source>
        <translation>Sensibilité du microphone</translation>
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
