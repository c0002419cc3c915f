-- Stored queries of ARTIKEL; each block starts with a line "-- abfrage: <name>".

-- abfrage: qryBAS_WerteEinheiten
-- The value slots of one article in slot order.
SELECT Position, Charakteristisch, Vorgabe, Stelligkeit
FROM tblBAS_WerteEinheiten
WHERE Artikel_Nr = @ArtNr
ORDER BY Position;
