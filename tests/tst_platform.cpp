#include "core/LineFile.h"
#include "core/TextUtil.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/FileErrors.h"
#include "platform/Icons.h"
#include "platform/MenuBars.h"
#include "platform/ModuleLoader.h"
#include "platform/Preferences.h"
#include "platform/RowsModel.h"
#include "platform/SingleRun.h"
#include "platform/SoundEffects.h"
#include "platform/WindowHelpers.h"
#include "support/GuiTest.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QLocalSocket>
#include <QLockFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

#include <cmath>
#include <sys/stat.h>
#include <utility>
#include <vector>

// As the program does (app/App.cpp).
Q_IMPORT_PLUGIN(PngReader)

namespace {

// Whether any image format plugin (GIF, JPEG, SVG …) has been loaded.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class PlatformTest : public GuiTest {
    Q_OBJECT

    // A second program that holds or hands over a preferences folder.
    static std::unique_ptr<QProcess> startSingleRun(const QString& folder)
    {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(VELTRANO_SINGLERUN_HELPER), {folder});
        return process;
    }

    // What it said next.
    static QString firstLine(QProcess& process)
    {
        if (!process.canReadLine())
            process.waitForReadyRead(10000);
        return QString::fromLatin1(process.readLine()).trimmed();
    }

private Q_SLOTS:
    // First, before anything else may have loaded a plugin for good reason.
    void pngReadsWithoutImagePlugins()
    {
        // The style's own pixmaps, as a group box draws them, and the icon.
        QGroupBox box(QStringLiteral("Kind"));
        box.resize(90, 67);
        QVERIFY(!box.grab().isNull());
        const QIcon icon = icons::windowIcon();
        QCOMPARE(icon.availableSizes().size(), 8);
        QCOMPARE(icon.pixmap(32).size(), QSize(32, 32));
        QCOMPARE(icon.pixmap(20).size(), QSize(20, 20));
        QCOMPARE(icon.pixmap(512).size(), QSize(256, 256));
        QVERIFY(!imagePluginLoaded());

        // PNG files on disk still read, damaged ones fail cleanly, and
        // writing still finds its handler.
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.png"));
        QImage image(7, 5, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(QImageWriter(good).write(image));
        QCOMPARE(QImageReader(good).read().size(), QSize(7, 5));
        QCOMPARE(QImage(good).pixelColor(3, 2), QColor(Qt::red));
        const QString bad = dir.filePath(QStringLiteral("bad.png"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIF89a not a picture");
        file.close();
        QImageReader reader(bad);
        QVERIFY(reader.read().isNull());
    }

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
        QTest::addRow("huge") << "99999999999" << 99999999999.0;
        QTest::addRow("leading blank") << " 12" << 12.0;
    }
    void numericValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(textutil::numericValue(text), value);
    }

    void numericValueOverflowSaturates()
    {
        QVERIFY(std::isinf(textutil::numericValue(u"1e999")));
        QVERIFY(textutil::numericValue(u"1e999") > 100);
    }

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
        testenv::writePreference(name, old);
        QByteArray bytes;
        while (bytes.size() < size)
            bytes += "Ecuador\tQuito\n";
        {
            testenv::FileSizeLimit limit(1000);
            QVERIFY(!fileerrors::save(fake, nullptr, path, bytes));
            QVERIFY(!fileerrors::save(fake, nullptr, path, bytes));
        }
        QCOMPARE(testenv::preferenceBytes(name), old);
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY2(fake.messages[0].contains(testenv::fileTooLargeText()),
                 qPrintable(fake.messages[0]));
        QVERIFY(fake.messages[0].contains(QDir::toNativeSeparators(path)));
        // No temporary file is left behind.
        QCOMPARE(QDir(preferences::folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{name});

        // Without the limit the same bytes are written, and nothing more is said.
        QVERIFY(fileerrors::save(fake, nullptr, path, bytes));
        QCOMPARE(testenv::preferenceBytes(name), bytes);
        QCOMPARE(fake.messages.size(), 1);
    }

    // A kept file that could not be read is never written over in the run,
    // and the user hears of it once, whatever else fails with it.
    void unreadableFileIsNotWrittenOver()
    {
        FakeDesktop& fake = desktop();
        const QString path = preferences::filePath(QStringLiteral("veltrano.plist"));
        testenv::writePreference(QStringLiteral("veltrano.plist"), "mine\n");
        fileerrors::readFailed(fake, nullptr, path, QStringLiteral("reason"),
                               QStringLiteral("then"));
        fileerrors::readFailed(fake, nullptr, path, QStringLiteral("reason"));
        QVERIFY(!fileerrors::mayWrite(path));
        QVERIFY(!fileerrors::save(fake, nullptr, path, "True\nStates\n"));
        QCOMPARE(testenv::preferenceBytes(QStringLiteral("veltrano.plist")), QByteArray("mine\n"));
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY(fake.messages[0].contains(QDir::toNativeSeparators(path)));
        QVERIFY(fake.messages[0].endsWith(QStringLiteral("\nthen")));

        // Other files are written as usual; a new run starts afresh.
        QVERIFY(
            fileerrors::save(fake, nullptr, preferences::filePath(QStringLiteral("other")), "x"));
        fileerrors::reset();
        QVERIFY(fileerrors::mayWrite(path));
    }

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
        QVERIFY(QFileInfo(fifo).isSymLink() == false && !QFileInfo(fifo).isFile());
        QCOMPARE(QFileInfo(link).symLinkTarget(), QStringLiteral("/dev/null"));
        QVERIFY(QFileInfo(dir).isDir());
    }

    // One copy per preferences folder, with real second processes: a later
    // start brings the first to the front and ends with 0; a crashed copy's
    // lock is taken over; a holder that does not answer is reported.
    void singleRunPerFolder()
    {
        QTemporaryDir folder;
        QTemporaryDir other;

        std::unique_ptr<QProcess> first = startSingleRun(folder.path());
        QCOMPARE(firstLine(*first), QStringLiteral("first"));
        QVERIFY(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("veltrano.lock"))));

        for (int round = 0; round < 2; ++round) {
            std::unique_ptr<QProcess> second = startSingleRun(folder.path());
            QVERIFY(second->waitForFinished(10000));
            QCOMPARE(second->exitCode(), 0);
            QCOMPARE(firstLine(*second), QStringLiteral("signalled"));
            QCOMPARE(firstLine(*first), QStringLiteral("raised"));
        }

        // Another folder is another copy.
        std::unique_ptr<QProcess> elsewhere = startSingleRun(other.path());
        QCOMPARE(firstLine(*elsewhere), QStringLiteral("first"));
        elsewhere->closeWriteChannel();
        QVERIFY(elsewhere->waitForFinished(10000));

        // A copy that crashed leaves its lock; the next start takes it over.
        first->kill();
        QVERIFY(first->waitForFinished(10000));
        std::unique_ptr<QProcess> next = startSingleRun(folder.path());
        QCOMPARE(firstLine(*next), QStringLiteral("first"));
        next->closeWriteChannel();
        QVERIFY(next->waitForFinished(10000));
        QCOMPARE(next->exitCode(), 0);

        // A live holder that does not listen: the start says so and fails.
        QLockFile held(QDir(folder.path()).filePath(QStringLiteral("veltrano.lock")));
        QVERIFY(held.tryLock(0));
        std::unique_ptr<QProcess> blocked = startSingleRun(folder.path());
        QVERIFY(blocked->waitForFinished(20000));
        QCOMPARE(firstLine(*blocked), QStringLiteral("unreachable"));
        QCOMPARE(blocked->exitCode(), 1);
        QVERIFY(!SingleRun::alreadyRunningText().isEmpty());
    }

    // The socket goes to the user's runtime folder when the whole path fits
    // a socket address, else to the temporary folder; either way it is the
    // user's alone.
    void singleRunSocket_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("inRuntime");
        QTest::addRow("no runtime folder") << QString() << false;
        QTest::addRow("runtime folder") << "." << true;
        QTest::addRow("runtime folder too deep") << QString(100, u'd') << false;
        QTest::addRow("runtime folder missing") << "missing/." << false;
    }

    // Connections that are not a later start (silent, cut short, too long, a
    // wrong request) neither bring the running copy to the front nor keep a
    // real later start from doing so, and a silent one is dropped.
    void singleRunSocket()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, inRuntime);
        QTemporaryDir base;
        const QString runtimeDir = QDir::cleanPath(base.filePath(runtime));
        if (runtime != QLatin1String("missing/."))
            QVERIFY(QDir().mkpath(runtimeDir));
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        if (runtime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
        const auto restore = qScopeGuard([&] {
            if (hadRuntime)
                qputenv("XDG_RUNTIME_DIR", oldRuntime);
            else
                qunsetenv("XDG_RUNTIME_DIR");
        });

        QTemporaryDir folder;
        const QString socket = SingleRun(folder.path()).socketPath();
        QCOMPARE(QFileInfo(socket).path(), inRuntime ? runtimeDir : QDir::tempPath());
        std::unique_ptr<QProcess> first = startSingleRun(folder.path());
        QCOMPARE(firstLine(*first), QStringLiteral("first"));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(socket).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QCOMPARE(status.st_mode & 0777, mode_t(0600));

        const QList<QByteArray> payloads = {
            "", "rai", "RAISE\n", "raise now\n", QByteArray(100, 'x') + "raise\n", "\nraise\n"};
        std::vector<std::unique_ptr<QLocalSocket>> peers;
        for (const QByteArray& payload : payloads) {
            auto peer = std::make_unique<QLocalSocket>();
            peer->connectToServer(socket);
            QVERIFY(peer->waitForConnected(5000));
            if (!payload.isEmpty()) {
                peer->write(payload);
                QVERIFY(peer->waitForBytesWritten(5000));
            }
            peers.push_back(std::move(peer));
        }
        // One that goes away before it has said anything.
        QLocalSocket gone;
        gone.connectToServer(socket);
        QVERIFY(gone.waitForConnected(5000));
        gone.abort();

        std::unique_ptr<QProcess> second = startSingleRun(folder.path());
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(firstLine(*second), QStringLiteral("signalled"));
        QCOMPARE(firstLine(*first), QStringLiteral("raised"));
        for (const auto& peer : peers) {
            if (peer->state() != QLocalSocket::UnconnectedState)
                QVERIFY(peer->waitForDisconnected(10000));
        }

        // Nothing else came to the front; a copy that ends removes its socket.
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(first->readAll(), QByteArray());
        QVERIFY(!QFileInfo::exists(socket));
    }

    void documentsFolderExistsOrIsEmpty()
    {
        // A real home without a Documents folder: the dialogs get no folder
        // (their own default applies), never a path that does not exist.
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
        if (QFileInfo(QStringLiteral("/Documents")).isDir())
            QSKIP("this machine has a /Documents folder");
        QCOMPARE(preferences::documentsFolder(), QString());
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        QCOMPARE(preferences::documentsFolder(), home.filePath(QStringLiteral("Documents")));
    }

    void rowsModelSortIsStableAndIgnoresCase()
    {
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
        RowsModel model;
        model.setEditable(0, true);
        model.appendRow(QStringLiteral("a\tb"), QStringLiteral("c\nd"));
        QVERIFY(model.setData(model.index(0, 0), QStringLiteral("x\ry"), Qt::EditRole));
        QCOMPARE(model.cell(0, 0), QStringLiteral("x y"));
        QCOMPARE(model.cell(0, 1), QStringLiteral("c d"));
        QVERIFY(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
        QVERIFY(!model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
    }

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

        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(firstPresses + secondPresses, 0);

        defaults.setDefault(second, true);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(secondPresses, 2);

        second->setEnabled(false);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(secondPresses, 2);
        QCOMPARE(defaults.current(), nullptr);
    }

    void fittedPosition_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("fitted");
        // On a 640 x 480 screen whose top 30 pixels hold a panel.
        QTest::addRow("fits: unchanged") << QRect(600 - 400, 70, 250, 236) << QPoint(200, 70);
        QTest::addRow("right edge over") << QRect(600, 70, 250, 236) << QPoint(390, 70);
        QTest::addRow("bottom edge over") << QRect(50, 300, 400, 299) << QPoint(50, 181);
        QTest::addRow("both over") << QRect(600, 400, 100, 100) << QPoint(540, 380);
        QTest::addRow("under the panel") << QRect(10, 0, 100, 100) << QPoint(10, 30);
        QTest::addRow("off the left") << QRect(-50, 70, 100, 100) << QPoint(0, 70);
        QTest::addRow("taller than the screen") << QRect(20, 70, 300, 900) << QPoint(20, 30);
        QTest::addRow("wider than the screen") << QRect(20, 70, 900, 100) << QPoint(0, 70);
    }
    void fittedPosition()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, fitted);
        QCOMPARE(windowhelpers::fittedPosition(frame, QRect(0, 30, 640, 450)), fitted);
    }

    // Kept where it is put while it fits; moved just enough when it does not,
    // both when it is shown and when it is moved while shown.
    void windowKeepsOnScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.setFixedSize(250, 236);
        windowhelpers::setUpSecondaryWindow(&window);
        window.move(screen.left() + 40, screen.top() + 70);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(screen.left() + 40, screen.top() + 70));

        window.move(screen.right() - 100, screen.top() + 70);
        QVERIFY(window.frameGeometry().right() <= screen.right());
        QCOMPARE(window.y(), screen.top() + 70);
        window.move(screen.left() + 10, screen.bottom());
        QVERIFY(window.frameGeometry().bottom() <= screen.bottom());
        QCOMPARE(window.x(), screen.left() + 10);

        QWidget hidden;
        hidden.setFixedSize(250, 236);
        windowhelpers::setUpSecondaryWindow(&hidden);
        hidden.move(screen.right() - 10, screen.top() + 70);
        hidden.show();
        QVERIFY(hidden.frameGeometry().right() <= screen.right());
        QCOMPARE(hidden.y(), screen.top() + 70);
    }

    void messageBoxesCarryTheProgramName()
    {
        QApplication::setApplicationName(QStringLiteral("Veltrano"));
        QtDesktop real;
        QStringList titles;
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
        real.ask(nullptr, QuestionDialog{QString(), QStringLiteral("m"), {}, QStringLiteral("a")});
        answer();
        real.ask(nullptr, QuestionDialog{QStringLiteral("New version available!"),
                                         QStringLiteral("m"),
                                         {},
                                         QStringLiteral("a")});
        QCOMPARE(titles,
                 (QStringList{"Veltrano", "Veltrano", "Veltrano", "New version available!"}));
    }

    // Each item a bar's builder hands out is the one item of that name.
    void barItemsAreTheNamedItems()
    {
        QMainWindow window;
        const menubars::MenuBar1Items bar1 = menubars::buildMenuBar1(&window);
        QWidget help;
        const menubars::FileEditItems bar2 = menubars::buildMenuBar2(&help);
        QCOMPARE(bar1.bar->objectName(), QStringLiteral("MenuBar1"));
        QCOMPARE(bar2.bar->objectName(), QStringLiteral("MenuBar2"));
        const auto fileEdit = [](const menubars::FileEditItems& items) {
            return std::vector<std::pair<QAction*, const char*>>{
                {items.filePrintHelp, "FilePrintHelp"}, {items.fileQuit, "FileQuit"},
                {items.editUndo, "EditUndo"},           {items.editCut, "EditCut"},
                {items.editCopy, "EditCopy"},           {items.editPaste, "EditPaste"},
                {items.editClear, "EditClear"},         {items.editSelectAll, "EditSelectAll"}};
        };
        std::vector<std::pair<QAction*, const char*>> items1 = fileEdit(bar1);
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
                QVERIFY2(action, name);
                const QList<QAction*> named =
                    bar->findChildren<QAction*>(QString::fromLatin1(name));
                QCOMPARE(named, QList<QAction*>{action});
            }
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
        field->move(0, 40);
        auto* combo = new QComboBox(central);
        combo->setEditable(true);
        combo->move(0, 80);
        auto* area = new QPlainTextEdit(central);
        area->move(0, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        auto action = [&](const char* name) { return control<QAction>(&window, name); };
        auto enabled = [&] {
            QStringList names;
            for (const char* name :
                 {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
                if (action(name)->isEnabled())
                    names.append(QString::fromLatin1(name));
            }
            return names;
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("Montpelier"));

        // The read-only question: it can be selected and copied, nothing more.
        question->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), question);
        QCOMPARE(enabled(), (QStringList{"EditSelectAll"}));
        action("EditSelectAll")->trigger();
        QCOMPARE(enabled(), (QStringList{"EditCopy", "EditSelectAll"}));
        for (const char* name : {"EditPaste", "EditCut", "EditClear", "EditUndo"})
            action(name)->trigger();
        QTest::keyClick(question, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(question, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(question, Qt::Key_Delete);
        QCOMPARE(question->text(), QStringLiteral("Vermont"));
        action("EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Vermont"));

        // An empty writable field: only Paste, while the clipboard holds text.
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QCOMPARE(enabled(), (QStringList{"EditPaste"}));
        QGuiApplication::clipboard()->clear();
        QCOMPARE(enabled(), QStringList());
        QGuiApplication::clipboard()->setText(QStringLiteral("Concord"));
        action("EditPaste")->trigger();
        QCOMPARE(field->text(), QStringLiteral("Concord"));
        QCOMPARE(enabled(), (QStringList{"EditUndo", "EditPaste", "EditSelectAll"}));
        action("EditSelectAll")->trigger();
        action("EditCut")->trigger();
        QCOMPARE(field->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Concord"));
        action("EditUndo")->trigger();
        QCOMPARE(field->text(), QStringLiteral("Concord"));
        action("EditSelectAll")->trigger();
        action("EditClear")->trigger();
        QCOMPARE(field->text(), QString());

        // A combo box's edit line and a text area follow the same rules.
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        action("EditPaste")->trigger();
        QCOMPARE(combo->currentText(), QStringLiteral("Concord"));
        area->setFocus();
        QTRY_VERIFY(area->hasFocus());
        QCOMPARE(enabled(), (QStringList{"EditPaste"}));
        action("EditPaste")->trigger();
        QCOMPARE(area->toPlainText(), QStringLiteral("Concord"));
        QCOMPARE(enabled(), (QStringList{"EditUndo", "EditPaste", "EditSelectAll"}));
        area->setReadOnly(true);
        action("EditSelectAll")->trigger();
        action("EditClear")->trigger();
        action("EditPaste")->trigger();
        QCOMPARE(area->toPlainText(), QStringLiteral("Concord"));
    }

    void soundsLoadOnceAndPlayEachTime()
    {
        FakeDesktop& fake = desktop();
        OK3().play(fake);
        OK3().play(fake);
        QCOMPARE(fake.soundsLoaded, QStringList{QStringLiteral("OK3.wav")});
        QCOMPARE(fake.soundsPlayed.size(), 2);

        // A sound that cannot be loaded is tried once and stays silent.
        fake.soundsLoad = false;
        Laser().play(fake);
        Laser().play(fake);
        QCOMPARE(fake.soundsLoaded.count(QStringLiteral("Laser.wav")), 1);
        QCOMPARE(fake.soundsPlayed.count(QStringLiteral("Laser.wav")), 0);
    }

    void realDesktopIsSilentWithoutTheSoundModule()
    {
        // The module is built beside the program, not beside this test.
        QVERIFY(QFile::exists(QStringLiteral(":/sounds/Laser.wav")));
        QtDesktop real;
        QVERIFY(!real.loadSound(QStringLiteral("Laser.wav")));
        QVERIFY(!real.loadSound(QStringLiteral("Laser.wav")));
        QVERIFY(!real.loadSound(QStringLiteral("missing.wav")));
    }

    void soundModuleOpensOnlyFromTheGivenFolders()
    {
        const QFileInfo built(QStringLiteral(VELTRANO_SOUND_MODULE));
        QTemporaryDir empty;
        QTemporaryDir damaged;
        QVERIFY(empty.isValid() && damaged.isValid());
        QFile notALibrary(damaged.filePath(built.fileName()));
        QVERIFY(notALibrary.open(QIODevice::WriteOnly));
        notALibrary.write("not a library");
        notALibrary.close();

        QVERIFY(!soundmodule::load({}));
        QVERIFY(!soundmodule::load({empty.path(), damaged.path()}));
        const soundmodule::CreateSound create =
            soundmodule::load({empty.path(), damaged.path(), built.absolutePath()});
        QVERIFY(create);

        // Null without an audio device; else a sound that plays without blocking.
        const QUrl source(QStringLiteral("qrc:/sounds/OK3.wav"));
        const std::unique_ptr<SoundOutput> output(create(&source));
        if (output)
            output->play();
        QCOMPARE(create(nullptr), nullptr);
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
