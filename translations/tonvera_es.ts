<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoxPreset</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All  Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Modes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChordCatalogue</name>
    <message>
        <source>maj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sus4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7sus4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7+9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseSession</name>
    <message>
        <source>You played %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: not one of the answers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseVocabulary</name>
    <message>
        <source>Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arpeggio time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple notes delay [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals [ms]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;veal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop noise!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show anwers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto NEW pause [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favour my mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formchords</name>
    <message>
        <source>Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formscales</name>
    <message>
        <source>Scales and Modes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HarmonyKey</name>
    <message>
        <source> maj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhodes Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chorused Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tango Accordian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottle Blow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (square)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (sawtooth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (caliope lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (chiff lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (charang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (voice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (fifths)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead (brass + lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad (new age)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad (warm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad (polysynth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad (choir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad (bowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad (metallic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad (halo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad (sweep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX (rain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX (soundtrack)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX (crystal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX (atmosphere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX (brightness)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX (goblins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX (echoes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX (sci-fi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntervalCatalogue</name>
    <message>
        <source>Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7th minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7th major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonvera 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit from Tonvera 1.2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>All keyboards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI input system is available: start a JACK server (or load the ALSA sequencer) and connect a keyboard; Tonvera finds it within seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Midi_interface</name>
    <message>
        <source>Invalid MIDI message (status %1, data %2, %3): a status must be 128 to 255 and data 0 to 127. Nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must open the MIDI device first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteNames</name>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PitchNames</name>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RootList</name>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed C#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed D#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed F#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed G#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed A#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RootListPanel</name>
    <message>
        <source>Root</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleCatalogue</name>
    <message>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armonic Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>armonic minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>melodic minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>major pentatonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minor pentatonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exatonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exatonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cromatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cromatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Neapolitan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>major neapolitan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Neapolitan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minor neapolitan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enigmatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enigmatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>doric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frigian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frigian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lydian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mixolydian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locrian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsTables</name>
    <message>
        <source>Asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median time [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked \ answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asked %1, answered %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weakest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers per entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onfusions: a row per entry asked, a column per entry answered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemMidiService</name>
    <message>
        <source>Unknown MIDI error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in synthesizer&apos;s SoundFont: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n underrun(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no MIDI output device with this number. Open Options and choose a device from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI output device is not open. Open Options and close the window to open it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in synthesizer: no usable SoundFont found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Tonvera user guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide could not be read: %1 (%2). It is installed with Tonvera, from doc/guide.md of its sources.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>formabout</name>
    <message>
        <source>Release %1   18 December 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ear training for musicians: notes, intervals, chords, scales and harmony. Made by the Tonvera developers. Free software under the GNU General Public License, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound by FluidSynth with a General MIDI SoundFont of your system; MIDI ports through RtMidi; windows by Qt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tonvera 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;User guide&lt;/a&gt; (F1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>formarmonia</name>
    <message>
        <source>Degree %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arpeggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 roots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>formintervalli</name>
    <message>
        <source>Interval Choose              Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Together</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>formmelody</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N° of notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>&quot;Hear it, name it, know it.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Tonvera developers. Free to use and share.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>optionsform</name>
    <message>
        <source>MIDI Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume (0-127)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound the keys I play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI output device found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
