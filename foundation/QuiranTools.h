#pragma once

#include "foundation/QuiranBilder.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjektmarke.h"
#include "foundation/QuiranProjektordner.h"
#include "foundation/QuiranScaleHelper.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class QPainter;
class QSettings;
struct t_Schreibergebnis;
class TQuiranSpracheinstellungen;
class TQuiranProjekt;
class TVizuruzIndex;
// The classes behind the owned objects belong to higher subsystems; callers that include their
// headers get them typed through the accessor templates below.
class TQuiranDatabaseAccess;
class TAusdehnungBerechnung;
class TSchnellauslegungBerechnung;
class TNurEntgasungBerechnung;
class TWassererwaermerBerechnung;
class TSystemkreisBerechnung;
class TKaltwassernetzBerechnung;
class TSolaranlageBerechnung;
class TDruckerhoehungBerechnung;
class TErdwaermequelleBerechnung;
class TWaermeuebertragerBerechnung;

// File extensions and names of the project files and the program's folders.
inline constexpr QLatin1String EXT_TEILE{"adg"};
inline constexpr QLatin1String EXT_PROJEKT{"proj"};
inline constexpr QLatin1String EXT_STARTER{"quiran"};
inline constexpr QLatin1String EXT_QUIRAN4{"quiran4"};
inline constexpr QLatin1String DATA_ORDNER{"data/"};
inline constexpr QLatin1String VORLAGE_NAME{"standard"};
inline constexpr QLatin1String BENUTZER_UNTERPFAD{"Tervane/Quiran pro/benutzerdaten/"};

// The program's modes, each off by default.
struct t_QuiranProgrammModi {
    // In-house: extra menu items, resizable frame, page pictures and print XML of printouts.
    bool hausintern = false;
    // Results can be stored in the offer database; the user data move to the documents folder.
    bool angebotsdatenbank = false;
    // The offer database is reached through its local connection data.
    bool angebotsdatenbankLokal = false;
    // The text-id display is offered as a language.
    bool textIds = false;
};

// The modes of a run: the keys of the section "Programmmodi" of the program's settings ("hausintern",
// "angebotsdatenbank", "angebotsdatenbankLokal", "textIds") and the command-line options
// "--hausintern", "--angebotsdatenbank", "--angebotsdatenbank-lokal", "--text-ids", either of which
// switches a mode on. The options are taken out of argumente, so that the project to open stays the
// first parameter.
t_QuiranProgrammModi leseProgrammModi(const QSettings& einstellungen, QStringList& argumente);

// The one program-services object of a run.
class TQuiranTools {
public:
    // The modes are set before the folders, since the offer-database mode moves the user data.
    explicit TQuiranTools(const t_QuiranProgrammModi& modi = {});
    ~TQuiranTools();

    TQuiranTools(const TQuiranTools&) = delete;
    TQuiranTools& operator=(const TQuiranTools&) = delete;

    void doAfterCreate();
    void freeProgrammteile();
    void starteProgramm();
    void beendeStartVorgang() { startVorgang = false; }
    bool isProjectFirstLoad();
    int countAktiveProgrammteile() const;
    t_quiran4Ergebnis getQuiran4Ergebnis(t_enumProgrammteil programmteil) const;

    static QString detectAppPath();
    // The program's version "a.b.c"; withVersionStr puts the word "Version" of the program's language in
    // front. Empty when the application carries no version.
    QString getAktuelleVersion(bool withVersionStr) const;

    template <class T = TAusdehnungBerechnung> T* getHeizungsanlage() const {
        return typed<T>(inputHeizungsanlage);
    }
    template <class T = TSchnellauslegungBerechnung> T* getSchnellauslegung() const {
        return typed<T>(inputSchnellauslegung);
    }
    template <class T = TNurEntgasungBerechnung> T* getNurEntgasung() const {
        return typed<T>(inputNurEntgasung);
    }
    template <class T = TWassererwaermerBerechnung> T* getWassererwaermer() const {
        return typed<T>(inputWassererwaermer);
    }
    template <class T = TSystemkreisBerechnung> T* getSystemkreis() const {
        return typed<T>(inputSystemkreis);
    }
    template <class T = TKaltwassernetzBerechnung> T* getKaltwassernetz() const {
        return typed<T>(inputKaltwassernetz);
    }
    template <class T = TSolaranlageBerechnung> T* getSolaranlage() const {
        return typed<T>(inputSolaranlage);
    }
    template <class T = TDruckerhoehungBerechnung> T* getDruckerhoehung() const {
        return typed<T>(inputDruckerhoehung);
    }
    template <class T = TErdwaermequelleBerechnung> T* getErdwaermequelle() const {
        return typed<T>(inputErdwaermequelle);
    }
    template <class T = TWaermeuebertragerBerechnung> T* getWaermeuebertrager() const {
        return typed<T>(inputWaermeuebertrager);
    }
    template <class T = TQuiranDatabaseAccess> T* getDBAccess() const { return typed<T>(database); }

    // The manager of a part, untyped; nullptr for AUSWAHL, PROJEKTVERWALTUNG and absent parts.
    TQuiranProgrammteilBerechnung* getProgrammteil(t_enumProgrammteil teil) const;

    TQuiranSpracheinstellungen* getSpracheinstellungen() const { return quiranSprache.get(); }
    TQuiranProjekt* getProjektverwaltung() const { return projektverwaltung.get(); }
    QString getAktuellesProjekt() const { return aktuellesProjekt; }
    TQuiranAusdruckBasis* getDruck() const { return druck.get(); }
    // What the current load left out and what it moved; the parts' readers report to it through
    // meldeLadeverlust and meldeVerschobenenWert.
    TQuiranLadeverluste& getLadeverluste() const { return ladeverluste; }
    // While a part is made from a project file: the file's tags, found once, and the part's element
    // with the content handed to the part's factory. A reader of that very content (TQuiranXmlLeser)
    // takes the tags found instead of reading the text once more.
    struct t_Ladeelement {
        std::shared_ptr<const TVizuruzIndex> index;
        int element = -1;
        QString inhalt;
    };
    // The part's element when xml is the content being loaded (the same text, not a copy of it);
    // nullptr otherwise.
    const t_Ladeelement* ladeelement(const QString& xml) const;
    // Whether the element of the part being made holds an element tag at any depth; true while no part
    // is being made from a file.
    bool stehtImGeladenenTeil(QLatin1String tag) const;
    TQuiranUpdaterBasis* getUpdater() const { return tvu.get(); }

    QString getPathToSaveFolder() const { return saveDir; }
    QString getPathToProjectFolder() const;
    QString getPathToImageFolder() const;
    // The folder getPathToImageFolder gives for the program started as programmDatei (its first
    // command-line argument), known before the application object exists.
    static QString bilderOrdnerFuer(const QString& programmDatei);
    QString getPathToDataFolder() const;

    QString getLocalizedString(int id, const QString& description) const;
    QString getLocalizedString(const t_LocalizedString& localized) const;
    void writelnQuiran(const QString& text, bool rechterBereich = false) const;

    // Drawing services of pages and printouts. A picture drawn with limits keeps its proportions;
    // result sizes are 0 x 0 and the result False when the picture cannot be read.
    bool drawImageInCanvas(QPainter* canvas, const QString& filePath, int posX, int posY, int& resultImgWidth,
                           int& resultImgHeight, bool stretchImage, int toWidth, int toHeight,
                           int maximumWidth, int maximumHeight) const;
    bool drawImageInCanvas(QPainter* canvas, const QString& directory, const QString& filename, int posX,
                           int posY, int& resultImgWidth, int& resultImgHeight, bool stretchImage,
                           int toWidth, int toHeight, int maximumWidth, int maximumHeight) const;
    static void drawText(QPainter* canvas, QPoint start, QPoint ende, const QString& text, bool vertikal,
                         int fontSize, const QColor& color, const QString& fontName, TFontStyles fontStyle,
                         bool transparent, bool vertikalTextInOtherDirection);
    static void getTextSizeInCanvas(QPainter* canvas, const QString& text, int fontSize,
                                    const QString& fontName, TFontStyles fontStyle, int& resultWidth,
                                    int& resultHeight);
    void drawStandardPagePicture(QPainter* canvas) const;
    static QString convertJpegToBase64(const QImage& ABitmap);
    static QString convertGraphicToBase64(const QImage& AGraphic);
    static QImage convertBase64ToJpeg(const QString& AString);
    static QImage convertBase64ToPicture(const QString& AString);

    // Project files and program parts.
    bool bereichVorhanden(const QString& bereich) const;
    bool integriereDaten(const QString& bereich, bool& regionIstIdentisch, bool oeffneAusGespeicherterDatei,
                         bool ueberpruefeRegion);
    // Creates the manager of the part bereich anew from vorlagenTeile, the content of the new-project
    // template's parts element (a stored project's parts are read by integriereDaten).
    void erstelleObjekte(const QString& vorlagenTeile, const QString& bereich);
    QString createXML();
    QString createXML(t_DialogueForPermission& dlgForPermission);
    bool saveFileForProject(const QString& xml, const QString& dateiendung);
    bool saveFileForProject(const QString& xml, const QString& dateiendung,
                            TQuiranProjekt* projektverwaltung);
    // saveFileForProject with the cause of a failure (a read-only file names itself and the fix).
    t_Schreibergebnis schreibeProjektdatei(const QString& xml, const QString& dateiendung,
                                           TQuiranProjekt* projektverwaltung);
    t_DialogueForPermission saveProject(bool& permission, bool justValidate);
    bool ladeProjekt(const QString& projekt, const QString& alternativePath);
    // A load whose parts left out lists they could not read keeps a copy of the damaged parts file
    // and asks whether to go on with what was read; declined, it fails like a damaged file, without
    // the load error (the user has just been told). One that only moved stored values within their
    // limits or rules opens and tells them; the project then differs from its file until it is saved.
    bool ladeProjekt(const QString& projekt, bool& regionIstIdentisch, bool ueberpruefeRegion,
                     const QString& alternativePath);
    void neuesProjekt();
    // Grows whenever a part manager or the project header may have been freed or replaced: a new
    // project, a project opened, a part made. Whoever keeps an object of the project and the number it
    // was taken at knows that the object may be gone once the number differs. A load that is refused or
    // declined puts the very objects back and changes nothing.
    quint64 getProjektStand() const { return projektStand; }
    // Called once the project in force stands after such a change (not while it is being made), so that
    // the windows drop what they keep of the project before; the program's navigation installs it, an
    // empty function removes it. It may not replace the project itself.
    void setBeiProjektwechsel(std::function<void()> aktion) { beiProjektwechsel = std::move(aktion); }
    // Whether the project differs from what was last saved, loaded or started new.
    bool hatUngesicherteAenderungen();
    // Whether the files of the open project's folder are no longer those this program last read or
    // wrote there: another program saved it since (or someone replaced them by hand). A save asks before
    // it replaces them.
    bool istAnderswoGespeichert() const;
    // What the opening of the project in force moved or replaced, one line each ("\r\n- <part>: ..."), as
    // its information told it; empty where it changed nothing, and once the project is saved or replaced.
    const QString& getBeimOeffnenGeaendert() const { return beimOeffnenGeaendert; }
    void druckeAusdruck(t_enumProgrammteil gewaehlt, t_AusdruckOptionen& optionen);

    // The drawing overview (foundation/QuiranZeichnungsuebersicht.cpp): a page that links the customer
    // drawings of the articles in arrDatanorm, written to dateiname as UTF-16 with byte-order mark.
    // A failed write is reported to the user and gives False.
    bool saveZeichnungsuebersichtHtml(const QString& dateiname, const t_AusdruckOptionen& optionen,
                                      const t_ArrQuiranInputDatanormArtikel& arrDatanorm);
    QString zeichnungsuebersichtHtml(const t_AusdruckOptionen& optionen,
                                     const t_ArrQuiranInputDatanormArtikel& arrDatanorm) const;
    // The article list of a part for the overview; empty for parts without articles or without manager.
    t_ArrQuiranInputDatanormArtikel zeichnungsuebersichtArtikel(t_enumProgrammteil programmteil,
                                                                bool nurQuiranArtikel) const;
    // Where the maker's web server keeps the customer drawings, with a trailing "/": the setting
    // "Zeichnungsuebersicht/Kundenzeichnungen" of the program's settings, else the maker's address.
    static QString kundenzeichnungenBasisadresse();

    // Project folders below the save folder: every folder that holds a file named like a project file,
    // in the order of their names. One that opens as it stands comes with its header, numbered after the
    // folder; one that does not (istAbgelehnt) under the folder's name as it stands, with the details of
    // whatever header it holds, so that the user sees it and, opening it, why it does not open.
    std::vector<std::unique_ptr<TQuiranProjekt>> listProjekte(const QString& search);
    // The folder the open project was opened from or last saved to, absolute, with a trailing "/";
    // empty for a project that was never saved.
    QString offenerProjektordner() const;
    // Whether an entry of listProjekte is the open project: its very folder, not another one of that
    // number (a copy opened from elsewhere).
    bool istOffenesProjekt(const TQuiranProjekt& gelistet) const;
    // Whether ordner is the folder of the open project, the same one on the disk.
    bool istOffenerProjektordner(const QString& ordner) const;
    // Why ordner does not open as project nummer, as the message to show: the cause and how to make it
    // openable. Empty when its names are right (foundation/QuiranProjektordner.h).
    static QString ordnerAblehnung(const QString& ordner, const QString& nummer);
    // What a refused load leaves open, as the sentence that ends its message: the project open before,
    // or, at the start, a new one.
    QString offenBleibtText() const;
    QStringList listVerfuegbareProjekte() const;
    t_DialogueForPermission renameProject(TQuiranProjekt* proj, bool& permission, bool& succeeded);
    static bool renameProject(const QString& oldProject, QString& newProject, const QString& savePath,
                              t_Schreibergebnis* ursache = nullptr);
    t_DialogueForPermission deleteProject(const QString& projName, bool& permission, const QString& savePath);
    // What a move of the project folders did: true when every project folder moved; the links to
    // project folders, which never move, are named all the same.
    struct t_Ordnerumzug {
        QString quelle; // absolute, with a trailing "/"
        QString ziel;
        bool zielInnen = false;      // the target lies inside the source: nothing moved
        bool ohneZiel = false;       // the target could not be made: nothing moved
        QStringList belegt;          // project folders whose name the target holds already
        QStringList nichtVerschoben; // project folders that could not be moved
        // Project folders copied whole to the target whose original could not be removed, or no longer
        // stood at its name (a folder put there during the copy is another one's and stays).
        QStringList nichtEntfernt;
        // Project folders another running program holds open (or one of another machine, whose end
        // cannot be told from here): moved under it, its next save would make the project anew at the
        // old place. Each named with the program that holds it.
        QStringList gehalten;
        QStringList verknuepfungen; // links to project folders, left where they are
        bool ok() const;
        explicit operator bool() const { return ok(); }
        // What the user is told: each kind of folder that stayed, where, why, and what to do; empty when
        // every project folder moved and no link stayed.
        QString bericht() const;
    };
    // Moves the project folders of oldFolder into newFolder.
    static t_Ordnerumzug verschiebeProjektordner(const QString& oldFolder, const QString& newFolder);
    // After the save folder moved: the open project that moved with it is marked and remembered at its
    // new place, so that no mark stays behind when the program ends.
    void nachSpeicherordnerUmzug();
    void setSaveDir(const QString& dir, bool saveFile);
    bool isSaveDirWinKompatible() const;
    void setSaveDirToWinKompatible(bool saveFile);

    // A project number that can name a visible folder: not empty, no leading dot, no control characters.
    static bool istGueltigeProjektnummer(const QString& nummer);
    // The folder of project nummer directly below basis: a folder of exactly that name, else the one
    // whose name differs only in letter case. Empty when the number cannot name a folder there or
    // several folders differ from it only in letter case (foundation/QuiranProjektordner.h tells which).
    static QString projektOrdner(const QString& basis, const QString& nummer);
    // The folder that holds the project folders of the current header.
    QString basisOrdner(const TQuiranProjekt* projekt) const;

    // What the first command-line parameter (a launcher file or a project folder, relative to the
    // working folder or absolute) names to open at start. A symbolic link on the way (a link to a
    // launcher or to a project folder, as users put on their desktop) is followed to where it points:
    // the project opens from the folder that really holds it, and its saves, renames and lock file are
    // those of that place, as for any other instance that opens it there. The folder is the one that holds
    // the launcher file, or the folder named; the number is the one its project files carry: the folder's own
    // name where it holds its header file, else the launcher's name (for a folder named, the name of the one
    // header file it holds). Only a folder whose name is that number opens, from the folder above it: a copy
    // of a project folder under another name would otherwise open the original.
    struct t_Startprojekt {
        QString ordner; // absolute, with a trailing "/"; empty where the parameter names nothing
        QString nummer; // empty where the parameter names nothing
        QString basis;  // the folder that holds ordner, with a trailing "/"
        // The parameter, absolute, where it is a symbolic link whose target is gone; empty otherwise.
        QString verknuepfung;
        QString verknuepfungsziel; // where that link points to
        bool oeffenbar() const;
    };
    t_Startprojekt startprojekt() const;
    // The start project's base folder and number.
    QString loadPathFromExtensionedFile() const;
    QString loadProjectNameFromExtensionedFile() const;
    // Opens the start project, or tells why its folder cannot be opened as it stands and how it can
    // be made openable; opens nothing else.
    bool ladeStartprojekt(const t_Startprojekt& start);
    // The command line as the program received it; tests set their own.
    void setKommandozeile(const QStringList& argumente) { kommandozeile = argumente; }

    QString aktuellesProjekt;
    std::unique_ptr<TQuiranSpracheinstellungen> quiranSprache;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputHeizungsanlage;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputSchnellauslegung;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputNurEntgasung;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputWassererwaermer;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputSystemkreis;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputKaltwassernetz;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputSolaranlage;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputDruckerhoehung;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputErdwaermequelle;
    std::unique_ptr<TQuiranProgrammteilBerechnung> inputWaermeuebertrager;
    std::unique_ptr<TQuiranDAL> database;
    std::unique_ptr<TQuiranAusdruckBasis> druck;
    std::unique_ptr<TQuiranProjekt> projektverwaltung;
    bool firstLoad = false;
    std::unique_ptr<TQuiranUpdaterBasis> tvu;
    QString appPath;
    bool tervaneVersion = false;
    std::unique_ptr<TQuiranScaleHelper> scaleHelper;
    bool pelmVersion = false;
    bool tvLocalVersion = false;
    bool idsSichtbarVersion = false;
    QString userDir;
    QString saveDir;
    QString pwtLogDir;
    bool startVorgang = true;

    // The manager slot of a part, also holding a part this build carries unchanged; none for AUSWAHL
    // and PROJEKTVERWALTUNG.
    std::unique_ptr<TQuiranProgrammteilBerechnung>* managerFeld(t_enumProgrammteil teil) {
        using Feld = std::unique_ptr<TQuiranProgrammteilBerechnung> TQuiranTools::*;
        // By t_enumProgrammteil.
        static constexpr Feld felder[] = {nullptr,
                                          &TQuiranTools::inputHeizungsanlage,
                                          &TQuiranTools::inputSchnellauslegung,
                                          &TQuiranTools::inputNurEntgasung,
                                          &TQuiranTools::inputWassererwaermer,
                                          &TQuiranTools::inputSystemkreis,
                                          &TQuiranTools::inputKaltwassernetz,
                                          &TQuiranTools::inputSolaranlage,
                                          &TQuiranTools::inputDruckerhoehung,
                                          &TQuiranTools::inputWaermeuebertrager,
                                          nullptr,
                                          &TQuiranTools::inputErdwaermequelle};
        const auto i = static_cast<std::size_t>(teil);
        return i < std::size(felder) && felder[i] ? &(this->*felder[i]) : nullptr;
    }

private:
    enum class t_Laden { GELADEN, FEHLER, VERWORFEN };

    // A part's slot may hold the part as it was stored (no manager of this build) or another kind than
    // asked for: the cast checks the kind and gives nullptr then.
    template <class T, class B> static T* typed(const std::unique_ptr<B>& p) {
        if constexpr (std::is_polymorphic_v<B>)
            return dynamic_cast<T*>(p.get());
        else
            return static_cast<T*>(p.get());
    }
    void initUserDir();
    void starteUpdater();
    // The folder of the project below basis, with what a killed save or rename left there sorted out.
    QString sichererProjektordner(const QString& basis, const QString& projekt);
    bool ladeProjektkopf(const QString& ordner, const QString& alternativePath);
    // Makes the part teil (its area key key) from its element in the project file that index holds,
    // whose parts element is teileElement, and reports what is damaged in it.
    void erstelleGeladenenTeil(QLatin1String key, t_enumProgrammteil teil,
                               const std::shared_ptr<const TVizuruzIndex>& index, int teileElement);
    t_Laden ladeProjektStand(const QString& projekt, bool& regionIstIdentisch, bool ueberpruefeRegion,
                             const QString& alternativePath);
    // Tells what the load left out and what it moved. Moved values alone are an information, and the
    // project opens; a loss is a question, asked after the damaged file was kept as a copy: whether the
    // user works on with what was read.
    bool nimmLadeverlusteHin();
    // Why project projekt below alternativePath (else the save folder) did not load, as the message to
    // show: the project, its file and the cause, and what stays open.
    QString ladefehlerText(const QString& projekt, const QString& alternativePath) const;
    // The header in the file datei, read for the list; nullptr where it cannot be read.
    std::unique_ptr<TQuiranProjekt> leseKopf(const QString& datei, const QString& ordnerName);
    t_Schreibergebnis schreibeProjektdateien(const QString& ordner, const QString& nummer);
    QString kopfStand() const;
    QString versionsInfo() const;
    void merkeGesichertenStand();
    // A switch of language writes the project anew without changing it: what it writes then counts as
    // saved (foundation/QuiranSprachwechsel.h).
    friend void nachSprachwechsel(TQuiranTools* tools, bool ohneAenderung);
    // The state of a load is the loaded elements themselves: writing the parts out again only to
    // remember them would double the time a load takes.
    void merkeGeladenenStand();
    // The lines of the values the load moved and of the choices it replaced, as the load tells them.
    QString angepassteZeilen() const;
    QString ersetzteZeilen() const;
    // The text a part had when it was loaded from element: the element loaded once more, away from
    // the live manager, and written, so that what a load corrects counts as no change.
    QString geladenerText(t_enumProgrammteil teil, const QString& element);

    // The saved state of one part: its written text, or, until the state is first asked for after a
    // load, the element it was loaded from.
    struct t_GesicherterTeil {
        t_enumProgrammteil teil;
        QString text;
        bool geladen = false;
    };
    QString gesicherterKopf;
    mutable TQuiranLadeverluste ladeverluste;
    QString beimOeffnenGeaendert;
    t_Ladeelement aktuellesLadeelement;
    QList<t_GesicherterTeil> gesicherteTeile;
    // The element of each part as the last load read it.
    QList<t_GesicherterTeil> geladeneElemente;
    // The parts whose load moved a stored value, sized anew once every part is read.
    QList<t_enumProgrammteil> neuAuszulegen;
    // The region the parts file read last was calculated with; 0 where it names none.
    int regionDerDatei = 0;

    // The open project's folder as this program last read or wrote it there, and the stand of its files
    // then.
    QString dateistandOrdner;
    t_Lesestand dateistand;
    // The mark of the open project in its folder, and the one taken for a project about to be opened.
    TProjektmarke projektmarke;
    // Remembers the stand of ordner's files after this program read or wrote them, and marks the
    // project there as open in this program.
    void merkeDateistand(const QString& ordner, const t_Lesestand& stand);
    void vergissDateistand();

    QStringList kommandozeile;
    quint64 projektStand = 0;
    std::function<void()> beiProjektwechsel;
    // The project's objects were replaced: the number grows, and with melde the windows are told.
    void projektErsetzt(bool melde);

    // The lock of another machine that the last listing met and told the user of, as it named it; empty
    // where the listing met none.
    QString gemeldeteFremdsperre;
    void meldeFremdeSperre(const QString& sperrpfad);
};

// The tools object of the run, for forms and routines without a domain object at hand.
TQuiranTools* getToolsInstance();
void setToolsInstance(TQuiranTools* tools);
QString getLocalizedText(int id, const QString& description);
QString getLocalizedTextRec(const t_LocalizedString& localized);
// text with each placeholder of werte put in at once, so that a value holding another placeholder (a
// number "<X>", say) stays as it is.
QString setzePlatzhalterEin(const QString& text, const QList<std::pair<QString, QString>>& werte);
// The cause a system error number (errno) names, as a sentence in the user's language; messages show it
// instead of the system's own text, which is English whatever the user reads.
QString systemfehlerText(int fehlernummer);
// The cause of a failed write as the user reads it, in the user's language.
QString schreibfehlerUrsache(const t_Schreibergebnis& ergebnis);
// A failed write's message: what failed (was), the file on a line of its own, then the cause.
QString schreibfehlerMeldung(const QString& was, const QString& datei, const t_Schreibergebnis& ergebnis);
void writelnQuiran(const QString& text, bool rechterBereich = false);

// A painter on the picture of a page, for the drawing services above; nullptr for a picture without
// pixels. The picture must outlive the painter.
std::unique_ptr<QPainter> getImageCanvas(QImage& image);
void listUnterordner(const QString& path, QStringList& list);
QString getPathToVirtualStore();
QString getPathToPersonalFolder();
QString getPathToProgramFiles();
QString getParentFolder(const QString& path);
