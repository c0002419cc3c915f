-- Vessels, basic vessels, dimensions, masks, drawings and sub-articles.
-- The product tables follow with the product queries.

CREATE TABLE gespeicherte_abfragen (
    name TEXT PRIMARY KEY NOT NULL,
    sql_text TEXT NOT NULL
);

-- Expansion vessels: one row per article. Wasserinhalt is the water one vessel takes in (litres).
CREATE TABLE tblArt_MAG (
    Artikel_Nr TEXT PRIMARY KEY NOT NULL,
    MAG_Art_ID INTEGER NOT NULL,
    MAG_Art TEXT NOT NULL,
    Volumen REAL NOT NULL,
    Wasserinhalt REAL NOT NULL,
    Betriebsueberdruck REAL NOT NULL,
    Hoehe REAL NOT NULL,
    Durchmesser REAL NOT NULL,
    Vorgaenger TEXT,
    Nachfolger TEXT,
    Turboventil REAL,
    GP REAL,
    GP_Export REAL,
    GV REAL,
    Kappenventil TEXT,
    VMax INTEGER NOT NULL DEFAULT 0
);

-- The areas of use a vessel is offered for (1 heating and chilled water, 3 water heaters,
-- 6 and 27 pressure boosting, 7 system circuits, 26 solar plants).
CREATE TABLE tblArt_MAG_Einsatz (
    Artikel_Nr TEXT NOT NULL REFERENCES tblArt_MAG (Artikel_Nr),
    Einsatzbereich INTEGER NOT NULL,
    PRIMARY KEY (Artikel_Nr, Einsatzbereich)
);

-- Basic vessels of the station families (MAG_Art_ID 10, 12, 14, 27) with their follow-up vessel.
CREATE TABLE tblArt_BS (
    BS_ID INTEGER PRIMARY KEY NOT NULL,
    MAG_Art_ID INTEGER NOT NULL,
    MAG_Art TEXT NOT NULL,
    Volumen REAL NOT NULL,
    Betriebsueberdruck REAL NOT NULL,
    Sicherheitsventil REAL NOT NULL,
    Grundgefaess TEXT NOT NULL,
    DSFolgegefaess TEXT,
    Hoehe REAL NOT NULL,
    Durchmesser REAL NOT NULL,
    Vorgaenger TEXT,
    Nachfolger TEXT
);

-- Which article is sold under which region key ("D", "PPL_EXPORT", "CH", "CZ", and "PPL_CH", the
-- Swiss alternative price list).
CREATE TABLE tblArt_Sprache (
    Artikel_Nr TEXT NOT NULL,
    Sprache_ID TEXT NOT NULL,
    PRIMARY KEY (Artikel_Nr, Sprache_ID)
);

CREATE TABLE tblBas_Einheit (
    Einheit_ID INTEGER PRIMARY KEY NOT NULL,
    Einheit TEXT NOT NULL
);

-- Dimension masks of the tender texts and the width of each of their fields, in slot order.
CREATE TABLE tblArt_Maske (
    Maske_ID TEXT PRIMARY KEY NOT NULL,
    Bezeichnung TEXT NOT NULL
);

CREATE TABLE tblArt_MaskeFeld (
    Maske_ID TEXT NOT NULL REFERENCES tblArt_Maske (Maske_ID),
    Feld INTEGER NOT NULL,
    MaxFeldlaenge INTEGER NOT NULL,
    PRIMARY KEY (Maske_ID, Feld)
);

CREATE VIEW qryBas_MaxFeldaenge AS
SELECT Maske_ID, Feld, MaxFeldlaenge FROM tblArt_MaskeFeld;

-- Dimension and value rows of an article; Position orders them and matches the mask's slots.
CREATE TABLE tblArt_Mass (
    Mass_ID INTEGER PRIMARY KEY NOT NULL,
    Artikel_Nr TEXT NOT NULL,
    Bezeichnung TEXT NOT NULL,
    Vorgabe TEXT,
    Einheit_ID INTEGER,
    Position INTEGER NOT NULL,
    Stelligkeit TEXT,
    Charakteristisch INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX idx_tblArt_Mass_Artikel ON tblArt_Mass (Artikel_Nr, Position);

-- Customer drawings, sketch, photo and the installation examples (one row per example).
CREATE TABLE tblArt_Zusatzinfo (
    Zusatz_ID INTEGER PRIMARY KEY NOT NULL,
    Artikel_Nr TEXT NOT NULL,
    Kundenzeichnung TEXT,
    Kundenzeichnung2 TEXT,
    Zeichnung TEXT,
    Foto TEXT,
    InstBeschreibung TEXT,
    InstDateiname TEXT
);
CREATE INDEX idx_tblArt_Zusatzinfo_Artikel ON tblArt_Zusatzinfo (Artikel_Nr, Zusatz_ID);

-- Articles that always come with another one into an article list.
CREATE TABLE tblArt_Zusatzartikel (
    Artikel_Nr TEXT NOT NULL,
    Zusatzarttikel_Nr TEXT NOT NULL,
    Reihenfolge INTEGER NOT NULL,
    PRIMARY KEY (Artikel_Nr, Zusatzarttikel_Nr)
);
