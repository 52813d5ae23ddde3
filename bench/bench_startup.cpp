// Start-up: from starting the client to its login dialog shown, against a minimal Qt Widgets program that
// shows one dialog. Both run as processes on the offscreen platform and end as soon as their dialog is up
// (the client through VAMORU_QUIT_AT_LOGIN); the client's version check meets a closed loopback port.
//
// The minimal dialog carries one Chinese caption. A dialog without any text never starts Qt's font
// system (fontconfig, the CJK face, shaping), which costs more than a third of that empty program's whole
// run and which every dialog of this client needs; the empty dialog's figure is printed beside it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <cstring>

namespace {

constexpr char kMinimalFlag[] = "--minimal-dialog";
constexpr char kEmptyFlag[] = "--empty-dialog";

int MinimalDialog(int argc, char** argv, bool withCaption)
{
    QApplication app(argc, argv);
    QDialog dialog;
    if (withCaption)
        new QLabel(QStringLiteral("系统登录"), &dialog);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(QDialog::Rejected); });
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}

QString g_self;
QString g_clientFolder;

// Runs the program to its dialog; its wall time in ms, or a negative value when it did not get there.
double RunToDialog(const QString& program, const QStringList& args, const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VAMORU_QUIT_AT_LOGIN"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now();
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Contender {
    const char* name;
    QString program;
    QStringList args;
    QString folder;
    std::vector<double> times;
};
std::vector<Contender> g_contenders;

// The programs take turns within every round, so that a change of load on the machine meets all of them
// alike; medians keep a stray slow start from deciding the figure.
void BM_StartUpRounds(benchmark::State& state)
{
    for (auto _ : state) {
        for (size_t i = 0; i < g_contenders.size(); ++i) {
            Contender& c = g_contenders[(i + state.iterations()) % g_contenders.size()];
            const double ms = RunToDialog(c.program, c.args, c.folder);
            if (ms < 0) {
                state.SkipWithError("a program did not reach its dialog");
                return;
            }
            c.times.push_back(ms);
        }
    }
    for (const Contender& c : g_contenders)
        state.counters[c.name] = Median(c.times);
}

BENCHMARK(BM_StartUpRounds)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kMinimalFlag) == 0)
        return MinimalDialog(argc, argv, true);
    if (argc > 1 && std::strcmp(argv[1], kEmptyFlag) == 0)
        return MinimalDialog(argc, argv, false);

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

    g_contenders = {
        {"client_ms", QDir(g_clientFolder).filePath(QStringLiteral("vamoru")), {}, g_clientFolder, {}},
        {"minimal_ms", g_self, {QString::fromLatin1(kMinimalFlag)}, QDir::tempPath(), {}},
        {"empty_ms", g_self, {QString::fromLatin1(kEmptyFlag)}, QDir::tempPath(), {}},
    };

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double clientMs = Median(g_contenders[0].times), minimal = Median(g_contenders[1].times),
                 empty = Median(g_contenders[2].times);
    std::printf("start-up to the login dialog / minimal dialog program (medians): %.2fx (goal at most 1.3x)\n",
                minimal > 0 ? clientMs / minimal : 0);
    std::printf("  (for information: / a dialog without any text: %.2fx)\n", empty > 0 ? clientMs / empty : 0);
    benchmark::Shutdown();
    return 0;
}
