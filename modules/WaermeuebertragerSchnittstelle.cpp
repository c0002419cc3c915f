#include "modules/WaermeuebertragerSchnittstelle.h"

#include "foundation/Codepages.h"
#include "foundation/QuiranMotorordner.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/WaermeuebertragerBibliothek.h"
#include "modules/WaermeuebertragerMeldungen.h"
#include "modules/halvix/halvixComClient.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMap>
#include <QThread>

#include <type_traits>

namespace {

// The library's functions as resolved; an entry stays null when the library lacks it.
struct t_HalvixFunktionen {
    decltype(&::ConnectToPheUnit) ConnectToPheUnit = nullptr;
    decltype(&::DisonnectToPheUnit) DisonnectToPheUnit = nullptr;
    decltype(&::CloseSession) CloseSession = nullptr;
    decltype(&::GetResultUnitDataMemberRef) GetResultUnitDataMemberRef = nullptr;
    decltype(&::GetResultUnitListMemberRef) GetResultUnitListMemberRef = nullptr;
    decltype(&::GetMediaClassList) GetMediaClassList = nullptr;
    decltype(&::GetMediaListToClass) GetMediaListToClass = nullptr;
    decltype(&::GetAppPropertyTypeItemList) GetAppPropertyTypeItemList = nullptr;
    decltype(&::GetAppPropertyTypeItemInfo) GetAppPropertyTypeItemInfo = nullptr;
    decltype(&::ValidatePheUnitInputValues) ValidatePheUnitInputValues = nullptr;
    decltype(&::CalculatePheUnit) CalculatePheUnit = nullptr;
    decltype(&::GetMessageList) GetMessageList = nullptr;
    decltype(&::SetValuesToPheUnitMemberRef) SetValuesToPheUnitMemberRef = nullptr;
    decltype(&::GetValuesPheUnitMemberRef) GetValuesPheUnitMemberRef = nullptr;
    decltype(&::GetDataTypeInfoPheUnitMemberRef) GetDataTypeInfoPheUnitMemberRef = nullptr;
};

// The library of the run and its functions, shared by every binding object. Held on the heap for the
// whole run, where the leak checker sees it.
struct t_HalvixBibliothek {
    std::unique_ptr<QLibrary> bibliothek;
    t_HalvixFunktionen f;
    // The functions the library lacks, for the reason a call cannot be made.
    QStringList fehlend;
    bool endeAngemeldet = false;
};

t_HalvixBibliothek& halvix() {
    static auto* const zustand = new t_HalvixBibliothek;
    return *zustand;
}

void beimProgrammende() {
    TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
}

template <typename F> void loese(QLibrary& bibliothek, const char* name, F& eintrag, QStringList& fehlend) {
    eintrag = reinterpret_cast<F>(bibliothek.resolve(name));
    if (!eintrag)
        fehlend << QLatin1String(name);
}

// A buffer of the given text followed by blanks; its NUL lies behind the last blank.
QByteArray puffer(int leerzeichen, const QByteArray& vorne = {}) {
    return vorne + QByteArray(leerzeichen, ' ');
}

// What the engine left in the buffer: up to its NUL, never beyond the buffer.
QByteArray gelesen(const QByteArray& p) {
    return QByteArray(p.constData(), qstrnlen(p.constData(), p.size()));
}

// Asks the engine function f, which answers into the buffer p: with the connection info, the arguments, the
// buffer and, where f takes one, an empty reserved text last. Not resolved without the function.
template <typename F, typename... T>
t_HalvixAntwort frage(F f, QByteArray info, QByteArray p, const T*... argumente) {
    if (!f)
        return {};
    bool erfolg = false;
    if constexpr (std::is_invocable_v<F, char*, const T*..., char*>)
        erfolg = f(info.data(), argumente..., p.data()) != 0;
    else
        erfolg = f(info.data(), argumente..., p.data(), "") != 0;
    const QByteArray text = gelesen(p);
    return {true, erfolg, text, text.size() == p.size() && !text.endsWith(' ')};
}

QByteArray ohneEndLeerzeichen(QByteArray text) {
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\0'))
        text.chop(1);
    return text;
}

// The reason an engine library cannot be used, in the user's language.
QString grund(const TQuiranBLL& bll, int textId, const QString& x, const QString& y = {}) {
    static const QMap<int, const char*> vorgaben{
        {3260, "Die Rechenbibliothek <X> fehlt."},
        {3261, "Die Rechenbibliothek <X> kann nicht gelesen werden."},
        {3262, "Die Datei <X> ist keine Programmbibliothek oder ist beschädigt (etwa durch eine "
               "abgebrochene Kopie)."},
        {3263, "Die Rechenbibliothek <X> ist für eine andere Rechnerarchitektur gebaut."},
        {3264, "Der Rechenbibliothek <X> fehlen Funktionen: <Y>."},
        {3265, "Die Rechenbibliothek antwortet nicht auf <X>."},
        {11486, "Die Rechenbibliothek <X> lässt sich nicht laden: Eine Programmbibliothek, die sie braucht, "
                "fehlt oder passt nicht zu ihr. Installieren Sie das Programm neu."},
        {10645, "Die Antwort der Rechenbibliothek auf <X> konnte nicht gelesen werden."},
    };
    return bll.getLocalizedString(textId, QString::fromUtf8(vorgaben.value(textId, "")))
        .replace(QLatin1String("<X>"), x)
        .replace(QLatin1String("<Y>"), y);
}

QString bibliotheksgrund(const TQuiranBLL& bll, t_Bibliotheksbefund befund, const QString& pfad) {
    switch (befund) {
    case t_Bibliotheksbefund::FEHLT:
        return grund(bll, 3260, pfad);
    case t_Bibliotheksbefund::UNLESBAR:
        return grund(bll, 3261, pfad);
    case t_Bibliotheksbefund::FREMDE_ARCHITEKTUR:
        return grund(bll, 3263, pfad);
    case t_Bibliotheksbefund::KEINE_BIBLIOTHEK:
    case t_Bibliotheksbefund::BESCHAEDIGT:
    case t_Bibliotheksbefund::BRAUCHBAR:
        break;
    }
    return grund(bll, 3262, pfad);
}

QString fehlendeFunktionen(const TQuiranBLL& bll, const QString& pfad, const QStringList& namen) {
    return grund(bll, 3264, pfad, namen.join(QStringLiteral(", ")));
}

} // namespace

TWaermeuebertragerSchnittstelle::TWaermeuebertragerSchnittstelle(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

std::unique_ptr<TWaermeuebertragerSchnittstelle>
TWaermeuebertragerSchnittstelle::loadXML(TQuiranTools* toolsObject, const QString& /*xmlContent*/,
                                         bool /*starteAnwendung*/) {
    return std::make_unique<TWaermeuebertragerSchnittstelle>(toolsObject);
}

QString TWaermeuebertragerSchnittstelle::createXml() const {
    return TVizuruz::xmlTag(HALVIX_XML_SCHNITTSTELLE, QString(), false);
}

bool TWaermeuebertragerSchnittstelle::istBibliothekGeladen() {
    return halvix().f.ConnectToPheUnit != nullptr;
}

bool TWaermeuebertragerSchnittstelle::ConnectToLibrary(const QString& path) {
    t_HalvixBibliothek& h = halvix();
    if (h.f.ConnectToPheUnit)
        return true;
    const QString ordner = path.endsWith(u'/') ? path : path + u'/';
    const QFileInfo datei(ordner + HALVIX_BIBLIOTHEK);
    if (!QFileInfo(ordner).isDir()) {
        writelnQuiran(QStringLiteral("Engine folder %1 not found.").arg(ordner));
        return scheitere(grund(*this, 3260, datei.filePath()));
    }
    if (datei.isDir()) {
        writelnQuiran(QStringLiteral("Engine library %1 is a folder.").arg(datei.filePath()));
        return scheitere(grund(*this, 3262, datei.filePath()));
    }
    if (!datei.isFile()) {
        writelnQuiran(QStringLiteral("Engine library %1 not found.").arg(datei.filePath()));
        return scheitere(grund(*this, 3260, datei.filePath()));
    }
    // The loader must never see a file that would take the program down.
    const t_Bibliothekspruefung pruefung = pruefeBibliothek(datei.filePath());
    if (pruefung.befund != t_Bibliotheksbefund::BRAUCHBAR) {
        writelnQuiran(QStringLiteral("Engine library %1 cannot be loaded: %2")
                          .arg(datei.filePath(), pruefung.einzelheit));
        return scheitere(bibliotheksgrund(*this, pruefung.befund, datei.filePath()));
    }
    // Loaded by its full path: the search path of the process stays as it is.
    auto bibliothek = std::make_unique<QLibrary>(datei.absoluteFilePath());
    if (!bibliothek->load()) {
        writelnQuiran(QStringLiteral("Engine library %1 cannot be loaded: %2")
                          .arg(datei.filePath(), bibliothek->errorString()));
        // The loader's own text, English and technical, goes to the console only.
        return scheitere(grund(*this, 11486, datei.filePath()));
    }
    t_HalvixFunktionen f;
    QStringList fehlend;
    loese(*bibliothek, "ConnectToPheUnit", f.ConnectToPheUnit, fehlend);
    loese(*bibliothek, "DisonnectToPheUnit", f.DisonnectToPheUnit, fehlend);
    loese(*bibliothek, "CloseSession", f.CloseSession, fehlend);
    loese(*bibliothek, "GetResultUnitDataMemberRef", f.GetResultUnitDataMemberRef, fehlend);
    loese(*bibliothek, "GetResultUnitListMemberRef", f.GetResultUnitListMemberRef, fehlend);
    loese(*bibliothek, "GetMediaClassList", f.GetMediaClassList, fehlend);
    loese(*bibliothek, "GetMediaListToClass", f.GetMediaListToClass, fehlend);
    loese(*bibliothek, "GetAppPropertyTypeItemList", f.GetAppPropertyTypeItemList, fehlend);
    loese(*bibliothek, "GetAppPropertyTypeItemInfo", f.GetAppPropertyTypeItemInfo, fehlend);
    loese(*bibliothek, "ValidatePheUnitInputValues", f.ValidatePheUnitInputValues, fehlend);
    loese(*bibliothek, "CalculatePheUnit", f.CalculatePheUnit, fehlend);
    loese(*bibliothek, "GetMessageList", f.GetMessageList, fehlend);
    loese(*bibliothek, "SetValuesToPheUnitMemberRef", f.SetValuesToPheUnitMemberRef, fehlend);
    loese(*bibliothek, "GetValuesPheUnitMemberRef", f.GetValuesPheUnitMemberRef, fehlend);
    loese(*bibliothek, "GetDataTypeInfoPheUnitMemberRef", f.GetDataTypeInfoPheUnitMemberRef, fehlend);
    for (const QString& name : std::as_const(fehlend))
        writelnQuiran(
            QStringLiteral("Function %1 not found in the engine library %2.").arg(name, datei.filePath()));
    // Without its connect function the library is of no use: it is not kept.
    if (!f.ConnectToPheUnit) {
        bibliothek->unload();
        return scheitere(fehlendeFunktionen(*this, datei.filePath(), fehlend));
    }
    h.bibliothek = std::move(bibliothek);
    h.f = f;
    h.fehlend = fehlend;
    if (!h.endeAngemeldet && QCoreApplication::instance()) {
        qAddPostRoutine(beimProgrammende);
        h.endeAngemeldet = true;
    }
    fehlergrund.clear();
    return true;
}

bool TWaermeuebertragerSchnittstelle::scheitere(const QString& text) {
    fehlergrund = text;
    return false;
}

QString TWaermeuebertragerSchnittstelle::aufrufgrund(const char* funktion) const {
    // A function the library lacks is told as such; one it has answered with a failure.
    if (halvix().fehlend.contains(QLatin1String(funktion)))
        return fehlendeFunktionen(*this, halvix().bibliothek ? halvix().bibliothek->fileName() : QString(),
                                  {QLatin1String(funktion)});
    return grund(*this, 3265, QLatin1String(funktion));
}

QString TWaermeuebertragerSchnittstelle::antwortgrund(const char* funktion, const QByteArray& antwort) const {
    const QString grundText = grund(*this, 10645, QLatin1String(funktion));
    const QString auszug = halvixAntwortauszug(antwort);
    if (auszug.isEmpty())
        return grundText;
    return grundText + QLatin1Char(' ') +
           getLocalizedString(10938, QStringLiteral("Sie beginnt mit „<X>“."))
               .replace(QLatin1String("<X>"), auszug);
}

bool TWaermeuebertragerSchnittstelle::DisconnectLibrary(bool fromFinalization) {
    if (!fromFinalization)
        return true;
    t_HalvixBibliothek& h = halvix();
    h.f = t_HalvixFunktionen();
    h.fehlend.clear();
    if (!h.bibliothek)
        return true;
    const bool entladen = h.bibliothek->unload();
    h.bibliothek.reset();
    return entladen;
}

bool TWaermeuebertragerSchnittstelle::loadHalvixLibrary() {
    writelnQuiran(QString(40, u'#'));
    writelnQuiran(QStringLiteral("Connect to halvix"));
    if (!stConnect.isEmpty()) {
        writelnQuiran(QStringLiteral("Connection to halvix already exists. ConnectionID ") +
                      fromAnsi(stConnect));
        fehlergrund.clear();
        return true;
    }
    if (!ConnectToLibrary(motorPfade(tools ? tools->appPath : QString()).ordner)) {
        writelnQuiran(QStringLiteral("Loading Library failed"));
        return false;
    }
    writelnQuiran(QStringLiteral("Loading Library successful"));
    const auto verbinde = halvix().f.ConnectToPheUnit;
    for (int versuch = 0; versuch < HALVIX_VERBINDUNGSVERSUCHE; ++versuch) {
        QByteArray p = puffer(HALVIX_PUFFER_VERBINDUNG);
        if (verbinde(HALVIX_ANMELDUNG, p.data()) != 0) {
            stConnect = ohneEndLeerzeichen(gelesen(p));
            writelnQuiran(QStringLiteral("ConnectToPheUnit succeeded. ConnectionInfo: \r\n") +
                          fromAnsi(stConnect));
            fehlergrund.clear();
            return true;
        }
    }
    writelnQuiran(QStringLiteral("ConnectToPheUnit failed."));
    writelnQuiran(
        QStringLiteral("No connection to the engine after %1 tries.").arg(HALVIX_VERBINDUNGSVERSUCHE));
    return scheitere(aufrufgrund("ConnectToPheUnit"));
}

bool TWaermeuebertragerSchnittstelle::unloadHalvixLibrary() {
    if (!isServerStarted()) {
        writelnQuiran(QStringLiteral("Server not found."));
        return false;
    }
    const t_HalvixFunktionen& f = halvix().f;
    QByteArray info = stConnect;
    if (f.DisonnectToPheUnit)
        f.DisonnectToPheUnit(info.data());
    info = stConnect;
    if (f.CloseSession && f.CloseSession(info.data()) != 0) {
        writelnQuiran(QStringLiteral("CloseSession succeeded. Result:\r\n") + fromAnsi(gelesen(info)));
        stConnect.clear();
    } else {
        writelnQuiran(QStringLiteral("CloseSession failed."));
    }
    if (!DisconnectLibrary(false)) {
        writelnQuiran(QStringLiteral("DisconnectLibrary failed."));
        return false;
    }
    stConnect.clear();
    writelnQuiran(QStringLiteral("DisconnectLibrary succeeded."));
    return true;
}

bool TWaermeuebertragerSchnittstelle::loadHalvixData(TWaermeuebertragerMedien& medien) {
    for (int versuch = 0; versuch < 5 && !isServerStarted(); ++versuch)
        QThread::msleep(HALVIX_SERVER_WARTEN_MS);
    if (!isServerStarted() || !loadHalvixLibrary())
        return false;
    return ladeMedienklassen(medien);
}

t_ArrLocalizedMedium TWaermeuebertragerSchnittstelle::ladeMedienklassen(bool& erfolg) {
    t_ArrLocalizedMedium klassen;
    const t_HalvixAntwort antwort = getMediaClassList();
    erfolg = antwort.erfolg;
    if (!erfolg) {
        scheitere(aufrufgrund("GetMediaClassList"));
        return klassen;
    }
    for (const t_HalvixListenEintrag& e : zerlegeHalvixListe(ohneEndLeerzeichen(antwort.text))) {
        if (e.id == 0 && e.name.isEmpty())
            continue;
        if (istAusgeschlosseneKlasse(e.name))
            continue;
        t_LocalizedMedium klasse;
        klasse.wert = e.id;
        klasse.bezeichnung = e.name;
        klasse.localized = {keinText.translationID, e.name};
        klassen.append(klasse);
    }
    for (t_LocalizedMedium& klasse : klassen)
        klasse.sub = ladeMedienDerKlasse(klasse.wert);
    return klassen;
}

bool TWaermeuebertragerSchnittstelle::ladeMedienklassen(TWaermeuebertragerMedien& medien) {
    bool erfolg = false;
    medien.setArrMedium(ladeMedienklassen(erfolg));
    return erfolg;
}

t_ArrSubLocalizedMedium TWaermeuebertragerSchnittstelle::ladeMedienDerKlasse(int classCode) {
    t_ArrSubLocalizedMedium medien;
    const t_HalvixAntwort antwort = getMediaListToClass(classCode);
    if (!antwort.erfolg)
        return medien;
    for (const t_HalvixListenEintrag& e : zerlegeHalvixListe(ohneEndLeerzeichen(antwort.text))) {
        if (e.id != MEDIUM_WASSER && e.id != MEDIUM_ETHYLENGLYKOL && e.id != MEDIUM_PROPYLENGLYKOL)
            continue;
        t_SubLocalizedMedium m;
        m.wert = e.id;
        m.bezeichnung = e.name;
        m.localized = mediumText(e.id, e.name);
        m.parentMediaID = classCode;
        medien.append(m);
    }
    return medien;
}

t_HalvixAntwort TWaermeuebertragerSchnittstelle::getMediaClassList() {
    return frage(halvix().f.GetMediaClassList, stConnect, puffer(HALVIX_PUFFER_MEDIEN));
}

t_HalvixAntwort TWaermeuebertragerSchnittstelle::getMediaListToClass(int classCode) {
    return frage(halvix().f.GetMediaListToClass, stConnect, puffer(HALVIX_PUFFER_MEDIEN),
                 QByteArray::number(classCode).constData());
}

t_HalvixAntwort TWaermeuebertragerSchnittstelle::getAppPropertyTypeItemList(int propertyId) {
    return frage(halvix().f.GetAppPropertyTypeItemList, stConnect, puffer(HALVIX_PUFFER_OPTIONEN),
                 QByteArray::number(propertyId).constData());
}

t_HalvixAntwort TWaermeuebertragerSchnittstelle::setValuesToPheUnitMemberRef(const QByteArray& werte) {
    t_HalvixAntwort a;
    if (const auto f = halvix().f.SetValuesToPheUnitMemberRef) {
        QByteArray info = stConnect;
        a = {true, f(info.data(), werte.constData(), "") != 0, {}};
    }
    return a;
}

int TWaermeuebertragerSchnittstelle::calculatePheUnit() {
    const auto f = halvix().f.CalculatePheUnit;
    if (!f)
        return 0;
    QByteArray info = stConnect;
    return f(info.data());
}

t_HalvixAntwort TWaermeuebertragerSchnittstelle::getMessageList() {
    return frage(halvix().f.GetMessageList, stConnect, puffer(HALVIX_PUFFER_MELDUNGEN));
}

t_HalvixAntwort TWaermeuebertragerSchnittstelle::getResultUnitListMemberRef() {
    return frage(halvix().f.GetResultUnitListMemberRef, stConnect, puffer(HALVIX_PUFFER_EINHEITEN, "103"));
}

t_HalvixAntwort TWaermeuebertragerSchnittstelle::getDataTypeInfoPheUnitMemberRef(const QByteArray& ids) {
    return frage(halvix().f.GetDataTypeInfoPheUnitMemberRef, stConnect, puffer(HALVIX_PUFFER_WERTE, ids));
}

t_HalvixAntwort TWaermeuebertragerSchnittstelle::getResultUnitDataMemberRef(int unitIndex,
                                                                            const QByteArray& ids) {
    return frage(halvix().f.GetResultUnitDataMemberRef, stConnect, puffer(HALVIX_PUFFER_WERTE, ids),
                 QByteArray::number(unitIndex).constData());
}

t_HalvixAntwort TWaermeuebertragerSchnittstelle::getValuesPheUnitMemberRef(const QByteArray& ids) {
    return frage(halvix().f.GetValuesPheUnitMemberRef, stConnect, puffer(HALVIX_PUFFER_WERTE, ids));
}
