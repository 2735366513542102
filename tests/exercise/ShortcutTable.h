#pragma once

#include <QString>
#include <Qt>

class ExerciseApp;
class QWidget;

// The keys N, R, V and S of an exercise window against the states the
// window can be in, as a table: key × state × what the user sees afterwards
// (the score panel, whether a note sounded, the answer shown).
namespace shortcuts {

enum class State {
    BeforeQuestion, // just opened, Test mode
    OpenQuestion, // a Test question asked and not answered
    Answered, // that question answered right
    Practice, // a Test question asked, then "No test"
};

// The columns of a table: key, state, score, played, shown.
void addColumns();
void addRow(const char *name, Qt::Key key, State state, const QString &score, bool played, const QString &shown);

// The rows every catalogue window shares: a key does what a click on its
// button does, and nothing while that button is disabled. revealed is the
// answer's name as Reveal shows it; each row's name begins with prefix.
void addCatalogueRows(const QString &revealed, const QString &prefix = {});

// Runs the current row on a window whose New asks a known question, answered
// right by the button rightAnswer; Auto NEW must be off.
void check(QWidget *window, ExerciseApp &app, const QString &rightAnswer);

} // namespace shortcuts
