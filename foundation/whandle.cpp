#include "foundation/whandle.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranOrdner.h"
#include "foundation/QuiranProgrammende.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

// Parses a real the way the strict reader does: blanks, sign, digits, ".", digits, exponent.
// Returns the 0-based index of the first invalid character, or -1 when the whole text is valid.
int parseReal(QStringView s, double& value) {
    value = 0.0;
    const int n = static_cast<int>(s.size());
    int i = 0;
    while (i < n && s[i] == u' ')
        ++i;
    if (i == n)
        return n == 0 ? 0 : i;
    bool negativ = false;
    if (s[i] == u'+' || s[i] == u'-') {
        negativ = s[i] == u'-';
        ++i;
    }
    // The characters taken are ASCII; the conversion rounds correctly, as QString::toDouble does, at a
    // fraction of its cost (a stored sizing holds hundreds of numbers).
    QVarLengthArray<char, 64> zahl;
    int ziffern = 0;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') {
        zahl.append(char(s[i++].unicode()));
        ++ziffern;
    }
    if (i < n && s[i] == u'.') {
        zahl.append('.');
        ++i;
        while (i < n && s[i] >= u'0' && s[i] <= u'9') {
            zahl.append(char(s[i++].unicode()));
            ++ziffern;
        }
    }
    if (ziffern == 0)
        return i < n ? i : n;
    const auto wandle = [&zahl](double& v) {
        const std::from_chars_result r = std::from_chars(zahl.cbegin(), zahl.cend(), v);
        return r.ec == std::errc() && r.ptr == zahl.cend() && std::isfinite(v);
    };
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        int j = i + 1;
        QVarLengthArray<char, 16> exponent;
        exponent.append('e');
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            exponent.append(char(s[j++].unicode()));
        int expZiffern = 0;
        while (j < n && s[j] >= u'0' && s[j] <= u'9') {
            exponent.append(char(s[j++].unicode()));
            ++expZiffern;
        }
        if (expZiffern == 0) {
            // An exponent mark without digits is where the number ends.
            double v = 0.0;
            if (!wandle(v))
                v = 0.0;
            value = v * (negativ ? -1.0 : 1.0);
            return i;
        }
        zahl.append(exponent.cbegin(), exponent.size());
        i = j;
    }
    double v = 0.0;
    if (!wandle(v)) {
        value = 0.0;
        return 0;
    }
    value = negativ ? -v : v;
    return i < n ? i : -1;
}

} // namespace

double StrToFloatTolerant(const QString& text) {
    return StrToFloatTolerant(QStringView(text));
}

double StrToFloatTolerant(QStringView text) {
    QStringView s = text;
    QString mitPunkt;
    double value = 0.0;
    int fehler = parseReal(s, value);
    if (fehler < 0)
        return value;
    if (fehler < s.size() && s[fehler] == u',') {
        mitPunkt = s.toString();
        mitPunkt[fehler] = u'.';
        s = mitPunkt;
        fehler = parseReal(s, value);
        if (fehler < 0)
            return value;
    }
    s = s.first(std::min<qsizetype>(fehler, s.size()));
    fehler = parseReal(s, value);
    return fehler < 0 ? value : 0.0;
}

namespace {

#if defined(__SSE2__)
// The value of the eight decimal digits from z on; -1 when one of them is no digit.
qint64 achtZiffern(const char16_t* z) {
    const __m128i d =
        _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(z)), _mm_set1_epi16(u'0'));
    const __m128i ueber9 = _mm_subs_epu16(d, _mm_set1_epi16(9));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(ueber9, _mm_setzero_si128())) != 0xFFFF)
        return -1;
    // Pairs of digits, then fours of them.
    const __m128i paare = _mm_madd_epi16(d, _mm_setr_epi16(10, 1, 10, 1, 10, 1, 10, 1));
    const __m128i vierer =
        _mm_madd_epi16(_mm_packs_epi32(paare, paare), _mm_setr_epi16(100, 1, 100, 1, 0, 0, 0, 0));
    return qint64(_mm_cvtsi128_si32(vierer)) * 10000 + _mm_cvtsi128_si32(_mm_srli_si128(vierer, 4));
}
#endif

// The numbers the program writes ("-12.345000000"): a sign, digits and one separator, where the digits
// fit a double's mantissa. The quotient of two exact doubles is the correctly rounded value, as the
// general conversion gives it, at a fraction of its cost; nothing for any other text.
std::optional<double> programmzahl(QStringView s) {
    static constexpr double ZEHNER[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char16_t* z = s.utf16();
    const char16_t* ende = z + s.size();
    const bool negativ = z < ende && *z == u'-';
    z += negativ ? 1 : 0;
    // At most 19 digits and the separator: the digits fit 64 bits.
    if (ende - z > 20)
        return std::nullopt;
    quint64 m = 0;
    const char16_t* start = z;
    for (; z < ende && quint16(*z - u'0') < 10; ++z)
        m = m * 10 + (*z - u'0');
    qsizetype ziffern = z - start;
    qsizetype nachkomma = 0;
    if (z < ende && (*z == u'.' || *z == u',')) {
        const char16_t* bruch = ++z;
#if defined(__SSE2__)
        // Nine decimals are eight at once and one more.
        for (qint64 acht = 0; ende - z >= 8 && (acht = achtZiffern(z)) >= 0; z += 8)
            m = m * 100000000 + quint64(acht);
#endif
        for (; z < ende && quint16(*z - u'0') < 10; ++z)
            m = m * 10 + (*z - u'0');
        nachkomma = z - bruch;
        ziffern += nachkomma;
    }
    if (z != ende || ziffern == 0 || ziffern > 19 || m > (quint64(1) << 53) || nachkomma > 22)
        return std::nullopt;
    const double v = double(m) / ZEHNER[nachkomma];
    return negativ ? -v : v;
}

} // namespace

std::optional<double> gespeicherteZahl(QStringView text) {
    if (const std::optional<double> z = programmzahl(text))
        return z;
    const QStringView s = text.trimmed();
    double value = 0.0;
    const int fehler = parseReal(s, value);
    if (fehler < 0)
        return value;
    if (fehler >= s.size() || s[fehler] != u',')
        return std::nullopt;
    QString mitPunkt = s.toString();
    mitPunkt[fehler] = u'.';
    if (parseReal(mitPunkt, value) < 0)
        return value;
    return std::nullopt;
}

int StrToIntTolerant(const QString& text) {
    return StrToIntTolerant(QStringView(text));
}

int StrToIntTolerant(QStringView text) {
    const int n = static_cast<int>(text.size());
    int i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }
    int basis = 10;
    if (i < n && text[i] == u'$') {
        basis = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        basis = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        basis = 16;
        i += 2;
    }
    // Hexadecimal texts may fill all 32 bits; decimal ones stop before they leave the Integer range.
    const std::int64_t grenze =
        basis == 16 ? 0xFFFFFFFFLL : static_cast<std::int64_t>(INT_MAX) + (negativ ? 1 : 0);
    std::int64_t wert = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int ziffer = -1;
        if (c >= u'0' && c <= u'9')
            ziffer = c - u'0';
        else if (basis == 16 && c >= u'a' && c <= u'f')
            ziffer = c - u'a' + 10;
        else if (basis == 16 && c >= u'A' && c <= u'F')
            ziffer = c - u'A' + 10;
        if (ziffer < 0)
            break;
        const std::int64_t neu = wert * basis + ziffer;
        if (neu > grenze)
            break;
        wert = neu;
    }
    if (basis == 16)
        wert = static_cast<std::int32_t>(static_cast<std::uint32_t>(wert));
    return static_cast<int>(negativ ? -wert : wert);
}

QString& SettingsDir() {
    static QString dir;
    return dir;
}

QString IntToText(int value) {
    return QString::number(value);
}

QString IntToTextOrEmpty(int value) {
    return value == 0 ? QString() : IntToText(value);
}

QString IntToTextZeroPadded(int value, int width) {
    QString text = IntToText(value);
    // The zeros go behind a minus sign: "00-7" would be no number at all.
    if (text.size() < width)
        text.insert(value < 0 ? 1 : 0, QString(width - text.size(), u'0'));
    return text;
}

void FixedWidth(QString& s, int width) {
    // abs() of the smallest int does not exist; no text comes near that length anyway.
    const qsizetype breite = width < 0 ? -static_cast<qsizetype>(width) : width;
    if (s.size() > breite)
        s.truncate(breite);
    else if (width > 0)
        s.append(QString(breite - s.size(), u' '));
    else
        s.prepend(QString(breite - s.size(), u' '));
}

int RoundCurrency(double value) {
    // Beyond the int range (and for NaN) the saturating conversion gives the answer.
    if (!std::isfinite(value) || std::fabs(value) > 2.2e9)
        return doubleToIntSafe(value);
    const qint64 skaliert = std::llround(value * 10000.0);
    const qint64 gerundet = (skaliert > 0 ? skaliert + 5000 : skaliert - 5000) / 10000;
    return static_cast<int>(std::clamp<qint64>(gerundet, INT_MIN, INT_MAX));
}

namespace {

// Results of the opener in the shell's convention.
constexpr int shellErfolg = 33;
constexpr int shellKeineZuordnung = 31;
constexpr int shellUngueltigesProgramm = 11;

QString& desktopOeffnerProgramm() {
    static QString programm = QStringLiteral("xdg-open");
    return programm;
}

int desktopOeffnen(const QUrl& ziel, const QString& parameters, const QString& directory) {
    // Only a program takes parameters; the desktop's opener has no place for them.
    if (!parameters.isEmpty() && ziel.isLocalFile())
        return QProcess::startDetached(ziel.toLocalFile(), QProcess::splitCommand(parameters), directory)
                   ? shellErfolg
                   : shellUngueltigesProgramm;
    // Qt's own opener counts a started opener as success, even when the desktop then finds no program
    // for the file and says so only on its console. The opener's exit tells, later: it is watched.
    const QString programm = QStandardPaths::findExecutable(desktopOeffnerProgramm());
    auto* app = QCoreApplication::instance();
    if (programm.isEmpty() || !app)
        return QDesktopServices::openUrl(ziel) ? shellErfolg : shellKeineZuordnung;
    auto* prozess = new QProcess(app);
    prozess->setProgram(programm);
    prozess->setArguments({ziel.isLocalFile() ? ziel.toLocalFile() : ziel.toString()});
    prozess->setStandardOutputFile(QProcess::nullDevice());
    prozess->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(prozess, &QProcess::finished, prozess,
                     [prozess, ziel](int code, QProcess::ExitStatus art) {
                         prozess->deleteLater();
                         // The opener ends on its own time: its word waits for a close question
                         // standing then, and goes with the program.
                         if (art != QProcess::NormalExit || code != 0)
                             nachDerSchliessfrage([ziel] { meldeNichtGeoeffnet(ziel); });
                     });
    QObject::connect(prozess, &QProcess::errorOccurred, prozess, [prozess, ziel](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        prozess->deleteLater();
        nachDerSchliessfrage([ziel] { meldeNichtGeoeffnet(ziel); });
    });
    // An opener that runs the viewer in its own process keeps running until the viewer closes: at the
    // end of the run it is let go without a word.
    QObject::connect(app, &QCoreApplication::aboutToQuit, prozess, [prozess] {
        prozess->disconnect();
        prozess->kill();
        prozess->waitForFinished(1000);
    });
    prozess->start();
    return shellErfolg;
}

ShellOeffner& installierterOeffner() {
    static ShellOeffner oeffner;
    return oeffner;
}

QString shellFehlertext(int ergebnis) {
    switch (ergebnis) {
    case 0:
        return QStringLiteral(
            "Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig");
    case 2:
        return QStringLiteral("Datei wurde nicht gefunden");
    case 3:
        return QStringLiteral("Verzeichnis wurde nicht gefunden");
    case 5:
        return QStringLiteral("Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler %1 beim "
                              "Zugriff auf eine gesperrte Datei im Netz.")
            .arg(QChar(13));
    case 8:
        return QStringLiteral("Zuwenig Speicher, um die Anwendung zu starten");
    case 11:
        return QStringLiteral("Ungültige ausführbare Datei oder Fehler in der EXE-Datei");
    default:
        return QStringLiteral("Fehlernummer %1 (execute shell)").arg(ergebnis);
    }
}

QString mitSchraegstrich(const QString& ordner) {
    if (ordner.isEmpty() || ordner.endsWith(u'/'))
        return ordner;
    return ordner + u'/';
}

} // namespace

void setShellOeffner(ShellOeffner oeffner) {
    installierterOeffner() = std::move(oeffner);
}

void setDesktopOeffnerProgramm(const QString& programm) {
    desktopOeffnerProgramm() = programm.isEmpty() ? QStringLiteral("xdg-open") : programm;
}

QString nichtGeoeffnetText(const QUrl& ziel) {
    if (!ziel.isLocalFile())
        return getLocalizedText(10372,
                                QStringLiteral("Der Link \"<W>\" konnte nicht geöffnet werden: Auf diesem "
                                               "Rechner ist kein Programm dafür eingerichtet."))
            .replace(QLatin1String("<W>"), ziel.toString());
    const QFileInfo datei(ziel.toLocalFile());
    if (datei.isDir())
        return getLocalizedText(9212, QStringLiteral("Der Ordner \"<W>\" konnte nicht geöffnet werden."))
            .replace(QLatin1String("<W>"), QDir::toNativeSeparators(datei.absoluteFilePath()));
    return getLocalizedText(10370,
                            QStringLiteral("Die Datei \"<W>\" wurde im Ordner \"<X>\" gespeichert.\r\nAuf "
                                           "diesem Rechner ist kein Programm eingerichtet, das sie anzeigt."))
        .replace(QLatin1String("<W>"), datei.fileName())
        .replace(QLatin1String("<X>"), QDir::toNativeSeparators(datei.absolutePath()));
}

void meldeNichtGeoeffnet(const QUrl& ziel) {
    // A file is opened after the program has written it: the write worked, and that nothing shows the
    // file is no failure of it.
    const bool datei = ziel.isLocalFile() && !QFileInfo(ziel.toLocalFile()).isDir();
    if (datei)
        zeigeInformation(nichtGeoeffnetText(ziel));
    else
        zeigeFehler(nichtGeoeffnetText(ziel));
}

void ExecuteShell(const QString& FileName, const QString& Parameters, const QString& Directory) {
    const QString pfad = Directory.isEmpty() ? FileName : QDir(Directory).filePath(FileName);
    const bool istLink = FileName.contains(QStringLiteral("//")) ||
                         FileName.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    if (!istLink && !QFileInfo(pfad).isFile()) {
        zeigeFehler(QStringLiteral("Datei wurde nicht gefunden") + QChar(13) + pfad);
        return;
    }
    const QUrl ziel = istLink ? QUrl(FileName, QUrl::TolerantMode)
                              : QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath());
    const ShellOeffner& oeffner = installierterOeffner();
    const int ergebnis =
        oeffner ? oeffner(ziel, Parameters, Directory) : desktopOeffnen(ziel, Parameters, Directory);
    if (ergebnis == shellKeineZuordnung)
        meldeNichtGeoeffnet(ziel);
    else if (ergebnis <= 32)
        zeigeFehler(shellFehlertext(ergebnis));
}

QString GetCommonAppDataDir() {
    return mitSchraegstrich(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString GetTempDir() {
    return mitSchraegstrich(QDir::tempPath());
}

bool DirExists(const QString& Path) {
    return !Path.isEmpty() && QFileInfo(Path).isDir();
}

QStringList DeleteDirectoryTree(const QString& Path) {
    QStringList rest;
    // An empty path would mean the current folder, which nobody asks to delete this way.
    if (Path.isEmpty())
        return rest;
    // Without the trailing "/" the path names a link itself rather than the folder it points to.
    const QString ordner = QDir::cleanPath(Path);
    const QFileInfo info(ordner);
    if (info.isSymLink()) {
        if (!QFile::remove(ordner))
            rest.append(ordner);
        return rest;
    }
    if (!info.exists())
        return rest;
    if (!info.isDir()) {
        rest.append(ordner);
        return rest;
    }
    // Each folder is opened once and emptied through that opening, so that one replaced by a link
    // meanwhile never leads the deletion to the link's target.
    return TOrdner::oeffne(info.path()).loescheBaum(info.fileName());
}

TVersion ReadFileVersion(const QString& FileName) {
    TVersion version;
    if (!QCoreApplication::instance() || FileName.isEmpty())
        return version;
    const QString datei = QFileInfo(FileName).canonicalFilePath();
    if (datei.isEmpty() || datei != QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return version;
    // "major.minor.release" with an optional ".build", each 1 to 5 digits.
    const QStringList teile = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    if (teile.size() < 3 || teile.size() > 4)
        return version;
    std::array<quint16, 4> felder{};
    for (int k = 0; k < int(teile.size()); ++k) {
        const QString& teil = teile.at(k);
        if (teil.isEmpty() || teil.size() > 5 ||
            !std::all_of(teil.begin(), teil.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return version;
        const int wert = teil.toInt();
        if (wert > 0xFFFF)
            return version;
        felder[k] = static_cast<quint16>(wert);
    }
    version.Major = felder[0];
    version.Minor = felder[1];
    version.Release = felder[2];
    version.Build = felder[3];
    return version;
}

qint64 CompareVersions(const TVersion& V1, const TVersion& V2, quint8 Parts) {
    const std::array<int, 4> differenz = {V1.Major - V2.Major, V1.Minor - V2.Minor, V1.Release - V2.Release,
                                          V1.Build - V2.Build};
    const std::array<int, 4> verschiebung = {48, 32, 16, 0};
    // A major difference beyond 32767 leaves the 64-bit range; the sign is what callers read.
    __int128 summe = 0;
    for (int k = 0; k < std::min<int>(Parts, 4); ++k)
        summe += static_cast<__int128>(differenz[k]) * (static_cast<__int128>(1) << verschiebung[k]);
    if (summe > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (summe < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(summe);
}

bool IsBitSet(quint8 b, quint8 n) {
    return n >= 1 && n <= 8 && ((b >> (n - 1)) & 1) != 0;
}

quint16 ChangeBit(quint16 w, quint8 n, bool value) {
    if (n < 1 || n > 16)
        return w;
    const auto maske = static_cast<quint16>(1u << (n - 1));
    return value ? static_cast<quint16>(w | maske) : static_cast<quint16>(w & ~maske);
}

void ConsoleWriteLn(const QVariant& V) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QByteArray zeile = V.toString().toLocal8Bit() + '\n';
    std::fwrite(zeile.constData(), 1, static_cast<std::size_t>(zeile.size()), stdout);
    std::fflush(stdout);
}

QString zahlTechnisch(double x, int stellen) {
    return QString::number(x, 'f', stellen);
}

QString zahlAnzeige(double x, int stellen) {
    return zahlAnzeige(x, stellen, QLocale());
}

QString zahlGerundet(double x, int stellen) {
    return zahlGerundet(x, stellen, QLocale());
}

namespace {

// A figure that its decimals write as 0 has no sign: "-0,0" would tell of a value below 0 that the figure
// does not show.
double ohneNegativeNull(double x, int stellen) {
    return std::isfinite(x) && std::abs(x) < 0.5 * std::pow(10.0, -std::clamp(stellen, 0, 15)) ? 0.0 : x;
}

} // namespace

QString zahlAnzeige(double x, int stellen, const QLocale& locale) {
    return locale.toString(ohneNegativeNull(x, stellen), 'f', stellen);
}

QString zahlGerundet(double x, int stellen, const QLocale& locale) {
    QLocale ohneGruppen = locale;
    ohneGruppen.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return ohneGruppen.toString(ohneNegativeNull(rundeAufStellen(x, stellen), stellen), 'f', stellen);
}
