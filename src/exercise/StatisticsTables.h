#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class RunStatistics;

// The statistics of a run as the user reads them, as text: a table of the
// entries asked (asked, answered, right, percentage, median answer time) and
// the confusion grid (a row per entry asked, a column per entry asked or
// answered, each cell the number of times the row's entry was answered as
// the column's). names holds the catalogue's names by entry.
class StatisticsTables {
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

    static Table summary(const RunStatistics &statistics, const QStringList &names, Order order);
    static Table confusions(const RunStatistics &statistics, const QStringList &names, Order order);

    // What a screen reader says for a cell of the grid.
    static QString cellName(const QString &asked, const QString &answered, int count);

    // Both tables as tab-separated lines, a blank line between them, for a
    // spreadsheet.
    static QString tabSeparated(const Table &summary, const Table &confusions);

private:
    static std::vector<int> rowOrder(const RunStatistics &statistics, Order order);
};
