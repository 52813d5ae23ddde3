// Start-up: from starting the client to its login dialog shown, against a minimal Qt Widgets program that
// shows one dialog. Both run as processes on the offscreen platform and end as soon as their dialog is up
// (the client through VAMORU_QUIT_AT_LOGIN); the client's version check meets a closed loopback port.
#include "bench/RatioReporter.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

constexpr char kMinimalFlag[] = "--minimal-dialog";

int MinimalDialog(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(QDialog::Rejected); });
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}

QString g_self;
QString g_clientFolder;

void RunToDialog(benchmark::State& state, const QString& program, const QStringList& args, const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VAMORU_QUIT_AT_LOGIN"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(folder);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(program, args);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("the program did not reach its dialog");
            return;
        }
    }
}

void BM_ClientToLoginDialog(benchmark::State& state)
{
    RunToDialog(state, QDir(g_clientFolder).filePath(QStringLiteral("vamoru")), {}, g_clientFolder);
}

void BM_MinimalDialog(benchmark::State& state)
{
    RunToDialog(state, g_self, {QString::fromLatin1(kMinimalFlag)}, QDir::tempPath());
}

BENCHMARK(BM_ClientToLoginDialog)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MinimalDialog)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kMinimalFlag) == 0)
        return MinimalDialog(argc, argv);

    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    // The client of the same build, in a folder of its own with settings that name a closed port.
    QTemporaryDir folder;
    g_clientFolder = folder.path();
    const QString client = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../app/vamoru"));
    if (!QFile::copy(client, folder.filePath(QStringLiteral("vamoru")))) {
        std::fprintf(stderr, "bench_startup: no client at %s (build the vamoru target)\n", qPrintable(client));
        return 1;
    }
    QFile settings(folder.filePath(QStringLiteral("settings.ini")));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write("[install]\r\nProductTitle=vamoru-bench-startup\r\nTelecomHost=127.0.0.1:1\r\nMobileHost=127.0.0.1:1\r\n");
    settings.close();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("start-up to the login dialog / minimal dialog program: %.2fx (goal at most 1.3x)\n",
                reporter.ratio("BM_ClientToLoginDialog/iterations:20", "BM_MinimalDialog/iterations:20"));
    benchmark::Shutdown();
    return 0;
}
