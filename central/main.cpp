// centrald --root DIR [--listen ADDR] [--port N] [--demo] [--clock "yyyy-mm-dd hh:mm:ss"]: runs the stand-in
// central server until SIGINT or SIGTERM. --clock starts the server's clock at that time; it runs on from there.
#include "central/ProcVouch.h"
#include "central/Server.h"

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace {

int usage() {
    std::fprintf(stderr, "usage: centrald --root DIR [--listen ADDR] [--port N] [--demo] [--clock \"yyyy-mm-dd hh:mm:ss\"]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The signals are taken by sigwait below; every thread started from here on inherits the block.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    central::ServerOptions options;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == u"--root" && hasValue) {
            options.root = args[++i];
        } else if (a == u"--listen" && hasValue) {
            options.listen = args[++i];
        } else if (a == u"--port" && hasValue) {
            bool ok = false;
            options.port = args[++i].toInt(&ok);
            if (!ok || options.port < 0 || options.port > 65535) return usage();
        } else if (a == u"--clock" && hasValue) {
            const auto start = central::Clock::parse(args[++i]);
            if (!start) return usage();
            options.clockStart = *start;
        } else if (a == u"--demo") {
            options.demo = true;
        } else {
            return usage();
        }
    }
    if (options.root.isEmpty()) return usage();
    try {
        central::Server server(options);
        server.start();
        // Requested inspection reports are generated in the background, as the real server does.
        central::InspectionReportJob reports(server);
        std::fprintf(stderr, "centrald: serving %s on %s:%d\n", options.root.toLocal8Bit().constData(),
                     options.listen.toLocal8Bit().constData(), server.port());
        int sig = 0;
        sigwait(&stopSignals, &sig);
        std::fprintf(stderr, "centrald: stopping (signal %d)\n", sig);
        server.stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "centrald: %s\n", e.what());
        return 1;
    }
    return 0;
}
