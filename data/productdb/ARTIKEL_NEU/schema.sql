-- Prices, stations, accessories, control options, tender texts and the texts of the program.

CREATE TABLE gespeicherte_abfragen (
    name TEXT PRIMARY KEY NOT NULL,
    sql_text TEXT NOT NULL
);

-- The German source text of every text id.
CREATE TABLE dbo_tbl_Uebersetzungen_Original (
    ID INTEGER PRIMARY KEY NOT NULL,
    Originaltext TEXT NOT NULL
);

-- The texts in the other languages: Sprach_KZ 11 with Sprache "EN", 18 with "CZ".
CREATE TABLE dbo_tbl_Uebersetzungen_Sprachen (
    ID_Original INTEGER NOT NULL REFERENCES dbo_tbl_Uebersetzungen_Original (ID),
    Sprach_KZ INTEGER NOT NULL,
    Sprache TEXT NOT NULL,
    Uebersetzung TEXT,
    PRIMARY KEY (ID_Original, Sprach_KZ)
);

-- Prices by price list (1 Germany, 10 export, 11 Switzerland).
CREATE TABLE tbl_Preise (
    KundenpreislisteID INTEGER NOT NULL,
    Artikelnummer TEXT NOT NULL,
    Preis REAL NOT NULL,
    Waehrung_KZ TEXT NOT NULL,
    PRIMARY KEY (KundenpreislisteID, Artikelnummer)
);

-- The Swiss article number of an article sold under another number in Switzerland.
CREATE TABLE tbl_ArtikelnummerCH (
    Artikel_Nr TEXT NOT NULL,
    Artikel_Nr_CH TEXT NOT NULL,
    PRIMARY KEY (Artikel_Nr, Artikel_Nr_CH)
);

-- Which article is sold under which region key (see ARTIKEL's table of the same name).
CREATE TABLE tblArt_Sprache (
    Artikel_Nr TEXT NOT NULL,
    Sprache_ID TEXT NOT NULL,
    PRIMARY KEY (Artikel_Nr, Sprache_ID)
);

-- Pressure-maintenance stations with their working range. ANR names the row group of their control
-- units; Doppel marks the twin-pump build.
CREATE TABLE tbl_DS (
    DS_ID INTEGER PRIMARY KEY NOT NULL,
    MAG_Art_ID INTEGER NOT NULL,
    Bezeichnung TEXT NOT NULL,
    BezeichnungFuerBS TEXT NOT NULL,
    ANR INTEGER NOT NULL,
    isPumpe INTEGER NOT NULL,
    Pumpengruppe INTEGER NOT NULL,
    Druckanstieg REAL NOT NULL,
    KennlinienWMF TEXT NOT NULL,
    dsGruppe INTEGER NOT NULL,
    pMin REAL NOT NULL,
    pMax REAL NOT NULL,
    TempMax REAL NOT NULL,
    MengeMax REAL NOT NULL,
    Laermarm INTEGER NOT NULL,
    Doppel INTEGER NOT NULL
);

-- Control units of a station by the basic vessel's volume and the safety-valve pressure they allow.
CREATE TABLE tbl_Steuerung (
    ANR_ID INTEGER NOT NULL,
    Artikelnummer TEXT NOT NULL,
    InhaltMax REAL NOT NULL,
    PsvMax REAL NOT NULL,
    PRIMARY KEY (ANR_ID, Artikelnummer)
);
-- The smallest unit of a station comes first in this order, without sorting the station's units.
CREATE INDEX idx_tbl_Steuerung_Groesse ON tbl_Steuerung (ANR_ID, InhaltMax, PsvMax, Artikelnummer);

-- Vacuum degassing units; MAG marks the units for vessel systems, Anlagenvolumen is in m³.
CREATE TABLE tbl_Undrolis (
    Typ TEXT NOT NULL,
    Artikel_Nr TEXT PRIMARY KEY NOT NULL,
    MAG INTEGER NOT NULL,
    Glycol INTEGER NOT NULL,
    Anlagenvolumen REAL NOT NULL,
    Temperatur REAL NOT NULL,
    Enddruck REAL NOT NULL,
    Mindruck REAL NOT NULL,
    zulBetrUeberdr REAL NOT NULL
);

-- Softening by heating-power step: the target hardness and the capacity of one cartridge (l·°dH).
CREATE TABLE tbl_JorvAsen (
    Stufe INTEGER PRIMARY KEY NOT NULL,
    Artikelnummer TEXT NOT NULL,
    Bezeichnung TEXT NOT NULL,
    qMax REAL NOT NULL,
    dhSoll REAL NOT NULL,
    Kapazitaet REAL NOT NULL
);

-- Air separators ("Ulmek"), dirt separators ("Plomik") and sludge tanks ("Abschlamm") by the flow
-- one unit takes (m³/h); Ewq marks the builds for geothermal sources.
CREATE TABLE tbl_Abscheider (
    Art TEXT NOT NULL,
    ArtikelNr TEXT PRIMARY KEY NOT NULL,
    Groesse REAL NOT NULL,
    VMax REAL NOT NULL,
    Ewq INTEGER NOT NULL,
    ZusatzMagnet TEXT
);

-- Measuring and control options of an article, for single and for master/slave operation.
CREATE TABLE tbl_MsrOptionen (
    Artikel_Nr TEXT NOT NULL,
    forMasterSlave INTEGER NOT NULL,
    IO_Modul TEXT,
    IO_Modul_ReadOnly INTEGER NOT NULL,
    Busmodul_Lw_Digital INTEGER NOT NULL,
    Busmodul_Lw INTEGER NOT NULL,
    Busmodul_Profibus_Dp INTEGER NOT NULL,
    Busmodul_Ethernet INTEGER NOT NULL,
    Masterslave TEXT,
    Kontaktwasserzaehler INTEGER NOT NULL,
    Rs485 INTEGER NOT NULL,
    PRIMARY KEY (Artikel_Nr, forMasterSlave)
);

-- Tender texts by language code ("D", "EN", "CZ", "CH"); lines are separated by CR LF and "$" marks
-- a field of the dimension mask.
CREATE TABLE tbl_Artikeltexte (
    Artikel_Nr TEXT NOT NULL,
    Sprache TEXT NOT NULL,
    Kurztext TEXT NOT NULL,
    Langtext TEXT,
    Dimensionstext TEXT,
    Maske_ID TEXT,
    PRIMARY KEY (Artikel_Nr, Sprache)
);

-- Contacts: service partners and field advisors by map area, and the postcode ranges of each area.
CREATE TABLE Servicepartner (
    Servicepartner_ID INTEGER PRIMARY KEY NOT NULL,
    Name TEXT NOT NULL,
    Adresse TEXT NOT NULL,
    InKarte INTEGER NOT NULL
);

CREATE TABLE Aussendienst (
    Aussendienst_ID INTEGER PRIMARY KEY NOT NULL,
    Adresse TEXT NOT NULL,
    InKarte INTEGER NOT NULL
);

CREATE TABLE tbl_PLZ_Gebiet (
    PLZ_Von TEXT NOT NULL,
    PLZ_Bis TEXT NOT NULL,
    InKarte_Service INTEGER NOT NULL,
    InKarte_Aussendienst INTEGER NOT NULL,
    PRIMARY KEY (PLZ_Von, PLZ_Bis)
);

CREATE VIEW qry_PLZ_Service AS
SELECT PLZ_Von, PLZ_Bis, InKarte_Service AS InKarte FROM tbl_PLZ_Gebiet;

CREATE VIEW qry_PLZ_Aussendienst AS
SELECT PLZ_Von, PLZ_Bis, InKarte_Aussendienst AS inKarte FROM tbl_PLZ_Gebiet;

-- Fluid properties of the heat-exchanger calculation.
CREATE TABLE WT_tblSt_Stoffdaten (
    med TEXT NOT NULL,
    Fremdsprache TEXT,
    konz INTEGER NOT NULL,
    temp INTEGER NOT NULL,
    dich REAL, wkap REAL, visk REAL, wlei REAL, epi REAL, dru REAL, dida REAL,
    System INTEGER NOT NULL,
    PRIMARY KEY (med, konz, temp)
);

-- Heat-exchanger products: the maker's and the outside engine's designation and the option flags.
CREATE TABLE tbl_WT_Umschluesseln (
    ArtNr TEXT PRIMARY KEY NOT NULL,
    BezeichnungQuiran TEXT NOT NULL,
    BezeichnungBrevak TEXT NOT NULL,
    Platten INTEGER NOT NULL,
    BauformID INTEGER NOT NULL,
    SKB_C1 INTEGER NOT NULL, SKB_C2 INTEGER NOT NULL, SKB_E1 INTEGER NOT NULL, SKB_E2 INTEGER NOT NULL,
    SKB_F1 INTEGER NOT NULL, SKB_F2 INTEGER NOT NULL, SKB_LM1 INTEGER NOT NULL, SKB_LM2 INTEGER NOT NULL,
    SKB_TB1 INTEGER NOT NULL, SKB_TB2 INTEGER NOT NULL, SKB_SC1 INTEGER NOT NULL, SKB_SC2 INTEGER NOT NULL,
    SKB_LG1 INTEGER NOT NULL, SKB_LG2 INTEGER NOT NULL, SKB_THA1 INTEGER NOT NULL, SKB_THA2 INTEGER NOT NULL
);
