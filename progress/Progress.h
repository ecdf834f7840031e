#pragma once

#include "core/HistoryFile.h"
#include "core/TestRecord.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class AtlasMap;
class DefaultButtons;
class ProgressChart;
class QBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

// Progress over time for one kind of test, chosen in the window: the points
// of every scored test as a chart and as a table, and the capitals missed
// most often, which "Practice These" hands on for a practice test; choosing
// one shows it on the map.
class Progress : public QWidget {
    Q_OBJECT
public:
    // Where the chart module is looked for: beside the program, then in the
    // installed library folder.
    static QStringList chartModuleDirs();

    // Opens the chart and atlas modules from `moduleDirs`; without the chart
    // the figures show as a table only, without the atlas there is no map.
    // Reads the history.
    explicit Progress(const QStringList& moduleDirs = chartModuleDirs(), QWidget* parent = nullptr);

    TestRecord::Kind kind() const { return m_kind; }
    void setKind(TestRecord::Kind kind);
    // Reads the history file again and shows it.
    void refresh();
    // Whether the chart module was found and draws the chart.
    bool hasChart() const { return m_chart != nullptr; }
    // The map, or null without the atlas module.
    AtlasMap* map() const { return m_map; }
    // The capitals shown as missed most often, best first.
    const QList<historyfile::MissedCapital>& missed() const { return m_missed; }

    void PracticeThese_Action();

Q_SIGNALS:
    // A practice test on these entries is asked for.
    void practiceRequested(TestRecord::Kind kind, const QList<CapitalPair>& entries);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showHistory();
    void showFigures(const historyfile::Figures& figures);
    void showMissed();
    void showMissedOnMap(int row);
    QString kindName() const;
    // The map sits beside the missed capitals while both fit whole, and
    // below them on a narrow window or with a large font.
    void arrangeMissedRow();

    TestRecord::Kind m_kind = TestRecord::Kind::States;
    bool m_kindChosen = false;
    historyfile::Contents m_history;
    QList<historyfile::MissedCapital> m_missed;

    QRadioButton* m_states;
    QRadioButton* m_countries;
    QLabel* m_summary;
    QTabWidget* m_tabs;
    ProgressChart* m_chart = nullptr;
    AtlasMap* m_map = nullptr;
    QTableWidget* m_figures;
    QLabel* m_missedHeading;
    QTableWidget* m_mostMissed;
    QBoxLayout* m_missedRow;
    QPushButton* m_practiceThese;
    DefaultButtons* m_defaultButtons;
};
