#pragma once

#include "exercise/StatisticsTables.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;
class RunStatistics;

// The run's statistics of one exercise window, beside it: the table of the
// entries the window can ask now and of those asked, and the confusion grid, both real tables with their counts
// as text (colour only as a second cue) and every cell named for screen
// readers. "Weakest first" orders the rows by the share of right answers;
// Copy puts both tables on the clipboard as tab-separated text. It reads
// the statistics afresh on every refresh() and writes nothing anywhere else.
// A line at its top says what the counts span. Escape closes it, back to the
// exercise.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    // The entries the window can ask now, read on every refresh.
    using Askable = std::function<std::vector<int>()>;

    // names: the catalogue's names by entry; parent: the exercise window,
    // which the statistics window stays beside and goes with.
    StatisticsWindow(
        const RunStatistics &statistics, QStringList names, Askable askable, const QString &title, QWidget *parent);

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
    // A new palette shades the cells anew.
    void changeEvent(QEvent *event) override;

private:
    StatisticsTables::Order order() const;
    void fillSummary(const StatisticsTables::Table &table);
    void fillConfusions(const StatisticsTables::Table &table);
    // A cell's shade of full for a share from 0 to 1, under which the
    // table's text stays readable.
    QColor shaded(const QColor &full, double share) const;

    const RunStatistics &statistics_;
    QStringList names_;
    Askable askable_;
    QLabel *countedlabel = nullptr;
    QCheckBox *weakestfirst = nullptr;
    QTableView *summarytable = nullptr;
    QTableView *confusiontable = nullptr;
    QPushButton *Copy = nullptr;
    QStandardItemModel *summaryModel_;
    QStandardItemModel *confusionModel_;
    QTimer *refreshTimer_;
};
