#pragma once

#include "ExerciseApp.h"
#include "exercises/intervals/IntervalsState.h"
#include "exercises/intervals/formintervalli.h"

// The intervals window with the application around it.
using IntervalsApp = WindowApp<formintervalli, IntervalsState>;
