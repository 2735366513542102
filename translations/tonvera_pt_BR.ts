<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlsaSink</name>
    <message>
        <source>no stereo playback at this rate</source>
        <translation>sem reprodução estéreo nesta taxa</translation>
    </message>
    <message>
        <source>the device refused its buffer settings</source>
        <translation>o dispositivo recusou suas configurações de buffer</translation>
    </message>
    <message>
        <source>the device refused its start settings</source>
        <translation>o dispositivo recusou suas configurações de início</translation>
    </message>
    <message>
        <source>cannot open the device</source>
        <translation>não é possível abrir o dispositivo</translation>
    </message>
    <message>
        <source>the device stopped taking audio</source>
        <translation>o dispositivo parou de receber áudio</translation>
    </message>
    <message>
        <source>the device did not restart</source>
        <translation>o dispositivo não reiniciou</translation>
    </message>
</context>
<context>
    <name>AudioConnection</name>
    <message>
        <source>the sound server took the stream but connected it to no output within %1</source>
        <translation>o servidor de som aceitou o fluxo, mas não o conectou a nenhuma saída em %1</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server took its stream but connected it to no output. Tried:</source>
        <translation>O sintetizador embutido não conseguiu abrir uma saída de áudio: o servidor de som aceitou seu fluxo, mas não o conectou a nenhuma saída. Tentativas:</translation>
    </message>
    <message>
        <source>The sound server (PipeWire) took the stream but connected it to no output: is its session manager (WirePlumber) running? Start it (for example with &quot;systemctl --user start wireplumber&quot;), then restart the sound server if it still plays nothing.</source>
        <translation>O servidor de som (PipeWire) aceitou o fluxo, mas não o conectou a nenhuma saída: o gerenciador de sessão dele (WirePlumber) está rodando? Inicie-o (por exemplo com &quot;systemctl --user start wireplumber&quot;) e depois reinicie o servidor de som se ele ainda não tocar nada.</translation>
    </message>
    <message>
        <source>the sound server does not answer (no reply within %1)</source>
        <translation>o servidor de som não responde (nenhuma resposta em %1)</translation>
    </message>
    <message>
        <source>not tried: ALSA is waiting for the sound server, which does not answer</source>
        <translation>não tentado: o ALSA espera o servidor de som, que não responde</translation>
    </message>
    <message>
        <source>not tried: it plays through the same sound server</source>
        <translation>não tentado: toca pelo mesmo servidor de som</translation>
    </message>
    <message>
        <source>the device does not answer (no reply within %1)</source>
        <translation>o dispositivo não responde (nenhuma resposta em %1)</translation>
    </message>
    <message>
        <source>the JACK server does not answer (no reply within %1)</source>
        <translation>o servidor JACK não responde (nenhuma resposta em %1)</translation>
    </message>
    <message>
        <source>PulseAudio (or PipeWire)</source>
        <translation>PulseAudio (ou PipeWire)</translation>
    </message>
    <message>
        <source>Check that the desktop&apos;s sound server (PulseAudio or PipeWire) is running</source>
        <translation>Verifique se o servidor de som da área de trabalho (PulseAudio ou PipeWire) está rodando</translation>
    </message>
    <message>
        <source>ALSA device &quot;%1&quot;</source>
        <translation>dispositivo ALSA “%1”</translation>
    </message>
    <message>
        <source>Check that the sound card (or the sound server behind the ALSA device) is still there and not held by another program</source>
        <translation>Verifique se a placa de som (ou o servidor de som por trás do dispositivo ALSA) ainda está lá e não está ocupada por outro programa</translation>
    </message>
    <message>
        <source>Check that the JACK server is running (start it again, for example with QjackCtl or &quot;jack_control start&quot;)</source>
        <translation>Verifique se o servidor JACK está rodando (inicie-o de novo, por exemplo com o QjackCtl ou &quot;jack_control start&quot;)</translation>
    </message>
    <message>
        <source>The built-in synthesizer stays open and connects to the audio output by itself as soon as one answers (it tries every second); the notes played meanwhile are not heard. To play through a MIDI port instead, choose it in Options.</source>
        <translation>O sintetizador embutido continua aberto e se conecta sozinho à saída de áudio assim que uma responder (ele tenta a cada segundo); as notas tocadas nesse meio-tempo não são ouvidas. Para tocar por uma porta MIDI, escolha-a nas Opções.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output: the sound server does not answer. Tried:</source>
        <translation>O sintetizador embutido não conseguiu abrir uma saída de áudio: o servidor de som não responde. Tentado:</translation>
    </message>
    <message>
        <source>The sound server (PulseAudio or PipeWire) accepted the connection but gave no answer: it may be stopped or hanging. Restart it (for example with &quot;systemctl --user restart pipewire-pulse&quot; or &quot;pulseaudio -k&quot;).</source>
        <translation>O servidor de som (PulseAudio ou PipeWire) aceitou a conexão mas não respondeu: ele pode estar parado ou travado. Reinicie-o (por exemplo com &quot;systemctl --user restart pipewire-pulse&quot; ou &quot;pulseaudio -k&quot;).</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not open an audio output. Tried:</source>
        <translation>O sintetizador embutido não conseguiu abrir uma saída de áudio. Tentado:</translation>
    </message>
    <message>
        <source>Start your desktop&apos;s sound server (PulseAudio or PipeWire, for example with &quot;systemctl --user start pipewire-pulse&quot; or &quot;pulseaudio --start&quot;), or check that a sound card is present and not held by another program.</source>
        <translation>Inicie o servidor de som da sua área de trabalho (PulseAudio ou PipeWire, por exemplo com &quot;systemctl --user start pipewire-pulse&quot; ou &quot;pulseaudio --start&quot;), ou verifique se há uma placa de som e se ela não está ocupada por outro programa.</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Triads</source>
        <translation>Tríades</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principais</translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation>Intervalos principais</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODOS</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>Dó maior</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NENHUM</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Violão</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation>Todas  as escalas</translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation>Escalas principais</translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation>Todos os modos</translation>
    </message>
</context>
<context>
    <name>CatalogueFrame</name>
    <message>
        <source>Ask %1</source>
        <translation>Perguntar: %1</translation>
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
        <translation>não pôde ser verificado: %1 não iniciou (%2)</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonado</translation>
    </message>
    <message>
        <source>its test load in a separate process did not finish within %1: the file is damaged, on a disk or network share that does not answer, or held by another program</source>
        <translation>o carregamento de teste em um processo separado não terminou em %1: o arquivo está danificado, em um disco ou compartilhamento de rede que não responde, ou preso por outro programa</translation>
    </message>
    <message>
        <source>its test load in a separate process crashed (signal %1): the file is damaged</source>
        <translation>o carregamento de teste em um processo separado terminou abruptamente (sinal %1): o arquivo está danificado</translation>
    </message>
    <message>
        <source>its test load in a separate process failed (exit status %1): the file is damaged</source>
        <translation>o carregamento de teste em um processo separado falhou (status de saída %1): o arquivo está danificado</translation>
    </message>
</context>
<context>
    <name>ChordCatalogue</name>
    <message>
        <source>maj</source>
        <translation>maior</translation>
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
        <translation>7M</translation>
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
        <translation>diminuto</translation>
    </message>
    <message>
        <source>aug</source>
        <translation>aumentado</translation>
    </message>
    <message>
        <source>maj9</source>
        <translation>7M(9)</translation>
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
        <translation>maior</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>dominant seventh</source>
        <translation>sétima da dominante</translation>
    </message>
    <message>
        <source>major seventh</source>
        <translation>sétima maior</translation>
    </message>
    <message>
        <source>minor seventh</source>
        <translation>menor com sétima</translation>
    </message>
    <message>
        <source>suspended fourth</source>
        <translation>quarta suspensa</translation>
    </message>
    <message>
        <source>dominant seventh, suspended fourth</source>
        <translation>sétima da dominante, quarta suspensa</translation>
    </message>
    <message>
        <source>major sixth</source>
        <translation>sexta maior</translation>
    </message>
    <message>
        <source>minor sixth</source>
        <translation>menor com sexta</translation>
    </message>
    <message>
        <source>dominant ninth</source>
        <translation>nona da dominante</translation>
    </message>
    <message>
        <source>minor ninth</source>
        <translation>menor com nona</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>diminuto</translation>
    </message>
    <message>
        <source>augmented</source>
        <translation>aumentado</translation>
    </message>
    <message>
        <source>major ninth</source>
        <translation>nona maior</translation>
    </message>
    <message>
        <source>dominant seventh, flat fifth</source>
        <translation>sétima da dominante, quinta diminuta</translation>
    </message>
    <message>
        <source>dominant seventh, sharp fifth</source>
        <translation>sétima da dominante, quinta aumentada</translation>
    </message>
    <message>
        <source>dominant seventh, sharp ninth</source>
        <translation>sétima da dominante, nona aumentada</translation>
    </message>
    <message>
        <source>dominant seventh, flat ninth</source>
        <translation>sétima da dominante, nona menor</translation>
    </message>
    <message>
        <source>eleventh</source>
        <translation>décima primeira</translation>
    </message>
    <message>
        <source>thirteenth</source>
        <translation>décima terceira</translation>
    </message>
</context>
<context>
    <name>ChordInversion</name>
    <message>
        <source>%1, 1st inversion</source>
        <translation>%1, primeira inversão</translation>
    </message>
    <message>
        <source>%1, 2nd inversion</source>
        <translation>%1, segunda inversão</translation>
    </message>
    <message>
        <source>%1, 3rd inversion</source>
        <translation>%1, terceira inversão</translation>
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
Cada tecla de cada janela está na página de manual: man tonvera
O guia do usuário abre no Tonvera com F1 (Ajuda &gt; Guia do usuário) e é o arquivo
  %1
</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony.</source>
        <translation>Percepção musical para músicos: notas, intervalos, acordes, escalas e harmonia.</translation>
    </message>
    <message>
        <source>Play the built-in synthesizer with this SoundFont (as TONVERA_SOUNDFONT does).</source>
        <translation>Tocar o sintetizador embutido com esta SoundFont (como TONVERA_SOUNDFONT).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1: %2
Tente &apos;%3 --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;
Try &apos;%3 --help&apos; for more information.
</source>
        <translation>%1: argumento inesperado &apos;%2&apos;
Tente &apos;%3 --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>Listen for sung answers on this record source of the sound server, or on its default source with &apos;default&apos; (as TONVERA_MICROPHONE does).</source>
        <translation>Ouvir as respostas cantadas nesta fonte de gravação do servidor de som, ou na sua fonte padrão com &apos;default&apos; (como TONVERA_MICROPHONE).</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>FONTE</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Tonvera needs a graphical desktop: no display could be opened (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>O Tonvera precisa de uma área de trabalho gráfica: nenhuma tela pôde ser aberta (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Inicie-o em uma sessão de desktop, ou defina DISPLAY ou WAYLAND_DISPLAY.</translation>
    </message>
</context>
<context>
    <name>ExerciseSession</name>
    <message>
        <source>You played %1</source>
        <translation>Você tocou %1</translation>
    </message>
    <message>
        <source>: not one of the answers</source>
        <translation>: nenhuma das respostas</translation>
    </message>
    <message>
        <source>You sang %1</source>
        <translation>Você cantou %1</translation>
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
        <translation>Duração do intervalo [ms]</translation>
    </message>
    <message>
        <source>Armony</source>
        <translation>Harmonia</translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation>Duração do arpejo [ms]</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodia</translation>
    </message>
    <message>
        <source>Multiple notes delay [ms]</source>
        <translation>Espaço entre as notas [ms]</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalas</translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation>Espaço [ms]</translation>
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
        <translation>&amp;Nova</translation>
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
        <translation>Parar o som!</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tatísticas</translation>
    </message>
    <message>
        <source>Auto NEW</source>
        <translation>NOVA automática</translation>
    </message>
    <message>
        <source>Don&apos;t show anwers</source>
        <translation>Não mostrar as respostas</translation>
    </message>
    <message>
        <source>Auto NEW pause [ms]</source>
        <translation>Pausa antes da NOVA automática [ms]</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respostas certas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Test options</source>
        <translation>Opções do teste</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Modo teste</translation>
    </message>
    <message>
        <source>No test</source>
        <translation>Sem teste</translation>
    </message>
    <message>
        <source>Favour my mistakes</source>
        <translation>Insistir nos meus erros</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Errado!</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Cadence</source>
        <translation>Cadência</translation>
    </message>
    <message>
        <source>Drone</source>
        <translation>Bordão</translation>
    </message>
    <message>
        <source>Every question</source>
        <translation>A cada pergunta</translation>
    </message>
    <message>
        <source>When the key changes</source>
        <translation>Quando a tonalidade muda</translation>
    </message>
    <message>
        <source>On Repeat only</source>
        <translation>Só com Repetir</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>No context</source>
        <translation>Sem contexto</translation>
    </message>
    <message>
        <source>Beat [ms]</source>
        <translation>Pulso [ms]</translation>
    </message>
    <message>
        <source>Context beat [ms]</source>
        <translation>Pulso do contexto [ms]</translation>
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
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpejo</translation>
    </message>
</context>
<context>
    <name>Formscales</name>
    <message>
        <source>Scales and Modes</source>
        <translation>Escalas e modos</translation>
    </message>
</context>
<context>
    <name>HarmonyKey</name>
    <message>
        <source> maj</source>
        <translation> maior</translation>
    </message>
    <message>
        <source> min</source>
        <translation> menor</translation>
    </message>
    <message>
        <source> dim</source>
        <translation> diminuto</translation>
    </message>
    <message>
        <source> mag</source>
        <translation> maior</translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano de cauda acústico</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acústico brilhante</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano de cauda elétrico</translation>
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
        <translation>Piano com chorus</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Cravo</translation>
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
        <translation>Caixinha de música</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibrafone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xilofone</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Sinos tubulares</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Saltério</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Órgão Hammond</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Órgão percussivo</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Órgão de rock</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Órgão de igreja</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmônio</translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation>Acordeão</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Gaita</translation>
    </message>
    <message>
        <source>Tango Accordian</source>
        <translation>Bandoneon</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Violão (náilon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Violão (aço)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra elétrica (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra elétrica (limpa)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra elétrica (abafada)</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitarra com overdrive</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitarra com distorção</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmônicos de guitarra</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Baixo acústico</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Baixo elétrico (dedos)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Baixo elétrico (palheta)</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Baixo fretless</translation>
    </message>
    <message>
        <source>Slap Bass </source>
        <translation>Baixo slap </translation>
    </message>
    <message>
        <source>Synth Bass </source>
        <translation>Baixo sintetizado </translation>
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
        <translation>Violoncelo</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrabaixo</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordas em trêmolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordas em pizzicato</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Tímpanos</translation>
    </message>
    <message>
        <source>String Ensemble </source>
        <translation>Conjunto de cordas </translation>
    </message>
    <message>
        <source>Synth Strings </source>
        <translation>Cordas sintetizadas </translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Coro “Aah”</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voz “Ooh”</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voz sintetizada</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Ataque de orquestra</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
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
        <translation>Trompete com surdina</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Naipe de metais</translation>
    </message>
    <message>
        <source>Synth Brass </source>
        <translation>Metais sintetizados </translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Sax soprano</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Sax alto</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Sax tenor</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Sax barítono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboé</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Corne-inglês</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Fagote</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Flautim</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flauta doce</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flauta de Pã</translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation>Garrafa soprada</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Assobio</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead (square)</source>
        <translation>Lead (quadrada)</translation>
    </message>
    <message>
        <source>Lead (sawtooth)</source>
        <translation>Lead (dente de serra)</translation>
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
        <translation>Lead (metais + lead)</translation>
    </message>
    <message>
        <source>Pad (new age)</source>
        <translation>Pad (new age)</translation>
    </message>
    <message>
        <source>Pad (warm)</source>
        <translation>Pad (quente)</translation>
    </message>
    <message>
        <source>Pad (polysynth)</source>
        <translation>Pad (polissintetizador)</translation>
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
        <translation>Pad (varredura)</translation>
    </message>
    <message>
        <source>FX (rain)</source>
        <translation>Efeito (chuva)</translation>
    </message>
    <message>
        <source>FX (soundtrack)</source>
        <translation>Efeito (trilha sonora)</translation>
    </message>
    <message>
        <source>FX (crystal)</source>
        <translation>Efeito (cristal)</translation>
    </message>
    <message>
        <source>FX (atmosphere)</source>
        <translation>Efeito (atmosfera)</translation>
    </message>
    <message>
        <source>FX (brightness)</source>
        <translation>Efeito (brilho)</translation>
    </message>
    <message>
        <source>FX (goblins)</source>
        <translation>Efeito (duendes)</translation>
    </message>
    <message>
        <source>FX (echoes)</source>
        <translation>Efeito (ecos)</translation>
    </message>
    <message>
        <source>FX (sci-fi)</source>
        <translation>Efeito (ficção científica)</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Cítara indiana</translation>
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
        <translation>Gaita de foles</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Rabeca</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Sininho</translation>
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
        <translation>Bloco de madeira</translation>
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
        <translation>Bateria sintetizada</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Prato invertido</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Ruído de trastes</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Beira-mar</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Canto de pássaro</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Toque de telefone</translation>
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
        <translation>Tiro</translation>
    </message>
</context>
<context>
    <name>IntervalCatalogue</name>
    <message>
        <source>Unison</source>
        <translation>Uníssono</translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation>Segunda menor</translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation>Segunda maior</translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation>Terça menor</translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation>Terça maior</translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation>Quarta justa</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Quarta justa</translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation>Quinta diminuta</translation>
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
        <translation>Sexta maior</translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation>Sétima menor</translation>
    </message>
    <message>
        <source>7th major</source>
        <translation>Sétima maior</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oitava</translation>
    </message>
</context>
<context>
    <name>InversionChoice</name>
    <message>
        <source>Inversions:</source>
        <translation>Inversões:</translation>
    </message>
    <message>
        <source>Root position</source>
        <translation>Estado fundamental</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualquer</translation>
    </message>
</context>
<context>
    <name>JackMidiOut</name>
    <message>
        <source>the JACK server refused a new client</source>
        <translation>o servidor JACK recusou um novo cliente</translation>
    </message>
    <message>
        <source>the JACK server refused a MIDI output port</source>
        <translation>o servidor JACK recusou uma porta de saída MIDI</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>o servidor JACK não iniciou nosso cliente</translation>
    </message>
    <message>
        <source>JACK did not connect our port to it</source>
        <translation>o JACK não conectou nossa porta a ela</translation>
    </message>
</context>
<context>
    <name>JackOutput</name>
    <message>
        <source>no JACK server is running</source>
        <translation>nenhum servidor JACK está rodando</translation>
    </message>
    <message>
        <source>the JACK server refused a client</source>
        <translation>o servidor JACK recusou um cliente</translation>
    </message>
    <message>
        <source>the JACK server refused our output ports</source>
        <translation>o servidor JACK recusou nossas portas de saída</translation>
    </message>
    <message>
        <source>the JACK server did not start our client</source>
        <translation>o servidor JACK não iniciou nosso cliente</translation>
    </message>
    <message>
        <source>the JACK server has shut down</source>
        <translation>o servidor JACK foi encerrado</translation>
    </message>
</context>
<context>
    <name>LoadedSoundFont</name>
    <message>
        <source>did not finish loading within %1: a slow or hung disk or network share, or a file another program holds</source>
        <translation>não terminou de carregar em %1: um disco ou compartilhamento de rede lento ou travado, ou um arquivo preso por outro programa</translation>
    </message>
    <message>
        <source>The SoundFont chosen on the command line (--soundfont) cannot be used: %1.
The built-in synthesizer uses %2 instead.</source>
        <translation>A SoundFont escolhida na linha de comando (--soundfont) não pode ser usada: %1.
O sintetizador embutido usa %2 em seu lugar.</translation>
    </message>
    <message>
        <source>The SoundFont chosen with the environment variable %1 cannot be used: %2.
The built-in synthesizer uses %3 instead.</source>
        <translation>A SoundFont escolhida com a variável de ambiente %1 não pode ser usada: %2.
O sintetizador embutido usa %3 em seu lugar.</translation>
    </message>
    <message>
        <source>The built-in synthesizer gave up on a SoundFont that did not finish loading within %1:%2
It uses %3 instead.</source>
        <translation>O sintetizador embutido desistiu de uma SoundFont que não terminou de carregar em %1:%2
Ele usa %3 em seu lugar.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI SoundFont. Looked for:%1
Install one with &quot;sudo apt install timgm6mb-soundfont&quot; (small, quick to load) or &quot;sudo apt install fluid-soundfont-gm&quot; (larger, richer sound), then open the built-in synthesizer again in Options. To use another SoundFont, start Tonvera with --soundfont and the path of a .sf2 or .sf3 file, or with the environment variable %2 set to that path.</source>
        <translation>O sintetizador embutido não encontrou nenhuma SoundFont General MIDI. Procurado em:%1
Instale uma com “sudo apt install timgm6mb-soundfont” (pequena, rápida de carregar) ou “sudo apt install fluid-soundfont-gm” (maior, som mais rico) e depois abra o sintetizador embutido de novo em Opções. Para usar outra SoundFont, inicie o Tonvera com --soundfont e o caminho de um arquivo .sf2 ou .sf3, ou com a variável de ambiente %2 definida com esse caminho.</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guia do usuário</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tonvera 1.2</source>
        <translation>Tonvera 1.2</translation>
    </message>
    <message>
        <source>Exit from Tonvera 1.2?</source>
        <translation>Sair do Tonvera 1.2?</translation>
    </message>
</context>
<context>
    <name>Microphone</name>
    <message>
        <source>Looking for microphones…</source>
        <translation>Procurando microfones…</translation>
    </message>
    <message>
        <source>No sound server runs, so no microphone can be heard.</source>
        <translation>Nenhum servidor de som está em execução, então nenhum microfone pode ser ouvido.</translation>
    </message>
    <message>
        <source>The sound server has no microphone.</source>
        <translation>O servidor de som não tem nenhum microfone.</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; cannot be heard (%2).</source>
        <translation>O microfone &quot;%1&quot; não pode ser ouvido (%2).</translation>
    </message>
    <message>
        <source>The microphone &quot;%1&quot; can no longer be heard (%2); Tonvera has stopped listening.</source>
        <translation>O microfone &quot;%1&quot; não pode mais ser ouvido (%2); o Tonvera parou de ouvir.</translation>
    </message>
    <message>
        <source>Default microphone</source>
        <translation>Microfone padrão</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>All keyboards</source>
        <translation>Todos os teclados</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>No MIDI input system is available: start a JACK server (or load the ALSA sequencer) and connect a keyboard; Tonvera finds it within seconds.</source>
        <translation>Nenhum sistema de entrada MIDI está disponível: inicie um servidor JACK (ou carregue o sequenciador ALSA) e conecte um teclado; o Tonvera o encontra em poucos segundos.</translation>
    </message>
</context>
<context>
    <name>Midi_interface</name>
    <message>
        <source>Invalid MIDI message (status %1, data %2, %3): a status must be 128 to 255 and data 0 to 127. Nothing was sent.</source>
        <translation>Mensagem MIDI inválida (status %1, dados %2, %3): o status deve estar entre 128 e 255 e os dados entre 0 e 127. Nada foi enviado.</translation>
    </message>
    <message>
        <source>You must open the MIDI device first</source>
        <translation>Primeiro você precisa abrir o dispositivo MIDI</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be opened.</source>
        <translation>Não foi possível abrir a saída MIDI &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The MIDI output could not be opened.</source>
        <translation>Não foi possível abrir a saída MIDI.</translation>
    </message>
    <message>
        <source>The MIDI output &quot;%1&quot; could not be closed.</source>
        <translation>Não foi possível fechar a saída MIDI &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The MIDI output could not be closed.</source>
        <translation>Não foi possível fechar a saída MIDI.</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output &quot;%1&quot;.</source>
        <translation>Não foi possível enviar uma nota para a saída MIDI &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A note could not be sent to the MIDI output.</source>
        <translation>Não foi possível enviar uma nota para a saída MIDI.</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output &quot;%1&quot;.</source>
        <translation>Não foi possível repassar para a saída MIDI &quot;%1&quot; uma nota tocada no teclado MIDI.</translation>
    </message>
    <message>
        <source>A note played on the MIDI keyboard could not be passed on to the MIDI output.</source>
        <translation>Não foi possível repassar para a saída MIDI uma nota tocada no teclado MIDI.</translation>
    </message>
    <message>
        <source>The MIDI output failed.</source>
        <translation>A saída MIDI falhou.</translation>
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
        <translation>A saída de áudio do sintetizador embutido (%1) parou: %2.
%3: o sintetizador embutido se reconecta sozinho a ela assim que responder (ele tenta a cada segundo) e continua tocando a partir dali. Para tocar nesse meio-tempo por outro dispositivo, escolha-o nas Opções.</translation>
    </message>
</context>
<context>
    <name>PitchView</name>
    <message>
        <source>Nothing heard</source>
        <translation>Nada ouvido</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) sharp</source>
        <translation>
            <numerusform>%1, %n cent acima</numerusform>
            <numerusform>%1, %n cents acima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) flat</source>
        <translation>
            <numerusform>%1, %n cent abaixo</numerusform>
            <numerusform>%1, %n cents abaixo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, in tune</source>
        <translation>%1, afinado</translation>
    </message>
    <message>
        <source>Pitch heard</source>
        <translation>Altura ouvida</translation>
    </message>
</context>
<context>
    <name>PulseCapture</name>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>não é possível iniciar o cliente do PulseAudio</translation>
    </message>
    <message>
        <source>the pitch cannot be tracked at this rate</source>
        <translation>não é possível acompanhar a altura nesta taxa de amostragem</translation>
    </message>
    <message>
        <source>the source is gone</source>
        <translation>a fonte sumiu</translation>
    </message>
</context>
<context>
    <name>PulseOutput</name>
    <message>
        <source>the sound server took a new stream but connected it to no output (is its session manager, WirePlumber, running?)</source>
        <translation>o servidor de som aceitou um novo fluxo, mas não o conectou a nenhuma saída (o gerenciador de sessão dele, WirePlumber, está rodando?)</translation>
    </message>
    <message>
        <source>the sound server did not take a new stream within %1</source>
        <translation>o servidor de som não aceitou um novo fluxo em %1</translation>
    </message>
    <message>
        <source>PipeWire (through its PulseAudio service)</source>
        <translation>PipeWire (pelo serviço PulseAudio dele)</translation>
    </message>
    <message>
        <source>cannot start the PulseAudio client</source>
        <translation>não é possível iniciar o cliente do PulseAudio</translation>
    </message>
    <message>
        <source>the sound server refused a new stream (%1)</source>
        <translation>o servidor de som recusou um novo fluxo (%1)</translation>
    </message>
    <message>
        <source>the sound server does not answer</source>
        <translation>o servidor de som não responde</translation>
    </message>
    <message>
        <source>the sound server ended our stream</source>
        <translation>o servidor de som encerrou nosso fluxo</translation>
    </message>
</context>
<context>
    <name>RealtimePriority</name>
    <message>
        <source>real-time priority %1</source>
        <translation>prioridade de tempo real %1</translation>
    </message>
    <message>
        <source>real-time priority %1 through RTKit</source>
        <translation>prioridade de tempo real %1 via RTKit</translation>
    </message>
    <message>
        <source>nice level %1 through RTKit</source>
        <translation>nível nice %1 via RTKit</translation>
    </message>
    <message>
        <source>nice level %1</source>
        <translation>nível nice %1</translation>
    </message>
    <message>
        <source>normal priority</source>
        <translation>prioridade normal</translation>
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
        <translation>Aleatória</translation>
    </message>
    <message>
        <source>Fixed %1</source>
        <extracomment>%1 is the name of a note: &quot;C&quot;, &quot;Do&quot;, &quot;Cis&quot;</extracomment>
        <translation>%1 fixo</translation>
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
        <translation>Maior</translation>
    </message>
    <message>
        <source>major</source>
        <translation>maior</translation>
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
        <translation>Menor harmônica</translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation>menor harmônica</translation>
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
        <translation>Pentatônica maior</translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation>pentatônica maior</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatônica menor</translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation>pentatônica menor</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuta</translation>
    </message>
    <message>
        <source>diminished</source>
        <translation>diminuta</translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation>Hexatônica</translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation>hexatônica</translation>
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
        <translation>Napolitana maior</translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation>napolitana maior</translation>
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
        <translation>Frígio</translation>
    </message>
    <message>
        <source>frigian</source>
        <translation>frígio</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lídio</translation>
    </message>
    <message>
        <source>lydian</source>
        <translation>lídio</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolídio</translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation>mixolídio</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Lócrio</translation>
    </message>
    <message>
        <source>locrian</source>
        <translation>lócrio</translation>
    </message>
</context>
<context>
    <name>SoundFontLoad</name>
    <message>
        <source>FluidSynth could not create a synthesizer (%1). Reinstall the package libfluidsynth3 and start Tonvera again.</source>
        <translation>O FluidSynth não conseguiu criar um sintetizador (%1). Reinstale o pacote libfluidsynth3 e inicie o Tonvera de novo.</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonado</translation>
    </message>
    <message>
        <source>a folder with no .sf2 or .sf3 file</source>
        <translation>uma pasta sem arquivo .sf2 ou .sf3</translation>
    </message>
    <message>
        <source>a folder; none of its SoundFonts can be used: %1</source>
        <translation>uma pasta; nenhuma das suas SoundFonts pode ser usada: %1</translation>
    </message>
</context>
<context>
    <name>SoundFontLocator</name>
    <message>
        <source>a named pipe (FIFO), not a file</source>
        <translation>um pipe nomeado (FIFO), não um arquivo</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>um socket, não um arquivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be read: permission denied</source>
        <translation>não pode ser lido: permissão negada</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>not a SoundFont</source>
        <translation>não é uma SoundFont</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
</context>
<context>
    <name>SoundFontProbe</name>
    <message>
        <source>not a usable SoundFont</source>
        <translation>não é uma SoundFont utilizável</translation>
    </message>
    <message>
        <source>not a usable SoundFont: %1</source>
        <translation>não é uma SoundFont utilizável: %1</translation>
    </message>
    <message>
        <source>has no instrument at program %1 of bank 0, the instrument Tonvera starts with</source>
        <translation>não tem instrumento no programa %1 do banco 0, o instrumento com que o Tonvera começa</translation>
    </message>
    <message>
        <source>loads, but its instrument %1 plays no sound: the file may be damaged</source>
        <translation>carrega, mas seu instrumento %1 não produz som: o arquivo pode estar danificado</translation>
    </message>
    <message>
        <source>FluidSynth could not start</source>
        <translation>o FluidSynth não conseguiu iniciar</translation>
    </message>
    <message>
        <source>loads, but none of its instruments plays a sound: the file may be damaged</source>
        <translation>carrega, mas nenhum dos seus instrumentos produz som: o arquivo pode estar danificado</translation>
    </message>
</context>
<context>
    <name>StatisticsTables</name>
    <message>
        <source>Asked</source>
        <translation>Perguntadas</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certas</translation>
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
        <translation>Perguntado \ respondido</translation>
    </message>
    <message>
        <source>asked %1, answered %2: %3</source>
        <translation>perguntado %1, respondido %2: %3</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics - %1</source>
        <translation>Estatísticas - %1</translation>
    </message>
    <message>
        <source>&amp;Weakest first</source>
        <translation>Os mais &amp;fracos primeiro</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Answers per entry</source>
        <translation>Respostas por item</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Confusões</translation>
    </message>
    <message>
        <source>C&amp;onfusions: a row per entry asked, a column per entry answered</source>
        <translation>C&amp;onfusões: uma linha por item perguntado, uma coluna por item respondido</translation>
    </message>
    <message>
        <source>Counted for this exercise since Tonvera started or since its last Reset. Switching to another exercise and back keeps these counts; only the Test frame&apos;s score starts anew.</source>
        <translation>Contado para este exercício desde que o Tonvera começou ou desde o último zeramento. Mudar para outro exercício e voltar mantém estas contagens; só a pontuação do quadro Teste recomeça.</translation>
    </message>
</context>
<context>
    <name>SynthEngine</name>
    <message>
        <source>The built-in synthesizer has no audio output open.</source>
        <translation>O sintetizador embutido não tem nenhuma saída de áudio aberta.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open. Open Options and close the window to open it again.</source>
        <translation>O sintetizador embutido não está aberto. Abra as Opções e feche a janela para abri-lo de novo.</translation>
    </message>
    <message>
        <source>The built-in synthesizer reported error %1.</source>
        <translation>O sintetizador embutido informou o erro %1.</translation>
    </message>
    <message>
        <source>Audio output: %1</source>
        <translation>Saída de áudio: %1</translation>
    </message>
    <message>
        <source>Audio output: being opened</source>
        <translation>Saída de áudio: sendo aberta</translation>
    </message>
    <message>
        <source>Audio output: none answers yet (the built-in synthesizer looks for one every second)</source>
        <translation>Saída de áudio: nenhuma responde ainda (o sintetizador embutido procura uma a cada segundo)</translation>
    </message>
</context>
<context>
    <name>SynthSender</name>
    <message>
        <source>The built-in synthesizer was sent %1, which is not a MIDI message (its first byte must be 0x80 or more).</source>
        <translation>O sintetizador embutido recebeu %1, que não é uma mensagem MIDI (seu primeiro byte deve ser 0x80 ou mais).</translation>
    </message>
    <message>
        <source>The built-in synthesizer got more MIDI messages at once than it can take; some were dropped.</source>
        <translation>O sintetizador embutido recebeu mais mensagens MIDI de uma vez do que consegue receber; algumas foram descartadas.</translation>
    </message>
</context>
<context>
    <name>SystemMidiService</name>
    <message>
        <source>Unknown MIDI error %1.</source>
        <translation>Erro MIDI desconhecido %1.</translation>
    </message>
    <message>
        <source>Built-in synthesizer&apos;s SoundFont: %1</source>
        <translation>SoundFont do sintetizador embutido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n underrun(s)</source>
        <translation>
            <numerusform>%n falha de áudio</numerusform>
            <numerusform>%n falhas de áudio</numerusform>
        </translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizador embutido</translation>
    </message>
    <message>
        <source>There is no MIDI output device with this number. Open Options and choose a device from the list.</source>
        <translation>Não há dispositivo de saída MIDI com este número. Abra as Opções e escolha um dispositivo da lista.</translation>
    </message>
    <message>
        <source>The MIDI output device is not open. Open Options and close the window to open it again.</source>
        <translation>O dispositivo de saída MIDI não está aberto. Abra as Opções e feche a janela para abri-lo de novo.</translation>
    </message>
    <message>
        <source>Built-in synthesizer: no usable SoundFont found</source>
        <translation>Sintetizador embutido: nenhuma SoundFont utilizável encontrada</translation>
    </message>
    <message numerus="yes">
        <source>%n late note(s)</source>
        <translation>
            <numerusform>%n nota atrasada</numerusform>
            <numerusform>%n notas atrasadas</numerusform>
        </translation>
    </message>
    <message>
        <source>No real-time priority for the audio output: it plays with a larger buffer (%1 frames), which a busy desktop needs without it</source>
        <translation>Sem prioridade de tempo real para a saída de áudio: ela toca com um buffer maior (%1 quadros), de que um desktop ocupado precisa sem ela</translation>
    </message>
</context>
<context>
    <name>SystemPorts</name>
    <message>
        <source>The MIDI port %1 is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>A porta MIDI %1 não está mais lá; talvez tenha sido desconectada ou seu programa fechado. Abra as Opções para escolher outro dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port %1 is no longer there: %2. Start the JACK server again, then open Options to choose the device.</source>
        <translation>A porta MIDI %1 não está mais lá: %2. Inicie o servidor JACK de novo e depois abra as Opções para escolher o dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened: ALSA does not answer, because it is waiting for the sound server (PulseAudio or PipeWire), which does not answer. Restart the sound server, or open Options to choose another device.</source>
        <translation>Não foi possível abrir a porta MIDI %1: o ALSA não responde, porque espera o servidor de som (PulseAudio ou PipeWire), que não responde. Reinicie o servidor de som ou abra as Opções para escolher outro dispositivo.</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Open Options to choose another device.</source>
        <translation>Não foi possível abrir a porta MIDI %1 (%2). Abra as Opções para escolher outro dispositivo.</translation>
    </message>
    <message>
        <source>no JACK server is running now</source>
        <translation>nenhum servidor JACK está mais rodando</translation>
    </message>
    <message>
        <source>The MIDI port %1 could not be opened (%2). Check the JACK server, then open Options to choose the device again.</source>
        <translation>Não foi possível abrir a porta MIDI %1 (%2). Verifique o servidor JACK e depois abra as Opções para escolher o dispositivo de novo.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed: the JACK server has not taken the last %2 messages, so it seems to be stalled. Check that the JACK server runs (restart it if need be), then open Options to choose the device again.</source>
        <translation>O envio para a porta MIDI %1 falhou: o servidor JACK não recebeu as últimas %2 mensagens, então parece travado. Verifique se o servidor JACK está rodando (reinicie-o se preciso) e depois abra as Opções para escolher o dispositivo de novo.</translation>
    </message>
    <message>
        <source>the JACK server has stopped</source>
        <translation>o servidor JACK parou</translation>
    </message>
    <message>
        <source>A MIDI message starting with %1 is not a short message (it needs a status byte from 0x80 to 0xFF, and no system exclusive one). Nothing was sent to %2.</source>
        <translation>Uma mensagem MIDI que começa com %1 não é uma mensagem curta (ela precisa de um byte de status de 0x80 a 0xFF, e não de sistema exclusivo). Nada foi enviado para %2.</translation>
    </message>
    <message>
        <source>Sending to the MIDI port %1 failed (%2). Open Options to choose another device.</source>
        <translation>O envio para a porta MIDI %1 falhou (%2). Abra as Opções para escolher outro dispositivo.</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Nenhum erro.</translation>
    </message>
    <message>
        <source>There is no MIDI port with this number in the list. Open Options to choose a device from a fresh list.</source>
        <translation>Não há porta MIDI com este número na lista. Abra as Opções para escolher um dispositivo de uma lista atualizada.</translation>
    </message>
    <message>
        <source>The MIDI port is not open. Open Options and choose the device again.</source>
        <translation>A porta MIDI não está aberta. Abra as Opções e escolha o dispositivo de novo.</translation>
    </message>
    <message>
        <source>The MIDI port you chose is no longer there; it may have been unplugged or its program closed. Open Options to choose another device.</source>
        <translation>A porta MIDI escolhida não está mais lá; talvez tenha sido desconectada ou seu programa fechado. Abra as Opções para escolher outro dispositivo.</translation>
    </message>
    <message>
        <source>A MIDI port could not be opened or written. Open Options to choose another device.</source>
        <translation>Não foi possível abrir ou escrever em uma porta MIDI. Abra as Opções para escolher outro dispositivo.</translation>
    </message>
    <message>
        <source>Unknown MIDI port error %1.</source>
        <translation>Erro desconhecido da porta MIDI %1.</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Tonvera user guide</source>
        <translation>Guia do usuário do Tonvera</translation>
    </message>
    <message>
        <source>The user guide could not be read: %1 (%2). It is installed with Tonvera, from doc/guide.md of its sources.</source>
        <translation>Não foi possível ler o guia do usuário: %1 (%2). Ele é instalado com o Tonvera, a partir do arquivo doc/guide.md das suas fontes.</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guia do usuário</translation>
    </message>
</context>
<context>
    <name>formabout</name>
    <message>
        <source>Release %1   18 December 2026</source>
        <translation>Versão %1   18 de dezembro de 2026</translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony. Made by the Tonvera developers. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Percepção musical para músicos: notas, intervalos, acordes, escalas e harmonia. Feito pelos desenvolvedores do Tonvera. Software livre sob a GNU General Public License, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>Sound by FluidSynth with a General MIDI SoundFont of your system; MIDI ports through RtMidi; windows by Qt.</source>
        <translation>Som do FluidSynth com uma SoundFont General MIDI do seu sistema; portas MIDI via RtMidi; janelas do Qt.</translation>
    </message>
    <message>
        <source>About Tonvera 1.2</source>
        <translation>Sobre o Tonvera 1.2</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;User guide&lt;/a&gt; (F1)</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;Guia do usuário&lt;/a&gt; (F1)</translation>
    </message>
    <message>
        <source>A C major arpeggio on a staff, each note above the key that sounds it, on a keyboard strip</source>
        <translation>Um arpejo de dó maior numa pauta, cada nota sobre a tecla que a toca, numa faixa de teclado</translation>
    </message>
</context>
<context>
    <name>formarmonia</name>
    <message>
        <source>Degree %1</source>
        <translation>Grau %1</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Acorde</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalidade</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation>Arpejo</translation>
    </message>
    <message>
        <source>2 roots</source>
        <translation>2 fundamentais</translation>
    </message>
</context>
<context>
    <name>formintervalli</name>
    <message>
        <source>Interval Choose              Play</source>
        <translation>Intervalo Escolher           Tocar</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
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
        <translation>Oitavas</translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation>N.º de notas</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Todas as notas</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Nenhuma nota</translation>
    </message>
    <message>
        <source>%1 octave</source>
        <translation>%1 oitava</translation>
    </message>
    <message>
        <source>All octaves</source>
        <translation>Todas as oitavas</translation>
    </message>
    <message>
        <source>No octaves</source>
        <translation>Nenhuma oitava</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>&quot;Hear it, name it, know it.&quot;</source>
        <translation>“Ouça, nomeie, conheça.”</translation>
    </message>
    <message>
        <source>Made by the Tonvera developers. Free to use and share.</source>
        <translation>Feito pelos desenvolvedores do Tonvera. Livre para usar e compartilhar.</translation>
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
        <translation>Volume (0-127)</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>Sound the keys I play</source>
        <translation>Fazer soar as teclas que eu toco</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>No MIDI output device found</source>
        <translation>Nenhum dispositivo de saída MIDI encontrado</translation>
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
        <translation>Nomes das notas</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Ignore the octave I sing in</source>
        <translation>Ignorar a oitava em que eu canto</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Microphone sensitivity</source>
        <translation>Sensibilidade do microfone</translation>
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
