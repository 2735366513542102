#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

// The links of the project's documents, followed as a reader follows them:
// a relative link names a file of the sources, and its #anchor a heading of
// that file, made into an anchor as GitHub does. The user guide, which the
// program shows alone in its window, links only to the web.
class TestDocLinks : public QObject {
    Q_OBJECT

private:
    struct Markdown {
        QStringList links;
        QSet<QString> anchors;
    };

    // The links outside code, and the anchors of the headings.
    static Markdown read(const QString &path)
    {
        Markdown markdown;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return markdown;
        static const QRegularExpression code("`[^`]*`");
        static const QRegularExpression link(R"(\[[^\]]*\]\(([^)\s]+)\))");
        static const QRegularExpression heading("^#+\\s+(.*)$");
        bool inFence = false;
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (line.startsWith("```")) {
                inFence = !inFence;
                continue;
            }
            if (inFence)
                continue;
            if (const QRegularExpressionMatch title = heading.match(line); title.hasMatch())
                markdown.anchors.insert(anchorOf(title.captured(1)));
            QString prose = line;
            prose.remove(code);
            for (const QRegularExpressionMatch &found : link.globalMatch(prose))
                markdown.links << found.captured(1);
        }
        return markdown;
    }

    // Lower case, spaces as hyphens, no punctuation but hyphens and
    // underscores.
    static QString anchorOf(const QString &heading)
    {
        QString anchor;
        for (const QChar c : heading.toLower()) {
            if (c.isLetterOrNumber() || c == '-' || c == '_')
                anchor += c;
            else if (c == ' ')
                anchor += '-';
        }
        return anchor;
    }

private slots:
    void linksLead_data()
    {
        // clang-format off
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("shownAlone");
        QTest::newRow("README") << "README.md" << false;
        QTest::newRow("user guide") << "doc/guide.md" << true;
        for (const QString &translated : QDir(TONVERA_SOURCE_DIR "/doc").entryList({"guide.*.md"}))
            QTest::newRow(qPrintable("user guide " + translated)) << "doc/" + translated << true;
        QTest::newRow("sound") << "doc/sound.md" << false;
        QTest::newRow("HACKING") << "HACKING.md" << false;
        QTest::newRow("benchmarks") << "bench/README.md" << false;
        // clang-format on
    }
    void linksLead()
    {
        QFETCH(QString, document);
        QFETCH(bool, shownAlone);
        const QDir sources(TONVERA_SOURCE_DIR);
        const QString path = sources.filePath(document);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        const Markdown markdown = read(path);
        for (const QString &target : markdown.links) {
            const QUrl url(target);
            if (url.scheme() == "https" || url.scheme() == "http")
                continue;
            QVERIFY2(!shownAlone, qPrintable(target + ": the program shows this document alone"));
            QVERIFY2(url.scheme().isEmpty(), qPrintable(target));
            const QString file
                = url.path().isEmpty() ? path : QDir::cleanPath(QFileInfo(path).dir().filePath(url.path()));
            QVERIFY2(QFileInfo::exists(file), qPrintable(target + ": no " + file));
            if (url.hasFragment())
                QVERIFY2(read(file).anchors.contains(url.fragment()), qPrintable(target + ": no such heading"));
        }
    }
};

QTEST_GUILESS_MAIN(TestDocLinks)
#include "test_doc_links.moc"
