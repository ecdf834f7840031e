#pragma once

#include "lists/CapitalListKind.h"

#include <QObject>

#include <optional>

class Desktop;
class QWidget;
class RowsModel;

// One capital list (states or countries) for the whole run: its live rows
// (Wordwell), the program's only copy of the list, which the quiz reads and
// the editor window shows; the built-in table (Wordwell1); and the list file
// they persist in. The application loads it at start-up, long before anyone
// opens its editor window, which is made on first show. File errors are told
// through `desktop`.
class CapitalList : public QObject {
    Q_OBJECT
public:
    // `wordwell` is the live list, which Game keeps.
    CapitalList(Desktop& desktop, const CapitalListKind& kind, RowsModel* wordwell,
                QObject* parent = nullptr);

    const CapitalListKind& kind() const { return m_kind; }
    // The live list.
    RowsModel* wordwell() const { return m_wordwell; }
    // The built-in table, never changed; parsed when first asked for, which
    // most starts never do (the list file is there).
    RowsModel* wordwell1();

    // Appends the rows of the list file to Wordwell, or copies the built-in
    // table when there is no file or it cannot be read. Rows after an empty
    // line are not read; the user is told, and the file is kept as it is for
    // the run. Messages go over `parent` (none at start-up).
    void loadPersistedList(QWidget* parent);
    // Writes Wordwell to the list file; a failure is reported once per run.
    void savePersistedList(QWidget* parent);
    // Replaces Wordwell by the built-in table.
    void useDefaultList();
    // Replaces Wordwell by the rows of a file the user picked: a missing file
    // empties it, one that cannot be read leaves it as it was and says why,
    // rows after an empty line are not read and the user is told.
    void importFile(const QString& path, QWidget* parent);
    // Writes Wordwell to a file the user picked; every failure is told. True
    // when it is on disk.
    bool exportFile(const QString& path, QWidget* parent);

    // Wordwell is the built-in table's earlier edition, row for row, and the
    // user has not chosen to keep it: today's table may be offered.
    bool holdsEarlierTable() const;
    // One line per correction since that edition, for the offer.
    QStringList correctionTexts() const;
    // "Keep Mine": never offered again, in this run or a later one. The
    // choice is kept in a small file of its own in the preferences folder.
    void keepEarlierTable(QWidget* parent);

Q_SIGNALS:
    // The list file is about to be written from Wordwell: a view puts an edit
    // still open into the list first.
    void aboutToSave();

private:
    QString persistedPath() const;
    // The earlier edition Wordwell is, row for row, as an index into the
    // kind's editions; none when it is none of them.
    std::optional<std::size_t> heldEdition() const;
    // The line of the kept-lists file that says "Keep Mine" for this list.
    QString keptLine() const;
    static QString rowsNotReadText(qsizetype rows);

    Desktop& m_desktop;
    const CapitalListKind& m_kind;
    RowsModel* m_wordwell;
    RowsModel* m_wordwell1;
    bool m_keptEarlierTable = false;
};
