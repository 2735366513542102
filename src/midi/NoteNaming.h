#pragma once

#include <QObject>
#include <QString>

// The system in which the program names notes, one for the whole program:
// Options chooses it, and every name of a note the user reads follows it
// (PitchNames). It lives here, below the settings window and the exercise
// windows alike, which see none of each other.
class NoteNaming : public QObject {
    Q_OBJECT

public:
    // C D E; Do Re Mi (fixed do); C D E ... H, the German letters, in which
    // "B" is B flat and the note a semitone above it "H".
    enum class System { Letters, FixedDo, German };
    Q_ENUM(System)
    static constexpr int systemCount = 3;

    static NoteNaming &program();

    System system() const { return system_; }
    // Tells changed() when the system is another than before.
    void setSystem(System system);

    // The system a speaker of language expects ("de", "pt_BR", as
    // Translations::spoken() gives it; empty for English): Do Re Mi where
    // the language sings the notes so, German letters for German.
    static System startFor(const QString &language);

    // The system as the settings window lists it: "C D E", "Do Re Mi",
    // "C D E … H". They are names of notes themselves and read alike in
    // every language.
    static QString caption(System system);

signals:
    // Windows that show names of notes write them anew.
    void changed();

private:
    System system_ = System::Letters;
};
