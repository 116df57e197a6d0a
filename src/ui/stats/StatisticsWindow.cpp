#include "ui/stats/StatisticsWindow.h"

#include "ui/stats/MovesChart.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ravel {

namespace {

QTableWidget* table(QWidget* parent, const QString& name, const QString& spoken, const QStringList& headers)
{
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(name);
    t->setAccessibleName(spoken);
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTabKeyNavigation(false); // Tab leaves the table; the arrows walk it
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setWordWrap(false);
    return t;
}

void fill(QTableWidget* t, const std::vector<QStringList>& rows)
{
    t->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(static_cast<int>(r), c, item);
        }
    t->resizeRowsToContents();
    if (!rows.empty() && !t->currentItem())
        t->setCurrentCell(0, 0);
}

// Counts in the player's own digits and grouping.
QString num(long long n)
{
    return QLocale().toString(n);
}

QString questName(const QuestFigures& q)
{
    return q.title.empty() ? StatisticsWindow::tr("Quest %1").arg(num(q.quest))
                           : StatisticsWindow::tr("Quest %1: %2").arg(num(q.quest), QString::fromStdString(q.title));
}

} // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StatisticsWindow"));
    setModal(false);
    setSizeGripEnabled(false);

    // Two pages, so the window fits beside the game at every window size.
    auto* box = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("StatisticsPages"));
    pages_->setAccessibleName(tr("Statistics pages"));
    box->addWidget(pages_, 1);

    auto* overview = new QWidget(pages_);
    auto* first = new QVBoxLayout(overview);
    note_ = new QLabel(overview);
    note_->setObjectName(QStringLiteral("StatisticsNote"));
    note_->setWordWrap(true);
    note_->hide();
    first->addWidget(note_);
    summary_ = table(overview, QStringLiteral("StatisticsSummary"), tr("Your figures"), {tr("Figure"), tr("Value")});
    first->addWidget(summary_);
    quests_ = table(overview, QStringLiteral("StatisticsQuests"), tr("Puzzles solved per quest"),
                    {tr("Quest"), tr("Solved"), tr("At the minimum")});
    first->addWidget(quests_, 1);
    pages_->addTab(overview, tr("&Overview"));

    auto* chartPage = new QWidget(pages_);
    auto* second = new QVBoxLayout(chartPage);
    auto* choice = new QHBoxLayout;
    auto* choiceLabel = new QLabel(tr("&Quest:"), chartPage);
    questChoice_ = new QComboBox(chartPage);
    questChoice_->setObjectName(QStringLiteral("StatisticsQuestChoice"));
    questChoice_->setAccessibleName(tr("Quest shown in the chart"));
    choiceLabel->setBuddy(questChoice_);
    choice->addWidget(choiceLabel);
    choice->addWidget(questChoice_, 1);
    second->addLayout(choice);
    chart_ = new MovesChart(chartPage);
    second->addWidget(chart_, 3);
    puzzles_ = table(chartPage, QStringLiteral("StatisticsPuzzles"), tr("Solved puzzles of the quest and their records"),
                     {tr("Puzzle"), tr("Your fewest"), tr("Your time"), tr("Minimum"), tr("Record"), tr("Record time")});
    second->addWidget(puzzles_, 2);
    pages_->addTab(chartPage, tr("&Chart"));

    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("StatisticsClose"));
    close_->setAccessibleName(tr("Close the statistics"));
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    box->addLayout(buttons);

    connect(questChoice_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::showQuest);
    resize(560, 460);
}

QString StatisticsWindow::timeInWords(long long s)
{
    const long long h = s / 3600;
    const long long m = s / 60 % 60;
    const long long sec = s % 60;
    if (h > 0)
        return tr("%1 h %2 min %3 s").arg(num(h), num(m), num(sec));
    if (m > 0)
        return tr("%1 min %2 s").arg(num(m), num(sec));
    return tr("%1 s").arg(num(sec));
}

void StatisticsWindow::setFigures(const Statistics& f)
{
    const int shown = isVisible() ? questChoice_->currentIndex() : -1;
    figures_ = f;
    const QString who = f.noExplorer ? tr("None") : QString::fromStdString(f.explorer);
    setWindowTitle(tr("Statistics of %1").arg(who));
    note_->setVisible(f.tallySetAside);
    note_->setText(tr("Your earlier time, moves and hints could not be read, so they were set aside and counting "
                      "started again."));

    fill(summary_, {
                       {tr("Puzzles solved"), tr("%1 of %2").arg(num(f.solved), num(f.puzzles))},
                       {tr("Solved at the minimum"), num(f.atMinimum)},
                       {tr("Time played"), timeInWords(f.seconds)},
                       {tr("Moves made"), num(f.moves)},
                       {tr("Hints used"), num(f.hints)},
                   });
    // All five figures at once, without a scroll bar.
    int tall = summary_->horizontalHeader()->sizeHint().height() + 2 * summary_->frameWidth();
    for (int r = 0; r < summary_->rowCount(); ++r)
        tall += summary_->rowHeight(r);
    summary_->setFixedHeight(tall);
    std::vector<QStringList> rows;
    for (const QuestFigures& q : f.quests)
        rows.push_back({questName(q), tr("%1 of %2").arg(num(q.solved), num(static_cast<long long>(q.puzzles.size()))), num(q.atMinimum)});
    fill(quests_, rows);

    const QSignalBlocker quiet(questChoice_);
    questChoice_->clear();
    for (const QuestFigures& q : f.quests)
        questChoice_->addItem(questName(q));
    const int want = shown >= 0 ? shown : f.chartQuest - 1;
    const int at = std::clamp(want, 0, std::max(0, static_cast<int>(f.quests.size()) - 1));
    questChoice_->setCurrentIndex(f.quests.empty() ? -1 : at);
    showQuest(questChoice_->currentIndex());
}

void StatisticsWindow::present()
{
    pages_->setCurrentIndex(0);
    show();
    raise();
    activateWindow();
    summary_->setFocus(Qt::OtherFocusReason);
}

void StatisticsWindow::showQuest(int index)
{
    if (index < 0 || index >= static_cast<int>(figures_.quests.size())) {
        chart_->setQuest({});
        fill(puzzles_, {});
        return;
    }
    const QuestFigures& q = figures_.quests[static_cast<std::size_t>(index)];
    chart_->setQuest(q);
    const QString none = QStringLiteral("\u2014");
    std::vector<QStringList> rows;
    for (const PuzzleFigures& p : q.puzzles) {
        if (!p.solved)
            continue;
        rows.push_back({num(p.puzzle), p.own ? num(p.own->moves) : none,
                        p.own ? timeInWords(p.own->seconds) : none,
                        p.minimum ? num(*p.minimum) : none,
                        p.record.moves ? num(*p.record.moves) : none,
                        p.record.seconds ? timeInWords(*p.record.seconds) : none});
    }
    fill(puzzles_, rows);
}

} // namespace ravel
