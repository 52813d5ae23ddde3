// The upgrade run end to end: centrald's upgrade folder on loopback, a temporary program folder, real processes.
#include "UpgradeFixture.h"

#include "platform/os/Process.h"
#include "updater/HttpFetch.h"

#include <QFileInfo>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

// Each list keeps the texts of one view callback in call order; messages are stored as
// "title|text".
struct Recorded {
    QStringList info1, info2, messages;
};

class UpgradeRun : public UpgradeFixture {
protected:
    // The view sets no progress, event or bring-to-front callbacks; Upgrader checks each callback
    // and skips the unset ones.
    Upgrader::Outcome run(const QStringList& extraArgs = {}) {
        UpgradeView view;
        view.setInfo1 = [this](const QString& s) { seen.info1.append(s); };
        view.setInfo2 = [this](const QString& s) { seen.info2.append(s); };
        view.showMessage = [this](const QString& text, const QString& title) {
            seen.messages.append(title + QLatin1Char('|') + text);
        };
        Upgrader u(folder.path(), QStringLiteral("vamoru"), baseUrl(), extraArgs, HttpFetch(), view);
        return u.run();
    }

    // The installed client: a copy of the stamped test program, running.
    qint64 installRunningClient() {
        const QString path = local(QStringLiteral("vamoru"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(STAMPED_PROGRAM), path));
        qint64 pid = 0;
        EXPECT_TRUE(os::StartDetached(path, {}, folder.path(), &pid));
        EXPECT_TRUE(waitUntil([&] { return os::FindProcesses(path).contains(pid); }));
        running.append(path);
        return pid;
    }

    void TearDown() override {
        // Ends every client the test started before the folder is torn down.
        os::EndProcesses(running, 200);
        UpgradeFixture::TearDown();
    }

    // Returns a readable text instead of failing, so the EXPECT shows what went wrong.
    QString started() const {
        const QString path = local(QStringLiteral("started.txt"));
        if (!waitUntil([&] { return QFile::exists(path); }))
            return QStringLiteral("<not started>");
        return QString::fromUtf8(read(path));
    }

    Recorded seen;
    QStringList running;
};

TEST_F(UpgradeRun, InstallsANewVersionWithBackupsAndStartsItWithTheArguments) {
    installRunningClient();
    const QByteArray oldClient = read(local(QStringLiteral("vamoru")));
    write(local(QStringLiteral("lib.so")), "old lib");
    const QByteArray client = recorderScript("2.0");
    // A large file makes the size and progress texts show real numbers.
    const QByteArray lib = QByteArray(300000, 'L');
    publish(QStringLiteral("vamoru"), client);
    publish(QStringLiteral("lib.so"), lib);
    // The manifest uses CRLF line ends, an unrelated section, an empty name and an uppercase
    // checksum. "vamoru;;lib.so;" splits into vamoru, "", lib.so, "" and the sums into A, "", B.
    // The empty names are skipped, but the index still advances, so lib.so is paired with sums[2],
    // which is B.
    publishManifest("[Nuvelt]\r\nversion=9\r\n[vamoru]\r\nversion=1.0.0.2\r\nfiles=vamoru;;lib.so;\r\nsha256=" +
                    sha256Hex(client).toUpper() + ";;" + sha256Hex(lib) + "\r\n");

    ASSERT_EQ(run({QStringLiteral("x"), QStringLiteral("y")}), Upgrader::Outcome::Upgraded) << seen.messages.join(
        QLatin1Char('\n')).toStdString();

    EXPECT_EQ(started(), QStringLiteral("x\ny\n"));
    // KillRunning ended the old client that was running from this path.
    EXPECT_TRUE(os::FindProcesses(local(QStringLiteral("vamoru"))).isEmpty());
    const auto files = contents();
    std::map<QString, QByteArray> expected{{QStringLiteral("vamoru"), client},
                                           {QStringLiteral("vamoru_bak"), oldClient},
                                           {QStringLiteral("lib.so"), lib},
                                           {QStringLiteral("lib.so_bak"), "old lib"},
                                           {QStringLiteral("started.txt"), "x\ny\n"}};
    EXPECT_EQ(files, expected);
    // vamoru is first in the list, so it is written as a program; lib.so is neither first nor
    // starts with an ELF header or "#!".
    EXPECT_TRUE(QFileInfo(local(QStringLiteral("vamoru"))).isExecutable());
    EXPECT_FALSE(QFileInfo(local(QStringLiteral("lib.so"))).isExecutable());
    EXPECT_TRUE(seen.messages.isEmpty());
    // One info1 text per listed file; the empty names produce none.
    EXPECT_EQ(seen.info1, (QStringList{QStringLiteral("请稍候,正在下载vamoru"), QStringLiteral("请稍候,正在下载lib.so")}));
    EXPECT_TRUE(seen.info2.contains(QStringLiteral("文件大小: 300000")));
    EXPECT_TRUE(seen.info2.contains(QStringLiteral("已下载：300000 字节/总计： 300000 字节.")));
    // The last update comes from the end of the final download.
    EXPECT_EQ(seen.info2.last(), QStringLiteral("完成"));
}

struct VersionCase {
    const char* name;
    QByteArray stamp;     // of the installed client
    QByteArray manifest;  // the client's section without "files"
    bool upgrades;
};

TEST_F(UpgradeRun, UpgradesOnlyWhenTheVersionTextsDiffer) {
    const VersionCase cases[] = {
        {"equal", "2.0.0.72", "version=2.0.0.72", false},
        {"compared as text", "2.0.0.73", "version=2.0.0.073", true},
        {"no version key", "2.0.0.72", "", true},
        {"no stamp against zeros", "", "version=0.0.0.0", false},
    };
    publish(QStringLiteral("vamoru"), recorderScript("new"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearFolder();
        // The "no stamp" case writes bytes without any stamp; it is expected to count as equal to
        // a version of all zeros.
        const QByteArray installed = c.stamp.isEmpty() ? QByteArray("no stamp here") : stampedBytes(c.stamp);
        write(local(QStringLiteral("vamoru")), installed, true);
        publishManifest("[vamoru]\n" + c.manifest + "\nfiles=vamoru\n");
        const auto before = contents();
        const auto outcome = run({QStringLiteral("v")});
        if (c.upgrades) {
            EXPECT_EQ(outcome, Upgrader::Outcome::Upgraded);
            EXPECT_EQ(read(local(QStringLiteral("vamoru_bak"))), installed);
            EXPECT_EQ(started(), QStringLiteral("v\n"));
        } else {
            EXPECT_EQ(outcome, Upgrader::Outcome::UpToDate);
            // Gives a wrongly started client time to write started.txt, so that it would show up
            // in the comparison.
            QThread::msleep(100);
            EXPECT_EQ(contents(), before);
        }
        // The manifest is downloaded into the program folder in every row, whatever the outcome.
        EXPECT_TRUE(QFile::exists(local(QStringLiteral("version.ini"))));
    }
}

TEST_F(UpgradeRun, AMissingClientIsUpgraded) {
    // The hand-over: the running client has renamed its own file to the backup name.
    installRunningClient();
    const QByteArray oldClient = read(local(QStringLiteral("vamoru")));
    ASSERT_TRUE(QFile::rename(local(QStringLiteral("vamoru")), local(QStringLiteral("vamoru_bak"))));
    // The client keeps running under its backup name, so TearDown must end it there as well.
    running.append(local(QStringLiteral("vamoru_bak")));
    ASSERT_FALSE(os::FindProcesses(local(QStringLiteral("vamoru_bak"))).isEmpty());
    const QByteArray client = recorderScript("new");
    publish(QStringLiteral("vamoru"), client);
    publishManifest("[vamoru]\nversion=7.6.5.4\nfiles=vamoru\n");
    ASSERT_EQ(run({QStringLiteral("a")}), Upgrader::Outcome::Upgraded);
    EXPECT_EQ(started(), QStringLiteral("a\n"));
    EXPECT_EQ(read(local(QStringLiteral("vamoru"))), client);
    EXPECT_EQ(read(local(QStringLiteral("vamoru_bak"))), oldClient);
    // KillRunning ends processes of both the target path and its backup path.
    EXPECT_TRUE(os::FindProcesses(local(QStringLiteral("vamoru_bak"))).isEmpty());
}

struct FailureCase {
    const char* name;
    bool handedOver;       // the client moved itself to vamoru_bak before the updater started
    bool publishManifest;  // else version.ini is missing on the server
    bool publishLib;       // else the second download fails
    bool wrongChecksum;
    const char* message;   // part of the error text
};

// In the manifest-missing row, FileList is still empty when the failure happens. RestoreFiles then
// adds the missing target by itself and renames vamoru_bak back.
TEST_F(UpgradeRun, AFailureRestoresEveryBackupAndLeavesARunnableClient) {
    const FailureCase cases[] = {
        {"second of two downloads fails", false, true, false, false, "404"},
        {"wrong checksum", false, true, true, true, "文件校验失败：vamoru"},
        {"second download fails after the hand-over", true, true, false, false, "404"},
        {"manifest missing after the hand-over", true, false, true, false, "404"},
    };
    const QByteArray oldClient = stampedBytes("1.0.0.1");
    const QByteArray client = recorderScript("new");
    publish(QStringLiteral("vamoru"), client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorded texts are reset so each row counts only its own message.
        seen = {};
        clearFolder();
        // A file listed but absent from the upgrade folder: centrald answers 404.
        unpublish(QStringLiteral("lib.so"));
        // Each row starts with nothing published except vamoru; the row then publishes what it
        // needs.
        unpublish(QStringLiteral("version.ini"));
        write(local(c.handedOver ? QStringLiteral("vamoru_bak") : QStringLiteral("vamoru")), oldClient, true);
        write(local(QStringLiteral("lib.so")), "old lib");
        if (c.publishLib)
            publish(QStringLiteral("lib.so"), "new lib");
        if (c.publishManifest)
            publishManifest("[vamoru]\nversion=1.0.0.2\nfiles=vamoru;lib.so\nsha256=" +
                            (c.wrongChecksum ? sha256Hex("other") : sha256Hex(client)) + "\n");

        EXPECT_EQ(run(), Upgrader::Outcome::Failed);
        ASSERT_EQ(seen.messages.size(), 1);
        EXPECT_TRUE(seen.messages[0].startsWith(QStringLiteral("提示|下载发生错误：\n"))) << seen.messages[0].toStdString();
        EXPECT_TRUE(seen.messages[0].contains(QString::fromUtf8(c.message))) << seen.messages[0].toStdString();
        std::map<QString, QByteArray> expected{{QStringLiteral("vamoru"), oldClient},
                                               {QStringLiteral("lib.so"), "old lib"}};
        EXPECT_EQ(contents(), expected);
        // A rename keeps the file mode, so the restored client stays executable.
        EXPECT_TRUE(QFileInfo(local(QStringLiteral("vamoru"))).isExecutable());
    }
}

TEST_F(UpgradeRun, ABadNameInTheFileListTouchesNothing) {
    const qint64 pid = installRunningClient();
    write(local(QStringLiteral("lib.so")), "old lib");
    publish(QStringLiteral("vamoru"), recorderScript("new"));
    // Covers parent references, a subfolder, the dot names, a backslash and an absolute path; each
    // is rejected by IsPlainFileName.
    for (const char* bad : {"../evil", "sub/lib.so", "..", ".", "a\\b", "/tmp/x"}) {
        SCOPED_TRACE(bad);
        seen = {};
        publishManifest(QByteArray("[vamoru]\nversion=1.0.0.2\nfiles=vamoru;") + bad + "\n");
        const auto before = contents();
        EXPECT_EQ(run(), Upgrader::Outcome::Failed);
        EXPECT_EQ(seen.messages,
                  QStringList{QStringLiteral("提示|下载发生错误：\n升级文件名无效：") + QString::fromUtf8(bad)});
        EXPECT_EQ(contents(), before);
        // ReadFileList throws before KillRunning runs, so the installed client is never ended.
        EXPECT_TRUE(os::FindProcesses(local(QStringLiteral("vamoru"))).contains(pid));
    }
}

TEST_F(UpgradeRun, AListOfOnlyEmptyNamesFailsAndKeepsTheClient) {
    write(local(QStringLiteral("vamoru_bak")), stampedBytes("1.0.0.1"), true);
    // "files=;" splits into two empty names, which are both skipped. The empty list then throws,
    // and RestoreFiles renames vamoru_bak to the missing target.
    publishManifest("[vamoru]\nversion=1.0.0.2\nfiles=;\n");
    EXPECT_EQ(run(), Upgrader::Outcome::Failed);
    ASSERT_EQ(seen.messages.size(), 1);
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{QStringLiteral("vamoru"), stampedBytes("1.0.0.1")}}));
}


// A peer that announces more bytes than it sends and then closes: centrald never cuts a file short.
class CuttingPeer {
public:
    CuttingPeer(QByteArray manifest, QByteArray start) : manifest_(std::move(manifest)), start_(std::move(start)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zero-initialised address has port 0, so the system picks a free port; getsockname
        // then reads that port back.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(a.sin_port);
        serving_ = std::thread([this] { serve(); });
    }
    ~CuttingPeer() {
        // serve() polls with a 50 ms timeout, so it sees stop_ and returns shortly after it is
        // set, and join does not hang.
        stop_ = true;
        serving_.join();
        ::close(fd_);
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/upgrade").arg(port_); }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0)
                continue;
            std::string request;
            char buf[4096];
            // Reads only until the end of the request headers; a closed or failing receive ends
            // the read early.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                request.append(buf, size_t(n));
            }
            // The trailing space matches the end of the request-line path, so only the manifest
            // request counts.
            const bool isManifest = request.find("/version.ini ") != std::string::npos;
            const QByteArray& body = isManifest ? manifest_ : start_;
            // Other files are announced at 100 times their size, so the connection closes long
            // before the announced length is reached.
            const qint64 announced = isManifest ? body.size() : body.size() * 100;
            const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(announced) +
                                     "\r\nConnection: close\r\n\r\n" + body;
            (void)::send(c, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    QByteArray manifest_, start_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread serving_;
};

TEST_F(UpgradeRun, ADownloadCutShortIsNotInstalled) {
    const QByteArray oldClient = stampedBytes("1.0.0.1");
    write(local(QStringLiteral("vamoru")), oldClient, true);
    CuttingPeer peer("[vamoru]\nversion=1.0.0.2\nfiles=vamoru\n", recorderScript("new"));
    UpgradeView view;
    view.showMessage = [this](const QString& text, const QString&) { seen.messages.append(text); };
    Upgrader u(folder.path(), QStringLiteral("vamoru"), peer.baseUrl(), {}, HttpFetch(), view);
    EXPECT_EQ(u.run(), Upgrader::Outcome::Failed);
    EXPECT_EQ(seen.messages.size(), 1);
    // The cut download must fail, and the backup must be renamed back, leaving only the old
    // client.
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{QStringLiteral("vamoru"), oldClient}}));
}

}  // namespace
