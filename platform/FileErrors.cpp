#include "platform/FileErrors.h"

#include "core/FileIO.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace fileerrors {

namespace {

struct State {
    QSet<QString> told;     // files already reported this run
    QSet<QString> readOnly; // kept files that could not be read
    bool programFilesProtected = false;
};

State& state()
{
    static State s;
    return s;
}

QString key(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void tellOnce(Desktop& desktop, QWidget* parent, const QString& path, const QString& text)
{
    if (state().told.contains(key(path)))
        return;
    state().told.insert(key(path));
    desktop.message(parent, text);
}

} // namespace

void readFailed(Desktop& desktop, QWidget* parent, const QString& path, const QString& reason,
                const QString& consequence)
{
    state().readOnly.insert(key(path));
    QString text =
        QCoreApplication::translate(
            "fileerrors", "Veltrano could not read %1:\n%2\nThe file is left as it is and is not "
                          "saved over while Veltrano runs.")
            .arg(QDir::toNativeSeparators(path), reason);
    if (!consequence.isEmpty())
        text += u'\n' + consequence;
    tellOnce(desktop, parent, path, text);
}

bool mayWrite(const QString& path)
{
    if (state().programFilesProtected && preferences::isProgramFile(path))
        return false;
    return !state().readOnly.contains(key(path));
}

void protectProgramFiles()
{
    state().programFilesProtected = true;
}

bool save(Desktop& desktop, QWidget* parent, const QString& path, QByteArrayView bytes)
{
    if (!mayWrite(path))
        return false;
    const std::optional<QString> error = fileio::writeFile(
        path, bytes,
        preferences::isProgramFile(path) ? fileio::Access::Private : fileio::Access::Shared);
    if (!error)
        return true;
    tellOnce(desktop, parent, path,
             QCoreApplication::translate("fileerrors", "Veltrano could not save %1:\n%2")
                 .arg(QDir::toNativeSeparators(path), *error));
    return false;
}

void importFailed(Desktop& desktop, QWidget* parent, const QString& path, const QString& reason)
{
    desktop.message(
        parent, QCoreApplication::translate(
                    "fileerrors", "Veltrano could not read %1:\n%2\nThe list is left as it was.")
                    .arg(QDir::toNativeSeparators(path), reason));
}

void reset()
{
    state() = {};
}

} // namespace fileerrors
