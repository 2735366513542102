#pragma once

#include <QLocale>
#include <QTranslator>

// The program's texts in the user's language: its own translations, built
// into it, and Qt's (the buttons of its message boxes, the context menus),
// from the system where they are installed. Where the user's languages
// include none of ours, the texts stay English.
class Translations {
public:
    // Installs the translators for the first of the user's languages
    // ("de-DE", "pt-BR", as QLocale::uiLanguages() lists them) that the
    // program has. Returns whether it now speaks another language than
    // English. Numbers keep following the locale's own format (LC_NUMERIC),
    // which QLocale's default already is.
    bool install(const QStringList &languages = QLocale::system().uiLanguages());

    // For the process that checks a SoundFont (SoundFontProbe), which runs
    // no Qt application: the back-ends' texts, of which it reports one, in
    // the user's language. It inherits the environment of the program that
    // started it, and so speaks the same language.
    static void installForCheck(const QStringList &languages = QLocale::system().uiLanguages());

    // The languages the program ships, as the resources hold them ("de", "pt_BR").
    static QStringList shipped();

    // The language the program speaks since the last install() ("de",
    // "pt_BR"), empty for English: what else it shows (the user guide)
    // follows it.
    static QString spoken();

private:
    static bool loadOwn(QTranslator &translator, const QStringList &languages);

    QTranslator own_;
    QTranslator qt_;
};
