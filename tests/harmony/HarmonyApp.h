#pragma once

#include "ExerciseApp.h"
#include "exercises/harmony/HarmonyState.h"
#include "exercises/harmony/formarmonia.h"

// The harmony window with the application around it.
using HarmonyApp = WindowApp<formarmonia, HarmonyState>;
