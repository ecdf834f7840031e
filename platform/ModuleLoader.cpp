#include "platform/ModuleLoader.h"

#include "core/FileIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#ifdef Q_OS_LINUX
#include <cstring>
#include <elf.h>
#include <link.h>
#endif

namespace {

// Whether the file holds every byte its program headers promise. The
// loader maps a module's segments from the file as they are described, and
// touching a page past the end of a cut-short file kills the program
// (SIGBUS) inside dlopen; such a module is as good as not installed.
bool wholeModule(const QString& path)
{
#ifdef Q_OS_LINUX
    QFile file;
    if (!fileio::openRegular(file, path).isEmpty())
        return false;
    const quint64 size = quint64(file.size());
    ElfW(Ehdr) header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_phentsize != sizeof(ElfW(Phdr)))
        return false;
    // Within the file, without overflow: offset + length <= size.
    const auto within = [size](quint64 offset, quint64 length) {
        return offset <= size && length <= size - offset;
    };
    if (!within(header.e_phoff, quint64(header.e_phnum) * sizeof(ElfW(Phdr))) ||
        !file.seek(qint64(header.e_phoff)))
        return false;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (file.read(reinterpret_cast<char*>(&segment), sizeof segment) !=
                qint64(sizeof segment) ||
            !within(segment.p_offset, segment.p_filesz))
            return false;
    }
    return true;
#else
    Q_UNUSED(path);
    return true;
#endif
}

} // namespace

QStringList modules::searchDirs()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.absolutePath(),
            QDir::cleanPath(programDir.absoluteFilePath(QStringLiteral(VELTRANO_MODULE_DIR)))};
}

QFunctionPointer modules::resolve(const QStringList& dirs, const QString& fileName,
                                  const char* symbol)
{
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).absoluteFilePath(fileName);
        if (!QFileInfo(path).isFile() || !wholeModule(path))
            continue;
        // An absolute name: QLibrary looks only in that folder, never in the
        // loader's search paths. Going out of scope does not unload it.
        QLibrary library(path);
        if (QFunctionPointer function = library.resolve(symbol))
            return function;
    }
    return nullptr;
}

soundmodule::CreateSound soundmodule::load(const QStringList& dirs)
{
    return reinterpret_cast<CreateSound>(
        modules::resolve(dirs, QStringLiteral(VELTRANO_SOUND_MODULE_FILE), kCreateSoundSymbol));
}
