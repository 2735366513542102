/*
 * Turns the counts of a run into two tables of strings, the summary and the confusion grid, and
 * those into tab-separated text. Both tables take their rows from rowOrder(), so with the same
 * arguments they list the same entries in the same order. Each keeps the entry numbers beside the
 * strings, which lets a caller look up the counts behind a cell without parsing its text.
 */
#include "exercise/StatisticsTables.h"

#include "exercise/RunStatistics.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>
#include <set>

namespace {

QString nameOf(const QStringList &names, int entry)
{
    // An entry without a name shows its number instead of reading past the list.
    return entry >= 0 && entry < names.size() ? names.at(entry) : QString::number(entry);
}

QString joined(const QStringList &cells) { return cells.join(QLatin1Char('\t')) + QLatin1Char('\n'); }

// The entries of both, each once, in catalogue order.
std::vector<int> united(const std::vector<int> &a, const std::vector<int> &b)
{
    // The set both sorts and removes duplicates: {4, 1} and {1, 2} give 1, 2, 4.
    std::set<int> entries(a.begin(), a.end());
    entries.insert(b.begin(), b.end());
    return {entries.begin(), entries.end()};
}

} // namespace

std::vector<int> StatisticsTables::rowOrder(
    const RunStatistics &statistics, const std::vector<int> &askable, Order order)
{
    if (order == Order::Catalogue)
        return united(statistics.askedEntries(), askable);
    std::vector<int> rows = statistics.weakestFirst();
    // weakestFirst() has the asked entries already, so only the others are added. With 5 and 2
    // asked, 5 the weaker, and 1, 2, 3 askable, the rows are 5, 2, 1, 3.
    for (int entry : united({}, askable))
        if (statistics.asked(entry) == 0)
            rows.push_back(entry);
    return rows;
}

StatisticsTables::Table StatisticsTables::summary(
    const RunStatistics &statistics, const QStringList &names, const std::vector<int> &askable, Order order)
{
    Table table;
    table.header = QStringList {tr("Asked"), tr("Answered"), tr("Right"), tr("%"), tr("Median time [s]")};
    // The blank heading stands over the names, making six columns to match the six cells of each
    // row.
    table.header.prepend(QString());
    table.rowEntries = rowOrder(statistics, askable, order);
    // Shares and times are for reading: in the user's format ("1,5" in
    // German), and without group separators, as the counts beside them.
    QLocale reading;
    reading.setNumberOptions(QLocale::OmitGroupSeparator);
    for (int entry : table.rowEntries) {
        const std::optional<int> percentage = statistics.percentage(entry);
        const std::optional<double> median = statistics.medianSeconds(entry);
        table.rows.append(QStringList {nameOf(names, entry), QString::number(statistics.asked(entry)),
            QString::number(statistics.answered(entry)), QString::number(statistics.right(entry)),
            percentage ? reading.toString(*percentage) : QString(),
            median ? reading.toString(*median, 'f', 1) : QString()});
    }
    return table;
}

StatisticsTables::Table StatisticsTables::confusions(
    const RunStatistics &statistics, const QStringList &names, const std::vector<int> &askable, Order order)
{
    Table table;
    table.header.append(tr("Asked \\ answered"));
    table.rowEntries = rowOrder(statistics, askable, order);
    // Including the rows' own entries gives each row its diagonal cell, even for an entry never
    // asked or answered. Cell 0 of a row is the name, so columnEntries[i] belongs to cell i + 1.
    table.columnEntries = united(table.rowEntries, statistics.seenEntries());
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
