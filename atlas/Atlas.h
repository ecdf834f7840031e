#pragma once

#include "atlas/AtlasQuiz.h"
#include "atlas/map/AtlasMap.h"
#include "core/PlaceNames.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class DefaultButtons;
class QCompleter;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;
class QVBoxLayout;

// Where every state and country lies, and its capital: the map of one kind,
// a search field that finds a place by any name a list gives it, and zoom;
// beside it the quiz side (AtlasQuiz), which asks the places of the map.
// The map comes from the atlas module; without it the window says so.
class Atlas : public QWidget {
    Q_OBJECT
public:
    using Kind = AtlasMap::Kind;
    // links.list gives the user's list of a kind, which the search offers
    // too (a row the map does not know is shown as not on the map) and
    // the quiz asks.
    explicit Atlas(const QStringList& moduleDirs, AtlasLinks links = {}, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    // The map, or null when the module is missing.
    AtlasMap* map() const { return m_map; }
    // The quiz side, or null when the module is missing.
    AtlasQuiz* quiz() const { return m_quiz; }
    // A round of `mode` asking `entries` (what Progress has to practise).
    void practise(TestRecord::Kind kind, AskMode mode, const QList<CapitalPair>& entries);

Q_SIGNALS:
    // The answers of a round, for the history.
    void roundRecorded(const TestRecord& round);

public:
    // Shows the place named in the search field.
    void Show_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* buildTopRow();
    void buildMapArea(QVBoxLayout* layout, const QStringList& moduleDirs);
    void connectControls();
    void fillCompletions();
    // The kind shown, as the place names call it.
    placenames::Kind placeKind() const;

    void roundRunning(bool running);

    Kind m_kind = Kind::Countries;
    AtlasLinks m_links;
    QRadioButton* m_states;
    QRadioButton* m_countries;
    QLineEdit* m_search;
    QStringListModel* m_names;
    QCompleter* m_completer;
    QPushButton* m_show;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomOut;
    AtlasMap* m_map;
    AtlasQuiz* m_quiz = nullptr;
    QLabel* m_missing = nullptr;
    DefaultButtons* m_defaultButtons;
};
