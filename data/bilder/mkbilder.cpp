// Turns the SVG sources of the program's pictures into the files the program reads.
// Usage: quiran_mkbilder <list> <svg folder> <image folder>
// Each list line: svg source, output path below the image folder, width, height. The format follows the
// output's extension; JPEG and BMP get a white background.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: quiran_mkbilder <list> <svg folder> <image folder>\n");
        return 2;
    }
    QFile liste(QString::fromLocal8Bit(argv[1]));
    if (!liste.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir quelle(QString::fromLocal8Bit(argv[2]));
    const QDir ziel(QString::fromLocal8Bit(argv[3]));
    QTextStream in(&liste);
    int fehler = 0;
    while (!in.atEnd()) {
        const QString zeile = in.readLine().trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList teile = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (teile.size() != 4) {
            std::fprintf(stderr, "bad line: %s\n", qPrintable(zeile));
            ++fehler;
            continue;
        }
        QSvgRenderer svg(quelle.filePath(teile.at(0)));
        if (!svg.isValid()) {
            std::fprintf(stderr, "bad svg: %s\n", qPrintable(teile.at(0)));
            ++fehler;
            continue;
        }
        const QString datei = ziel.filePath(teile.at(1));
        const QString endung = QFileInfo(datei).suffix().toLower();
        const bool deckend = endung == QLatin1String("jpg") || endung == QLatin1String("bmp");
        QImage bild(teile.at(2).toInt(), teile.at(3).toInt(),
                    deckend ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        bild.fill(deckend ? Qt::white : Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        svg.render(&p);
        p.end();
        QDir().mkpath(QFileInfo(datei).absolutePath());
        if (!bild.save(datei, nullptr, endung == QLatin1String("jpg") ? 95 : -1)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
            ++fehler;
        }
    }
    return fehler == 0 ? 0 : 1;
}
