#pragma once

#include "core/AskMode.h"
#include "core/HistoryFigures.h"
#include "core/HistoryFile.h"
#include "core/HistorySummary.h"
#include "core/Levels.h"
#include "core/TestRecord.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class AtlasMap;
class BoxesBar;
class DefaultButtons;
class FiguresModel;
class ProgressChart;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QTableWidget;

// What the Progress window reads besides the history.
struct ProgressLinks {
    // The current list of a kind, whose entries get levels. Without it, the
    // entries the history asked.
    std::function<QList<CapitalPair>(TestRecord::Kind)> list;
    // Today, for what is due; the system's date without it.
    std::function<QDate()> today;
    // The summary of the history as the store keeps it; an empty history
    // without it.
    std::function<std::shared_ptr<const historyfile::Summary>()> history;
};

// Progress over time for one kind of test, chosen in the window: the points
// of every scored test as a chart and as a table, how many entries of the
// list are known and in which box, and the entries due for practice, which
// "Practice These" hands on for a practice test; choosing one shows it on the
// map.
class Progress : public QWidget {
    Q_OBJECT
public:
    // Where the chart module is looked for: beside the program, then in the
    // installed library folder.
    static QStringList chartModuleDirs();

    // Opens the chart and atlas modules from `moduleDirs`; without the chart
    // the figures show as a table only, without the atlas there is no map.
    // Shows the history the links hand it.
    explicit Progress(const QStringList& moduleDirs = chartModuleDirs(), ProgressLinks links = {},
                      QWidget* parent = nullptr);

    TestRecord::Kind kind() const { return m_kind; }
    void setKind(TestRecord::Kind kind);
    // The way of asking whose levels are shown: the main test's, or one of
    // the atlas's.
    AskMode mode() const { return m_mode; }
    void setMode(AskMode mode);
    // Shows the history file as it stands now.
    void refresh();
    // Whether the chart module was found and draws the chart.
    bool hasChart() const { return m_chart != nullptr; }
    // The map, or null without the atlas module.
    AtlasMap* map() const { return m_map; }
    // The levels of the shown kind's list, and the entries due, first to
    // practise first: what "Practice These" asks.
    const levels::Summary& levels() const { return m_levels; }
    const QList<levels::Level>& toPractise() const { return m_toPractise; }

    void PracticeThese_Action();

Q_SIGNALS:
    // A practice test on these entries is asked for.
    void practiceRequested(TestRecord::Kind kind, const QList<CapitalPair>& entries);
    // A round of the atlas asking these entries that way.
    void atlasPracticeRequested(TestRecord::Kind kind, AskMode mode,
                                const QList<CapitalPair>& entries);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildKindRow();
    QWidget* buildFiguresPage(const QStringList& moduleDirs);
    QWidget* buildPractisePane(const QStringList& moduleDirs);
    void connectControls();
    void showHistory();
    void showFigures(const historyfile::Figures& figures);
    void showLevels();
    void fillModes();
    void showPractiseOnMap(int row);
    QList<CapitalPair> listOf(TestRecord::Kind kind) const;
    // The map sits beside the entries to practise, and both below the
    // figures, each part in view on any screen: what does not fit scrolls in
    // its own part, and the splitters give the player the say.
    void arrangePractiseRow();
    // Columns stretched while the table shows them whole, else scrolled.
    void fitPractiseColumns();

    TestRecord::Kind m_kind = TestRecord::Kind::States;
    AskMode m_mode = AskMode::Capital;
    bool m_kindChosen = false;
    std::shared_ptr<const historyfile::Summary> m_history;
    ProgressLinks m_links;
    levels::Summary m_levels;
    QList<levels::Level> m_toPractise;

    QRadioButton* m_states;
    QRadioButton* m_countries;
    QComboBox* m_modes;
    QLabel* m_summary;
    QTabWidget* m_tabs;
    ProgressChart* m_chart = nullptr;
    AtlasMap* m_map = nullptr;
    QTableView* m_figures;
    FiguresModel* m_figuresModel;
    QLabel* m_known;
    BoxesBar* m_boxes;
    QLabel* m_practiseHeading;
    QTableWidget* m_toPractiseTable;
    QWidget* m_page;
    QWidget* m_practise;
    QSplitter* m_splitter;
    QSplitter* m_practiseRow;
    bool m_splitterMoved = false;
    bool m_practiseRowMoved = false;
    QPushButton* m_practiceThese;
    DefaultButtons* m_defaultButtons;
};
