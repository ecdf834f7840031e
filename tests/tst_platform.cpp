/*
 * Exercises the program's platform layer and text helpers under Qt Test: number parsing and
 * grouping, the policy for saving kept files and reporting failures, the one-copy-per-folder lock
 * and socket, file modes, window placement, dialogs, menu bars, sounds and the loadable sound
 * module. Most slots work against desktop(), used here as a FakeDesktop that records messages and
 * sounds. The single-run slots start a separate helper program per copy and follow it through the
 * lines it prints, read with startSingleRun and firstLine. Scoped helpers in the anonymous
 * namespace set environment variables, hold a socket name as another user or mount a small tmpfs;
 * slots that need root skip without it. Slots run in declaration order, so the image-plugin check
 * comes first.
 */
#include "core/LineFile.h"
#include "core/RowsModel.h"
#include "core/TextUtil.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/FileErrors.h"
#include "platform/Icons.h"
#include "platform/MenuBars.h"
#include "platform/ModuleLoader.h"
#include "platform/Preferences.h"
#include "platform/SingleRun.h"
#include "platform/SoundEffects.h"
#include "platform/WindowHelpers.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

#include <elf.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

// As the program does (app/App.cpp).
Q_IMPORT_PLUGIN(PngReader)

namespace {

// Whether any image format plugin (GIF, JPEG, SVG …) has been loaded.
bool imagePluginLoaded()
{
    // Every file mapped into this process appears in its maps listing, so a plugin library loaded
    // from an imageformats folder shows up by its path.
    QFile maps(QStringLiteral("/proc/self/maps"));
    // When the listing cannot be opened the answer is false, the same as when no plugin is loaded.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

using testenv::readBytes;
using testenv::writeBytes;

// Sets an environment variable (unsets it, for a null value) for a scope.
class ScopedEnvironment {
public:
    // Records the old value and, separately, whether the variable was set at all, so that the
    // destructor can tell an unset variable from one set to an empty value.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        // Null and empty differ here: QByteArray() unsets the variable, while QByteArray("") sets
        // it to an empty string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Puts back exactly the state found at construction: the old value if there was one, otherwise
    // no variable.
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // Copying is refused so that only one object restores the variable when the scope ends.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, not a copy of the text, so the name must outlive the object; every
    // caller here passes a string literal.
    const char* m_name;
    // Empty when the variable was unset; m_had says which case applies.
    QByteArray m_old;
    bool m_had;
};

// A name in the abstract socket namespace.
struct AbstractAddress {
    // The value-initialised address leaves sun_path[0] zero, which marks a name in the abstract
    // namespace, and the name bytes follow it with no terminating zero. The length counts the
    // family field, that zero byte and the name, so the kernel takes exactly those bytes as the
    // name; with sun_path at offset 2, as on Linux, a 5-byte name gives a length of 8.
    explicit AbstractAddress(const QByteArray& name)
    {
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    }
    // Casts to the generic address type that bind and connect take, together with length.
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }

    sockaddr_un address{};
    socklen_t length = 0;
};

// Another user (nobody) listening on an abstract socket name until the end
// of the scope; bound() is false where that cannot be arranged (not root).
class Squatter {
public:
    // Two pipes link parent and child: the child writes one byte on ready once it listens, and
    // blocks reading hold until the parent closes its end. Nothing is forked unless the effective
    // user is root, the nobody account exists and the pipes open; bound() then stays false.
    // O_CLOEXEC keeps these descriptors out of the helper programs started later.
    explicit Squatter(const QByteArray& name)
    {
        const passwd* nobody = ::getpwnam("nobody");
        int ready[2];
        int hold[2];
        if (::geteuid() != 0 || !nobody || ::pipe2(ready, O_CLOEXEC) != 0)
            return;
        // The first pipe is closed again when the second cannot be made, so a failed setup leaks
        // no descriptors.
        if (::pipe2(hold, O_CLOEXEC) != 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        const AbstractAddress address(name);
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        // The address is built before forking, so the child only makes system calls on data it
        // already has.
        m_child = ::fork();
        // Child: it closes the pipe ends it does not use, so that closing hold[1] in the parent is
        // enough for its read to see end of file. The group is dropped before the user, as setgid
        // no longer works once root is given up, and _exit skips the handlers and destructors
        // copied from the test process.
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            if (::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // Any failure to create, bind or listen ends the child without writing to ready, which
            // the parent sees as not bound.
            if (fd < 0 || ::bind(fd, address.get(), address.length) != 0 || ::listen(fd, 8) != 0)
                ::_exit(1);
            if (::write(ready[1], "b", 1) != 1)
                ::_exit(1);
            char byte;
            // Returns on end of file (the parent closed hold) or on an error, after which the
            // child exits and its socket goes away.
            while (::read(hold[0], &byte, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        // The parent keeps only the write end of hold; closing it is what releases the child.
        m_hold = hold[1];
        char byte = 0;
        // ready[1] is closed in the parent before this read, so a child that exits without writing
        // leaves the read returning 0 instead of blocking. If fork failed, m_child is -1 and no
        // read is made.
        m_bound = m_child > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    // The order matters: closing the hold pipe first lets the child leave its read loop, and only
    // then can waitpid return; waiting first would block for ever.
    ~Squatter()
    {
        if (m_hold >= 0)
            ::close(m_hold);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
    }
    // Copying is refused so that the hold descriptor is closed and the child reaped only once.
    Squatter(const Squatter&) = delete;
    Squatter& operator=(const Squatter&) = delete;

    bool bound() const { return m_bound; }

private:
    // -1 when no child was started.
    pid_t m_child = -1;
    // Write end of the hold pipe, or -1 when none was kept.
    int m_hold = -1;
    bool m_bound = false;
};

// A small tmpfs mounted over a folder for a scope (root only), to be filled
// up as a full disk is.
class SmallFileSystem {
public:
    // Mounting needs root; on failure m_mounted stays false and the caller skips. options is the
    // tmpfs mount data, such as size=64k or nr_inodes=8.
    SmallFileSystem(const QString& path, const QByteArray& options)
        : m_path(QFile::encodeName(path))
    {
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFileSystem()
    {
        // MNT_DETACH detaches the mount even while files in it are still open, so the folder below
        // is visible again for QTemporaryDir to remove.
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // True only when the mount call in the constructor succeeded.
    bool mounted() const { return m_mounted; }

    // Uses up every block, or every inode; true when the file system then
    // says it is full.
    bool fill(bool inodes) const
    {
        // Inode mode: creates empty files named inode0, inode1 and so on; O_EXCL makes every one a
        // new file, so each success uses one inode. The first failure ends the loop, and only a
        // failure with ENOSPC counts as full.
        if (inodes) {
            for (int i = 0;; ++i) {
                const QByteArray file = m_path + "/inode" + QByteArray::number(i);
                const int fd = ::open(file.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
                if (fd < 0)
                    return errno == ENOSPC;
                ::close(fd);
            }
        }
        // Block mode: one file grows until writing stops; a partial write still continues the
        // loop, and only a write returning 0 or -1 ends it.
        const int fd = ::open((m_path + "/fill").constData(), O_CREAT | O_WRONLY, 0600);
        if (fd < 0)
            return false;
        // Writes go in 4096-byte blocks of a fixed filler byte.
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        // errno is read before close, which could change it.
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    // The folder's path in the file system's encoding, to which file names are appended for the
    // raw system calls.
    QByteArray m_path;
    bool m_mounted = false;
};

// What of ours is in a folder.
QStringList veltranoEntries(const QString& folder)
{
    // System and Hidden add sockets, FIFOs and dot files to the listing, so anything named
    // veltrano that is left in the folder is caught, whatever its kind.
    return QDir(folder).entryList({QStringLiteral("veltrano*")},
                                  QDir::AllEntries | QDir::System | QDir::Hidden);
}

} // namespace

// The slots share one process; those that start helpers own each QProcess through a unique_ptr,
// and several change XDG_RUNTIME_DIR only for their own scope.
class PlatformTest : public GuiTest {
    Q_OBJECT

    // A second program that holds or hands over a preferences folder.
    // `modifier` runs in the child before the helper starts.
    static std::unique_ptr<QProcess> startSingleRun(const QString& folder,
                                                    const std::function<void()>& modifier = {})
    {
        // Destroying a QProcess that still runs kills its child and waits for it, so a failed
        // check ends the helper with the test.
        auto process = std::make_unique<QProcess>();
        // The modifier runs after fork and before exec, in the child; here it drops to another
        // user or sets a file-size limit.
        if (modifier)
            process->setChildProcessModifier(modifier);
        // The helper's path is fixed at build time, and its one argument is the preferences folder
        // to claim. start returns at once; callers then wait for lines or for the end.
        process->start(QStringLiteral(VELTRANO_SINGLERUN_HELPER), {folder});
        return process;
    }

    // What it said next.
    static QString firstLine(QProcess& process)
    {
        // Waits up to 10 s only when no whole line is buffered yet. A timeout still falls through
        // to readLine, so a helper that says nothing shows as a failed comparison rather than a
        // hang.
        if (!process.canReadLine())
            process.waitForReadyRead(10000);
        // trimmed drops the newline, so callers compare bare words such as first or raised.
        return QString::fromLatin1(process.readLine()).trimmed();
    }

private Q_SLOTS:
    // First, before anything else may have loaded a plugin for good reason.
    void pngReadsWithoutImagePlugins()
    {
        // The style's own pixmaps, as a group box draws them, and the icon.
        QGroupBox box(QStringLiteral("Kind"));
        // grab() paints the box off screen, which draws the style's own pixmaps as a group box
        // would.
        box.resize(90, 67);
        QVERIFY(!box.grab().isNull());
        const QIcon icon = icons::windowIcon();
        // The window icon must offer eight sizes. QIcon never returns a pixmap larger than asked
        // and does not scale up past its largest image, so asking for 512 and getting 256 shows
        // the largest size is 256.
        QCOMPARE(icon.availableSizes().size(), 8);
        QCOMPARE(icon.pixmap(32).size(), QSize(32, 32));
        QCOMPARE(icon.pixmap(20).size(), QSize(20, 20));
        QCOMPARE(icon.pixmap(512).size(), QSize(256, 256));
        // After painting and loading the icon, no image plugin library is mapped; the statically
        // imported PngReader is linked into the test and never appears under imageformats in the
        // maps.
        QVERIFY(!imagePluginLoaded());

        // PNG files on disk still read, damaged ones fail cleanly, and
        // writing still finds its handler.
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.png"));
        // A 7 x 5 image filled with one colour, so both the size and any one pixel can be checked
        // after reading back.
        QImage image(7, 5, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(QImageWriter(good).write(image));
        QCOMPARE(QImageReader(good).read().size(), QSize(7, 5));
        QCOMPARE(QImage(good).pixelColor(3, 2), QColor(Qt::red));
        const QString bad = dir.filePath(QStringLiteral("bad.png"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A .png file that begins with another format's header: reading must give a null image,
        // not hand the file to a plugin for that format.
        file.write("GIF89a not a picture");
        file.close();
        QImageReader reader(bad);
        QVERIFY(reader.read().isNull());
    }

    // Each row pairs a text with the number its leading part gives: trailing text is ignored, text
    // with no leading number gives 0, a lone sign or dot gives 0, an exponent counts only with
    // digits after the e, and a leading blank is skipped.
    void numericValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addRow("integer") << "88" << 88.0;
        QTest::addRow("negative") << "-3" << -3.0;
        QTest::addRow("trailing text") << "45 points" << 45.0;
        QTest::addRow("empty") << "" << 0.0;
        QTest::addRow("word") << "abc" << 0.0;
        QTest::addRow("lone sign") << "-" << 0.0;
        QTest::addRow("minus zero") << "-0" << 0.0;
        QTest::addRow("fraction") << "1.5x" << 1.5;
        QTest::addRow("leading zeros") << "01" << 1.0;
        QTest::addRow("dot only") << ".x" << 0.0;
        QTest::addRow("exponent") << "2e3" << 2000.0;
        QTest::addRow("bare e") << "7e" << 7.0;
        // Eleven digits, past the range of a 32-bit int, so the value must be kept as a double.
        QTest::addRow("huge") << "99999999999" << 99999999999.0;
        QTest::addRow("leading blank") << " 12" << 12.0;
    }
    void numericValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(textutil::numericValue(text), value);
    }

    // 1e999 is past the largest double, so the value saturates to infinity instead of falling to
    // 0; the second check shows it is the positive infinity.
    void numericValueOverflowSaturates()
    {
        QVERIFY(std::isinf(textutil::numericValue(u"1e999")));
        QVERIFY(textutil::numericValue(u"1e999") > 100);
    }

    // Digits are grouped by threes from the right with a comma, so 123456789 becomes 123,456,789
    // and 193 stays as it is.
    void groupedCount_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::addRow("zero") << qint64(0) << "0";
        QTest::addRow("three digits") << qint64(193) << "193";
        QTest::addRow("thousand") << qint64(1000) << "1,000";
        QTest::addRow("millions") << qint64(123456789) << "123,456,789";
    }
    void groupedCount()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(textutil::groupedCount(n), text);
    }

    // Fields count from 0, so field 1 of a\tb\tc is b, and a field past the last one gives a null
    // string. cellText turns each tab, carriage return and line feed into one space, so \r\n
    // becomes two spaces. sameText ignores case but not length.
    void fieldsAndCells()
    {
        QCOMPARE(textutil::field(u"a\tb\tc", u'\t', 1), QStringLiteral("b"));
        QCOMPARE(textutil::field(u"a", u'\t', 1), QString());
        QCOMPARE(textutil::field(u"1.3", u'.', 2), QString());
        QCOMPARE(textutil::cellText(QStringLiteral("a\tb\r\nc")), QStringLiteral("a b  c"));
        QVERIFY(textutil::sameText(u"Paris", u"pARIS"));
        QVERIFY(!textutil::sameText(u"Paris", u"Pari"));
    }

    // The one policy for every kept file: a write cut short (a full disk, here
    // a file-size limit) leaves the old bytes whole and is told once, with
    // the system's reason; small contents, contents past the write buffer,
    // and large ones alike.
    void saveUnderSizeLimit_data()
    {
        // 1500 bytes already passes the 1000-byte limit below, 40 KiB goes past a write buffer,
        // and 3 MiB is large.
        QTest::addColumn<int>("size");
        QTest::addRow("small") << 1500;
        QTest::addRow("medium") << 40 * 1024;
        QTest::addRow("large") << 3 * 1024 * 1024;
    }
    void saveUnderSizeLimit()
    {
        QFETCH(int, size);
        FakeDesktop& fake = desktop();
        const QString name = QStringLiteral("veltrano-countrymaintenance.txt");
        const QString path = preferences::filePath(name);
        const QByteArray old("Colombia\tBogot\xc3\xa1\n");
        // The kept file starts with these old bytes, which must survive every failed save.
        testenv::writePreference(name, old);
        QByteArray bytes;
        // Whole 14-byte lines are appended until the size is reached, so the contents end slightly
        // past it.
        while (bytes.size() < size)
            bytes += "Ecuador\tQuito\n";
        {
            // The limit holds only inside this block. Saving twice shows that a repeated failure
            // on the same path is not reported a second time.
            testenv::FileSizeLimit limit(1000);
            QVERIFY(!fileerrors::save(fake, nullptr, path, bytes));
            QVERIFY(!fileerrors::save(fake, nullptr, path, bytes));
        }
        // The old bytes are whole, so a cut-short write never reached the kept file itself.
        QCOMPARE(testenv::preferenceBytes(name), old);
        QCOMPARE(fake.messages.size(), 1);
        // The one message carries the system's reason, as testenv::fileTooLargeText gives it, and
        // the path in native separators.
        QVERIFY2(fake.messages[0].contains(testenv::fileTooLargeText()),
                 qPrintable(fake.messages[0]));
        QVERIFY(fake.messages[0].contains(QDir::toNativeSeparators(path)));
        // No temporary file is left behind.
        QCOMPARE(QDir(preferences::folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{name});

        // Without the limit the same bytes are written, and nothing more is said.
        QVERIFY(fileerrors::save(fake, nullptr, path, bytes));
        // Once the limit is lifted, the same save succeeds and writes every byte.
        QCOMPARE(testenv::preferenceBytes(name), bytes);
        // A successful save adds no message.
        QCOMPARE(fake.messages.size(), 1);
    }

    // A kept file that could not be read is never written over in the run,
    // and the user hears of it once, whatever else fails with it.
    void unreadableFileIsNotWrittenOver()
    {
        // The file exists with content of its own; only the reported read failure marks it as not
        // to be written.
        FakeDesktop& fake = desktop();
        const QString path = preferences::filePath(QStringLiteral("veltrano.plist"));
        testenv::writePreference(QStringLiteral("veltrano.plist"), "mine\n");
        // The extra text given with the first report is appended to its message after a line
        // break.
        fileerrors::readFailed(fake, nullptr, path, QStringLiteral("reason"),
                               QStringLiteral("then"));
        // A second report for the same path adds no message; the count below stays 1.
        fileerrors::readFailed(fake, nullptr, path, QStringLiteral("reason"));
        // The mark lasts for the rest of the run: mayWrite refuses the path, and save fails
        // without a message of its own.
        QVERIFY(!fileerrors::mayWrite(path));
        QVERIFY(!fileerrors::save(fake, nullptr, path, "True\nStates\n"));
        QCOMPARE(testenv::preferenceBytes(QStringLiteral("veltrano.plist")), QByteArray("mine\n"));
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY(fake.messages[0].contains(QDir::toNativeSeparators(path)));
        QVERIFY(fake.messages[0].endsWith(QStringLiteral("\nthen")));

        // Other files are written as usual; a new run starts afresh.
        QVERIFY(
            fileerrors::save(fake, nullptr, preferences::filePath(QStringLiteral("other")), "x"));
        // reset clears what this run has marked, so the path may be written again.
        fileerrors::reset();
        QVERIFY(fileerrors::mayWrite(path));
    }

    // A FIFO, a link to /dev/null and a directory each stand at a path to be saved. Opening a FIFO
    // for writing blocks until a reader appears, and writing through the link would reach the
    // device, so each path is refused and reported, one message each.
    void saveRefusesWhatIsNotARegularFile()
    {
        FakeDesktop& fake = desktop();
        const QString folder = preferences::folder();
        const QString fifo = QDir(folder).filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString link = QDir(folder).filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
        const QString dir = QDir(folder).filePath(QStringLiteral("dir"));
        QVERIFY(QDir().mkpath(dir));
        for (const QString& path : {fifo, link, dir})
            QVERIFY(!fileerrors::save(fake, nullptr, path, "x\n"));
        QCOMPARE(fake.messages.size(), 3);
        QVERIFY(fake.messages[0].contains(QStringLiteral("not a regular file")));
        // The FIFO is still a FIFO, neither replaced by a regular file nor turned into a link; the
        // link and the directory are checked likewise below.
        QVERIFY(QFileInfo(fifo).isSymLink() == false && !QFileInfo(fifo).isFile());
        QCOMPARE(QFileInfo(link).symLinkTarget(), QStringLiteral("/dev/null"));
        QVERIFY(QFileInfo(dir).isDir());
    }

    // One copy per preferences folder, with real second processes: a later
    // start brings the first to the front and ends with 0; a crashed copy's
    // lock is taken over; a holder that does not answer is reported, naming
    // the lock file.
    void singleRunPerFolder()
    {
        // A QTemporaryDir is created with mode 0700, so it counts as a private runtime folder and
        // the lock goes there.
        QTemporaryDir runtime;
        const ScopedEnvironment env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QTemporaryDir folder;
        QTemporaryDir other;
        // The temporary SingleRun only works out the path and is gone before any helper starts, so
        // it holds nothing.
        const QString lockPath = SingleRun(folder.path()).lockPath();
        QCOMPARE(QFileInfo(lockPath).path(), runtime.path());

        std::unique_ptr<QProcess> first = startSingleRun(folder.path());
        // A helper prints first once it has taken the folder.
        QCOMPARE(firstLine(*first), QStringLiteral("first"));
        QVERIFY(QFileInfo(lockPath).isFile());

        // Two rounds show that the first copy keeps answering after its first request.
        for (int round = 0; round < 2; ++round) {
            std::unique_ptr<QProcess> second = startSingleRun(folder.path());
            QVERIFY(second->waitForFinished(10000));
            QCOMPARE(second->exitCode(), 0);
            // The second copy is waited for before the first is read, so the request has been
            // delivered when the first copy's raised line is expected.
            QCOMPARE(firstLine(*second), QStringLiteral("signalled"));
            QCOMPARE(firstLine(*first), QStringLiteral("raised"));
        }

        // Another folder is another copy.
        std::unique_ptr<QProcess> elsewhere = startSingleRun(other.path());
        QCOMPARE(firstLine(*elsewhere), QStringLiteral("first"));
        // Closing a helper's input is how these tests ask it to end, as each wait after it shows.
        elsewhere->closeWriteChannel();
        QVERIFY(elsewhere->waitForFinished(10000));

        // A copy that crashed leaves its lock file; the next start takes it.
        first->kill();
        QVERIFY(first->waitForFinished(10000));
        QVERIFY(QFileInfo(lockPath).isFile());
        std::unique_ptr<QProcess> next = startSingleRun(folder.path());
        QCOMPARE(firstLine(*next), QStringLiteral("first"));
        next->closeWriteChannel();
        QVERIFY(next->waitForFinished(10000));
        QCOMPARE(next->exitCode(), 0);

        // A live holder that does not answer: the start says so, with the
        // file, and fails.
        const int held = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(held >= 0);
        // The guard closes the descriptor, and with it the lock, even when a check fails and
        // returns early.
        const auto release = qScopeGuard([held] { ::close(held); });
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        std::unique_ptr<QProcess> blocked = startSingleRun(folder.path());
        // The blocked start is given twice as long as the others to end.
        QVERIFY(blocked->waitForFinished(20000));
        // It prints unreachable, then a second line naming the lock file, and exits with 1.
        QCOMPARE(firstLine(*blocked), QStringLiteral("unreachable"));
        QVERIFY(firstLine(*blocked).contains(lockPath));
        QCOMPARE(blocked->exitCode(), 1);
    }

    // The lock file goes to the user's runtime folder only when that is a
    // private folder of this user; else to the preferences folder.
    void singleRunLockPlace_data()
    {
        // A mode of 0 means the folder is not created: unset, missing or relative. For the others
        // it is created and given that mode.
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("inRuntime");
        QTest::addRow("no runtime folder") << QString() << 0 << false;
        QTest::addRow("private runtime folder") << "run" << 0700 << true;
        QTest::addRow("runtime folder others may enter") << "run" << 0755 << false;
        QTest::addRow("runtime folder missing") << "missing" << 0 << false;
        QTest::addRow("relative runtime folder") << "." << 0 << false;
    }

    void singleRunLockPlace()
    {
        QFETCH(QString, runtime);
        QFETCH(int, mode);
        QFETCH(bool, inRuntime);
        QTemporaryDir base;
        // Unset keeps a null path, the relative row keeps ., and only created or missing rows get
        // an absolute path under base.
        QString runtimeDir = runtime;
        if (mode != 0) {
            runtimeDir = base.filePath(runtime);
            QVERIFY(QDir().mkpath(runtimeDir));
            // chmod after mkpath, as mkpath follows the umask; this sets 0755 exactly for the row
            // others may enter.
            QCOMPARE(::chmod(QFile::encodeName(runtimeDir).constData(), mode_t(mode)), 0);
        } else if (runtime == QLatin1String("missing")) {
            runtimeDir = base.filePath(runtime);
        }
        const ScopedEnvironment env(
            "XDG_RUNTIME_DIR", runtime.isNull() ? QByteArray() : QFile::encodeName(runtimeDir));
        QTemporaryDir folder;
        const SingleRun run(folder.path());
        // Only the private absolute folder receives the lock; every other row falls back to the
        // preferences folder.
        QCOMPARE(QFileInfo(run.lockPath()).path(), inRuntime ? runtimeDir : folder.path());
        QVERIFY(QFileInfo(run.lockPath()).fileName().startsWith(QStringLiteral("veltrano")));
        QVERIFY(QFileInfo(run.lockPath()).fileName().endsWith(QStringLiteral(".lock")));
    }

    // Whatever a power cut, another host or an older run left at the lock's
    // path, the next start takes the folder, and a later start still finds
    // it; a link's target is never touched.
    void singleRunBadLockFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("empty file") << "empty";
        QTest::addRow("garbled file") << "garbled";
        QTest::addRow("another host's lock") << "host";
        QTest::addRow("empty directory") << "directory";
        QTest::addRow("directory with files") << "full directory";
        QTest::addRow("link to a file") << "link";
        QTest::addRow("FIFO") << "fifo";
    }

    void singleRunBadLockFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir runtime;
        const ScopedEnvironment env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QTemporaryDir folder;
        // The lock lies in the private runtime folder, outside the preferences folder, where the
        // target file sits.
        const QString lockPath = SingleRun(folder.path()).lockPath();
        // The file a link row points to; its bytes must be unchanged at the end.
        const QString target = folder.filePath(QStringLiteral("precious.txt"));
        QVERIFY(writeBytes(target, "precious\n"));
        const QByteArray native = QFile::encodeName(lockPath);
        if (kind == QLatin1String("empty"))
            QVERIFY(writeBytes(lockPath, ""));
        else if (kind == QLatin1String("garbled"))
            QVERIFY(writeBytes(lockPath, QByteArray("\xff\x00\x13garbage", 10)));
        else if (kind == QLatin1String("host"))
            QVERIFY(writeBytes(lockPath, "4242\nveltrano\nanother-host\n"));
        else if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkdir(lockPath));
        else if (kind == QLatin1String("full directory"))
            QVERIFY(QDir().mkdir(lockPath) && writeBytes(lockPath + QStringLiteral("/x"), "x"));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(target, lockPath));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);

        // Whatever lies at the path, the first start takes the folder.
        std::unique_ptr<QProcess> first = startSingleRun(folder.path());
        QCOMPARE(firstLine(*first), QStringLiteral("first"));
        std::unique_ptr<QProcess> second = startSingleRun(folder.path());
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(firstLine(*second), QStringLiteral("signalled"));
        QCOMPARE(firstLine(*first), QStringLiteral("raised"));
        // The first copy ends normally with exit code 0, so nothing at the path stops it from
        // shutting down cleanly.
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(first->exitCode(), 0);

        // The file behind the link row keeps its bytes.
        QCOMPARE(readBytes(target), QByteArray("precious\n"));
        // A directory that holds files is left alone; the socket held it.
        QCOMPARE(QFileInfo(lockPath).isDir(), kind == QLatin1String("full directory"));
    }

    // A lock file left by a run under sudo belongs to root: a user's start
    // takes it over instead of refusing for ever.
    void singleRunRootLeftoverIsTakenOver()
    {
        // Needs root, to make folders and files owned by nobody, and the nobody account itself.
        const passwd* nobody = ::getpwnam("nobody");
        if (::geteuid() != 0 || !nobody)
            QSKIP("needs root, to leave a lock file that another user cannot open");
        // The helper is started as nobody, so nobody must be able to run it from where it was
        // built.
        if (!QFileInfo(QStringLiteral(VELTRANO_SINGLERUN_HELPER)).isExecutable())
            QSKIP("the helper is not reachable by another user");
        QTemporaryDir base;
        // QTemporaryDir makes base 0700; 0755 lets nobody pass through to the folders below.
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        const QString runtime = base.filePath(QStringLiteral("run"));
        const QString folder = base.filePath(QStringLiteral("config"));
        // Both folders belong to nobody with mode 0700, so the runtime folder counts as nobody's
        // private one.
        for (const QString& dir : {runtime, folder}) {
            QVERIFY(QDir().mkdir(dir));
            QCOMPARE(::chown(QFile::encodeName(dir).constData(), nobody->pw_uid, nobody->pw_gid),
                     0);
            QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0700), 0);
        }
        // The lock's name as the user's start will find it: named after the
        // folder, whoever looks.
        QTemporaryDir ownRuntime;
        // Worked out as root, under a private runtime folder of root's own; the folder part is
        // then replaced by nobody's runtime folder.
        QString lockName;
        {
            const ScopedEnvironment env("XDG_RUNTIME_DIR", QFile::encodeName(ownRuntime.path()));
            lockName = QFileInfo(SingleRun(folder).lockPath()).fileName();
        }
        // For the rest of the test the variable names nobody's runtime folder; the helpers inherit
        // it.
        const ScopedEnvironment env("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const QString lockPath = QDir(runtime).filePath(lockName);
        // Written as root, with mode 0600, so nobody can neither open nor read this leftover.
        QVERIFY(writeBytes(lockPath, "1\nveltrano\nhost\n"));
        QCOMPARE(::chmod(QFile::encodeName(lockPath).constData(), 0600), 0);

        // Runs in each helper after fork: the group is set before the user, and exit code 99 ends
        // the child before exec when either call fails.
        const auto asNobody = [nobody] {
            if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                ::_exit(99);
        };
        std::unique_ptr<QProcess> first = startSingleRun(folder, asNobody);
        QCOMPARE(firstLine(*first), QStringLiteral("first"));
        std::unique_ptr<QProcess> second = startSingleRun(folder, asNobody);
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(firstLine(*second), QStringLiteral("signalled"));
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished(10000));
        // After the takeover the file at the lock path belongs to nobody, so the root file was
        // replaced rather than used as it was.
        QCOMPARE(QFileInfo(lockPath).ownerId(), nobody->pw_uid);
    }

    // The one-copy rule holds on a full disk, with no inodes left and under
    // a file-size limit: nothing it holds needs free space.
    void singleRunNeedsNoSpace_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addRow("full file system") << "full";
        QTest::addRow("no inodes left") << "inodes";
        QTest::addRow("file-size limit") << "size limit";
    }

    void singleRunNeedsNoSpace()
    {
        QFETCH(QString, fault);
        QTemporaryDir base;
        // Held in an optional so that the size-limit row mounts nothing. Declared after base, it
        // is destroyed first, so the tmpfs is detached before the folder under it is removed.
        std::optional<SmallFileSystem> fileSystem;
        if (fault != QLatin1String("size limit")) {
            // nr_inodes=8 leaves few inodes for the fill to use up; size=64k leaves few blocks.
            fileSystem.emplace(base.path(), fault == QLatin1String("inodes")
                                                ? QByteArray("size=1m,nr_inodes=8")
                                                : QByteArray("size=64k"));
            if (!fileSystem->mounted())
                QSKIP("cannot mount a small tmpfs here (needs root)");
        }
        const QString runtime = base.filePath(QStringLiteral("run"));
        const QString folder = base.filePath(QStringLiteral("config"));
        // The folders are made before the file system is filled, so they exist when nothing more
        // can be created.
        QVERIFY(QDir().mkdir(runtime) && QDir().mkdir(folder));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        const ScopedEnvironment env("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        std::function<void()> limit;
        // A fill that does not end in ENOSPC fails the test, as it would not prove the file system
        // full.
        if (fileSystem)
            QVERIFY(fileSystem->fill(fault == QLatin1String("inodes")));
        else
            limit = [] {
                const rlimit none{0, 0};
                ::setrlimit(RLIMIT_FSIZE, &none);
                ::signal(SIGXFSZ, SIG_DFL);
            };

        std::unique_ptr<QProcess> first = startSingleRun(folder, limit);
        QCOMPARE(firstLine(*first), QStringLiteral("first"));
        std::unique_ptr<QProcess> second = startSingleRun(folder, limit);
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(firstLine(*second), QStringLiteral("signalled"));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(firstLine(*first), QStringLiteral("raised"));
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished(10000));
        // A normal exit shows that no write past the limit ended the first copy.
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
    }

    // Without a runtime folder nothing goes to the shared temporary folder:
    // the socket is abstract. Connections that are not a later start of this
    // user (silent, cut short, too long, a wrong request, another user's)
    // neither bring the running copy to the front nor keep a real later start
    // from doing so.
    void singleRunSocketIsPrivate()
    {
        // A null QByteArray unsets XDG_RUNTIME_DIR, so the lock goes to the preferences folder.
        const ScopedEnvironment env("XDG_RUNTIME_DIR", QByteArray());
        QTemporaryDir folder;
        const QByteArray name = SingleRun(folder.path()).socketName();
        QVERIFY(!name.isEmpty());
        // A listing of the temporary folder before any copy starts, to be compared after.
        const QStringList tempBefore = veltranoEntries(QDir::tempPath());

        std::unique_ptr<QProcess> first = startSingleRun(folder.path());
        QCOMPARE(firstLine(*first), QStringLiteral("first"));
        QCOMPARE(veltranoEntries(QDir::tempPath()), tempBefore);
        QFile sockets(QStringLiteral("/proc/net/unix"));
        QVERIFY(sockets.open(QIODevice::ReadOnly));
        // The kernel lists each abstract socket name with a leading @ and ending the line;
        // matching up to the newline requires the whole name, not a prefix of it.
        QVERIFY(sockets.readAll().contains(" @" + name + '\n'));
        // With no runtime folder the lock file lies in the preferences folder itself, as
        // veltrano.lock.
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("veltrano.lock"))).isFile());

        // Silent, cut short, in the wrong case, with extra words, longer than a request line, and
        // starting with an empty line: none is the exact request.
        const QList<QByteArray> payloads = {
            "", "rai", "RAISE\n", "raise now\n", QByteArray(100, 'x') + "raise\n", "\nraise\n"};
        // The peers stay connected in the vector while the real second start is made, so their
        // connections are still open when it arrives.
        std::vector<std::unique_ptr<QLocalSocket>> peers;
        for (const QByteArray& payload : payloads) {
            auto peer = std::make_unique<QLocalSocket>();
            // Without this option QLocalSocket would look for a socket file at that path instead
            // of the abstract name.
            peer->setSocketOptions(QLocalSocket::AbstractNamespaceOption);
            peer->connectToServer(QString::fromLatin1(name));
            QVERIFY(peer->waitForConnected(5000));
            // A peer with an empty payload connects and says nothing.
            if (!payload.isEmpty()) {
                peer->write(payload);
                QVERIFY(peer->waitForBytesWritten(5000));
            }
            peers.push_back(std::move(peer));
        }
        // One that goes away before it has said anything.
        QLocalSocket gone;
        gone.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        gone.connectToServer(QString::fromLatin1(name));
        QVERIFY(gone.waitForConnected(5000));
        // abort() drops the connection at once, with nothing sent.
        gone.abort();
        // Another user who asks properly is turned away at once.
        const int foreign = testenv::runAsNobody([&name] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const AbstractAddress address(name);
            if (fd < 0 || ::connect(fd, address.get(), address.length) != 0)
                return 1;
            // MSG_NOSIGNAL makes a send on a connection already dropped fail with an error instead
            // of raising SIGPIPE in the child.
            if (::send(fd, "raise\n", 6, MSG_NOSIGNAL) != 6)
                return 0; // already dropped
            // Closed at once (with a reset, as the line is left unread),
            // not kept waiting.
            const timeval patience{5, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            char byte;
            // 0 is an orderly close and ECONNRESET a reset; a timeout fails with another errno and
            // gives 2.
            const ssize_t n = ::read(fd, &byte, 1);
            return n == 0 || (n < 0 && errno == ECONNRESET) ? 0 : 2;
        });
        // Only 0 and -1 pass; the number is printed when another result comes back.
        QVERIFY2(foreign == 0 || foreign == -1, qPrintable(QString::number(foreign)));

        // After all those connections, a real later start still reaches the first copy and brings
        // it forward.
        std::unique_ptr<QProcess> second = startSingleRun(folder.path());
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(firstLine(*second), QStringLiteral("signalled"));
        QCOMPARE(firstLine(*first), QStringLiteral("raised"));
        // Each junk peer must have been disconnected by the server within 10 s.
        for (const auto& peer : peers) {
            if (peer->state() != QLocalSocket::UnconnectedState)
                QVERIFY(peer->waitForDisconnected(10000));
        }

        // Nothing else came to the front.
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished(10000));
        // Nothing more was printed after the one raised line, so no junk connection raised the
        // window.
        QCOMPARE(first->readAll(), QByteArray());
    }

    // Another user sitting on the socket's name holds nothing of ours: a
    // usable lock file still keeps one copy. When the lock file cannot be
    // had either, the copy runs, says it saves nothing and writes none of
    // the program's files, while a file the user picks is still written.
    void singleRunUnguarded()
    {
        QTemporaryDir runtime;
        const ScopedEnvironment env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString folder = preferences::folder();
        const QString lockPath = SingleRun(folder).lockPath();
        // The name is held by nobody before any SingleRun of ours binds it.
        Squatter squatter(SingleRun(folder).socketName());
        if (!squatter.bound())
            QSKIP("needs root, to hold the socket's name as another user");

        {
            // In process, the lock file alone makes this the first copy, though the socket name is
            // taken; the object ends with the block.
            SingleRun guarded(folder);
            QCOMPARE(guarded.start(), SingleRun::Outcome::First);
        }

        // The lock file is replaced by a directory that holds a file, so the lock cannot be had
        // either.
        QVERIFY(QFile::remove(lockPath));
        QVERIFY(QDir().mkdir(lockPath) && writeBytes(lockPath + QStringLiteral("/x"), "x"));
        SingleRun run(folder);
        int exitCode = -1;
        // claim returns true, so the copy runs, and says so in exactly one message.
        QVERIFY(run.claim(desktop(), exitCode));
        QCOMPARE(desktop().messages.size(), 1);
        const QString message = desktop().messages.first();
        QVERIFY2(message.contains(lockPath) && message.contains(QStringLiteral(
                                                   "nothing you change in this run will be saved")),
                 qPrintable(message));

        const QString settings = preferences::filePath(QStringLiteral("veltrano.plist"));
        // A program file in the preferences folder is refused and not created, with no further
        // message.
        QVERIFY(!fileerrors::save(desktop(), nullptr, settings, "1\n"));
        QVERIFY(!QFileInfo::exists(settings));
        QTemporaryDir elsewhere;
        const QString exported = elsewhere.filePath(QStringLiteral("list.txt"));
        // A file the user picks elsewhere is still written with its bytes.
        QVERIFY(fileerrors::save(desktop(), nullptr, exported, "a\tb\n"));
        QCOMPARE(readBytes(exported), QByteArray("a\tb\n"));
        QCOMPARE(desktop().messages.size(), 1);
    }

    // Another user sitting on the socket's name before the first start
    // keeps a later start from neither the folder nor the running copy: it
    // still comes to the front. It was once reported as not answering.
    void singleRunBesideASquatter()
    {
        // The runtime folder is a fresh private one, and the squatter binds the name before the
        // first start.
        QTemporaryDir runtime;
        const ScopedEnvironment env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QTemporaryDir folder;
        Squatter squatter(SingleRun(folder.path()).socketName());
        if (!squatter.bound())
            QSKIP("needs root, to hold the socket's name as another user");

        std::unique_ptr<QProcess> first = startSingleRun(folder.path());
        QCOMPARE(firstLine(*first), QStringLiteral("first"));
        for (int round = 0; round < 2; ++round) {
            std::unique_ptr<QProcess> second = startSingleRun(folder.path());
            QVERIFY(second->waitForFinished(10000));
            QCOMPARE(firstLine(*second), QStringLiteral("signalled"));
            QCOMPARE(second->exitCode(), 0);
            QCOMPARE(firstLine(*first), QStringLiteral("raised"));
        }
        // Its name is this user's to read alone.
        struct stat info {};
        // The lock file must exist for stat to succeed.
        QCOMPARE(::stat(QFile::encodeName(SingleRun(folder.path()).lockPath()).constData(), &info),
                 0);
        // No permission bit for group or others is set.
        QCOMPARE(info.st_mode & 077, mode_t(0));
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished(10000));

        // The next copy, beside the same squatter, is found as well.
        std::unique_ptr<QProcess> next = startSingleRun(folder.path());
        QCOMPARE(firstLine(*next), QStringLiteral("first"));
        std::unique_ptr<QProcess> later = startSingleRun(folder.path());
        QVERIFY(later->waitForFinished(10000));
        QCOMPARE(firstLine(*later), QStringLiteral("signalled"));
        next->closeWriteChannel();
        QVERIFY(next->waitForFinished(10000));
    }

    // The preferences folder the program makes is the user's alone, and so
    // are the files it makes there; a folder or file that was there keeps
    // its mode, and a file the user picks follows the umask.
    void programFilesAreTheUsersAlone()
    {
        // With umask 022, files default to 0644 and folders to 0755, so 0600 and 0700 below show
        // modes set on purpose; the guard puts the old umask back.
        const mode_t oldMask = ::umask(022);
        const auto restoreMask = qScopeGuard([oldMask] { ::umask(oldMask); });
        // Gives permission and special bits, or mode_t(-1) when stat fails, so a missing path
        // never matches an expected mode.
        const auto modeOf = [](const QString& path) {
            struct stat info {};
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                           : mode_t(-1);
        };
        const QString folder = preferences::folder();
        // The folder is removed so that saving must create it.
        QVERIFY(QDir(folder).removeRecursively());
        const QString settings = preferences::filePath(QStringLiteral("veltrano.plist"));
        QVERIFY(fileerrors::save(desktop(), nullptr, settings, "1\n"));
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(settings), mode_t(0600));

        // The one-copy lock makes the folder too.
        QVERIFY(QDir(folder).removeRecursively());
        {
            // Without a runtime folder the lock goes into the preferences folder, so taking it
            // creates that folder.
            const ScopedEnvironment env("XDG_RUNTIME_DIR", QByteArray());
            SingleRun run(folder);
            QCOMPARE(run.start(), SingleRun::Outcome::First);
            QCOMPARE(modeOf(folder), mode_t(0700));
            QCOMPARE(modeOf(run.lockPath()), mode_t(0600));
        }

        // Existing folder and file are given 0755 and 0644; a save keeps them, while a file made
        // new in that folder still gets 0600.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        const QString list = preferences::filePath(QStringLiteral("veltrano-statemaintenance.txt"));
        QVERIFY(writeBytes(list, "old\tlist\n"));
        QCOMPARE(::chmod(QFile::encodeName(list).constData(), 0644), 0);
        QVERIFY(fileerrors::save(desktop(), nullptr, list, "new\tlist\n"));
        const QString scores =
            preferences::filePath(QStringLiteral("veltrano-statesshighscores.txt"));
        QVERIFY(fileerrors::save(desktop(), nullptr, scores, "A\t1\n"));
        QCOMPARE(modeOf(folder), mode_t(0755));
        QCOMPARE(modeOf(list), mode_t(0644));
        QCOMPARE(modeOf(scores), mode_t(0600));

        QTemporaryDir elsewhere;
        // The subfolder does not exist yet; save creates it and the file, both following the
        // umask: 0755 and 0644.
        const QString exported = elsewhere.filePath(QStringLiteral("new folder/list.txt"));
        QVERIFY(fileerrors::save(desktop(), nullptr, exported, "a\tb\n"));
        QCOMPARE(modeOf(exported), mode_t(0644));
        QCOMPARE(modeOf(QFileInfo(exported).path()), mode_t(0755));
        // No step of this test reported anything.
        QVERIFY(desktop().messages.isEmpty());
    }

    void documentsFolderExistsOrIsHome()
    {
        // A real home without a Documents folder: the dialogs start at home,
        // never in a path that does not exist.
        QTemporaryDir home;
        // HOME points to a fresh folder with no Documents in it; the guard restores the old value.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
        if (QFileInfo(QStringLiteral("/Documents")).isDir())
            QSKIP("this machine has a /Documents folder");
        // Without a Documents folder the answer is home itself; once it exists, the answer is that
        // folder.
        QCOMPARE(preferences::documentsFolder(), home.path());
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        QCOMPARE(preferences::documentsFolder(), home.filePath(QStringLiteral("Documents")));
    }

    void rowsModelSortIsStableAndIgnoresCase()
    {
        // Four rows whose first cells differ only by case: sorting ignores case and keeps equal
        // keys in insertion order, so A (2) stays before a (3), and b (1) before B (4), giving 2,
        // 3, 1, 4.
        RowsModel model;
        model.appendRow(QStringLiteral("b"), QStringLiteral("1"));
        model.appendRow(QStringLiteral("A"), QStringLiteral("2"));
        model.appendRow(QStringLiteral("a"), QStringLiteral("3"));
        model.appendRow(QStringLiteral("B"), QStringLiteral("4"));
        model.sort(0);
        QStringList order;
        for (int row = 0; row < model.count(); ++row)
            order << model.cell(row, 1);
        QCOMPARE(order, (QStringList{"2", "3", "1", "4"}));

        // Letters sort as the language does, not by code point.
        model.clear();
        // Initial letters above ASCII, a lower-case initial and a plain capital, sorted on column
        // 0.
        for (const char* name : {"Zimbabwe", "\xc3\x96sterreich", "oman", "\xc3\x89gypte"})
            model.appendRow(QString::fromUtf8(name));
        model.sort(0);
        QStringList names;
        for (int row = 0; row < model.count(); ++row)
            names << model.cell(row, 0);
        QCOMPARE(names,
                 (QStringList{QStringLiteral("\u00c9gypte"), QStringLiteral("oman"),
                              QStringLiteral("\u00d6sterreich"), QStringLiteral("Zimbabwe")}));
    }

    void rowsModelKeepsLineBreaksOutOfCells()
    {
        // Only column 0 is made editable; column 1 stays read-only.
        RowsModel model;
        model.setEditable(0, true);
        // A tab and a line break in appended cells become spaces, as c\nd shows.
        model.appendRow(QStringLiteral("a\tb"), QStringLiteral("c\nd"));
        // An edit is cleaned the same way: x\ry is stored as x y, and setData reports success.
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("x\ry"), Qt::EditRole));
        QCOMPARE(model.cell(0, 0), QStringLiteral("x y"));
        QCOMPARE(model.cell(0, 1), QStringLiteral("c d"));
        QVERIFY(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
        QVERIFY(!model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
    }

    // DefaultButtons watches the window: with no default set, Return presses nothing; a default
    // button that is disabled stops being the default.
    void returnPressesTheEnabledDefaultButton()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        auto* first = new QPushButton(QStringLiteral("First"), &window);
        auto* second = new QPushButton(QStringLiteral("Second"), &window);
        DefaultButtons defaults(&window);
        int firstPresses = 0;
        int secondPresses = 0;
        connect(first, &QPushButton::clicked, &window, [&] { ++firstPresses; });
        connect(second, &QPushButton::clicked, &window, [&] { ++secondPresses; });
        window.show();
        field->setFocus();

        // The key goes to the focused field, from where it reaches the default handling.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(firstPresses + secondPresses, 0);

        defaults.setDefault(second, true);
        QTest::keyClick(field, Qt::Key_Return);
        // Keypad Enter counts like Return, so the second button is pressed twice in all.
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(secondPresses, 2);

        second->setEnabled(false);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(secondPresses, 2);
        // Disabling the default clears it, so current() is null and Return presses nothing.
        QCOMPARE(defaults.current(), nullptr);
    }

    void fittedPosition_data()
    {
        // The frame is the window's outer rectangle; fitted is the top-left it should be moved to.
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("fitted");
        // On a 640 x 480 screen whose top 30 pixels hold a panel.
        QTest::addRow("fits: unchanged") << QRect(600 - 400, 70, 250, 236) << QPoint(200, 70);
        // 600 + 250 passes 640, so x becomes 640 - 250 = 390.
        QTest::addRow("right edge over") << QRect(600, 70, 250, 236) << QPoint(390, 70);
        // 300 + 299 passes 480, so y becomes 480 - 299 = 181.
        QTest::addRow("bottom edge over") << QRect(50, 300, 400, 299) << QPoint(50, 181);
        // Both moved: x = 640 - 100 = 540, y = 480 - 100 = 380.
        QTest::addRow("both over") << QRect(600, 400, 100, 100) << QPoint(540, 380);
        QTest::addRow("under the panel") << QRect(10, 0, 100, 100) << QPoint(10, 30);
        QTest::addRow("off the left") << QRect(-50, 70, 100, 100) << QPoint(0, 70);
        // A frame taller than the 450-pixel area is put at the area's top, 30.
        QTest::addRow("taller than the screen") << QRect(20, 70, 300, 900) << QPoint(20, 30);
        // A frame wider than 640 is put at the left edge, 0.
        QTest::addRow("wider than the screen") << QRect(20, 70, 900, 100) << QPoint(0, 70);
    }
    void fittedPosition()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, fitted);
        // The available area starts below the 30-pixel panel and is 450 pixels tall, ending at y
        // 479.
        QCOMPARE(windowhelpers::fittedPosition(frame, QRect(0, 30, 640, 450)), fitted);
    }

    // Kept where it is put while it fits; moved just enough when it does not,
    // both when it is shown and when it is moved while shown.
    void windowKeepsOnScreen()
    {
        // Uses the real primary screen's available area, so the positions are relative to its
        // edges.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.setFixedSize(250, 236);
        windowhelpers::setUpSecondaryWindow(&window);
        window.move(screen.left() + 40, screen.top() + 70);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A window that fits keeps the exact position it was moved to.
        QCOMPARE(window.pos(), QPoint(screen.left() + 40, screen.top() + 70));

        // Moved past the right edge while shown: only x changes, and y stays where it was put.
        window.move(screen.right() - 100, screen.top() + 70);
        QVERIFY(window.frameGeometry().right() <= screen.right());
        QCOMPARE(window.y(), screen.top() + 70);
        window.move(screen.left() + 10, screen.bottom());
        QVERIFY(window.frameGeometry().bottom() <= screen.bottom());
        QCOMPARE(window.x(), screen.left() + 10);

        // A second window moved past the edge before it is shown is fitted when it appears.
        QWidget hidden;
        hidden.setFixedSize(250, 236);
        windowhelpers::setUpSecondaryWindow(&hidden);
        hidden.move(screen.right() - 10, screen.top() + 70);
        hidden.show();
        QVERIFY(hidden.frameGeometry().right() <= screen.right());
        QCOMPARE(hidden.y(), screen.top() + 70);
    }

    // A question with captions of its own and no third button: Return takes
    // the first, Escape the second.
    void twoButtonQuestion_data()
    {
        // The key is kept as an int and cast back to Qt::Key when sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<QuestionAnswer>("expected");
        QTest::addRow("Return") << int(Qt::Key_Return) << QuestionAnswer::Default;
        QTest::addRow("Escape") << int(Qt::Key_Escape) << QuestionAnswer::Cancel;
    }
    void twoButtonQuestion()
    {
        QFETCH(int, key);
        QFETCH(QuestionAnswer, expected);
        QtDesktop real;
        QStringList buttons;
        // Queued with a zero delay, this runs once ask() has opened its modal box, records the
        // button captions and closes the box with the key.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            QTest::keyClick(box, Qt::Key(key));
        });
        QuestionDialog question;
        question.message = QStringLiteral("m");
        question.defaultCaption = QStringLiteral("Update");
        question.cancelCaption = QStringLiteral("Keep Mine");
        // ask() blocks until the key closes the box, then returns the answer matching the button.
        QCOMPARE(real.ask(nullptr, question), expected);
        // Sorted because the order of the buttons in the box depends on the platform's layout.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Keep Mine", "Update"}));
    }

    // The file dialogs' memory of their last folder stays the program's: in
    // its data folder, with no QtProject.conf anywhere in the preferences
    // folder, which every Qt program would share.
    void fileDialogsRememberInTheDataFolder()
    {
        const QString conf = QStringLiteral("QtProject.conf");
        // Removing the data folder means any remembered folder found later was written during this
        // test.
        QDir(preferences::dataFolder()).removeRecursively();
        QTemporaryDir start;
        QtDesktop real;
        // Queues a rejection of the next modal file dialog; it must be called before each blocking
        // call.
        auto cancel = [&] {
            QTimer::singleShot(0, this, [] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->reject();
            });
        };
        cancel();
        // A cancelled open dialog returns an empty name.
        QCOMPARE(real.openFileName(nullptr, QStringLiteral("Select a Text file"), start.path(),
                                   QStringLiteral("Text files (*.txt);;All files (*)")),
                 QString());
        cancel();
        QCOMPARE(real.saveFileName(nullptr, start.path()), QString());

        QStringList inConfig;
        // Searches the whole preferences folder, subfolders and hidden files included.
        for (QDirIterator it(preferences::folder(), {conf}, QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            inConfig << it.next();
        QVERIFY2(inConfig.isEmpty(), qPrintable(inConfig.join(u' ')));
        const QByteArray remembered =
            testenv::readBytes(QDir(preferences::dataFolder()).filePath(conf));
        // The remembered folder is stored as an encoded file URL of the folder the dialogs started
        // in.
        QVERIFY2(remembered.contains(QUrl::fromLocalFile(start.path()).toEncoded()),
                 remembered.constData());
    }

    void messageBoxesCarryTheProgramName()
    {
        // Sets the name every untitled box should carry as its title.
        QApplication::setApplicationName(QStringLiteral("Veltrano"));
        QtDesktop real;
        QStringList titles;
        // Must be queued before each blocking call; it records the active box's title and rejects
        // it.
        auto answer = [&] {
            QTimer::singleShot(0, this, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                titles.append(box->windowTitle());
                box->reject();
            });
        };
        answer();
        real.message(nullptr, QStringLiteral("No peeking during a test!"));
        answer();
        real.confirm(nullptr, QStringLiteral("Last chance - I'm going to clear the scores!"));
        answer();
        QuestionDialog question;
        question.message = QStringLiteral("m");
        question.alternateCaption = QStringLiteral("a");
        // A question without a title takes the program name; once question.title is set, that
        // title is shown instead.
        real.ask(nullptr, question);
        answer();
        question.title = QStringLiteral("New version available!");
        real.ask(nullptr, question);
        QCOMPARE(titles,
                 (QStringList{"Veltrano", "Veltrano", "Veltrano", "New version available!"}));
    }

    // Each item a bar's builder hands out is the one item of that name.
    void barItemsAreTheNamedItems()
    {
        QMainWindow window;
        // Each builder returns its bar together with pointers to the items the program uses.
        const menubars::MenuBar1Items bar1 = menubars::buildMenuBar1(&window);
        QWidget help;
        const menubars::FileEditItems bar2 = menubars::buildMenuBar2(&help);
        QCOMPARE(bar1.bar->objectName(), QStringLiteral("MenuBar1"));
        QCOMPARE(bar2.bar->objectName(), QStringLiteral("MenuBar2"));
        // The nine items both bars share; bar1 is passed where FileEditItems is expected, so its
        // shared items come through that type.
        const auto fileEdit = [](const menubars::FileEditItems& items) {
            return std::vector<std::pair<QAction*, const char*>>{
                {items.filePrintHelp, "FilePrintHelp"},
                {items.fileQuit, "FileQuit"},
                {items.editUndo, "EditUndo"},
                {items.editRedo, "EditRedo"},
                {items.editCut, "EditCut"},
                {items.editCopy, "EditCopy"},
                {items.editPaste, "EditPaste"},
                {items.editClear, "EditClear"},
                {items.editSelectAll, "EditSelectAll"}};
        };
        std::vector<std::pair<QAction*, const char*>> items1 = fileEdit(bar1);
        // Bar 1's own items are added after the shared ones.
        items1.insert(items1.end(), {{bar1.scoresShowStateScores, "ScoresShowStateScores"},
                                     {bar1.scoresShowCountryScores, "ScoresShowCountryScores"},
                                     {bar1.scoresShowProgress, "ScoresShowProgress"},
                                     {bar1.maintenanceShowStates, "MaintenanceShowStates"},
                                     {bar1.maintenanceShowCountries, "MaintenanceShowCountries"},
                                     {bar1.soundSoundOn, "SoundSoundOn"},
                                     {bar1.soundSoundOff, "SoundSoundOff"},
                                     {bar1.checkForUpdateCheckNow, "CheckForUpdateCheckNow"},
                                     {bar1.helpShow, "HelpShow"},
                                     {bar1.veltranoHelpAbout, "VeltranoHelpAbout"}});
        for (const auto& [bar, items] :
             {std::pair{bar1.bar, items1}, std::pair{bar2.bar, fileEdit(bar2)}}) {
            for (const auto& [action, name] : items) {
                // A null pointer fails with the item's name as the message.
                QVERIFY2(action, name);
                const QList<QAction*> named =
                    bar->findChildren<QAction*>(QString::fromLatin1(name));
                // Exactly one child action has that object name, and it is the pointer handed out,
                // so a duplicate name or a stray copy fails.
                QCOMPARE(named, QList<QAction*>{action});
            }
        }
    }

    // Every menu and item can be reached by its letter: one access key each,
    // none used twice in a menu (nor in the bar).
    void everyMenuItemHasItsOwnAccessKey()
    {
        QMainWindow window;
        QWidget help;
        for (QMenuBar* bar :
             {menubars::buildMenuBar1(&window).bar, menubars::buildMenuBar2(&help).bar}) {
            // For each item other than separators: its text must hold exactly one &, not as the
            // last character, and the letter after it, lowered, is its key; a key met before in
            // the same list is reported. &File gives f; a text with && counts as two and is
            // reported.
            const auto keysOf = [](const QList<QAction*>& actions) {
                QStringList faults;
                QSet<QChar> used;
                for (QAction* action : actions) {
                    if (action->isSeparator())
                        continue;
                    const QString text = action->text();
                    const qsizetype at = text.indexOf(QLatin1Char('&'));
                    if (at < 0 || at + 1 >= text.size() || text.count(QLatin1Char('&')) != 1) {
                        faults.append(text + QStringLiteral(": no single access key"));
                        continue;
                    }
                    const QChar key = text.at(at + 1).toLower();
                    if (used.contains(key))
                        faults.append(text + QStringLiteral(": key used twice"));
                    used.insert(key);
                }
                return faults;
            };
            // Menu titles are checked as one list, then each menu's items as another, so a letter
            // may recur in different menus.
            QStringList faults = keysOf(bar->actions());
            for (QAction* menu : bar->actions())
                faults += keysOf(menu->menu()->actions());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        }
    }

    // The Edit items act through the focused control's own rules: a
    // read-only field never changes, and an item is enabled only when it can
    // act now.
    void editItemsFollowTheFocusedField()
    {
        QMainWindow window;
        QMenuBar* bar = menubars::buildMenuBar1(&window).bar;
        window.setMenuBar(bar);
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        auto* question = new QLineEdit(QStringLiteral("Vermont"), central);
        question->setReadOnly(true);
        auto* field = new QLineEdit(central);
        // The controls are spaced 40 pixels apart so none covers another.
        field->move(0, 40);
        auto* combo = new QComboBox(central);
        combo->setEditable(true);
        combo->move(0, 80);
        auto* area = new QPlainTextEdit(central);
        area->move(0, 120);
        window.show();
        // Waiting for the window to be active lets setFocus take effect.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        auto action = [&](const char* name) { return control<QAction>(&window, name); };
        auto enabled = [&] {
            // As the player sees them, with the menu open: only then is the
            // clipboard asked.
            auto* menu = control<QMenu>(&window, "EditMenu");
            // Popping the menu up at the origin and hiding it at once runs its show handling
            // without leaving it open.
            menu->popup(QPoint());
            menu->hide();
            QStringList names;
            // Checked in menu order, so every expected list below is in this order.
            for (const char* name : {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste",
                                     "EditClear", "EditSelectAll"}) {
                if (action(name)->isEnabled())
                    names.append(QString::fromLatin1(name));
            }
            return names;
        };
        // The clipboard holds text before the first check.
        QGuiApplication::clipboard()->setText(QStringLiteral("Montpelier"));

        // The read-only question: it can be selected and copied, nothing more.
        question->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), question);
        // Read-only with no selection: nothing to copy, so Select All alone is enabled.
        QCOMPARE(enabled(), (QStringList{"EditSelectAll"}));
        action("EditSelectAll")->trigger();
        QCOMPARE(enabled(), (QStringList{"EditCopy", "EditSelectAll"}));
        // Each item that would change the text is triggered even though disabled.
        for (const char* name : {"EditPaste", "EditCut", "EditClear", "EditUndo", "EditRedo"})
            action(name)->trigger();
        // The field's own shortcuts for paste, cut and delete must also leave the read-only text
        // as it is.
        QTest::keyClick(question, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(question, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(question, Qt::Key_Delete);
        QCOMPARE(question->text(), QStringLiteral("Vermont"));
        action("EditCopy")->trigger();
        // The whole text was selected, so Copy places all of it on the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Vermont"));

        // An empty writable field: only Paste, while the clipboard holds text.
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QCOMPARE(enabled(), (QStringList{"EditPaste"}));
        // With the clipboard emptied, even Paste turns off.
        QGuiApplication::clipboard()->clear();
        QCOMPARE(enabled(), QStringList());
        QGuiApplication::clipboard()->setText(QStringLiteral("Concord"));
        action("EditPaste")->trigger();
        QCOMPARE(field->text(), QStringLiteral("Concord"));
        // Paste leaves the cursor at the end with no selection, so Cut, Copy and Clear stay off,
        // while Undo is now possible.
        QCOMPARE(enabled(), (QStringList{"EditUndo", "EditPaste", "EditSelectAll"}));
        action("EditSelectAll")->trigger();
        // Select All then Cut empties the field and puts its text on the clipboard.
        action("EditCut")->trigger();
        QCOMPARE(field->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Concord"));
        action("EditUndo")->trigger();
        QCOMPARE(field->text(), QStringLiteral("Concord"));
        // After an undo, Redo is enabled, and it repeats the cut.
        QVERIFY(action("EditRedo")->isEnabled());
        action("EditRedo")->trigger();
        QCOMPARE(field->text(), QString());
        action("EditUndo")->trigger();
        action("EditSelectAll")->trigger();
        // Undo brings the text back; Select All then Clear empties the field.
        action("EditClear")->trigger();
        QCOMPARE(field->text(), QString());

        // A combo box's edit line and a text area follow the same rules.
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        // Paste works through the combo box's edit line.
        action("EditPaste")->trigger();
        QCOMPARE(combo->currentText(), QStringLiteral("Concord"));
        area->setFocus();
        QTRY_VERIFY(area->hasFocus());
        // The empty text area starts, like the empty field, with Paste alone.
        QCOMPARE(enabled(), (QStringList{"EditPaste"}));
        action("EditPaste")->trigger();
        QCOMPARE(area->toPlainText(), QStringLiteral("Concord"));
        QCOMPARE(enabled(), (QStringList{"EditUndo", "EditPaste", "EditSelectAll"}));
        // Once read-only, select, clear and paste leave the area's text as it was.
        area->setReadOnly(true);
        action("EditSelectAll")->trigger();
        action("EditClear")->trigger();
        action("EditPaste")->trigger();
        QCOMPARE(area->toPlainText(), QStringLiteral("Concord"));
    }

    void soundsLoadOnceAndPlayEachTime()
    {
        FakeDesktop& fake = desktop();
        // Two separate OK3 objects load the file once between them, so what is loaded is kept
        // beyond a single object; each play is still recorded.
        OK3().play(fake);
        OK3().play(fake);
        QCOMPARE(fake.soundsLoaded, QStringList{QStringLiteral("OK3.wav")});
        QCOMPARE(fake.soundsPlayed.size(), 2);

        // A sound that cannot be loaded is tried once and stays silent.
        fake.soundsLoad = false;
        Laser().play(fake);
        Laser().play(fake);
        // The failed load is tried once however often the sound plays, and nothing is played.
        QCOMPARE(fake.soundsLoaded.count(QStringLiteral("Laser.wav")), 1);
        QCOMPARE(fake.soundsPlayed.count(QStringLiteral("Laser.wav")), 0);
    }

    void realDesktopIsSilentWithoutTheSoundModule()
    {
        // The module is built beside the program, not beside this test.
        QVERIFY(QFile::exists(QStringLiteral(":/sounds/Laser.wav")));
        QtDesktop real;
        // Asking again after the failure still gives false, as does a name with no resource.
        QVERIFY(!real.loadSound(QStringLiteral("Laser.wav")));
        QVERIFY(!real.loadSound(QStringLiteral("Laser.wav")));
        QVERIFY(!real.loadSound(QStringLiteral("missing.wav")));
    }

    void soundModuleOpensOnlyFromTheGivenFolders()
    {
        // The built module's path, fixed at build time.
        const QFileInfo built(QStringLiteral(VELTRANO_SOUND_MODULE));
        QTemporaryDir empty;
        QTemporaryDir damaged;
        QVERIFY(empty.isValid() && damaged.isValid());
        // The damaged folder holds a file with the module's file name and text contents, so it is
        // found by name but cannot be loaded.
        QFile notALibrary(damaged.filePath(built.fileName()));
        QVERIFY(notALibrary.open(QIODevice::WriteOnly));
        notALibrary.write("not a library");
        notALibrary.close();

        // With no folders given, nothing is loaded.
        QVERIFY(!soundmodule::load({}));
        // Neither the empty nor the damaged folder yields a module.
        QVERIFY(!soundmodule::load({empty.path(), damaged.path()}));
        // Folders are tried in the order given; the first two are passed over and the built
        // module's folder succeeds.
        const soundmodule::CreateSound create =
            soundmodule::load({empty.path(), damaged.path(), built.absolutePath()});
        QVERIFY(create);

        // Null without an audio device; else a sound that plays without blocking.
        const QUrl source(QStringLiteral("qrc:/sounds/OK3.wav"));
        // The result may be null, as with no audio device; play() is called only when a sound came
        // back.
        const std::unique_ptr<SoundOutput> output(create(&source));
        if (output)
            output->play();
        // A null source gives a null sound.
        QCOMPARE(create(nullptr), nullptr);
    }

    // A module file cut short (a full disk during an update, a broken
    // download) reads as not installed; opening it once killed the program
    // with SIGBUS inside dlopen. Cut only in what is never loaded (its debug
    // information), it still opens.
    void aTruncatedModuleIsNotInstalled_data()
    {
        // Up to 1, the fraction of the loaded extent to keep; past 1, the whole extent plus that
        // fraction of what lies after it.
        QTest::addColumn<double>("kept"); // of the part loaded; past 1, of the rest
        QTest::addColumn<bool>("opens");
        QTest::addRow("empty") << 0.0 << false;
        QTest::addRow("headers only") << 0.02 << false;
        QTest::addRow("half") << 0.5 << false;
        QTest::addRow("all but its last bytes") << 0.99 << false;
        QTest::addRow("only what is never loaded") << 1.5 << true;
    }
    void aTruncatedModuleIsNotInstalled()
    {
        QFETCH(double, kept);
        QFETCH(bool, opens);
        const QFileInfo built(QStringLiteral(VELTRANO_SOUND_MODULE));
        const QByteArray bytes = testenv::readBytes(built.absoluteFilePath());
        // Where the last segment the loader maps ends.
        Elf64_Ehdr header{};
        // The file must be larger than a 64-bit ELF header before the header is copied out.
        QVERIFY(bytes.size() > qsizetype(sizeof header));
        // Copied into a struct, as the byte array need not be aligned for the header type.
        std::memcpy(&header, bytes.constData(), sizeof header);
        qsizetype loaded = 0;
        // Program headers start at e_phoff, one Elf64_Phdr each; the end of the furthest PT_LOAD
        // segment in the file, offset plus file size, is where loading stops reading.
        for (int i = 0; i < header.e_phnum; ++i) {
            Elf64_Phdr segment{};
            std::memcpy(&segment, bytes.constData() + header.e_phoff + i * sizeof segment,
                        sizeof segment);
            if (segment.p_type == PT_LOAD)
                loaded = std::max(loaded, qsizetype(segment.p_offset + segment.p_filesz));
        }
        // Past 4096, so the small fractions still cut inside the loaded part, and below the file
        // size, so something follows it to cut into.
        QVERIFY(loaded > 4096 && loaded < bytes.size());
        // Example: loaded 100000 of 150000 bytes. kept 0.5 keeps 50000; kept 1.5 keeps 100000 +
        // 50000 x 0.5 = 125000, leaving every loaded byte whole.
        const qsizetype size = kept <= 1
                                   ? qsizetype(double(loaded) * kept)
                                   : loaded + qsizetype(double(bytes.size() - loaded) * (kept - 1));
        QTemporaryDir dir;
        // The shortened copy takes the module's own file name, so load finds it by name.
        QVERIFY(testenv::writeBytes(dir.filePath(built.fileName()), bytes.left(size)));
        QCOMPARE(bool(soundmodule::load({dir.path()})), opens);
        // With the real folder listed after it, a bad copy does not end the search: the built
        // module is still found.
        QVERIFY(soundmodule::load({dir.path(), built.absolutePath()}));
    }
};

// Creates the QApplication the widget slots need and runs every private slot in order.
QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
