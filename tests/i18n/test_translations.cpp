#include "Controls.h"
#include "IntervalsApp.h"
#include "MainWindowApp.h"
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"
#include "app/Translations.h"
#include "midi/Midi_interface.h"
#include "midi/NoteNaming.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// One entry of a .ts file: the text of the sources and what it became.
struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    bool finished = false;
    QStringList forms; // the translation, or its plural forms
};

struct TsFile {
    QString language;
    QList<Entry> entries;
};

TsFile readTs(const QString &path)
{
    TsFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return file;
    QXmlStreamReader xml(&in);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            file.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            entry = Entry {};
            entry.context = context;
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"translation") {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            entry.finished = type.isEmpty();
            if (entry.numerus) {
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText();
            } else {
                entry.forms << xml.readElementText();
            }
            file.entries << entry;
        }
    }
    return file;
}

// A row for each .ts file shipped.
void shippedFiles()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(TONVERA_SOURCE_DIR "/translations"));
    for (const QString &file : folder.entryList({QStringLiteral("tonvera_*.ts")}))
        QTest::newRow(qPrintable(file)) << file;
}

// The placeholders of a text, sorted: "%1", "%2", "%n".
QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%(?:[1-9]|n)"));
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The access keys of a text ("&New" has N); "&&" is a plain ampersand.
QString accessKeys(const QString &text)
{
    QString keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            keys += text.at(i + 1).toLower();
        ++i;
    }
    return keys;
}

// The texts whose access keys work at the same time: a context's own, and
// the main window's menu bar together with the buttons of the exercise
// window inside it.
QString keyGroup(const QString &context)
{
    return context == QLatin1String("ExerciseWindow") ? QStringLiteral("MDIForm1") : context;
}

QString named(const Entry &entry) { return QStringLiteral("%1 \"%2\"").arg(entry.context, entry.source); }

// What a control shows: its caption, its group's title, its list's current
// entry, or for the caption-less answer buttons the name a screen reader
// says.
QString shown(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text().isEmpty() ? button->accessibleName() : button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    return widget ? widget->windowTitle() : QStringLiteral("<missing>");
}

const QLocale german(QLocale::German, QLocale::Germany);

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // The program's choice of note names outlives the windows of a test.
    void cleanup() { NoteNaming::program().setSystem(NoteNaming::System::Letters); }

    void initTestCase()
    {
        // What lupdate finds in the sources now, as update_translations
        // would write it.
        QVERIFY(sources_.isValid());
        const QString ts = sources_.filePath(QStringLiteral("tonvera_probe.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(TONVERA_LUPDATE),
            {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                QStringLiteral(TONVERA_SOURCE_DIR "/src"), QStringLiteral("-ts"), ts});
        QVERIFY(lupdate.waitForFinished(-1));
        QCOMPARE(lupdate.exitCode(), 0);
        texts_ = readTs(ts).entries;
        QVERIFY(!texts_.isEmpty());
    }

    // Every text of the sources is in every file, and nothing else; English,
    // the sources' own language, holds the plural forms alone. Each file is
    // built into the program.
    void entriesAreTheSources_data() { shippedFiles(); }
    void entriesAreTheSources()
    {
        QFETCH(QString, file);
        const TsFile ts = readTs(QStringLiteral(TONVERA_SOURCE_DIR "/translations/") + file);
        QVERIFY(!ts.language.isEmpty());
        QVERIFY2(Translations::shipped().contains(ts.language), qPrintable(ts.language));
        const bool english = ts.language == QLatin1String("en");
        std::map<std::pair<QString, QString>, bool> present;
        for (const Entry &entry : ts.entries)
            present[{entry.context, entry.source}] = entry.numerus;
        for (const Entry &text : texts_) {
            if (english && !text.numerus)
                continue;
            const auto found = present.find({text.context, text.source});
            QVERIFY2(found != present.end(), qPrintable(QStringLiteral("missing: ") + named(text)));
            QVERIFY2(found->second == text.numerus, qPrintable(QStringLiteral("plural form: ") + named(text)));
            present.erase(found);
        }
        QVERIFY2(present.empty(),
            qPrintable(QStringLiteral("no longer in the sources: %1 \"%2\"")
                           .arg(present.empty() ? QString() : present.begin()->first.first,
                               present.empty() ? QString() : present.begin()->first.second)));
    }

    // Every translation is finished and keeps its source's placeholders and
    // access keys; where two texts on screen together have different access
    // keys, their translations do too. A language none of whose texts is
    // translated yet is one a translator has still to begin: it is skipped.
    void translationsAreFinished_data() { shippedFiles(); }
    void translationsAreFinished()
    {
        QFETCH(QString, file);
        const TsFile ts = readTs(QStringLiteral(TONVERA_SOURCE_DIR "/translations/") + file);
        const bool begun = std::any_of(ts.entries.begin(), ts.entries.end(), [](const Entry &entry) {
            return std::any_of(
                entry.forms.begin(), entry.forms.end(), [](const QString &form) { return !form.isEmpty(); });
        });
        if (!begun)
            QSKIP(qPrintable(QStringLiteral("%1: no text translated yet").arg(ts.language)));
        // Per group of texts on screen together, each access key of the
        // sources and the key its translation took.
        std::map<QString, std::map<QChar, QChar>> keys;
        for (const Entry &entry : ts.entries) {
            QVERIFY2(entry.finished, qPrintable(QStringLiteral("unfinished: ") + named(entry)));
            for (const QString &form : entry.forms) {
                const QString where = named(entry) + QStringLiteral(" -> \"") + form + QLatin1Char('"');
                QVERIFY2(!form.isEmpty(), qPrintable(QStringLiteral("empty: ") + where));
                QVERIFY2(placeholders(form) == placeholders(entry.source),
                    qPrintable(QStringLiteral("placeholders differ: ") + where));
                const QString sourceKeys = accessKeys(entry.source);
                const QString formKeys = accessKeys(form);
                QVERIFY2(
                    formKeys.size() == sourceKeys.size(), qPrintable(QStringLiteral("access keys differ: ") + where));
                for (qsizetype k = 0; k < sourceKeys.size(); ++k) {
                    std::map<QChar, QChar> &taken = keys[keyGroup(entry.context)];
                    for (const auto &[source, translated] : taken)
                        QVERIFY2(source == sourceKeys.at(k) || translated != formKeys.at(k),
                            qPrintable(QStringLiteral("access key taken twice: ") + where));
                    taken[sourceKeys.at(k)] = formKeys.at(k);
                }
            }
        }
    }

    // The program's start-up choice: German for a German user; for English
    // and C the sources' own texts, with the English plurals.
    void installFollowsTheLocale_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("oneUnderrun");
        QTest::addColumn<QString>("twoUnderruns");
        // clang-format off
        QTest::newRow("C")              << QLocale::c().uiLanguages()  << false << "&Options"  << "1 underrun"  << "2 underruns";
        QTest::newRow("none")           << QStringList {}              << false << "&Options"  << "1 underrun"  << "2 underruns";
        QTest::newRow("en_US")          << QStringList {"en-US", "en"} << false << "&Options"  << "1 underrun"  << "2 underruns";
        QTest::newRow("de_AT")          << QStringList {"de-AT"}       << true  << "&Optionen" << "1 Unterlauf" << "2 Unterläufe";
        QTest::newRow("Dutch, German")  << QStringList {"nl-NL", "de"} << true  << "&Optionen" << "1 Unterlauf" << "2 Unterläufe";
        QTest::newRow("English, German")<< QStringList {"en-GB", "de"} << false << "&Options"  << "1 underrun"  << "2 underruns";
        // clang-format on
    }
    void installFollowsTheLocale()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, translated);
        QFETCH(QString, options);
        QFETCH(QString, oneUnderrun);
        QFETCH(QString, twoUnderruns);
        Translations translations;
        QCOMPARE(translations.install(languages), translated);
        // What follows the language spoken (the user guide) follows it too.
        QCOMPARE(Translations::spoken(), translated ? QStringLiteral("de") : QString());
        QCOMPARE(QCoreApplication::translate("MDIForm1", "&Options"), options);
        QCOMPARE(QCoreApplication::translate("SystemMidiService", "%n underrun(s)", nullptr, 1), oneUnderrun);
        QCOMPARE(QCoreApplication::translate("SystemMidiService", "%n underrun(s)", nullptr, 2), twoUnderruns);
    }

    // Qt's own buttons follow, where the system has Qt's translations.
    void installBringsQtsOwnTexts()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
        Translations translations;
        QVERIFY(translations.install(german.uiLanguages()));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    }

    void germanMainWindowAndMessages()
    {
        const GermanUser user;
        QVERIFY(user.installed);
        MainWindowApp<> app;
        app.start();
        QCOMPARE(app.window.optionmnu->text(), QStringLiteral("&Optionen"));
        QCOMPARE(app.window.aboutmnu->text(), QStringLiteral("Ü&ber"));
        QCOMPARE(app.window.guidemnu->text(), QStringLiteral("&Benutzerhandbuch"));
        QStringList launcher;
        for (int i = 0; i < Launcher::count; ++i)
            launcher << app.window.botton1[i]->text();
        QCOMPARE(launcher,
            (QStringList {QStringLiteral("Melodie"), QStringLiteral("Intervalle"), QStringLiteral("Akkorde"),
                QStringLiteral("Tonleitern"), QStringLiteral("Harmonie")}));

        app.boxes.answer = false;
        QVERIFY(!app.window.close());
        QCOMPARE(app.boxes.boxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(app.boxes.boxes.front().text), QStringLiteral("Tonvera 1.2 beenden?"));

        // A message of the MIDI output, through the same sink.
        RecordingMidiService service;
        RecordingMessageBoxes boxes;
        Midi_interface midi {service, boxes};
        midi.NoteOn(1, 60, 100);
        QCOMPARE(boxes.texts(), std::vector<std::string> {"Sie müssen zuerst das MIDI-Gerät öffnen"});
    }

    void germanExerciseWindows_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("melody new")          << 0 << "New"         << "&Neu";
        QTest::newRow("melody note")         << 0 << "Nota_1"      << "Cis";
        QTest::newRow("melody octave")       << 0 << "octave_0"    << "1.";
        QTest::newRow("melody preset")       << 0 << "Command14"   << "C-Dur";
        QTest::newRow("melody timing")       << 0 << "delayframe"  << "Abstand der Noten [ms]";
        QTest::newRow("intervals box")       << 1 << "inter_1"     << "Kleine Sekunde";
        QTest::newRow("intervals answer")    << 1 << "playint_4"   << "Antworten: Große Terz";
        QTest::newRow("intervals direction") << 1 << "Frame2"      << "Richtung";
        QTest::newRow("intervals root")      << 1 << "Combo1"      << "Fest C";
        QTest::newRow("intervals reveal")    << 1 << "Reveal"      << "Auf&lösen";
        QTest::newRow("chords major")        << 2 << "chord_0"     << "Dur";
        QTest::newRow("chords diminished")   << 2 << "chord_11"    << "vermindert";
        QTest::newRow("chords seventh")      << 2 << "playchord_2" << "Antworten: 7: Dominantseptakkord";
        QTest::newRow("chords major answer") << 2 << "playchord_0" << "Antworten: Dur";
        QTest::newRow("chords preset")       << 2 << "Triads"      << "Dreiklänge";
        QTest::newRow("chords score")        << 2 << "Label2"      << "Richtige Antworten";
        QTest::newRow("scales harmonic")     << 3 << "scales_2"    << "Harmonisch Moll";
        QTest::newRow("scales mode")         << 3 << "scales_14"   << "Phrygisch";
        QTest::newRow("scales preset")       << 3 << "Allmodes"    << "Alle Modi";
        QTest::newRow("scales score")        << 3 << "Label1"      << "Richtige Antworten";
        QTest::newRow("harmony key")         << 4 << "Frame7"      << "Tonart";
        QTest::newRow("harmony minor")       << 4 << "optminor"    << "Moll";
        QTest::newRow("harmony degree")      << 4 << "playchord_1" << "Antworten: Stufe II";
        QTest::newRow("harmony statistics")  << 4 << "Statistics"  << "S&tatistik";
        // clang-format on
    }
    void germanExerciseWindows()
    {
        QFETCH(int, exercise);
        QFETCH(QString, control);
        QFETCH(QString, text);
        const GermanUser user;
        QVERIFY(user.installed);
        MainWindowApp<> app;
        app.start();
        QTest::mouseClick(app.window.botton1[exercise], Qt::LeftButton);
        QWidget *window = app.window.exerciseWindow(exercise);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), app.window.botton1[exercise]->text());
        QCOMPARE(shown(controls::find(window, control)), text);
    }

    // The names of notes at start follow the language the program speaks:
    // Do Re Mi for the languages that sing the notes so, Cis and H for
    // German, letters for English and for a language the program lacks.
    void noteNamesFollowTheLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("cSharp");
        QTest::addColumn<QString>("fixedB");
        // clang-format off
        QTest::newRow("C")     << QLocale::c().uiLanguages()  << "C#"  << "Fixed B";
        QTest::newRow("en_US") << QStringList {"en-US", "en"} << "C#"  << "Fixed B";
        QTest::newRow("nl_NL") << QStringList {"nl-NL"}       << "C#"  << "Fixed B";
        QTest::newRow("de_AT") << QStringList {"de-AT"}       << "Cis" << "Fest H";
        QTest::newRow("fr_FR") << QStringList {"fr-FR"}       << "Do#" << "Si fixe";
        QTest::newRow("it_IT") << QStringList {"it-IT"}       << "Do#" << "Si fisso";
        QTest::newRow("es_ES") << QStringList {"es-ES"}       << "Do#" << "Si fijo";
        QTest::newRow("pt_BR") << QStringList {"pt-BR"}       << "Do#" << "Si fixo";
        // clang-format on
    }
    void noteNamesFollowTheLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, cSharp);
        QFETCH(QString, fixedB);
        Translations translations;
        translations.install(languages);
        MainWindowApp<> app;
        app.start();
        QCOMPARE(shown(controls::find(app.window.exerciseWindow(0), "Nota_1")), cSharp);
        QTest::mouseClick(app.window.botton1[1], Qt::LeftButton);
        QWidget *intervals = app.window.exerciseWindow(1);
        QVERIFY(intervals);
        QCOMPARE(controls::find<QComboBox>(intervals, "Combo1")->itemText(12), fixedB);
    }

    // A question answered: the verdict, what was revealed and the
    // statistics in German, the times with a decimal comma.
    void germanVerdictAndStatistics()
    {
        const GermanUser user;
        QVERIFY(user.installed);
        IntervalsApp app;
        formintervalli *window = app.open();
        controls::setTicked(window, "autonewcheck", false);
        controls::click(window, "together");
        controls::tickOnly(window, "inter", 13, {7, 9});

        app.random.setScript({ScriptedRandom::picking(1, 2)});
        controls::click(window, "New");
        app.clock.advance(1.5);
        controls::click(window, "playint_9");
        QCOMPARE(controls::text(window, "rightwronglabel"), QStringLiteral("Richtig!"));
        QCOMPARE(controls::text(window, "showlabel"), QStringLiteral("Große Sexte"));
        app.random.setScript({ScriptedRandom::picking(1, 2)});
        controls::click(window, "New");
        app.clock.advance(1.5);
        controls::click(window, "playint_7");
        QCOMPARE(controls::text(window, "rightwronglabel"), QStringLiteral("Falsch!"));
        QCOMPARE(controls::text(window, "perclabel"), german.toString(50));

        controls::click(window, "Statistics");
        auto *statistics = window->findChild<QWidget *>(QStringLiteral("statisticswindow"));
        QVERIFY(statistics);
        QCOMPARE(statistics->windowTitle(), QStringLiteral("Statistik - Intervalle"));
        auto *summary = controls::find<QTableView>(statistics, "summarytable");
        QVERIFY(summary);
        const QAbstractItemModel *model = summary->model();
        QTRY_COMPARE(model->rowCount(), 2);
        QStringList sixth;
        for (int column = 0; column < model->columnCount(); ++column)
            sixth << model->index(1, column).data().toString();
        QCOMPARE(sixth.join(QLatin1Char('|')), QStringLiteral("Große Sexte|2|1|1|50|1,5"));
        QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Zeit (Median) [s]"));
    }

private:
    // The program started by a German user: its translators installed and
    // numbers written the German way, for as long as a test runs.
    struct GermanUser {
        GermanUser()
        {
            QLocale::setDefault(german);
            installed = translations.install(german.uiLanguages());
        }
        ~GermanUser() { QLocale::setDefault(QLocale::c()); }
        Translations translations;
        bool installed = false;
    };

    QTemporaryDir sources_;
    QList<Entry> texts_;
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
