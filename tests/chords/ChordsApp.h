#pragma once

#include "ExerciseApp.h"
#include "exercises/chords/ChordsState.h"
#include "exercises/chords/Formchords.h"

// The chords window with the application around it.
using ChordsApp = WindowApp<Formchords, ChordsState>;
