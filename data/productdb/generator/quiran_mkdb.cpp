// Builds a product database file from its readable sources at build time.
// Usage: quiran-mkdb <source folder> <database file>

#include "ProduktdbGenerator.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: quiran-mkdb <source folder> <database file>\n";
        return 2;
    }
    const QString meldung = erzeugeProduktdatenbank(args.at(1), args.at(2));
    if (!meldung.isEmpty()) {
        err << "quiran-mkdb: " << args.at(1) << ": " << meldung << "\n";
        return 1;
    }
    return 0;
}
