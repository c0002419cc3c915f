-- Vessels, basic vessels, dimensions, masks, drawings and sub-articles.
-- The product tables follow with the product queries.

CREATE TABLE gespeicherte_abfragen (
    name TEXT PRIMARY KEY NOT NULL,
    sql_text TEXT NOT NULL
);

-- The value slots of an article's tender text: a characteristic slot takes the article's next preset
-- value, the others their fixed Vorgabe; Stelligkeit gives the decimals of a numeric value.
CREATE TABLE tblBAS_WerteEinheiten (
    Artikel_Nr TEXT NOT NULL,
    Position INTEGER NOT NULL,
    Charakteristisch INTEGER NOT NULL,
    Vorgabe TEXT,
    Stelligkeit TEXT,
    PRIMARY KEY (Artikel_Nr, Position)
);
