#pragma once

#include "atlas/map/AtlasMap.h"
#include "core/PlaceNames.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class DefaultButtons;
class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStringListModel;

// Where every state and country lies, and its capital: the map of one kind,
// a search field that finds a place by any name a list gives it, and zoom.
// The map comes from the atlas module; without it the window says so.
class Atlas : public QWidget {
    Q_OBJECT
public:
    using Kind = AtlasMap::Kind;
    // The names of the user's list of a kind, which the search offers too:
    // a row the map does not know is shown as not on the map.
    using ListNames = std::function<QStringList(Kind)>;

    explicit Atlas(const QStringList& moduleDirs, ListNames listNames = {},
                   QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    // The map, or null when the module is missing.
    AtlasMap* map() const { return m_map; }

    // Shows the place named in the search field.
    void Show_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillCompletions();
    // The kind shown, as the place names call it.
    placenames::Kind placeKind() const;

    Kind m_kind = Kind::Countries;
    ListNames m_listNames;
    QRadioButton* m_states;
    QRadioButton* m_countries;
    QLineEdit* m_search;
    QStringListModel* m_names;
    QCompleter* m_completer;
    QPushButton* m_show;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomOut;
    AtlasMap* m_map;
    QLabel* m_missing = nullptr;
    DefaultButtons* m_defaultButtons;
};
