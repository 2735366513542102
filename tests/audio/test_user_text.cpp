/*
 * Checks how UserText fills numbered placeholders and what its translate gives with and without a
 * translator installed. Table-driven slots take their rows from the _data slot of the same name.
 * An installed translator outlives the slot that installs it, so that slot must remove it again
 * before the English counting rows, which run later, can hold.
 */
#include "midi/audio/UserText.h"

#include <QtTest>

class TestUserText : public QObject {
    Q_OBJECT

private slots:
    void placesValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("in order") << "%1 on %2" << QStringList {"a", "b"} << "a on b";
        QTest::newRow("reordered, as a language may") << "%2: %1" << QStringList {"a", "b"} << "b: a";
        // The text put in is not scanned again. Replacing %1 and then %2 over the whole string
        // would give "x and x".
        QTest::newRow("a value holding a placeholder stays") << "%1 and %2" << QStringList {"%2", "x"} << "%2 and x";
        QTest::newRow("no value for it") << "%1 %3" << QStringList {"a"} << "a %3";
        QTest::newRow("a lone percent sign") << "100% of %1" << QStringList {"it"} << "100% of it";
        // The percent sign is the last character, so there is no digit after it to read.
        QTest::newRow("at the end") << "ends %" << QStringList {"a"} << "ends %";
        // clang-format on
    }
    void placesValues()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        std::vector<std::string> v;
        for (const QString &value : values)
            v.push_back(value.toStdString());
        // The braced list has its length fixed at compile time, hence one call per length. A row
        // must carry one or two values, as the second branch reads v[0] and v[1].
        const std::string out = v.size() == 1 ? UserText::arg(text.toStdString(), {v[0]})
                                              : UserText::arg(text.toStdString(), {v[0], v[1]});
        QCOMPARE(QString::fromStdString(out), expected);
    }

    void translatesOnceInstalled()
    {
        QCOMPARE(QString::fromStdString(UserText::translate("Ctx", "Hello")), QStringLiteral("Hello"));
        UserText::install([](const char *context, const char *source, int n) {
            return std::string(context) + ":" + source + ":" + std::to_string(n);
        });
        // A call without a count hands the translator -1.
        QCOMPARE(QString::fromStdString(UserText::translate("Ctx", "Hello")), QStringLiteral("Ctx:Hello:-1"));
        // The translator's text comes back untouched, with %n and "(s)" still in it.
        QCOMPARE(QString::fromStdString(UserText::translate("Ctx", "%n file(s)", nullptr, 3)),
            QStringLiteral("Ctx:%n file(s):3"));
        UserText::install(nullptr);
    }

    // Without a translator a count reads as English does.
    void countsInEnglish_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("one")               << "%n second(s)"        << 1  << "1 second";
        QTest::newRow("none")              << "%n second(s)"        << 0  << "0 seconds";
        QTest::newRow("two")               << "%n second(s)"        << 2  << "2 seconds";
        // Both %n are filled, and 11 takes the plural although it ends in 1.
        QTest::newRow("eleven, twice")     << "%n of %n file(s)"    << 11 << "11 of 11 files";
        QTest::newRow("two plurals")       << "%n file(s), %n dir(s)" << 1 << "1 file, 1 dir";
        QTest::newRow("no marker")         << "%n sheep"            << 2  << "2 sheep";
        // clang-format on
    }
    void countsInEnglish()
    {
        QFETCH(QString, source);
        QFETCH(int, n);
        QFETCH(QString, expected);
        const QByteArray text = source.toUtf8();
        QCOMPARE(QString::fromStdString(UserText::translate("Ctx", text.constData(), nullptr, n)), expected);
    }
};

QTEST_GUILESS_MAIN(TestUserText)
#include "test_user_text.moc"
