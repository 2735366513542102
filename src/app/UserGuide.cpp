/*
 * Shows a Markdown file in a dialog and works out which file that is. The constructor asks path(),
 * which joins the program's own folder with the language last set by Translations::install(), so a
 * dialog built before that call gets the English guide. Both pathFrom() forms start from the
 * English path.
 */
#include "app/UserGuide.h"

#include "app/Translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

UserGuide::UserGuide(QWidget *parent) : QDialog(parent), text(new QTextBrowser(this))
{
    setObjectName("userguide");
    setWindowTitle(tr("Tonvera user guide"));
    text->setObjectName("guidetext");
    text->setAccessibleName(tr("User guide"));
    text->setOpenExternalLinks(true);

    const QString file = path();
    // A guide that can't be opened still gives a usable window: the text then names the path tried
    // and the system's reason.
    QFile guide(file);
    if (guide.open(QIODevice::ReadOnly))
        text->setMarkdown(QString::fromUtf8(guide.readAll()));
    else
        text->setPlainText(tr("The user guide could not be read: %1 (%2). It is installed with Tonvera, "
                              "from doc/guide.md of its sources.")
                               .arg(file, guide.errorString()));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addWidget(buttons);

    // At most nine tenths of the available screen: with 1024x600 available, the height drops from
    // 640 to 540 and the width stays 720.
    QSize wanted(720, 640);
    if (const QScreen *shown = parent ? parent->screen() : screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

QString UserGuide::pathFrom(const QString &programDir)
{
    return QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(TONVERA_GUIDE)));
}

QString UserGuide::pathFrom(const QString &programDir, const QString &language)
{
    const QString english = pathFrom(programDir);
    if (language.isEmpty())
        return english;
    // The language code goes before the ending, so TONVERA_GUIDE must end in ".md".
    const QString base = english.chopped(int(qstrlen(".md")));
    // The full code is tried before its part ahead of the underscore; for "de" both are the same.
    for (const QString &code : {language, language.section(QLatin1Char('_'), 0, 0)}) {
        const QString translated = base + QLatin1Char('.') + code + QStringLiteral(".md");
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return english;
}

QString UserGuide::path() { return pathFrom(QCoreApplication::applicationDirPath(), Translations::spoken()); }
