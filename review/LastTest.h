#pragma once

#include "core/TestRecord.h"

#include <QStringList>
#include <QWidget>

class AtlasMap;
class DefaultButtons;
class QLabel;
class QPushButton;
class QTableWidget;

// The last test, of this run or the newest in the history, question by
// question: what was asked, the answer given and the correct capital, each
// miss marked in words, and a map with the misses tinted that shows the place
// of the chosen row, its capital and the capital given for it. "Retry
// Mistakes" asks for a practice test on the misses.
class LastTest : public QWidget {
    Q_OBJECT
public:
    // The map comes from the atlas module in `mapModuleDirs`; without it the
    // window has the table alone.
    explicit LastTest(const QStringList& mapModuleDirs = defaultMapModuleDirs(),
                      QWidget* parent = nullptr);

    static QStringList defaultMapModuleDirs();
    // The map, or null without the module.
    AtlasMap* map() const { return m_map; }

    void showRecord(const TestRecord& record);
    const TestRecord& record() const { return m_record; }

    void RetryMistakes_Action();

Q_SIGNALS:
    void retryRequested(TestRecord::Kind kind, const QList<CapitalPair>& entries);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOnMap(int row);
    // Keeps every column in view: where the names need more room than the
    // table has, the longest are narrowed (and elided) first.
    void fitColumns();

    TestRecord m_record;
    AtlasMap* m_map = nullptr;
    QLabel* m_summary;
    QTableWidget* m_questions;
    QPushButton* m_retry;
    QPushButton* m_close;
    DefaultButtons* m_defaultButtons;
};
