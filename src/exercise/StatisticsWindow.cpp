/*
 * Shows a run's statistics as a summary per entry and a confusion grid, and copies both to the
 * clipboard as text. StatisticsTables supplies the strings; the two fill functions add accessible
 * texts and backgrounds, and refill() puts the cells into the item models, in place where it can.
 * refresh() does all this from the current counts, the entries askable now and the check box,
 * while refreshSoon() leaves it to a timer so that a burst of changes costs one pass.
 */
#include "exercise/StatisticsWindow.h"

#include "exercise/ReadableColours.h"
#include "exercise/RunStatistics.h"
#include "ui/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

// The hues; how light or dark a cell is drawn follows the table's palette.
const QColor rightColour(0, 200, 0);
const QColor wrongColour(230, 0, 0);

// The caller owns the item until a model takes it. The accessible name carries the row and column,
// which a bare number would not tell a screen reader.
QStandardItem *cell(const QString &text, const QString &accessibleName)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(accessibleName, Qt::AccessibleTextRole);
    return item;
}

QTableView *makeTable(QWidget *parent, const char *name, const QString &accessibleName, QStandardItemModel *model)
{
    auto *view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(accessibleName);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control; the arrows move between cells.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    return view;
}

// Row names are not compared: they are ordinary cells, so a mere change of row order still counts
// as the same shape and is written in place. The header items exist once the column counts match,
// as refill() labels every column.
bool sameShape(const QStandardItemModel *model, const StatisticsTables::Table &table)
{
    if (model->rowCount() != table.rows.size() || model->columnCount() != table.header.size())
        return false;
    for (int column = 0; column < table.header.size(); ++column)
        if (model->horizontalHeaderItem(column)->text() != table.header.at(column))
            return false;
    return true;
}

// Puts model to the rows and columns of table. A table of the same shape
// only has its changed cells changed, which keeps the focus and the column
// widths and costs little; another one is built anew, keeping the cell that
// had the focus where there still is one.
void refill(QTableView *view, QStandardItemModel *model, const StatisticsTables::Table &table,
    const std::function<QStandardItem *(int row, int column)> &item)
{
    if (sameShape(model, table)) {
        for (int row = 0; row < table.rows.size(); ++row)
            for (int column = 0; column < table.header.size(); ++column) {
                // Built only to be compared and then freed; the model keeps the item it has.
                const std::unique_ptr<QStandardItem> fresh(item(row, column));
                QStandardItem *shown = model->item(row, column);
                // These are the roles the item builders set. A builder that sets another role
                // needs it added here, or in-place updates will miss it. A role absent from fresh
                // is cleared on the shown item, so a background goes away when its entry's counts
                // do.
                for (int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole), int(Qt::BackgroundRole)})
                    if (shown->data(role) != fresh->data(role))
                        shown->setData(fresh->data(role), role);
            }
        return;
    }
    // A plain index is not updated by the model. After clear() only its row and column numbers are
    // of use, and the index to select is made anew from them.
    const QModelIndex current = view->currentIndex();
    model->clear();
    // clear() has removed the headings along with the cells.
    model->setHorizontalHeaderLabels(table.header);
    for (int row = 0; row < table.rows.size(); ++row)
        for (int column = 0; column < table.rows.at(row).size(); ++column)
            model->setItem(row, column, item(row, column));
    // The focus returns to the same position, which may now show another entry.
    if (current.isValid() && current.row() < model->rowCount() && current.column() < model->columnCount())
        view->setCurrentIndex(model->index(current.row(), current.column()));
    view->resizeColumnsToContents();
}

} // namespace

StatisticsWindow::StatisticsWindow(
    const RunStatistics &statistics, QStringList names, Askable askable, const QString &title, QWidget *parent)
    : QWidget(parent, Qt::Tool), statistics_(statistics), names_(std::move(names)), askable_(std::move(askable)),
      summaryModel_(new QStandardItemModel(this)), confusionModel_(new QStandardItemModel(this)),
      refreshTimer_(new QTimer(this))
{
    // Screen readers meet the statistics as a window of their own, as they
    // are on screen, not as a pane of the exercise.
    AccessibleFactory::add(staticMetaObject.className(),
        [](QWidget *widget) -> QAccessibleInterface * { return new QAccessibleWidget(widget, QAccessible::Window); });
    // An interval of 0 fires once control is back in the event loop, after the handler that asked
    // for the refresh has finished.
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, &StatisticsWindow::refresh);
    setObjectName(QStringLiteral("statisticswindow"));
    setWindowTitle(tr("Statistics - %1").arg(title));
    // The counts outlive the exercise's window, unlike the score of its Test
    // frame: the window says so first.
    countedlabel = new QLabel(tr("Counted for this exercise since Tonvera started or since its last Reset. "
                                 "Switching to another exercise and back keeps these counts; only the Test "
                                 "frame's score starts anew."),
        this);
    countedlabel->setObjectName(QStringLiteral("countedlabel"));
    countedlabel->setWordWrap(true);
    // The same words are given to screen readers as the description of the window itself.
    setAccessibleDescription(countedlabel->text());
    weakestfirst = new QCheckBox(tr("&Weakest first"), this);
    weakestfirst->setObjectName(QStringLiteral("weakestfirst"));
    Copy = new QPushButton(tr("&Copy"), this);
    Copy->setObjectName(QStringLiteral("Copy"));
    summarytable = makeTable(this, "summarytable", tr("Answers per entry"), summaryModel_);
    confusiontable = makeTable(this, "confusiontable", tr("Confusions"), confusionModel_);
    auto *gridLabel = new QLabel(tr("C&onfusions: a row per entry asked, a column per entry answered"), this);
    // The mnemonic in the caption moves the focus to the grid.
    gridLabel->setBuddy(confusiontable);
    // Wrapped, the caption lets the window narrow down to stand beside the
    // exercise on a small screen.
    gridLabel->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(countedlabel);
    auto *top = new QHBoxLayout;
    top->addWidget(weakestfirst);
    top->addStretch(1);
    top->addWidget(Copy);
    layout->addLayout(top);
    layout->addWidget(summarytable, 1);
    layout->addWidget(gridLabel);
    layout->addWidget(confusiontable, 1);

    connect(weakestfirst, &QCheckBox::toggled, this, &StatisticsWindow::refresh);
    connect(Copy, &QPushButton::clicked, this, &StatisticsWindow::Copy_Click);
    resize(520, 480);
    // Comes last, since it reads the check box and fills both tables. It runs directly, not
    // through refreshSoon(), which does nothing while the window is not visible.
    refresh();
}

StatisticsTables::Order StatisticsWindow::order() const
{
    return weakestfirst->isChecked() ? StatisticsTables::Order::WeakestFirst : StatisticsTables::Order::Catalogue;
}

void StatisticsWindow::refresh()
{
    // Asked for at each refresh, since the entries that can be asked may have changed, and only
    // once, so that both tables list the same ones.
    const std::vector<int> askable = askable_();
    fillSummary(StatisticsTables::summary(statistics_, names_, askable, order()));
    fillConfusions(StatisticsTables::confusions(statistics_, names_, askable, order()));
}

// The cell backgrounds are worked out from the palette when the cells are filled, so a new palette
// needs them filled again.
void StatisticsWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Not before the tables are made.
    if (event->type() == QEvent::PaletteChange && confusiontable)
        refresh();
}

// Blends from the table's base colour (share 0) to full (share 1), then shifts the lightness if
// the text would be hard to read on the result. For a base channel of 255 and a full one of 0, a
// share of 0.5 gives 255 - 127 = 128.
QColor StatisticsWindow::shaded(const QColor &full, double share) const
{
    const QPalette &palette = this->palette();
    const QColor base = palette.color(QPalette::Base);
    const auto mix = [share](int from, int to) { return from + static_cast<int>((to - from) * share); };
    const QColor mixed(mix(base.red(), full.red()), mix(base.green(), full.green()), mix(base.blue(), full.blue()));
    return ReadableColours::shadeOf(mixed, palette.color(QPalette::Text));
}

void StatisticsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier is passed on like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatisticsWindow::refreshSoon()
{
    // A hidden window catches up when it is shown again.
    if (isVisible() && !refreshTimer_->isActive())
        refreshTimer_->start();
}

// The lambda may hold table by reference because refill() calls it only before returning.
void StatisticsWindow::fillSummary(const StatisticsTables::Table &table)
{
    refill(summarytable, summaryModel_, table, [&table, this](int row, int column) {
        const QString &text = table.rows.at(row).at(column);
        const QString &name = table.rows.at(row).at(0);
        QStandardItem *item
            = cell(text, column == 0 ? name : QStringLiteral("%1, %2: %3").arg(name, table.header.at(column), text));
        // The name cell stays uncoloured.
        if (column == 0)
            return item;
        const int entry = table.rowEntries.at(static_cast<std::size_t>(row));
        // Without this the share would be a division by zero. The cell keeps the table's plain
        // background.
        if (statistics_.asked(entry) == 0)
            return item;
        const double share = statistics_.right(entry) / static_cast<double>(statistics_.asked(entry));
        // Half right is neutral, and the colour deepens towards either end: a share of 0.75 gives
        // green at half strength, 0.25 red at half strength, and 0 full red.
        item->setBackground(shaded(share >= 0.5 ? rightColour : wrongColour, 2 * std::abs(share - 0.5)));
        return item;
    });
}

void StatisticsWindow::fillConfusions(const StatisticsTables::Table &table)
{
    refill(confusiontable, confusionModel_, table, [&table, this](int row, int column) {
        const QString &name = table.rows.at(row).at(0);
        if (column == 0)
            return cell(name, name);
        const int asked = table.rowEntries.at(static_cast<std::size_t>(row));
        // Column 0 holds the names, so the entries are one behind the table's columns.
        const int answered = table.columnEntries.at(static_cast<std::size_t>(column - 1));
        const int count = statistics_.confusions(asked, answered);
        QStandardItem *item
            = cell(table.rows.at(row).at(column), StatisticsTables::cellName(name, table.header.at(column), count));
        if (statistics_.asked(asked) == 0)
            return item;
        // The part of the row's questions answered this way: 3 of 10 gives a strength of 0.3, and
        // a count of 0 leaves the base colour. The diagonal, where the answer was right, is green
        // and the rest red.
        const double share = count / static_cast<double>(statistics_.asked(asked));
        item->setBackground(shaded(asked == answered ? rightColour : wrongColour, share));
        return item;
    });
}

void StatisticsWindow::Copy_Click()
{
    // Both tables are made afresh, so the copy has the latest counts even while a refresh is
    // pending, in the order the check box gives.
    const std::vector<int> askable = askable_();
    QApplication::clipboard()->setText(
        StatisticsTables::tabSeparated(StatisticsTables::summary(statistics_, names_, askable, order()),
            StatisticsTables::confusions(statistics_, names_, askable, order())));
}
