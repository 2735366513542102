#pragma once

#include <initializer_list>
#include <string>

// The back-ends tell the user what went wrong in the user's language, yet
// know no Qt: the program installs its translator here at start, and until
// it does (and in the back-ends' own tests) a text stays as written.
// Texts are marked by calling translate() with literal strings, so that
// Qt's lupdate finds them as it finds QCoreApplication::translate().
namespace UserText {

using Translator = std::string (*)(const char *context, const char *source);

// Called once at start, before any back-end thread runs.
void install(Translator translator);

std::string translate(const char *context, const char *source);

// Puts values in for %1 to %9, in one pass: a value that itself holds
// "%2" is left as it is.
std::string arg(const std::string &text, std::initializer_list<std::string> values);

} // namespace UserText
