#pragma once

#include "core/TestRecord.h"

#include <QWidget>

class DefaultButtons;
class QLabel;
class QPushButton;
class QTableWidget;

// The last test, of this run or the newest in the history, question by question: what was asked,
// the answer given and the correct capital, each miss marked in words. "Retry Mistakes" asks for a
// practice test on the misses.
class LastTest : public QWidget {
    Q_OBJECT
public:
    explicit LastTest(QWidget* parent = nullptr);

    void showRecord(const TestRecord& record);
    const TestRecord& record() const { return m_record; }

    void RetryMistakes_Action();

Q_SIGNALS:
    void retryRequested(TestRecord::Kind kind, const QList<CapitalPair>& entries);

private:
    TestRecord m_record;
    QLabel* m_summary;
    QTableWidget* m_questions;
    QPushButton* m_retry;
    QPushButton* m_close;
    DefaultButtons* m_defaultButtons;
};
