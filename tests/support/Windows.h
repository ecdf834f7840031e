#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

namespace testenv {

// The top-level window with the object name `name` (the name the program
// gives it), null when none exists. A window its close box has discarded
// counts until its deferred deletion has run.
template <typename Window = QWidget> Window* topLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return qobject_cast<Window*>(widget);
    return nullptr;
}

} // namespace testenv
