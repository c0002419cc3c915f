#include "unregister/wndQuiranRegisterInstaller.h"

#include <QCoreApplication>

#include <csignal>

// The helper reads no command line: it always unregisters for the user it runs as.
int main(int argc, char** argv) {
    // Started by the menu, standard output may be a pipe nobody reads any more: writing the closing
    // line there must not turn a finished run into a failed one.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quiran Registration"));
    return RunUnregister();
}
