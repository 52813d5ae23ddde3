// The updater's window and program: the marker, the timer, the buttons, the command line.
#include "UpgradeFixture.h"

#include "platform/os/FileVersion.h"
#include "updater/Down.h"
#include "updater/HttpFetch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// One application for the test program, ended before the program ends (so Qt frees its font caches).
class ApplicationEnvironment : public ::testing::Environment {
public:
    // SetUp runs once before any test; argc and argv are members so they stay valid for as long as
    // the QApplication holds on to them.
    void SetUp() override { app = std::make_unique<QApplication>(argc, argv); }
    void TearDown() override { app.reset(); }

private:
    int argc = 1;
    // Twelve characters plus the terminating zero give the 13 bytes.
    char name[13] = "test_updater";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

// Registered during static initialisation, and gtest takes ownership of the environment object.
[[maybe_unused]] ::testing::Environment* const applicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// Runs the event loop until `done` or `ms` passed.
bool spinUntil(const std::function<bool()>& done, int ms) {
    // Each pass handles events for at most 20 ms. The final call to done() counts a condition that
    // became true during the last pass, even when the time ran out.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class UpGradeForm : public UpgradeFixture {
protected:
    void SetUp() override {
        UpgradeFixture::SetUp();
        // The form reads these globals only when the upgrade starts, so each test resets them and
        // no values carry over from an earlier test.
        TargetFile = QStringLiteral("vamoru");
        BaseUrl = baseUrl();
        ExtraArgs = {};
    }
    // A form whose end and box are recorded instead of ending the test.
    std::unique_ptr<TfrmUpGrade> makeForm() {
        auto f = std::make_unique<TfrmUpGrade>(folder.path(), HttpFetch());
        // Ends are counted instead of leaving the event loop, so a test can check that the program
        // ends exactly once.
        f->EndProgram = [this] { ++ends; };
        f->ShowMessage = [this](const QString& text, const QString& title) {
            messages.append(title + QLatin1Char('|') + text);
        };
        return f;
    }
    int ends = 0;
    QStringList messages;
};

TEST_F(UpGradeForm, WithoutTheMarkerWaitsForTheUser) {
    publishManifest("[vamoru]\nversion=1.0.0.2\nfiles=vamoru\n");
    auto form = makeForm();
    form->show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("在线升级"));
    EXPECT_EQ(form->lblinfo1->text(), QStringLiteral("点击“开始升级”进行更新"));
    EXPECT_EQ(form->Timer1->interval(), 680);
    EXPECT_TRUE(form->Timer1->isActive());
    // 900 ms covers at least one 680 ms tick; without the marker that tick does nothing.
    spinUntil([] { return false; }, 900);
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("version.ini"))));
    EXPECT_EQ(ends, 0);
    // The click ends the program once. The following close() goes through closeEvent to
    // btnCloseClick, which returns early because ending_ is already set, so ends stays 1.
    form->btnClose->click();
    form->close();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("version.ini"))));
}

TEST_F(UpGradeForm, TheMarkerStartsTheUpgradeAndAnErrorIsShownInTheBox) {
    // With the marker present, the first timer tick removes it and clicks the start button; the
    // upgrade then runs without any user action.
    write(local(QStringLiteral("autodown")), {});
    write(local(QStringLiteral("vamoru_bak")), stampedBytes("1.0.0.1"), true);
    auto form = makeForm();
    form->show();
    EXPECT_EQ(form->lblinfo1->text(), QStringLiteral("发现有更新版本，正准备升级....."));
    // Nothing is published, so the manifest download fails.
    ASSERT_TRUE(spinUntil([&] { return ends > 0; }, 5000));
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("autodown"))));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("提示|下载发生错误：\n"))) << messages[0].toStdString();
    // The manifest failure makes RestoreFiles run. The target is missing, so its backup is renamed
    // back to vamoru.
    EXPECT_EQ(read(local(QStringLiteral("vamoru"))), stampedBytes("1.0.0.1"));
    EXPECT_EQ(ends, 1);
}

// Without these variables the child process has no display to connect to.
QProcessEnvironment bareEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// The folder must stay empty afterwards: the program leaves no marker, manifest or other file.
TEST_F(UpGradeForm, TheProgramWithoutArgumentsEndsAtOnceShowingNothing) {
    QProcess p;
    // No display at all: a program that made a window would fail here.
    p.setProcessEnvironment(bareEnvironment());
    p.setWorkingDirectory(folder.path());
    p.start(QStringLiteral(NUVELT_PROGRAM), {});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(UpGradeForm, TheProgramUpgradesAfterAHandOverAndStartsTheNewClient) {
    // Checks that the built updater carries the stamp version that the tests compare against.
    EXPECT_EQ(os::GetFileVersion(QStringLiteral(NUVELT_PROGRAM)), QStringLiteral(VAMORU_STAMP_VERSION));
    // What the client leaves behind when it hands over: the marker and its program file under the backup name.
    write(local(QStringLiteral("autodown")), {});
    write(local(QStringLiteral("vamoru_bak")), stampedBytes("1.0.0.1"), true);
    const QByteArray client = recorderScript("new");
    publish(QStringLiteral("vamoru"), client);
    publishManifest("[vamoru]\nversion=1.0.0.2\nfiles=vamoru\n");

    QProcess p;
    QProcessEnvironment env = bareEnvironment();
    // The offscreen platform lets the updater create its window without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder.path());
    // The target name and the upgrade URL come first; x and y are passed on to the new client.
    p.start(QStringLiteral(NUVELT_PROGRAM), {QStringLiteral("vamoru"), baseUrl(), QStringLiteral("x"),
                                             QStringLiteral("y")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The script writes started.tmp and then renames it, so once started.txt exists its content is
    // complete.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(local(QStringLiteral("started.txt"))); }));
    EXPECT_EQ(read(local(QStringLiteral("started.txt"))), QByteArray("x\ny\n"));
    EXPECT_EQ(read(local(QStringLiteral("vamoru"))), client);
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("autodown"))));
}

}  // namespace
