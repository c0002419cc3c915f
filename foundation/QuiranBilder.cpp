#include "foundation/QuiranBilder.h"

#include "foundation/QuiranDialogService.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>

#include <vector>

#include <fontconfig/fontconfig.h>

namespace {

// Through Qt's SVG picture plugin, which brings the SVG library along with the first SVG read instead
// of at every start. Drawn at the picture's own size on transparent ground; 100 x 100 when it has none.
QImage svgBild(QIODevice* geraet) {
    QImageReader reader(geraet, "svg");
    if (!reader.canRead())
        return QImage();
    if (reader.size().isEmpty()) {
        // Nothing to draw takes no room of its own.
        QImage leer(100, 100, QImage::Format_ARGB32_Premultiplied);
        leer.fill(Qt::transparent);
        return leer;
    }
    return reader.read();
}

bool istSvg(const QString& datei) {
    return datei.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// The picture the bytes of the file datei hold, from a file or from memory alike.
QImage dekodiere(QIODevice* geraet, const QString& datei) {
    if (istSvg(datei))
        return svgBild(geraet);
    QImageReader reader(geraet);
    reader.setDecideFormatFromContent(true);
    QImage bild = reader.read();
    // Kept in the formats the screen draws from, so that drawing a picture or making a pixmap of it
    // converts nothing on the main thread: pictures decoded ahead come ready.
    if (!bild.isNull())
        bild.convertTo(bild.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return bild;
}

QImage dekodiereDatei(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return QImage();
    return dekodiere(&f, datei);
}

// What a kept picture was decoded from: a file changed on disk since is decoded anew.
struct TBildStand {
    QDateTime geaendert;
    qint64 groesse = -1;
    bool operator==(const TBildStand&) const = default;
};

TBildStand bildStand(const QString& datei) {
    const QFileInfo info(datei);
    return {info.lastModified(), info.size()};
}

// The picture of datei in the way art names, kept while the file is as stand says; otherwise
// dekodiereJetzt decodes it and it is kept.
QImage gemerkt(const QString& datei, quintptr art, const TBildStand& stand,
               const std::function<QImage()>& dekodiereJetzt) {
    static QMutex schutz;
    static QWaitCondition fertig;
    static QHash<QPair<QString, quintptr>, QPair<TBildStand, QImage>> bilder;
    static QSet<QPair<QString, quintptr>> inArbeit;
    const auto schluessel = qMakePair(datei, art);
    QMutexLocker lock(&schutz);
    for (;;) {
        const auto e = bilder.constFind(schluessel);
        if (e != bilder.constEnd() && e->first == stand)
            return e->second;
        if (!inArbeit.contains(schluessel))
            break;
        // The main thread asks for the start's pictures in about the order the thread ahead decodes them:
        // it waits for the one under way instead of decoding it a second time.
        fertig.wait(&schutz);
    }
    inArbeit.insert(schluessel);
    // Decoded outside the lock: a thread asking for another picture meanwhile is not held up.
    lock.unlock();
    QImage bild = dekodiereJetzt();
    lock.relock();
    inArbeit.remove(schluessel);
    bilder.insert(schluessel, qMakePair(stand, bild));
    fertig.wakeAll();
    return bild;
}

} // namespace

void meldeFehlendesBild(const QString& filePath) {
    // Pages draw their pictures on every refresh: one line per file is enough to find what is missing. A
    // picture without a name is none that is missing.
    if (filePath.isEmpty())
        return;
    static QMutex schutz;
    static QSet<QString> gemeldet;
    {
        const QMutexLocker lock(&schutz);
        if (gemeldet.contains(filePath))
            return;
        gemeldet.insert(filePath);
    }
    writelnKonsole(QStringLiteral("Bild nicht gefunden: %1").arg(filePath));
}

QString bildDatei(const QString& filePath) {
    if (filePath.isEmpty())
        return QString();
    const QFileInfo info(filePath);
    const QString suffix = info.suffix().toLower();
    const bool metafile = suffix == QLatin1String("wmf") || suffix == QLatin1String("emf");
    if (!metafile && info.isFile())
        return filePath;
    const QString basis = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (const char* ersatz : {".svg", ".png"}) {
        const QString kandidat = basis + QLatin1String(ersatz);
        if (QFileInfo(kandidat).isFile())
            return kandidat;
    }
    return QString();
}

QImage gemerktesBild(const QString& datei, QImage (*dekodiere)(const QString& datei)) {
    return gemerkt(datei, reinterpret_cast<quintptr>(dekodiere), bildStand(datei),
                   [&] { return dekodiere(datei); });
}

namespace {

// The picture of an existing file, decoded once and kept.
QImage dekodiertesBild(const QString& datei) {
    return gemerktesBild(datei, dekodiereDatei);
}

// A picture file's bytes, read ahead.
struct TGelesenesBild {
    QString datei;
    TBildStand stand;
    QByteArray daten;
};

// Kept as dekodiertesBild keeps the file's picture, decoded from the bytes read ahead.
void merkeGelesenesBild(TGelesenesBild& gelesen) {
    gemerkt(gelesen.datei, reinterpret_cast<quintptr>(&dekodiereDatei), gelesen.stand, [&] {
        QBuffer puffer(&gelesen.daten);
        puffer.open(QIODevice::ReadOnly);
        return dekodiere(&puffer, gelesen.datei);
    });
}

} // namespace

TStartImVoraus::TStartImVoraus(QStringList bildDateien, std::function<void()> nachAnwendung)
    : faden(
          [this, dateien = std::move(bildDateien), danach = std::move(nachAnwendung)](std::stop_token halt) {
              // Until the application object stands only the files are read: decoding a picture asks Qt's
              // plugin loader, whose paths and plugins the main thread's application object is setting up.
              std::vector<TGelesenesBild> gelesen;
              for (const QString& datei : dateien) {
                  if (halt.stop_requested())
                      return;
                  // A missing picture is told by the thread that draws it.
                  const QString vorhanden = bildDatei(datei);
                  if (vorhanden.isEmpty())
                      continue;
                  TGelesenesBild g{vorhanden, bildStand(vorhanden), {}};
                  QFile f(vorhanden);
                  if (!f.open(QIODevice::ReadOnly))
                      continue;
                  g.daten = f.readAll();
                  gelesen.push_back(std::move(g));
              }
              // Fontconfig loads its configuration, which Qt reads the font list from, without asking Qt for
              // anything: the longest part of reading the fonts runs while the screen is being connected.
              if (halt.stop_requested())
                  return;
              FcInit();
              {
                  std::unique_lock lock(sperre);
                  if (!anwendung.wait(lock, halt, [this] { return steht; }))
                      return;
              }
              for (TGelesenesBild& g : gelesen) {
                  if (halt.stop_requested())
                      return;
                  merkeGelesenesBild(g);
                  g.daten.clear();
              }
              // The font database serves every thread; the platform's list is read once for the run.
              QFontDatabase::families();
              if (danach && !halt.stop_requested())
                  danach();
          }) {}

void TStartImVoraus::anwendungSteht() {
    {
        const std::lock_guard lock(sperre);
        steht = true;
    }
    anwendung.notify_all();
}

QImage ladeBild(const QString& filePath) {
    const QString datei = bildDatei(filePath);
    if (datei.isEmpty()) {
        meldeFehlendesBild(filePath);
        return QImage();
    }
    return dekodiertesBild(datei);
}

QString base64MitZeilen(const QByteArray& daten) {
    const QByteArray b64 = daten.toBase64();
    QString text;
    text.reserve(b64.size() + b64.size() / 38 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        if (i > 0)
            text += QLatin1String("\r\n");
        text += QString::fromLatin1(b64.mid(i, 76));
    }
    return text;
}

QByteArray base64Lesen(const QString& text) {
    QByteArray rein;
    rein.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' ||
            u == '/' || u == '=')
            rein.append(static_cast<char>(u));
    }
    return QByteArray::fromBase64(rein);
}

QColor tColorZuQColor(quint32 bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}
