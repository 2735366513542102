#pragma once

#include "ExerciseApp.h"
#include "exercises/scales/Formscales.h"
#include "exercises/scales/ScalesState.h"

// The scales window with the application around it.
using ScalesApp = WindowApp<Formscales, ScalesState>;
