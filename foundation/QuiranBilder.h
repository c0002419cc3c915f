#pragma once

// Pictures for pages and printouts: loading with our own vector artwork in place of metafiles, and
// pictures passed as Base64 text.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Loads a picture file. A metafile name (".wmf", ".emf") stands for our own SVG of the same base name
// beside it, and any name whose file is missing falls back to an SVG or PNG of the same base name.
// Returns a null image when nothing can be read; a file that does not exist is written to the debug console,
// each file once in a run.
QImage ladeBild(const QString& filePath);
// The console line of ladeBild for a missing file, once per file name.
void meldeFehlendesBild(const QString& filePath);
// The file that ladeBild reads for filePath; empty when there is none.
QString bildDatei(const QString& filePath);
// The picture of the file datei as dekodiere decodes it, decoded once and kept for the run: the same
// pictures are drawn on every paint, and decoding one costs far more than drawing it. A file that
// changed on disk since is decoded anew. Any thread may ask.
QImage gemerktesBild(const QString& datei, QImage (*dekodiere)(const QString& datei));

// The start's work done ahead on a thread of its own while the main thread waits for the screen. Until
// the application object stands (anwendungSteht) it only reads the picture files into memory: Qt's
// plugin paths and its picture and font plugins belong to the application object that the main thread
// is building meanwhile. Then it decodes them into what ladeBild keeps, so that a window built later
// finds them decoded, reads the font list, so that the first text measured on the main thread finds it
// read, and does nachAnwendung. Ending waits for the step under way and skips the rest.
class TStartImVoraus {
public:
    explicit TStartImVoraus(QStringList bildDateien, std::function<void()> nachAnwendung = {});
    // The application object exists: the pictures read can be decoded, then the fonts read.
    void anwendungSteht();

private:
    std::mutex sperre;
    std::condition_variable_any anwendung;
    bool steht = false;
    std::jthread faden; // last: it starts with the members above in place
};

// Base64 with the standard alphabet, "=" padding and CR LF after every 76 characters.
QString base64MitZeilen(const QByteArray& daten);
// Decodes Base64, skipping every character outside the alphabet.
QByteArray base64Lesen(const QString& text);

// A colour stored as $BBGGRR.
QColor tColorZuQColor(quint32 bbggrr);

// Font styles of the drawing services.
enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;
