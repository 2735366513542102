#pragma once

#include "exercise/StatisticsTables.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;
class RunStatistics;

// The run's statistics of one exercise window, beside it: the table of the
// entries asked and the confusion grid, both real tables with their counts
// as text (colour only as a second cue) and every cell named for screen
// readers. "Weakest first" orders the rows by the share of right answers;
// Copy puts both tables on the clipboard as tab-separated text. It reads
// the statistics afresh on every refresh() and writes nothing anywhere else.
// Escape closes it, back to the exercise.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    // names: the catalogue's names by entry; parent: the exercise window,
    // which the statistics window stays beside and goes with.
    StatisticsWindow(const RunStatistics &statistics, QStringList names, const QString &title, QWidget *parent);

    // Shows the statistics as they are now.
    void refresh();
    // The same once the handler that calls it has returned, however often it
    // is called meanwhile: a verdict's next question sounds first. Nothing
    // while the window is hidden.
    void refreshSoon();

public slots:
    void Copy_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    StatisticsTables::Order order() const;
    void fillSummary(const StatisticsTables::Table &table);
    void fillConfusions(const StatisticsTables::Table &table);

    const RunStatistics &statistics_;
    QStringList names_;
    QCheckBox *weakestfirst;
    QTableView *summarytable;
    QTableView *confusiontable;
    QPushButton *Copy;
    QStandardItemModel *summaryModel_;
    QStandardItemModel *confusionModel_;
    QTimer *refreshTimer_;
};
