/*
 * Builds the text of one instrument entry from a table of names. A name's position in the table is
 * its program number, so inserting, removing or moving a name shifts the instruments after it. The
 * table keeps the source texts, and entry translates one at each call, so a change of language
 * shows in the entries asked for afterwards. The array's size is fixed by InstrumentNames::count:
 * a name too many does not compile, but a name too few does, and leaves a null pointer at the end.
 */
#include "midi/InstrumentNames.h"

#include <QCoreApplication>

#include <array>

namespace {

// Eight programs to a family, four to a line.
// clang-format off
constexpr std::array<const char *, InstrumentNames::count> names = {
    QT_TRANSLATE_NOOP("InstrumentNames", "Acoustic Grand Piano"), QT_TRANSLATE_NOOP("InstrumentNames", "Bright Acoustic Piano"), QT_TRANSLATE_NOOP("InstrumentNames", "Electric Grand Piano"), QT_TRANSLATE_NOOP("InstrumentNames", "Honky-tonk Piano"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Rhodes Piano"), QT_TRANSLATE_NOOP("InstrumentNames", "Chorused Piano"), QT_TRANSLATE_NOOP("InstrumentNames", "Harpsichord"), QT_TRANSLATE_NOOP("InstrumentNames", "Clavinet"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Celesta"), QT_TRANSLATE_NOOP("InstrumentNames", "Glockenspiel"), QT_TRANSLATE_NOOP("InstrumentNames", "Music box"), QT_TRANSLATE_NOOP("InstrumentNames", "Vibraphone"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Marimba"), QT_TRANSLATE_NOOP("InstrumentNames", "Xylophone"), QT_TRANSLATE_NOOP("InstrumentNames", "Tubular Bells"), QT_TRANSLATE_NOOP("InstrumentNames", "Dulcimer"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Hammond Organ"), QT_TRANSLATE_NOOP("InstrumentNames", "Percussive Organ"), QT_TRANSLATE_NOOP("InstrumentNames", "Rock Organ"), QT_TRANSLATE_NOOP("InstrumentNames", "Church Organ"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Reed Organ"), QT_TRANSLATE_NOOP("InstrumentNames", "Accordion"), QT_TRANSLATE_NOOP("InstrumentNames", "Harmonica"), QT_TRANSLATE_NOOP("InstrumentNames", "Tango Accordian"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Acoustic Guitar (nylon)"), QT_TRANSLATE_NOOP("InstrumentNames", "Acoustic Guitar (steel)"), QT_TRANSLATE_NOOP("InstrumentNames", "Electric Guitar (jazz)"), QT_TRANSLATE_NOOP("InstrumentNames", "Electric Guitar (clean)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Electric Guitar (muted)"), QT_TRANSLATE_NOOP("InstrumentNames", "Overdriven Guitar"), QT_TRANSLATE_NOOP("InstrumentNames", "Distortion Guitar"), QT_TRANSLATE_NOOP("InstrumentNames", "Guitar Harmonics"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Acoustic Bass"), QT_TRANSLATE_NOOP("InstrumentNames", "Electric Bass (finger)"), QT_TRANSLATE_NOOP("InstrumentNames", "Electric Bass (pick)"), QT_TRANSLATE_NOOP("InstrumentNames", "Fretless Bass"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Slap Bass "), QT_TRANSLATE_NOOP("InstrumentNames", "Slap Bass "), QT_TRANSLATE_NOOP("InstrumentNames", "Synth Bass "), QT_TRANSLATE_NOOP("InstrumentNames", "Synth Bass "),
    QT_TRANSLATE_NOOP("InstrumentNames", "Violin"), QT_TRANSLATE_NOOP("InstrumentNames", "Viola"), QT_TRANSLATE_NOOP("InstrumentNames", "Cello"), QT_TRANSLATE_NOOP("InstrumentNames", "Contrabass"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tremolo Strings"), QT_TRANSLATE_NOOP("InstrumentNames", "Pizzicato Strings"), QT_TRANSLATE_NOOP("InstrumentNames", "Orchestral Harp"), QT_TRANSLATE_NOOP("InstrumentNames", "Timpani"),
    QT_TRANSLATE_NOOP("InstrumentNames", "String Ensemble "), QT_TRANSLATE_NOOP("InstrumentNames", "String Ensemble "), QT_TRANSLATE_NOOP("InstrumentNames", "Synth Strings "), QT_TRANSLATE_NOOP("InstrumentNames", "Synth Strings "),
    QT_TRANSLATE_NOOP("InstrumentNames", "Choir Aahs"), QT_TRANSLATE_NOOP("InstrumentNames", "Voice Oohs"), QT_TRANSLATE_NOOP("InstrumentNames", "Synth Voice"), QT_TRANSLATE_NOOP("InstrumentNames", "Orchestra Hit"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Trumpet"), QT_TRANSLATE_NOOP("InstrumentNames", "Trombone"), QT_TRANSLATE_NOOP("InstrumentNames", "Tuba"), QT_TRANSLATE_NOOP("InstrumentNames", "Muted Trumpet"),
    QT_TRANSLATE_NOOP("InstrumentNames", "French Horn"), QT_TRANSLATE_NOOP("InstrumentNames", "Brass Section"), QT_TRANSLATE_NOOP("InstrumentNames", "Synth Brass "), QT_TRANSLATE_NOOP("InstrumentNames", "Synth Brass "),
    QT_TRANSLATE_NOOP("InstrumentNames", "Soprano Sax"), QT_TRANSLATE_NOOP("InstrumentNames", "Alto Sax"), QT_TRANSLATE_NOOP("InstrumentNames", "Tenor Sax"), QT_TRANSLATE_NOOP("InstrumentNames", "Baritone Sax"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Oboe"), QT_TRANSLATE_NOOP("InstrumentNames", "English Horn"), QT_TRANSLATE_NOOP("InstrumentNames", "Bassoon"), QT_TRANSLATE_NOOP("InstrumentNames", "Clarinet"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Piccolo"), QT_TRANSLATE_NOOP("InstrumentNames", "Flute"), QT_TRANSLATE_NOOP("InstrumentNames", "Recorder"), QT_TRANSLATE_NOOP("InstrumentNames", "Pan Flute"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Bottle Blow"), QT_TRANSLATE_NOOP("InstrumentNames", "Shakuhachi"), QT_TRANSLATE_NOOP("InstrumentNames", "Whistle"), QT_TRANSLATE_NOOP("InstrumentNames", "Ocarina"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Lead (square)"), QT_TRANSLATE_NOOP("InstrumentNames", "Lead (sawtooth)"), QT_TRANSLATE_NOOP("InstrumentNames", "Lead (caliope lead)"), QT_TRANSLATE_NOOP("InstrumentNames", "Lead (chiff lead)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Lead (charang)"), QT_TRANSLATE_NOOP("InstrumentNames", "Lead (voice)"), QT_TRANSLATE_NOOP("InstrumentNames", "Lead (fifths)"), QT_TRANSLATE_NOOP("InstrumentNames", "Lead (brass + lead)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Pad (new age)"), QT_TRANSLATE_NOOP("InstrumentNames", "Pad (warm)"), QT_TRANSLATE_NOOP("InstrumentNames", "Pad (polysynth)"), QT_TRANSLATE_NOOP("InstrumentNames", "Pad (choir)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Pad (bowed)"), QT_TRANSLATE_NOOP("InstrumentNames", "Pad (metallic)"), QT_TRANSLATE_NOOP("InstrumentNames", "Pad (halo)"), QT_TRANSLATE_NOOP("InstrumentNames", "Pad (sweep)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "FX (rain)"), QT_TRANSLATE_NOOP("InstrumentNames", "FX (soundtrack)"), QT_TRANSLATE_NOOP("InstrumentNames", "FX (crystal)"), QT_TRANSLATE_NOOP("InstrumentNames", "FX (atmosphere)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "FX (brightness)"), QT_TRANSLATE_NOOP("InstrumentNames", "FX (goblins)"), QT_TRANSLATE_NOOP("InstrumentNames", "FX (echoes)"), QT_TRANSLATE_NOOP("InstrumentNames", "FX (sci-fi)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Sitar"), QT_TRANSLATE_NOOP("InstrumentNames", "Banjo"), QT_TRANSLATE_NOOP("InstrumentNames", "Shamisen"), QT_TRANSLATE_NOOP("InstrumentNames", "Koto"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Kalimba"), QT_TRANSLATE_NOOP("InstrumentNames", "Bagpipe"), QT_TRANSLATE_NOOP("InstrumentNames", "Fiddle"), QT_TRANSLATE_NOOP("InstrumentNames", "Shanai"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tinkle Bell"), QT_TRANSLATE_NOOP("InstrumentNames", "Agogo"), QT_TRANSLATE_NOOP("InstrumentNames", "Steel Drums"), QT_TRANSLATE_NOOP("InstrumentNames", "Woodblock"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Taiko Drum"), QT_TRANSLATE_NOOP("InstrumentNames", "Melodic Tom"), QT_TRANSLATE_NOOP("InstrumentNames", "Synth Drum"), QT_TRANSLATE_NOOP("InstrumentNames", "Reverse Cymbal"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Guitar Fret Noise"), QT_TRANSLATE_NOOP("InstrumentNames", "Breath Noise"), QT_TRANSLATE_NOOP("InstrumentNames", "Seashore"), QT_TRANSLATE_NOOP("InstrumentNames", "Bird Tweet"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Telephone Ring"), QT_TRANSLATE_NOOP("InstrumentNames", "Helicopter"), QT_TRANSLATE_NOOP("InstrumentNames", "Applause"), QT_TRANSLATE_NOOP("InstrumentNames", "Gunshot"),
};
// clang-format on

} // namespace

// The program is the number counted from 0, and the text shows it counted from 1: without a
// translation, entry(0) gives "1 Acoustic Grand Piano" and entry(127) gives "128 Gunshot". The
// number is what tells paired instruments apart, as both have the same name in the table: programs
// 36 and 37 give "37 Slap Bass " and "38 Slap Bass ", each with the blank at its end. Code that
// compares or cuts these texts has to reckon with that blank.
std::string InstrumentNames::entry(int program)
{
    // The macro in the table only marks a text for translation and leaves it as it is, so the
    // lookup happens here and must use the same context, "InstrumentNames". The source text is the
    // key, blank at the end included: respelling a name in the table loses its translations until
    // they are redone, and the source text is shown instead. The checked at() throws
    // std::out_of_range for 128, and also for -1, which the cast turns into a huge index. The
    // result is UTF-8.
    return std::to_string(program + 1) + " "
        + QCoreApplication::translate("InstrumentNames", names.at(static_cast<std::size_t>(program))).toStdString();
}
