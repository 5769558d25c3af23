// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/TestSupport.h"

#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/frmWelcome.h"
#include "articles/frmDisplay.h"
#include "core/ProfileFile.h"
#include "core/mdlMain.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class tst_Welcome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStart_data();
    void firstStart();
    void chooseAnother_data();
    void chooseAnother();
    void server_data();
    void server();
    void accessDatabase_data();
    void accessDatabase();

private:
    QTemporaryDir m_user; // HOME and XDG_CONFIG_HOME of the tests
};

void tst_Welcome::initTestCase()
{
    QVERIFY(m_user.isValid());
    qputenv("HOME", QFile::encodeName(m_user.filePath("home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_user.filePath("config")));
    QVERIFY(QDir().mkpath(m_user.filePath("home/Documents")));
}

void tst_Welcome::firstStart_data()
{
    QTest::addColumn<QString>("setup");   // what the program folder holds
    QTest::addColumn<QString>("clicks");  // in the welcome window, in order
    QTest::addColumn<QString>("chosen");  // "db": the folder's database; "": the proposal
    QTest::addColumn<QString>("outcome"); // "samples", "one article", "ends"
    const char* rows[][5] = {
        {"no preferences file: new database with samples", "no-ini", "chkSample cmdCreate", "",
         "samples"},
        {"empty path: new database without samples", "empty-path", "cmdCreate", "", "one article"},
        {"no path key: open the existing one", "no-key", "cmdOpen", "db", "one article"},
        {"no Ini folder: preferences in the user's folder", "no-ini-folder", "cmdCreate", "",
         "one article"},
        {"an existing file is not overwritten", "no-ini", "cmdCreate cmdQuit", "db", "ends"},
        {"quit", "no-ini", "cmdQuit", "", "ends"},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[1] << row[2] << row[3] << row[4];
}

void tst_Welcome::firstStart()
{
    QFETCH(QString, setup);
    QFETCH(QString, clicks);
    QFETCH(QString, chosen);
    QFETCH(QString, outcome);
    TestFolder folder;
    QFile::remove(QDir(m_user.filePath("home/Documents")).filePath("Helpdesk.ardentry.db"));
    QDir(m_user.filePath("config")).removeRecursively();
    if (setup == "no-ini" || setup == "no-ini-folder")
        QVERIFY(QFile::remove(folder.iniPath()));
    if (setup == "no-ini-folder")
        QVERIFY(QDir(folder.path("Ini")).removeRecursively());
    if (setup == "empty-path")
        folder.writeFile("Ini/arprefs.ini", "[General]\r\nPath=\r\n");
    if (setup == "no-key")
        folder.writeFile("Ini/arprefs.ini", "[General]\r\nSearchString=printer\r\n");
    const QString iniPath = setup == "no-ini-folder"
                                ? m_user.filePath("config/Ardentry/arprefs.ini")
                                : folder.iniPath();

    MessageCatcher messages;
    int welcomes = 0;
    QString proposed;
    QString created;
    messages.onOtherDialog([&](QWidget* dialog) {
        if (auto* chooser = qobject_cast<QFileDialog*>(dialog)) {
            proposed = chooser->selectedFiles().value(0);
            if (!chosen.isEmpty())
                chooser->selectFile(folder.dbPath());
            created = chooser->selectedFiles().value(0);
            static_cast<QDialog*>(chooser)->accept();
            return;
        }
        auto* welcome = qobject_cast<frmWelcome*>(dialog);
        QVERIFY(welcome);
        ++welcomes;
        welcome->show();
        QVERIFY(QTest::qWaitForWindowExposed(welcome));
        for (const QString& name : clicks.split(' ')) {
            auto* button = welcome->findChild<QAbstractButton*>(name);
            QVERIFY(button && !button->accessibleName().isEmpty());
            QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    mdlMain app(folder.folder());
    const std::unique_ptr<frmMain> window = startArdentry(app);
    QCOMPARE(welcomes, 1);
    if (outcome == "ends") {
        QVERIFY(!window);
        QCOMPARE(messages.texts().size(), chosen.isEmpty() ? 0 : 1); // "... exists already."
        QVERIFY(ProfileFile(iniPath).read("General", "Path").isEmpty());
        return;
    }
    QVERIFY(window);
    QVERIFY(messages.texts().isEmpty());
    const QString database =
        chosen.isEmpty() ? m_user.filePath("home/Documents/Helpdesk.ardentry.db") : folder.dbPath();
    if (clicks.contains("cmdCreate"))
        QCOMPARE(proposed, database);
    QCOMPARE(created, database);
    QCOMPARE(ProfileFile(iniPath).read("General", "Path"), database);
    QCOMPARE(app.IniFile(), iniPath);
    QCOMPARE(window->display().windowTitle(), database);
    QCOMPARE(app.rsMain.recordCount() > 1, outcome == "samples");
    QVERIFY(!window->windowIcon().isNull());
    QTRY_VERIFY(window->isVisible());
}

void tst_Welcome::chooseAnother_data()
{
    QTest::addColumn<bool>("forThisRun"); // the failing database came from the command line
    QTest::newRow("stored path: the choice is stored") << false;
    QTest::newRow("command line: the choice is for this run only") << true;
}

void tst_Welcome::chooseAnother()
{
    QFETCH(bool, forThisRun);
    TestFolder folder;
    const QString missing = folder.path("moved-away.db");
    const QString stored = forThisRun ? folder.path("stored.db") : missing;
    folder.writeFile("Ini/arprefs.ini", ("[General]\r\nPath=" + stored + "\r\n").toUtf8());
    const QByteArray ini = contents(folder.iniPath());

    MessageCatcher messages;
    messages.answer(QMessageBox::Open); // "Choose another database..."
    QString startFolder;
    messages.onOtherDialog([&](QWidget* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(chooser);
        startFolder = chooser->directory().absolutePath();
        chooser->selectFile(folder.dbPath());
        static_cast<QDialog*>(chooser)->accept();
    });
    mdlMain app(folder.folder());
    if (forThisRun)
        app.setDatabaseForThisRun(missing);
    const std::unique_ptr<frmMain> window = startArdentry(app);
    QVERIFY(window);
    QCOMPARE(messages.seen.size(), 1);
    QVERIFY(messages.seen.first().text.startsWith("Ardentry cannot start.\n\n"));
    QCOMPARE(messages.seen.first().buttons, QMessageBox::Open | QMessageBox::Close);
    QCOMPARE(startFolder, QDir(folder.folder()).absolutePath()); // where the missing one was
    QCOMPARE(app.dbConnection.path(), folder.dbPath());
    if (forThisRun)
        QCOMPARE(contents(folder.iniPath()), ini);
    else
        QCOMPARE(app.StoredDatabasePath(), folder.dbPath());
}

void tst_Welcome::server_data()
{
    QTest::addColumn<QStringList>("answers"); // to each dialog in turn; "" cancels
    QTest::addColumn<QString>("said");        // the start of each message, "|" between
    QTest::addColumn<bool>("started");        // else the welcome window stays, then Quit
    const QString right = "s3cret pass'word";
    QTest::newRow("address that does not read, then the password")
        << QStringList{"postgresql://clerk:Secret@nowhere", "$clerk", "wrong", right}
        << "This server address cannot be used.\n\nThe server address "
           "\"postgresql://clerk@nowhere/\" names no database"
        << true;
    QTest::newRow("password in the address") << QStringList{"$secret"} << "" << true;
    QTest::newRow("no server there") << QStringList{"postgresql://clerk@%2Fnowhere/kb"}
                                     << "Ardentry cannot connect to the server." << false;
    QTest::newRow("password cancelled") << QStringList{"$clerk", ""} << "" << false;
}

// "Connect to a server...": the address, the password while the server wants one; the address
// is stored without it.
void tst_Welcome::server()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, said);
    QFETCH(bool, started);
    TestFolder folder(TestFolder::Engine::Server);
    const QString clerk = QString(folder.dbPath()).replace("//ardentry@", "//clerk@");
    answers.replaceInStrings("$clerk", clerk);
    answers.replaceInStrings("$secret",
                             QString(clerk).replace("clerk@", "clerk:s3cret%20pass'word@"));
    folder.writeFile("Ini/arprefs.ini", "[General]\r\nPath=\r\n");
    MessageCatcher messages;
    int asked = 0;
    messages.onOtherDialog([&](QWidget* dialog) {
        if (auto* welcome = qobject_cast<frmWelcome*>(dialog)) {
            welcome->show();
            QVERIFY(QTest::qWaitForWindowExposed(welcome));
            QTest::mouseClick(welcome->cmdServer, Qt::LeftButton);
            if (welcome->result() != QDialog::Accepted)
                QTest::mouseClick(welcome->cmdQuit, Qt::LeftButton);
            return;
        }
        auto* box = dialog->findChild<QLineEdit*>();
        const QString answer = answers.value(asked++);
        QVERIFY(box);
        QCOMPARE(box->echoMode() == QLineEdit::Password, dialog->objectName() == "frmPassword");
        if (answer.isEmpty())
            return static_cast<QDialog*>(dialog)->reject();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, answer);
        QTest::keyClick(box, Qt::Key_Return);
    });
    mdlMain app(folder.folder());
    const std::unique_ptr<frmMain> window = startArdentry(app);
    QCOMPARE(asked, answers.size());
    QCOMPARE(messages.texts().join('|').left(said.size()), said);
    QCOMPARE(messages.texts().size(), int(said.count('|')) + int(!said.isEmpty()));
    QCOMPARE(bool(window), started);
    QCOMPARE(app.StoredDatabasePath(), window ? clerk : QString());
    QVERIFY(!contents(folder.iniPath()).contains("s3cret"));
    if (window)
        QCOMPARE(app.rsMain.recordCount(), 1);
}

void tst_Welcome::accessDatabase_data()
{
    QTest::addColumn<QString>("file");   // of the Access test databases
    QTest::addColumn<int>("answer");     // to the question
    QTest::addColumn<QString>("opened"); // "beside", "server"; "": the welcome window again
    QTest::newRow("Yes: converted beside it and opened")
        << "helpdesk-2000.mdb" << int(QMessageBox::Yes) << "beside";
    QTest::newRow("No: nothing is made") << "helpdesk-2000.mdb" << int(QMessageBox::No) << "";
    QTest::newRow("onto a server") << "helpdesk-2000.mdb" << int(QMessageBox::Save) << "server";
    QTest::newRow("no help-desk tables: said, nothing asked")
        << "jackcess/V2003/testV2003.mdb" << int(QMessageBox::NoButton) << "";
}

// An Access database chosen with "Open an existing database..." in the welcome window.
void tst_Welcome::accessDatabase()
{
    QFETCH(QString, file);
    QFETCH(int, answer);
    QFETCH(QString, opened);
    TestFolder folder;
    QVERIFY(QFile::remove(folder.iniPath()));
    const QString access = folder.path(QFileInfo(file).fileName());
    QVERIFY(QFile::copy(QStringLiteral(ARDENTRY_ACCESS_DATA "/") + file, access));
    const QByteArray original = contents(access);
    const QString server = opened == "server" ? folder.newServerDatabase() : QString();

    MessageCatcher messages;
    if (answer != QMessageBox::NoButton)
        messages.answer(QMessageBox::StandardButton(answer));
    int welcomes = 0;
    messages.onOtherDialog([&](QWidget* dialog) {
        if (auto* chooser = qobject_cast<QFileDialog*>(dialog)) {
            chooser->selectFile(access);
            static_cast<QDialog*>(chooser)->accept();
        } else if (auto* ask = qobject_cast<QInputDialog*>(dialog)) {
            ask->setTextValue(server);
            ask->accept();
        } else if (auto* welcome = qobject_cast<frmWelcome*>(dialog)) {
            // Open the Access file; shown again after it, quit.
            QTest::mouseClick(
                welcome->findChild<QAbstractButton*>(++welcomes == 1 ? "cmdOpen" : "cmdQuit"),
                Qt::LeftButton);
        }
    });
    mdlMain app(folder.folder());
    const std::unique_ptr<frmMain> window = startArdentry(app);
    QCOMPARE(contents(access), original); // the Access file is only read
    const QString beside = folder.path(QFileInfo(file).completeBaseName() + ".ardentry.db");
    QCOMPARE(QFile::exists(beside), opened == "beside");
    QVERIFY2(messages.texts().value(0).startsWith(answer == QMessageBox::NoButton
                                                      ? access + " is an Access database, but"
                                                      : "This is an Access database"),
             qPrintable(messages.texts().join('\n')));
    if (opened.isEmpty()) {
        QVERIFY(!window);
        QCOMPARE(welcomes, 2);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(ProfileFile(folder.iniPath()).read("General", "Path").isEmpty());
        return;
    }
    QVERIFY(window);
    QVERIFY(messages.texts().value(1).startsWith("The Access database was converted into"));
    QCOMPARE(app.StoredDatabasePath(), opened == "beside" ? beside : server);
    QCOMPARE(app.rsMain.recordCount(), 60);
}

QTEST_MAIN(tst_Welcome)
#include "tst_welcome.moc"
