#pragma once

#include <QClipboard>
#include <QObject>

// Keeps every text control from pasting an empty clipboard. Qt's text
// controls crash when the X clipboard or primary selection has no owner
// (their paste reads the first offered format of an empty list); the Edit
// menu checks first, but Ctrl+V, Shift+Insert and a middle click go straight
// to the control. Installed on the application, this filter drops those
// events while there is nothing to paste, so new controls and list-cell
// editors are covered without each asking.
class PasteGuard : public QObject {
    Q_OBJECT
public:
    explicit PasteGuard(QObject* parent = nullptr);

    // Whether the clipboard (or the primary selection) offers anything.
    static bool hasData(QClipboard::Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
