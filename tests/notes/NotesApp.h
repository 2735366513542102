#pragma once

#include "ExerciseApp.h"
#include "exercises/notes/NotesState.h"
#include "exercises/notes/formmelody.h"

// The notes window with the application around it.
using NotesApp = WindowApp<formmelody, NotesState>;
