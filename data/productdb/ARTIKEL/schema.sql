-- Vessels, basic vessels, dimensions, masks, drawings and sub-articles.
-- The product tables follow with the product queries.

CREATE TABLE gespeicherte_abfragen (
    name TEXT PRIMARY KEY NOT NULL,
    sql_text TEXT NOT NULL
);
