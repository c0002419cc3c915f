// Builds the new-project template "standard.adg" from its readable source: comments and the
// whitespace between elements are dropped, and the text is stored like every project file.

#include "foundation/Vizuruz_Converter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: quiran-mkvorlage <source.xml> <target.adg>\n");
        return 2;
    }
    QFile quelle(args.at(1));
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QString text = QString::fromUtf8(quelle.readAll());
    text.remove(
        QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
    text.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    text = text.trimmed();
    const QFileInfo ziel(args.at(2));
    if (!TVizuruz::saveFile(text, ziel.absolutePath() + QLatin1Char('/'), ziel.fileName(), true)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
