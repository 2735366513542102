#include "app/Translations.h"

#include "midi/audio/UserText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

constexpr const char *folder = ":/i18n";
QString spokenLanguage;
constexpr const char *prefix = "tonvera_";

QString resources() { return QString::fromLatin1(folder); }

} // namespace

// The user's languages in the order given (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG): "de-AT" finds tonvera_de. A translation that holds
// no text yet counts as none, so that the next language is tried.
bool Translations::loadOwn(QTranslator &translator, const QStringList &languages)
{
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (translator.load(QString::fromLatin1(prefix) + language, resources()) && !translator.isEmpty())
            return true;
    }
    return false;
}

bool Translations::install(const QStringList &languages)
{
    const bool found = loadOwn(own_, languages);
    spokenLanguage = found && own_.language() != QLatin1String("en") ? own_.language() : QString();
    // The English texts are the sources themselves, but their plurals
    // ("1 underrun", "2 underruns") come from the English translation, which
    // holds nothing else: it stands in for every language the program lacks.
    if (!found && !own_.load(QString::fromLatin1(prefix) + QStringLiteral("en"), resources()))
        return false;
    QCoreApplication::installTranslator(&own_);
    // Qt's texts follow the language the program speaks, not merely the
    // first one the user lists.
    if (qt_.load(QLocale(own_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    return found && own_.language() != QLatin1String("en");
}

void Translations::installForCheck(const QStringList &languages)
{
    static QTranslator translator;
    if (!loadOwn(translator, languages))
        return;
    UserText::install([](const char *context, const char *source, int n) {
        QString text = translator.translate(context, source, nullptr, n);
        if (text.isEmpty())
            text = QString::fromUtf8(source);
        return text.replace(QStringLiteral("%n"), QString::number(n)).toStdString();
    });
}

QStringList Translations::shipped()
{
    QStringList languages;
    for (const QString &file : QDir(resources()).entryList({QString::fromLatin1(prefix) + "*.qm"}))
        languages << file.mid(int(qstrlen(prefix))).chopped(3);
    return languages;
}

QString Translations::spoken() { return spokenLanguage; }
