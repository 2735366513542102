#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class RunStatistics;

// The statistics of a run as the user reads them, as text: a table of the
// entries listed (asked, answered, right, percentage, median answer time) and
// the confusion grid (a row per entry listed, a column per entry listed or
// answered, each cell the number of times the row's entry was answered as
// the column's). The entries listed are those the window can ask now
// (askable, in catalogue order) and those asked in the run: an entry never
// asked has counts of 0 and no percentage or time. names holds the
// catalogue's names by entry.
class StatisticsTables {
    Q_DECLARE_TR_FUNCTIONS(StatisticsTables)

public:
    enum class Order { Catalogue, WeakestFirst };

    struct Table {
        QStringList header;
        // The entries the rows and the columns after the first stand for.
        std::vector<int> rowEntries;
        std::vector<int> columnEntries;
        // Each row begins with its entry's name.
        QList<QStringList> rows;
    };

    static Table summary(
        const RunStatistics &statistics, const QStringList &names, const std::vector<int> &askable, Order order);
    static Table confusions(
        const RunStatistics &statistics, const QStringList &names, const std::vector<int> &askable, Order order);

    // What a screen reader says for a cell of the grid.
    static QString cellName(const QString &asked, const QString &answered, int count);

    // Both tables as tab-separated lines, a blank line between them, for a
    // spreadsheet.
    static QString tabSeparated(const Table &summary, const Table &confusions);

private:
    // Weakest first puts the entries never asked last, in catalogue order:
    // they have no share of right answers to be ranked by.
    static std::vector<int> rowOrder(const RunStatistics &statistics, const std::vector<int> &askable, Order order);
};
