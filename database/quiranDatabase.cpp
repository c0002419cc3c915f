#include "database/quiranDatabase.h"

#include "database/quiranAnweisung.h"
#include "database/quiranFaltung.h"
#include "database/quiranPelm.h"
#include "database/quiranVorgaenger.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

namespace {

// The URI that opens the file at pfad as never changing. Every statement asks for its file's
// connection, so the few addresses are made once.
const QString& unveraenderlicheAdresse(const QString& pfad) {
    thread_local QHash<QString, QString> adressen;
    auto it = adressen.find(pfad);
    if (it == adressen.end())
        it = adressen.insert(pfad, QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded) +
                                       QLatin1String("?immutable=1"));
    return it.value();
}

// A driver's failures of one code are one kind: a damaged file fails every query alike.
QString sqlFehlerart(const QSqlError& fehler) {
    return QStringLiteral("sql:%1:%2").arg(int(fehler.type())).arg(fehler.nativeErrorCode());
}

// The driver finds its placeholders without knowing SQL comments: an apostrophe in a comment would
// hide every placeholder after it. Comments go before the text reaches the driver.
QString ohneKommentare(const QString& sql) {
    QString res;
    res.reserve(sql.size());
    QChar ende; // the closing quote character while inside a text or a name
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        const QChar n = i + 1 < sql.size() ? sql.at(i + 1) : QChar();
        if (!ende.isNull()) {
            res.append(c);
            if (c == ende)
                ende = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            ende = c;
            res.append(c);
        } else if (c == QLatin1Char('[')) {
            ende = QLatin1Char(']');
            res.append(c);
        } else if (c == QLatin1Char('-') && n == QLatin1Char('-')) {
            while (i < sql.size() && sql.at(i) != QLatin1Char('\n'))
                ++i;
            res.append(QLatin1Char('\n'));
        } else if (c == QLatin1Char('/') && n == QLatin1Char('*')) {
            const qsizetype zu = sql.indexOf(QLatin1String("*/"), i + 2);
            i = zu < 0 ? sql.size() : zu + 1;
            res.append(QLatin1Char(' '));
        } else {
            res.append(c);
        }
    }
    return res;
}

bool istNamensanfang(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}

int begrenztAufInt(qlonglong x) {
    return int(std::clamp(x, qlonglong(std::numeric_limits<int>::min()),
                          qlonglong(std::numeric_limits<int>::max())));
}

} // namespace

TQuiranDatenbankFehler::TQuiranDatenbankFehler(const QString& meldung, const QString& art)
    : std::runtime_error(meldung.toStdString()), fehlerArt(art) {}

QString TQuiranDatenbankFehler::meldung() const {
    return QString::fromStdString(what());
}

TQuiranSpalten::TQuiranSpalten(const QStringList& namen) : spalten(int(namen.size())) {
    // A name that two columns share means the first of them.
    for (int i = spalten - 1; i >= 0; --i)
        gefaltet.insert(namen.at(i).toCaseFolded(), i);
    // The names as the query spells them, each only where it means the same column as above.
    for (int i = 0; i < spalten; ++i)
        if (gefaltet.value(namen.at(i).toCaseFolded()) == i)
            exakt.insert(namen.at(i), i);
}

int TQuiranSpalten::index(const QString& spalte) const {
    // Most callers spell the column as the query does; only the others pay for the case folding.
    const auto gefunden = exakt.constFind(spalte);
    if (gefunden != exakt.constEnd())
        return gefunden.value();
    return gefaltet.value(spalte.toCaseFolded(), -1);
}

int TQuiranSpalten::index(const QString& spalte, int n) const {
    // Compared by content: a name over borrowed characters may have changed since.
    if (n < zuletzt.size()) {
        const Gelesen& g = zuletzt.at(n);
        if (g.spalte.size() == spalte.size() &&
            std::memcmp(g.spalte.constData(), spalte.constData(), size_t(spalte.size()) * sizeof(QChar)) == 0)
            return g.index;
    }
    const int res = index(spalte);
    // A copy of its own: a name over borrowed characters could change behind a shared one.
    Gelesen g{QString(spalte.constData(), spalte.size()), res};
    if (n < zuletzt.size())
        zuletzt[n] = std::move(g);
    else if (n == zuletzt.size())
        zuletzt.append(std::move(g));
    return res;
}

TQuiranDatenzeile::TQuiranDatenzeile(const QVariant* werte, const TQuiranSpalten& spalten)
    : werte(werte), spalten(spalten) {}

// A row's values are read in place: a reader of many rows copies no variant. A number of a row is
// never Null (Null comes as a null text), and a null number would hold 0 anyway.
const QVariant& TQuiranDatenzeile::feld(const QString& spalte) const {
    const int index = spalten.index(spalte, gelesen++);
    if (index < 0)
        throw TQuiranDatenbankFehler(QStringLiteral("Die Spalte \"%1\" fehlt in der Abfrage.").arg(spalte),
                                     QStringLiteral("spalte"));
    return werte[index];
}

QVariant TQuiranDatenzeile::wert(const QString& spalte) const {
    return feld(spalte);
}

QString TQuiranDatenzeile::text(const QString& spalte) const {
    const QVariant& v = feld(spalte);
    // Null comes as a text variant holding the null text.
    if (v.typeId() == QMetaType::QString)
        return TQuiranDatabaseAccess::rehandleString(*static_cast<const QString*>(v.constData()));
    return v.isNull() ? QString() : TQuiranDatabaseAccess::rehandleString(v.toString());
}

namespace {

// A number of a row: the types the drivers hand most are read in place, Null gives 0 and a text goes
// through the tolerant reader. ganz takes a 64-bit whole number, kommazahl a double, anderes another
// whole-number variant and text a text.
template <class T, class Ganz, class Kommazahl, class Anderes, class Text>
T leseZahl(const QVariant& v, Ganz ganz, Kommazahl kommazahl, Anderes anderes, Text text) {
    switch (v.typeId()) {
    case QMetaType::Double:
        return kommazahl(*static_cast<const double*>(v.constData()));
    case QMetaType::LongLong:
        return ganz(*static_cast<const qlonglong*>(v.constData()));
    default:
        break;
    }
    if (v.isNull())
        return T(0);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return anderes(v);
    case QMetaType::QString:
        return text(*static_cast<const QString*>(v.constData()));
    default:
        return text(v.toString());
    }
}

} // namespace

double TQuiranDatenzeile::zahl(const QString& spalte) const {
    return leseZahl<double>(
        feld(spalte), [](qlonglong x) { return double(x); }, [](double x) { return x; },
        [](const QVariant& v) { return v.toDouble(); },
        [](const QString& t) { return StrToFloatTolerant(t); });
}

int TQuiranDatenzeile::ganzzahl(const QString& spalte) const {
    return leseZahl<int>(
        feld(spalte), [](qlonglong x) { return begrenztAufInt(x); },
        [](double x) { return doubleToIntSafe(x); },
        [](const QVariant& v) { return begrenztAufInt(v.toLongLong()); },
        [](const QString& t) { return StrToIntTolerant(t); });
}

bool TQuiranDatenzeile::wahr(const QString& spalte) const {
    const QVariant& v = feld(spalte);
    if (v.typeId() == QMetaType::LongLong)
        return *static_cast<const qlonglong*>(v.constData()) != 0;
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString t = static_cast<const QString*>(v.constData())->trimmed();
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               t.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0 || StrToIntTolerant(t) != 0;
    }
    return v.toLongLong() != 0;
}

namespace {

// The bound values of a query as the key of its answer. Two keys are equal only where SQLite gets
// the same values: of the same type, a null text apart from the empty one, and a number bit for bit.
struct TGebunden {
    QList<t_AbfrageParameter> parameter;
};

bool gleicherWert(const QVariant& a, const QVariant& b) {
    if (a.typeId() != b.typeId() || a.isNull() != b.isNull())
        return false;
    switch (a.typeId()) {
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case QMetaType::QString: {
        const auto* x = static_cast<const QString*>(a.constData());
        const auto* y = static_cast<const QString*>(b.constData());
        return x->isNull() == y->isNull() && *x == *y;
    }
    case QMetaType::UnknownType:
        return true;
    default:
        return a == b;
    }
}

size_t wertHash(const QVariant& v, size_t seed) {
    switch (v.typeId()) {
    case QMetaType::Double: {
        const double x = v.toDouble();
        quint64 bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        return qHash(bits, seed);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return qHash(v.toLongLong(), seed);
    case QMetaType::QString:
        return qHash(*static_cast<const QString*>(v.constData()), seed);
    case QMetaType::UnknownType:
        return seed;
    default:
        return qHash(v.toString(), seed);
    }
}

bool operator==(const TGebunden& a, const TGebunden& b) {
    if (a.parameter.size() != b.parameter.size())
        return false;
    for (qsizetype i = 0; i < a.parameter.size(); ++i)
        if (a.parameter.at(i).name != b.parameter.at(i).name ||
            !gleicherWert(a.parameter.at(i).wert, b.parameter.at(i).wert))
            return false;
    return true;
}

size_t qHash(const TGebunden& g, size_t seed = 0) {
    for (const t_AbfrageParameter& p : g.parameter)
        seed = wertHash(p.wert, qHash(p.name, seed) + size_t(p.wert.typeId()));
    return seed;
}

// What a kept answer costs, counted in values: every value, a text's characters besides, and its key
// and place in the table.
constexpr qsizetype WERTE_JE_ANTWORT = 8;

qsizetype kostenInWerten(const QList<QVariant>& werte) {
    qsizetype kosten = werte.capacity() + WERTE_JE_ANTWORT;
    for (const QVariant& v : werte)
        if (v.typeId() == QMetaType::QString)
            kosten += (static_cast<const QString*>(v.constData())->size() * qsizetype(sizeof(QChar)) + 24) /
                      qsizetype(sizeof(QVariant));
    return kosten;
}

} // namespace

// A sizing runs the same few statements many times; preparing each once per connection keeps a
// statement well below a tenth of a millisecond, and the product files do not change while they are
// open, so that equal questions (the equal generators of a plant, the sizing asked again after an
// input went back) get their answers from memory.
//
// Only the recent answers are kept, in two generations: new answers go into the young one; when it is
// full, the old one is dropped and the young one becomes old, with the answer that filled it past its
// brim. An answer asked for again goes back into the young one. So everything asked within the last
// generation's worth of answers (a sizing's equal questions, an input set back) is found again, and the
// memory stays bounded however long the program runs and however many new values a user types.
struct TQuiranDatabaseAccess::TAbfrageSpeicher {
    // The rows of one answer, one after another, with as many values each as the result has columns.
    struct Antwort {
        std::shared_ptr<const TQuiranSpalten> spalten;
        QList<QVariant> werte;
        qsizetype kosten = 0;
        quint32 generation = 0;
    };
    struct Vorbereitet {
        std::unique_ptr<TQuiranAnweisung> anweisung;
        bool belegt = false;
        // The columns of the statement's result, taken from it and taken again when they changed.
        std::shared_ptr<const TQuiranSpalten> spalten;
        int spaltenstand = -1;
        // The values of its last answer: room for the next one is made at once, mostly the right size.
        qsizetype zuletztWerte = 0;
        QHash<TGebunden, Antwort> antworten;
    };
    struct Gespeichert {
        QString sql;
        // Its entry in abfragen once it has run.
        Vorbereitet* vorbereitet = nullptr;
    };
    struct Datei {
        // By SQL text; the entries keep their place while others come.
        std::unordered_map<QString, Vorbereitet> abfragen;
        // Stored queries by name.
        QHash<QString, Gespeichert> gespeicherte;
        // The connection's handle while it is open, and the path it was opened for.
        sqlite3* handle = nullptr;
        QString pfad;
    };
    std::array<Datei, 2> dateien;
    quint32 generation = 1;
    // The cost of the kept answers of the young and of the old generation.
    qsizetype jung = 0;
    qsizetype alt = 0;

    Datei& datei(t_Produktdatei d) { return dateien[d == t_Produktdatei::ARTIKEL ? 0 : 1]; }

    void merke(Vorbereitet& eintrag, const QList<t_AbfrageParameter>& parameter, Antwort antwort) {
        antwort.kosten = kostenInWerten(antwort.werte);
        // An answer larger than a generation is asked of the file each time.
        if (antwort.kosten > TQuiranDatabaseAccess::WERTE_JE_GENERATION)
            return;
        TGebunden schluessel{parameter};
        // A read inside the read of an equal question may have kept it first.
        if (eintrag.antworten.contains(schluessel))
            return;
        antwort.generation = generation;
        jung += antwort.kosten;
        eintrag.antworten.insert(std::move(schluessel), std::move(antwort));
        if (jung > TQuiranDatabaseAccess::WERTE_JE_GENERATION)
            neueGeneration();
    }

    // An answer of the old generation asked for again goes into the young one.
    void frische(Antwort& antwort) {
        if (antwort.generation == generation)
            return;
        alt -= antwort.kosten;
        jung += antwort.kosten;
        antwort.generation = generation;
        if (jung > TQuiranDatabaseAccess::WERTE_JE_GENERATION)
            neueGeneration();
    }

    void neueGeneration() {
        ++generation;
        for (Datei& d : dateien)
            for (auto& [sql, vorbereitet] : d.abfragen)
                for (auto it = vorbereitet.antworten.begin(); it != vorbereitet.antworten.end();)
                    it = it->generation + 1 < generation ? vorbereitet.antworten.erase(it) : std::next(it);
        alt = jung;
        jung = 0;
    }

    // After a file's answers went.
    void zaehleNeu() {
        jung = alt = 0;
        for (const Datei& d : dateien)
            for (const auto& [sql, vorbereitet] : d.abfragen)
                for (const Antwort& a : vorbereitet.antworten)
                    (a.generation == generation ? jung : alt) += a.kosten;
    }
};

TQuiranDatabaseAccess::TQuiranDatabaseAccess(TQuiranTools* toolsObject)
    : speicher(std::make_unique<TAbfrageSpeicher>()) {
    addObj(toolsObject);
    static std::atomic<int> naechsteNummer{0};
    const int nummer = ++naechsteNummer;
    verbindungArtikel = QStringLiteral("quiran-artikel-%1").arg(nummer);
    verbindungArtikelNeu = QStringLiteral("quiran-artikel-neu-%1").arg(nummer);
}

TQuiranDatabaseAccess::~TQuiranDatabaseAccess() {
    // A connection can only be removed once no query uses it.
    vergissAbfragen(t_Produktdatei::ARTIKEL);
    vergissAbfragen(t_Produktdatei::ARTIKEL_NEU);
    for (const QString& name : {verbindungArtikel, verbindungArtikelNeu}) {
        if (!QSqlDatabase::contains(name))
            continue;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

qsizetype TQuiranDatabaseAccess::anzahlGemerkterWerte() const {
    return speicher->jung + speicher->alt;
}

void TQuiranDatabaseAccess::clearAll() {
    _nauvrelPreisBerechnet = false;
    _berechneterNauvrelPreis = -1.0;
}

QString TQuiranDatabaseAccess::dateiPfad(t_Produktdatei datei) const {
    // Finding the data folder asks the file system; every statement needs the paths, so they are
    // found again only when the program folder changes.
    const QString programmordner = tools ? tools->appPath : QString();
    if (pfadeFuer.isNull() || programmordner != pfadeFuer) {
        const QDir ordner(tools ? tools->getPathToDataFolder() : QString());
        pfadArtikel = ordner.filePath(DB_DATEI_ARTIKEL);
        pfadArtikelNeu = ordner.filePath(DB_DATEI_ARTIKEL_NEU);
        pfadeFuer = programmordner.isNull() ? QStringLiteral("") : programmordner;
    }
    return datei == t_Produktdatei::ARTIKEL ? pfadArtikel : pfadArtikelNeu;
}

QString TQuiranDatabaseAccess::DB_CONNECTIONSTRING() const {
    return dateiPfad(t_Produktdatei::ARTIKEL);
}

QString TQuiranDatabaseAccess::DB_NEU_CONNECTIONSTRING() const {
    return dateiPfad(t_Produktdatei::ARTIKEL_NEU);
}

QString TQuiranDatabaseAccess::verbindungsName(t_Produktdatei datei) const {
    return datei == t_Produktdatei::ARTIKEL ? verbindungArtikel : verbindungArtikelNeu;
}

QSqlDatabase TQuiranDatabaseAccess::verbindung(t_Produktdatei datei) {
    const QString name = verbindungsName(datei);
    const QString pfad = dateiPfad(datei);
    // The program never writes the product files, and nothing else does while it runs: opened as
    // never changing, SQLite takes no lock and looks at the file's state for no statement.
    const bool unveraenderlich = art == t_Lesart::PROGRAMM;
    const QString ziel = unveraenderlich ? unveraenderlicheAdresse(pfad) : pfad;
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen() && db.databaseName() == ziel)
            return db;
        vergissAbfragen(datei);
        db.close();
    }
    // SQLite would create a missing file; the product database is never made up empty.
    if (!QFileInfo(pfad).isFile())
        throw TQuiranDatenbankFehler(QStringLiteral("Das System kann die angegebene Datei nicht finden: %1")
                                         .arg(QDir::toNativeSeparators(pfad)),
                                     QStringLiteral("datei:") + pfad);
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(ziel);
    db.setConnectOptions(unveraenderlich ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI")
                                         : QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        throw TQuiranDatenbankFehler(db.lastError().text(), sqlFehlerart(db.lastError()));
    quiranFaltung::registriere(db);
    // Reading the file through a memory map spares a system call per page and statement; the
    // files are small.
    if (unveraenderlich)
        QSqlQuery(db).exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
    return db;
}

void TQuiranDatabaseAccess::setLesart(t_Lesart lesart) {
    if (lesart == art)
        return;
    art = lesart;
    schliesseProduktdateien();
}

void TQuiranDatabaseAccess::schliesseProduktdateien() {
    for (const auto datei : {t_Produktdatei::ARTIKEL, t_Produktdatei::ARTIKEL_NEU}) {
        vergissAbfragen(datei);
        if (QSqlDatabase::contains(verbindungsName(datei)))
            QSqlDatabase::database(verbindungsName(datei), false).close();
    }
}

QString TQuiranDatabaseAccess::rehandleString(const QString& value) {
    return value;
}

bool TQuiranDatabaseAccess::IsNumeric(const QString& s) {
    const QString dezimal = QLocale().decimalPoint();
    for (const QChar c : s) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (dezimal.size() == 1 && c == dezimal.at(0))
            continue;
        return false;
    }
    return true;
}

bool TQuiranDatabaseAccess::IsZahlwert(const QString& s) {
    // A brine or cooling side below 0 °C hands its temperatures over with their minus.
    const QStringView zahl = s.startsWith(QLatin1Char('-')) ? QStringView(s).mid(1) : QStringView(s);
    if (zahl.isEmpty() && !s.isEmpty())
        return false;
    bool trenner = false;
    for (const QChar c : zahl) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !trenner) {
            trenner = true;
            continue;
        }
        return false;
    }
    return true;
}

int TQuiranDatabaseAccess::katalogStellen(double zahl, int stellen) {
    return std::isfinite(zahl) && zahl == std::trunc(zahl) ? 0 : stellen;
}

int TQuiranDatabaseAccess::wertStellen(double zahl, const QString& stelligkeit, bool charakteristisch,
                                       const QString& einheit, int mindestens) {
    const int stellen = std::clamp(StrToIntTolerant(stelligkeit), 0, 15);
    // Other presets are figures of the sizing and keep the decimals the documents give them.
    const bool katalog = !charakteristisch || einheit == QLatin1String("bar");
    return std::max(katalog ? katalogStellen(zahl, stellen) : stellen, mindestens);
}

QString TQuiranDatabaseAccess::benannteParameterFuerTreiber(const QString& sql) {
    QString res = sql;
    enum { SQL, TEXT, BEZEICHNER, KLAMMER, ZEILENKOMMENTAR, BLOCKKOMMENTAR } zustand = SQL;
    for (qsizetype i = 0; i < res.size(); ++i) {
        const QChar c = res.at(i);
        const QChar n = i + 1 < res.size() ? res.at(i + 1) : QChar();
        switch (zustand) {
        case SQL:
            if (c == QLatin1Char('\''))
                zustand = TEXT;
            else if (c == QLatin1Char('"'))
                zustand = BEZEICHNER;
            else if (c == QLatin1Char('['))
                zustand = KLAMMER;
            else if (c == QLatin1Char('-') && n == QLatin1Char('-'))
                zustand = ZEILENKOMMENTAR;
            else if (c == QLatin1Char('/') && n == QLatin1Char('*'))
                zustand = BLOCKKOMMENTAR;
            else if (c == QLatin1Char('@') && istNamensanfang(n))
                res[i] = QLatin1Char(':');
            break;
        case TEXT:
            if (c == QLatin1Char('\''))
                zustand = SQL; // a doubled quote leaves and re-enters at once
            break;
        case BEZEICHNER:
            if (c == QLatin1Char('"'))
                zustand = SQL;
            break;
        case KLAMMER:
            if (c == QLatin1Char(']'))
                zustand = SQL;
            break;
        case ZEILENKOMMENTAR:
            if (c == QLatin1Char('\n'))
                zustand = SQL;
            break;
        case BLOCKKOMMENTAR:
            if (c == QLatin1Char('*') && n == QLatin1Char('/')) {
                zustand = SQL;
                ++i;
            }
            break;
        }
    }
    return res;
}

void TQuiranDatabaseAccess::zeigeDatenbankFehler(const std::exception& fehler) const {
    const auto* datenbankFehler = dynamic_cast<const TQuiranDatenbankFehler*>(&fehler);
    const QString systemmeldung = QString::fromStdString(fehler.what());
    const QString art = datenbankFehler ? datenbankFehler->art() : systemmeldung;
    if (gemeldeteFehlerarten.contains(art))
        return;
    gemeldeteFehlerarten.insert(art);
    const QString text =
        getLocalizedString(396, QStringLiteral("Ein Fehler ist aufgetreten!")) + QLatin1String("\r\n") +
        getLocalizedString(3177,
                           QStringLiteral("Sollte der Fehler dauerhaft auftreten, wenden Sie sich bitte "
                                          "direkt an die Tervane GmbH zwecks Prüfung für eine "
                                          "Programmaktualisierung.")) +
        QLatin1String("\r\n") + systemmeldung;
    zeigeFehler(text);
}

TQuiranDatabaseAccess::TLesen::TLesen(TQuiranDatabaseAccess& db, t_Produktdatei datei)
    : db(db), datei(datei), tiefe(db.leseTiefe[datei == t_Produktdatei::ARTIKEL ? 0 : 1]) {
    ++tiefe;
}

TQuiranDatabaseAccess::TLesen::~TLesen() {
    if (--tiefe > 0 || db.art == t_Lesart::PROGRAMM)
        return;
    db.vergissAbfragen(datei);
    if (db.art == t_Lesart::VERBINDUNG_JE_ABFRAGE)
        QSqlDatabase::database(db.verbindungsName(datei), false).close();
}

void TQuiranDatabaseAccess::vergissAbfragen(t_Produktdatei datei) {
    TAbfrageSpeicher::Datei& d = speicher->datei(datei);
    d.gespeicherte.clear();
    d.abfragen.clear();
    d.handle = nullptr;
    d.pfad.clear();
    speicher->zaehleNeu();
    // What was read from a file is read again from the file opened anew.
    if (datei == t_Produktdatei::ARTIKEL_NEU) {
        preise.clear();
        nachAllgemeinCH.reset();
    }
}

sqlite3* TQuiranDatabaseAccess::offeneDatei(t_Produktdatei datei) {
    TAbfrageSpeicher::Datei& d = speicher->datei(datei);
    const QString pfad = dateiPfad(datei);
    if (d.handle && d.pfad == pfad)
        return d.handle;
    const QSqlDatabase db = verbindung(datei);
    const QVariant handle = db.driver()->handle();
    sqlite3* sqlite = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                          ? *static_cast<sqlite3* const*>(handle.constData())
                          : nullptr;
    if (!sqlite)
        throw TQuiranDatenbankFehler(QStringLiteral("Die Datei %1 ist nicht geöffnet.").arg(pfad),
                                     QStringLiteral("datei:") + pfad);
    d.handle = sqlite;
    d.pfad = pfad;
    return sqlite;
}

namespace {

// Marks a kept statement as running for the length of one read, so that a read inside a read (the
// sub-articles of a sub-article) gets a statement of its own.
class TBelegung {
public:
    TBelegung(TQuiranAnweisung& anweisung, bool* belegt) : anweisung(anweisung), belegt(belegt) {
        if (belegt)
            *belegt = true;
    }
    ~TBelegung() {
        anweisung.beende();
        if (belegt)
            *belegt = false;
    }
    TBelegung(const TBelegung&) = delete;
    TBelegung& operator=(const TBelegung&) = delete;

private:
    TQuiranAnweisung& anweisung;
    bool* belegt;
};

} // namespace

QString TQuiranDatabaseAccess::gespeicherteAbfrage(t_Produktdatei datei, const QString& abfrage) {
    offeneDatei(datei);
    TAbfrageSpeicher::Datei& d = speicher->datei(datei);
    const auto gefunden = d.gespeicherte.constFind(abfrage);
    if (gefunden != d.gespeicherte.constEnd())
        return gefunden->sql;
    QString sql;
    bool vorhanden = false;
    leseOderWirf(datei, QStringLiteral("SELECT sql_text FROM %1 WHERE name = :name").arg(DB_TABELLE_ABFRAGEN),
                 {{QStringLiteral("@name"), abfrage}}, [&](const TQuiranDatenzeile& zeile) {
                     if (!vorhanden)
                         sql = ohneKommentare(
                             benannteParameterFuerTreiber(zeile.wert(QStringLiteral("sql_text")).toString()));
                     vorhanden = true;
                 });
    if (!vorhanden)
        throw TQuiranDatenbankFehler(
            QStringLiteral("Die gespeicherte Abfrage \"%1\" fehlt in der Datenbank.").arg(abfrage),
            QStringLiteral("abfrage"));
    d.gespeicherte.insert(abfrage, {sql, nullptr});
    return sql;
}

void TQuiranDatabaseAccess::leseOderWirf(t_Produktdatei datei, const QString& sql,
                                         const QList<t_AbfrageParameter>& parameter,
                                         const ZeilenLeser& leseZeile, const QString& abfrageName) {
    // Declared first, so that it ends after every statement of this read is gone.
    const TLesen lesen(*this, datei);
    sqlite3* handle = offeneDatei(datei);
    TAbfrageSpeicher::Datei& d = speicher->datei(datei);
    // A stored query finds its statement by its short name rather than by its whole text.
    TAbfrageSpeicher::Vorbereitet* gefunden = nullptr;
    TAbfrageSpeicher::Gespeichert* gespeichert = nullptr;
    if (!abfrageName.isEmpty()) {
        const auto g = d.gespeicherte.find(abfrageName);
        if (g != d.gespeicherte.end()) {
            gespeichert = &g.value();
            gefunden = gespeichert->vorbereitet;
        }
    }
    if (!gefunden) {
        gefunden = &d.abfragen[sql];
        if (gespeichert)
            gespeichert->vorbereitet = gefunden;
    }
    TAbfrageSpeicher::Vorbereitet& eintrag = *gefunden;

    // The benchmark's ways of reading keep nothing between two queries.
    const bool merken = art == t_Lesart::PROGRAMM;
    if (merken) {
        const auto bekannt = eintrag.antworten.find(TGebunden{parameter});
        if (bekannt != eintrag.antworten.end()) {
            ++anweisungen;
            ++ausDemSpeicher;
            // A copy: a reader's own reads may add answers, or drop them.
            const TAbfrageSpeicher::Antwort antwort = bekannt.value();
            speicher->frische(bekannt.value());
            const qsizetype n = antwort.spalten ? antwort.spalten->anzahl() : 0;
            for (qsizetype i = 0; n > 0 && i < antwort.werte.size(); i += n)
                leseZeile(TQuiranDatenzeile(antwort.werte.constData() + i, *antwort.spalten));
            return;
        }
    }

    std::unique_ptr<TQuiranAnweisung> eigene;
    TQuiranAnweisung* anweisung = nullptr;
    bool* belegt = nullptr;
    if (!eintrag.anweisung)
        eintrag.anweisung = std::make_unique<TQuiranAnweisung>(handle, sql, true);
    if (!eintrag.belegt) {
        anweisung = eintrag.anweisung.get();
        belegt = &eintrag.belegt;
    } else {
        eigene = std::make_unique<TQuiranAnweisung>(handle, sql, false);
        anweisung = eigene.get();
    }
    const TBelegung belegung(*anweisung, belegt);
    anweisung->starte(parameter);
    ++anweisungen;
    TAbfrageSpeicher::Antwort antwort;
    antwort.werte.reserve(eintrag.zuletztWerte);
    qsizetype n = 0;
    while (anweisung->naechsteZeile(antwort.werte)) {
        if (!antwort.spalten) {
            if (!belegt) {
                antwort.spalten = std::make_shared<const TQuiranSpalten>(anweisung->spalten());
            } else {
                if (!eintrag.spalten || eintrag.spaltenstand != anweisung->spaltenstand()) {
                    eintrag.spalten = std::make_shared<const TQuiranSpalten>(anweisung->spalten());
                    eintrag.spaltenstand = anweisung->spaltenstand();
                }
                antwort.spalten = eintrag.spalten;
            }
            n = antwort.spalten->anzahl();
        }
        leseZeile(TQuiranDatenzeile(antwort.werte.constData() + antwort.werte.size() - n, *antwort.spalten));
    }
    eintrag.zuletztWerte = antwort.werte.size();
    if (!merken)
        return;
    // Kept compact: an answer smaller than the room made for it gives the rest back.
    if (antwort.werte.capacity() - antwort.werte.size() > antwort.werte.size() / 8 + 8)
        antwort.werte.squeeze();
    speicher->merke(eintrag, parameter, std::move(antwort));
}

bool TQuiranDatabaseAccess::leseGespeicherteAbfrage(t_Produktdatei datei, const QString& abfrage,
                                                    const QList<t_AbfrageParameter>& parameter,
                                                    const ZeilenLeser& leseZeile) {
    try {
        // A stored query and the lookup of its text are one read: with a connection per query they share
        // it, as a stored query kept in the product file itself does.
        const TLesen lesen(*this, datei);
        leseOderWirf(datei, gespeicherteAbfrage(datei, abfrage), parameter, leseZeile, abfrage);
    } catch (const std::exception& e) {
        zeigeDatenbankFehler(e);
        return false;
    }
    return true;
}

bool TQuiranDatabaseAccess::leseSql(t_Produktdatei datei, const QString& sql,
                                    const QList<t_AbfrageParameter>& parameter,
                                    const ZeilenLeser& leseZeile) {
    try {
        leseOderWirf(datei, sql, parameter, leseZeile);
    } catch (const std::exception& e) {
        zeigeDatenbankFehler(e);
        return false;
    }
    return true;
}

void ladeSqlTreiberVoraus() {
    // A connection made and dropped again: the driver plugin it loaded stays for the run.
    const QString name = QStringLiteral("quiran-treiber-voraus-%1").arg(quintptr(QThread::currentThreadId()));
    { const QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name); }
    QSqlDatabase::removeDatabase(name);
}
