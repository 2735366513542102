/*
 * Turns the tallies of a run into rows of text for the window and the clipboard. summary() and
 * confusions() both take their rows from rowOrder(), so the same order gives both tables the same
 * entries row by row. Beside the text they hand back the entry numbers, with which a caller can
 * look up the raw counts again.
 */
#include "exercise/StatisticsTables.h"

#include "exercise/RunStatistics.h"

#include <QCoreApplication>

namespace {

// An entry outside the list of names shows as its number instead.
QString nameOf(const QStringList &names, int entry)
{
    return entry >= 0 && entry < names.size() ? names.at(entry) : QString::number(entry);
}

// The class is no QObject and so inherits no tr(); this one looks texts up under the class's name.
QString tr(const char *text) { return QCoreApplication::translate("StatisticsTables", text); }

QString joined(const QStringList &cells) { return cells.join(QLatin1Char('\t')) + QLatin1Char('\n'); }

} // namespace

std::vector<int> StatisticsTables::rowOrder(const RunStatistics &statistics, Order order)
{
    return order == Order::WeakestFirst ? statistics.weakestFirst() : statistics.askedEntries();
}

StatisticsTables::Table StatisticsTables::summary(
    const RunStatistics &statistics, const QStringList &names, Order order)
{
    Table table;
    table.header = QStringList {tr("Asked"), tr("Answered"), tr("Right"), tr("%"), tr("Median time [s]")};
    // The empty heading stands above the column of names.
    table.header.prepend(QString());
    table.rowEntries = rowOrder(statistics, order);
    for (int entry : table.rowEntries) {
        // Rows hold only entries that were asked, so the fallbacks to 0 do not come into play.
        table.rows.append(QStringList {nameOf(names, entry), QString::number(statistics.asked(entry)),
            QString::number(statistics.answered(entry)), QString::number(statistics.right(entry)),
            QString::number(statistics.percentage(entry).value_or(0)),
            QString::number(statistics.medianSeconds(entry).value_or(0), 'f', 1)});
    }
    return table;
}

StatisticsTables::Table StatisticsTables::confusions(
    const RunStatistics &statistics, const QStringList &names, Order order)
{
    Table table;
    table.header.append(tr("Asked \\ answered"));
    table.rowEntries = rowOrder(statistics, order);
    // Columns stay in catalogue order even when the rows run weakest first.
    table.columnEntries = statistics.seenEntries();
    for (int entry : table.columnEntries)
        table.header.append(nameOf(names, entry));
    for (int asked : table.rowEntries) {
        QStringList row {nameOf(names, asked)};
        for (int answered : table.columnEntries)
            row.append(QString::number(statistics.confusions(asked, answered)));
        table.rows.append(row);
    }
    return table;
}

QString StatisticsTables::cellName(const QString &asked, const QString &answered, int count)
{
    // Both names go in with one call, so a % marker inside the first is not filled by the second.
    return tr("asked %1, answered %2: %3").arg(asked, answered).arg(count);
}

QString StatisticsTables::tabSeparated(const Table &summary, const Table &confusions)
{
    QString text = joined(summary.header);
    for (const QStringList &row : summary.rows)
        text += joined(row);
    text += QLatin1Char('\n') + joined(confusions.header);
    for (const QStringList &row : confusions.rows)
        text += joined(row);
    return text;
}
