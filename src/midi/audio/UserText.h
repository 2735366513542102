#pragma once

#include <initializer_list>
#include <string>

// The back-ends tell the user what went wrong in the user's language, yet
// know no Qt: the program installs its translator here at start, and until
// it does (and in the back-ends' own tests) a text stays as written.
// Texts are marked by calling translate() with literal strings, so that
// Qt's lupdate finds them as it finds QCoreApplication::translate().
// Marks a text kept in a table for translation where it is shown, as Qt's
// own marker does (the same definition, so the two may meet).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace UserText {

// n is the count of a text with one (%n), else -1.
using Translator = std::string (*)(const char *context, const char *source, int n);

// Called once at start, before any back-end thread runs.
void install(Translator translator);

std::string translate(const char *context, const char *source);

// A text with a count, %n, in the form the language uses for n ("1 second",
// "2 seconds"). The sources spell the English forms as Qt's tools expect,
// "%n second(s)"; until a translator is installed, "(s)" is the English
// plural of n. The disambiguation stands where Qt's has it, for lupdate.
std::string translate(const char *context, const char *source, const char *disambiguation, int n);

// Puts values in for %1 to %9, in one pass: a value that itself holds
// "%2" is left as it is.
std::string arg(const std::string &text, std::initializer_list<std::string> values);

} // namespace UserText
