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
