-- Stored queries of ARTIKEL; each block starts with a line "-- abfrage: <name>".

-- abfrage: qryArt_Auslegung
-- Vessel solutions: every vessel of the area of use that stands the pressure and fits the room, with
-- the count that takes both the nominal volume and the water. A region with an alternative price
-- list (@SP_ID2) gets one row per list, so that the program keeps the articles found in both.
-- Anschlussgroesse is the vessel's connection: the value of its first dimension row (by position)
-- named "Anschluß", in any case, with or without a closing ":".
SELECT v.Artikel_Nr, v.MAG_Art, v.MAG_Art_ID, v.Volumen, v.VMax, v.Betriebsueberdruck, v.Hoehe,
       v.Durchmesser, v.Vorgaenger, v.Nachfolger, v.Turboventil, v.GP, v.GP_Export, v.GV,
       v.Kappenventil, v.Sprache_ID,
       (SELECT d.Vorgabe
        FROM tblArt_Mass AS d
        WHERE d.Artikel_Nr = v.Artikel_Nr AND length(d.Bezeichnung) IN (8, 9)
              AND quiran_faltung(CASE WHEN substr(d.Bezeichnung, -1) = ':'
                                      THEN substr(d.Bezeichnung, 1, length(d.Bezeichnung) - 1)
                                      ELSE d.Bezeichnung END) = quiran_faltung('Anschluß')
        ORDER BY d.Position, d.Mass_ID
        LIMIT 1) AS Anschlussgroesse,
       max(1,
           CAST(@Vol / v.Volumen AS INTEGER) + (@Vol / v.Volumen > CAST(@Vol / v.Volumen AS INTEGER)),
           CAST(@Wasser / v.Wasserinhalt AS INTEGER)
               + (@Wasser / v.Wasserinhalt > CAST(@Wasser / v.Wasserinhalt AS INTEGER))) AS Anzahl
FROM (SELECT m.*, s.Sprache_ID
      FROM tblArt_MAG AS m
      JOIN tblArt_MAG_Einsatz AS e ON e.Artikel_Nr = m.Artikel_Nr AND e.Einsatzbereich = @Einsatzbereich
      JOIN tblArt_Sprache AS s ON s.Artikel_Nr = m.Artikel_Nr
           AND (s.Sprache_ID = @SP_ID OR s.Sprache_ID = coalesce(@SP_ID2, ''))
      WHERE m.Betriebsueberdruck >= @p AND m.Hoehe <= @h AND m.Durchmesser <= @dm AND @TV IS @TV) AS v
ORDER BY Anzahl, v.MAG_Art_ID, v.Volumen, v.Artikel_Nr, v.Sprache_ID;

-- abfrage: qryArt_MAG_Daten
SELECT Artikel_Nr, MAG_Art, MAG_Art_ID, VMax, Volumen, Wasserinhalt, Betriebsueberdruck, Hoehe,
       Durchmesser, Vorgaenger, Nachfolger, Turboventil, Kappenventil
FROM tblArt_MAG
WHERE Artikel_Nr = @Artikel_Nr COLLATE NOCASE;

-- abfrage: qryArt_Anzahl_MAGArt
-- The vessel counts that one kind offers for the volumes, in ascending order; per count the
-- smallest vessel that reaches it.
SELECT Anzahl, Artikel_Nr, min(Volumen) AS Volumen
FROM (SELECT m.Artikel_Nr, m.Volumen,
             max(1,
                 CAST(@Vol / m.Volumen AS INTEGER) + (@Vol / m.Volumen > CAST(@Vol / m.Volumen AS INTEGER)),
                 CAST(@Wasser / m.Wasserinhalt AS INTEGER)
                     + (@Wasser / m.Wasserinhalt > CAST(@Wasser / m.Wasserinhalt AS INTEGER))) AS Anzahl
      FROM tblArt_MAG AS m
      WHERE m.MAG_Art_ID = @Art AND m.Betriebsueberdruck >= @p AND m.Hoehe <= @h
            AND m.Durchmesser <= @dm AND @tv IS @tv)
WHERE Anzahl <= 10
GROUP BY Anzahl
ORDER BY Anzahl;

-- abfrage: abf_bsAuslegen
-- Basic vessels of every station family for the nominal volume: BSAnzahl follow-up vessels of the
-- same size complete it. Rows of a family come by installed volume; equal volumes stay together.
SELECT BSAnzahl, Betriebsueberdruck, Sicherheitsventil, Volumen, MAG_Art_ID, MAG_Art, Grundgefaess,
       DSFolgegefaess, Hoehe, Durchmesser, Vorgaenger, Nachfolger
FROM (SELECT b.*,
             CASE WHEN @Vol <= b.Volumen THEN 0
                  ELSE CAST(@Vol / b.Volumen AS INTEGER)
                       + (@Vol / b.Volumen > CAST(@Vol / b.Volumen AS INTEGER)) - 1 END AS BSAnzahl
      FROM tblArt_BS AS b
      WHERE b.Hoehe <= @h AND b.Durchmesser <= @dm
            AND (b.Sicherheitsventil = 0 OR b.Sicherheitsventil >= @Psv)
            AND EXISTS (SELECT 1 FROM tblArt_Sprache AS s
                        WHERE s.Artikel_Nr = b.Grundgefaess AND s.Sprache_ID = @SP_ID)
            AND (coalesce(@SP_ID2, '') = ''
                 OR EXISTS (SELECT 1 FROM tblArt_Sprache AS s
                            WHERE s.Artikel_Nr = b.Grundgefaess AND s.Sprache_ID = @SP_ID2)))
WHERE BSAnzahl <= 5
ORDER BY MAG_Art_ID, (BSAnzahl + 1) * Volumen, BSAnzahl, Volumen, Grundgefaess;

-- abfrage: qryArt_Zusatzinfo
SELECT Zeichnung, Foto, InstBeschreibung, InstDateiname
FROM tblArt_Zusatzinfo
WHERE Artikel_Nr = @ArtNr
ORDER BY Zusatz_ID;

-- abfrage: qryBAS_WerteEinheiten
-- The values of an article in the slot order of its dimension mask.
SELECT m.Position, m.Charakteristisch, m.Vorgabe, m.Stelligkeit, coalesce(e.Einheit, '') AS Einheit
FROM tblArt_Mass AS m
LEFT JOIN tblBas_Einheit AS e ON e.Einheit_ID = m.Einheit_ID
WHERE m.Artikel_Nr = @ArtNr
ORDER BY m.Position, m.Mass_ID;
