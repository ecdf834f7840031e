#include "core/TextUtil.h"
#include "platform/DefaultButtons.h"
#include "platform/Desktop.h"
#include "platform/MenuBars.h"
#include "platform/Preferences.h"
#include "platform/RowsModel.h"
#include "platform/SoundEffects.h"
#include "platform/SoundModuleLoader.h"
#include "platform/TextFile.h"
#include "platform/WindowHelpers.h"
#include "support/FakeDesktop.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class PlatformTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::enableTestMode(); }
    void init() { testenv::clearPreferences(); }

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

    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::addRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::addRow("CR") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::addRow("empty line kept") << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
        QTest::addRow("empty") << QByteArray() << QStringList{};
        QTest::addRow("lone tab") << QByteArray("\t\n") << QStringList{"\t"};
        QTest::addRow("invalid UTF-8")
            << QByteArray("a\xff\n") << QStringList{QStringLiteral("a\uFFFD")};
    }
    void splitLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(textfile::splitLines(bytes), lines);
    }

    void saveLinesWritesExactBytes()
    {
        const QString path = preferences::filePath(QStringLiteral("x.txt"));
        QVERIFY(
            textfile::saveLines(path, {QStringLiteral("Ohio\tColumbus"), QStringLiteral("\t")}));
        QCOMPARE(testenv::preferenceBytes(QStringLiteral("x.txt")),
                 QByteArray("Ohio\tColumbus\n\t\n"));
        QCOMPARE(textfile::readFile(path).lines,
                 (QStringList{QStringLiteral("Ohio\tColumbus"), QStringLiteral("\t")}));
    }

    void saveOverDirectoryFails()
    {
        FakeDesktop fake;
        const QString path = preferences::filePath(QStringLiteral("dir.txt"));
        QDir().mkpath(path);
        QVERIFY(!textfile::saveLines(path, {QStringLiteral("a")}));
        QVERIFY(!textfile::saveLines(path, {QStringLiteral("b")}));
        QCOMPARE(fake.messages.size(), 1);
        QVERIFY(fake.messages.first().contains(QStringLiteral("dir.txt")));
        QVERIFY(!textfile::readFile(path).error.isEmpty());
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

    // The Edit items act through the focused control's own rules: a
    // read-only field never changes, and an item is enabled only when it can
    // act now.
    void editItemsFollowTheFocusedField()
    {
        QMainWindow window;
        QMenuBar* bar = menubars::buildMenuBar1(&window);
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

        auto action = [&](const char* name) { return menubars::item(&window, name); };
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
        FakeDesktop fake;
        OK3().play();
        OK3().play();
        QCOMPARE(fake.soundsLoaded, QStringList{QStringLiteral("OK3.wav")});
        QCOMPARE(fake.soundsPlayed.size(), 2);

        // A sound that cannot be loaded is tried once and stays silent.
        fake.soundsLoad = false;
        Laser().play();
        Laser().play();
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
