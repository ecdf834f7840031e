/*
 * Keeps one capital list's live rows tied to its list file and to the built-in table. It loads,
 * saves, imports and exports the rows, and reports failures and partly read files through
 * fileerrors. It also checks whether the live rows equal an earlier edition of the built-in table,
 * so that the corrections can be offered. A "Keep Mine" choice is held twice: in a flag for this
 * run, and as one line per list in a shared kept-lists file for later runs.
 */
#include "lists/CapitalList.h"

#include "core/ListFile.h"
#include "core/RowsModel.h"
#include "core/TextUtil.h"
#include "platform/FileErrors.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

namespace {

// Lists whose owners chose to keep an earlier built-in table: one line each.
const char kKeptListsFile[] = "veltrano-keptlists.txt";

} // namespace

CapitalList::CapitalList(Desktop& desktop, const CapitalListKind& kind, RowsModel* wordwell,
                         QObject* parent)
    : QObject(parent), m_desktop(desktop), m_kind(kind), m_wordwell(wordwell),
      m_wordwell1(new RowsModel(this))
{
}

RowsModel* CapitalList::wordwell1()
{
    // The built-in table is parsed only on the first call that finds this model empty.
    if (m_wordwell1->count() == 0)
        m_wordwell1->setRows(defaultlists::table(m_kind.builtInTable));
    return m_wordwell1;
}

void CapitalList::loadPersistedList(QWidget* parent)
{
    const QString path = persistedPath();
    listfile::FileRead read = listfile::readFile(path);
    if (read.missing) {
        useDefaultList();
        return;
    }
    if (!read.ok()) {
        fileerrors::readFailed(m_desktop, parent, path, read.error,
                               tr("The built-in list is used instead."));
        useDefaultList();
        return;
    }
    // Rows already in the list stay in front. For example, 3 existing rows and 5 read rows give 8
    // rows.
    if (m_wordwell->count() == 0) {
        m_wordwell->setRows(std::move(read.value));
    } else {
        Rows rows = m_wordwell->rows();
        rows.insert(rows.end(), std::make_move_iterator(read.value.begin()),
                    std::make_move_iterator(read.value.end()));
        m_wordwell->setRows(std::move(rows));
    }
    // The list ends at an empty line; the rows after it stay in the file,
    // which is therefore not written over unless the user exports onto it.
    if (read.rowsNotRead > 0)
        fileerrors::readInPart(m_desktop, parent, path, rowsNotReadText(read.rowsNotRead),
                               tr("To keep the list as Veltrano shows it, export it onto the "
                                  "file."));
}

void CapitalList::savePersistedList(QWidget* parent)
{
    // The signal comes before the rows are taken, so an edit still open in a view is in the list
    // when it is written.
    Q_EMIT aboutToSave();
    fileerrors::save(m_desktop, parent, persistedPath(), listfile::toBytes(m_wordwell->rows()));
}

QString CapitalList::rowsNotReadText(qsizetype rows)
{
    // The count picks the form; the number itself is grouped as everywhere.
    return tr("An empty line ends the list, so the %1 rows after it were not read.", nullptr,
              int(std::min<qsizetype>(rows, INT_MAX)))
        .arg(textutil::groupedCount(rows));
}

void CapitalList::useDefaultList()
{
    m_wordwell->setRows(wordwell1()->rows());
}

void CapitalList::importFile(const QString& path, QWidget* parent)
{
    listfile::FileRead read = listfile::readFile(path);
    if (read.missing) {
        // A missing file leaves the list empty rather than falling back to the built-in table, as
        // loading does.
        m_wordwell->clear();
        return;
    }
    if (!read.ok()) {
        // Keep the list rather than replace it with nothing.
        fileerrors::importFailed(m_desktop, parent, path, read.error);
        return;
    }
    m_wordwell->setRows(std::move(read.value));
    if (read.rowsNotRead > 0)
        fileerrors::importedInPart(m_desktop, parent, path, rowsNotReadText(read.rowsNotRead));
}

bool CapitalList::exportFile(const QString& path, QWidget* parent)
{
    return fileerrors::saveChosen(m_desktop, parent, path, listfile::toBytes(m_wordwell->rows()));
}

QString CapitalList::persistedPath() const
{
    return preferences::filePath(QString::fromLatin1(m_kind.fileName));
}

QString CapitalList::keptLine() const
{
    // The choice is recorded against today's edition name, and the check below needs an exact line
    // match. A later edition name therefore does not match, and the user is asked again.
    return QString::fromLatin1(m_kind.fileName) + u'\t' +
           QString::fromLatin1(m_kind.correctionsEdition);
}

std::optional<std::size_t> CapitalList::heldEdition() const
{
    // Editions are newest first, and the first match is returned, so index 0 is the newest earlier
    // edition.
    for (std::size_t i = 0; i < m_kind.editions.size(); ++i) {
        if (m_wordwell->rows() ==
            defaultlists::earlierTable(m_kind.builtInTable, m_kind.editions, i))
            return i;
    }
    return std::nullopt;
}

bool CapitalList::holdsEarlierTable() const
{
    // The cheap checks come first. The file is read only when the rows really equal an earlier
    // edition and nothing has been chosen this run.
    if (m_kind.editions.empty() || m_keptEarlierTable || !heldEdition())
        return false;
    // An unreadable file keeps nothing: asking again is the safe side.
    const fileio::Read<QStringList> kept =
        fileio::readLines(preferences::filePath(QString::fromLatin1(kKeptListsFile)), 1000);
    return !kept.ok() || !kept.value.contains(keptLine());
}

QStringList CapitalList::correctionTexts() const
{
    QStringList texts;
    const std::optional<std::size_t> held = heldEdition();
    if (!held)
        return texts;
    // Oldest first, as the table changed.
    std::vector<defaultlists::Correction> corrections;
    // This counts down from the held edition to 0. For example, held 2 visits editions 2, 1 and 0;
    // since editions are newest first, that goes from oldest to newest.
    for (std::size_t i = *held + 1; i-- > 0;)
        corrections.insert(corrections.end(), m_kind.editions[i].corrections.begin(),
                           m_kind.editions[i].corrections.end());
    for (const defaultlists::Correction& c : corrections) {
        const QString name = QString::fromUtf8(c.name);
        const QString capital = QString::fromUtf8(c.capital);
        // A correction with no earlier name is a row that was added.
        if (!c.earlierName) {
            texts.append(tr("New: %1, %2").arg(name, capital));
            continue;
        }
        const QString earlierName = QString::fromUtf8(c.earlierName);
        const QString earlierCapital = QString::fromUtf8(c.earlierCapital);
        // A correction with the same name means the capital changed, and one with the same capital
        // means the row was renamed. Otherwise both changed.
        if (earlierName == name)
            texts.append(tr("%1: %2 \u2192 %3").arg(name, earlierCapital, capital));
        else if (earlierCapital == capital)
            texts.append(tr("%1 \u2192 %2 (%3)").arg(earlierName, name, capital));
        else
            texts.append(
                tr("%1, %2 \u2192 %3, %4").arg(earlierName, earlierCapital, name, capital));
    }
    return texts;
}

void CapitalList::keepEarlierTable(QWidget* parent)
{
    // The flag is set first, so the offer stays away for this run even when the file below cannot
    // be written.
    m_keptEarlierTable = true;
    const QString path = preferences::filePath(QString::fromLatin1(kKeptListsFile));
    fileio::Read<QStringList> kept = fileio::readLines(path, 1000);
    // A missing file is fine: the list starts empty and the file is created.
    if (!kept.ok() && !kept.missing)
        return; // never written over; the choice holds for this run
    // A line already recorded is not added twice.
    if (kept.value.contains(keptLine()))
        return;
    kept.value.append(keptLine());
    // Each line ends in a newline. For example, two recorded lists are written as "x\tE\ny\tE\n".
    fileerrors::save(m_desktop, parent, path, (kept.value.join(u'\n') + u'\n').toUtf8());
}
