#include "app/ExerciseWindows.h"

#include "exercises/chords/Formchords.h"
#include "exercises/harmony/formarmonia.h"
#include "exercises/intervals/formintervalli.h"
#include "exercises/notes/formmelody.h"
#include "exercises/scales/Formscales.h"

QWidget *ExerciseWindows::open(int index, ExerciseHost &host)
{
    const ExerciseContext context {.midi = midi_, .random = random_, .host = host, .input = input_};
    ExerciseWindow *window = nullptr;
    switch (index) {
    case formmelody::exercise: window = new formmelody(notes_, context); break;
    case formintervalli::exercise: window = new formintervalli(intervals_, context); break;
    case Formchords::exercise: window = new Formchords(chords_, context); break;
    case Formscales::exercise: window = new Formscales(scales_, context); break;
    case formarmonia::exercise: window = new formarmonia(harmony_, context); break;
    default: return nullptr;
    }
    window->Form_Load();
    return window;
}
