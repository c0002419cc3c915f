-- Stored queries of ARTIKEL_NEU; each block starts with a line "-- abfrage: <name>".
-- Parameters are written "@name".

-- abfrage: abf_Sprachtexte
-- The texts of one language number; 0 gives the German source texts. Long texts come in slices of
-- 255 characters.
SELECT o.ID AS ID,
       substr(o.Originaltext, 1, 255) AS Uebersetzung_1,
       substr(o.Originaltext, 256, 255) AS Uebersetzung_2,
       substr(o.Originaltext, 511, 255) AS Uebersetzung_3,
       substr(o.Originaltext, 766, 255) AS Uebersetzung_4,
       substr(o.Originaltext, 1021, 255) AS Uebersetzung_5,
       0 AS Sprach_KZ,
       'DE' AS Sprache
FROM dbo_tbl_Uebersetzungen_Original AS o
WHERE @sprachkuerzel = 0
UNION ALL
SELECT s.ID_Original,
       substr(s.Uebersetzung, 1, 255),
       substr(s.Uebersetzung, 256, 255),
       substr(s.Uebersetzung, 511, 255),
       substr(s.Uebersetzung, 766, 255),
       substr(s.Uebersetzung, 1021, 255),
       s.Sprach_KZ,
       s.Sprache
FROM dbo_tbl_Uebersetzungen_Sprachen AS s
WHERE s.Sprach_KZ = @sprachkuerzel AND s.Uebersetzung <> ''
ORDER BY ID;

-- abfrage: abf_Artikelpreis
SELECT Preis, Waehrung_KZ
FROM tbl_Preise
WHERE KundenpreislisteID = @KundenpreislisteID AND Artikelnummer = @Artikelnummer;

-- abfrage: abf_dsAuslegen
-- Stations whose working range covers the plant: pressures, temperature and flow; twin-pump builds
-- for the twin-pump setting only; quiet builds only when noise protection is asked for.
SELECT MAG_Art_ID, Bezeichnung, BezeichnungFuerBS, ANR,
       @p0 + 0.2 AS Druck_p0, @p0 + 0.2 + Druckanstieg AS Druck_pAus,
       Pumpengruppe, isPumpe, Druckanstieg, KennlinienWMF
FROM tbl_DS
WHERE dsGruppe = @dsGruppe AND pMin <= @p0 AND pMax >= @pe AND pMax >= @psoll - 0.5
      AND TempMax >= @temp AND MengeMax >= @menge AND @qm IS @qm AND @dsWasser > 0
      AND (@laermschutz = 0 OR Laermarm = 1)
      AND Doppel = (CASE WHEN @mehrPumpen = 1 THEN 1 ELSE 0 END)
ORDER BY isPumpe DESC, MAG_Art_ID, MengeMax, DS_ID;

-- abfrage: abf_anDHSteuerung
-- The smallest control unit that takes the volume and the pressure; the program reads the first row
-- only, so the query gives no more.
SELECT Artikelnummer
FROM tbl_Steuerung
WHERE ANR_ID = @ANR_ID AND InhaltMax >= @inhalt AND PsvMax >= @psv
ORDER BY InhaltMax, PsvMax, Artikelnummer
LIMIT 1;

-- abfrage: abf_undrolisAuslegen
SELECT u.Typ, u.Artikel_Nr, p.Preis, u.MAG, u.Glycol, u.Anlagenvolumen, u.Temperatur, u.Enddruck,
       u.Mindruck, u.zulBetrUeberdr
FROM tbl_Undrolis AS u
CROSS JOIN tbl_Preise AS p ON p.Artikelnummer = u.Artikel_Nr AND p.KundenpreislisteID = @KundenpreislisteID
WHERE u.MAG = @pMAG AND (u.Glycol = 1 OR @Gly = 0) AND u.Anlagenvolumen >= @V
      AND u.Temperatur >= @T AND u.Enddruck >= @Pe AND u.Mindruck <= @P0 AND u.zulBetrUeberdr >= @PSV
      AND EXISTS (SELECT 1 FROM tblArt_Sprache AS s WHERE s.Artikel_Nr = u.Artikel_Nr AND s.Sprache_ID = @Sprache)
ORDER BY u.Anlagenvolumen, u.Artikel_Nr;

-- abfrage: abf_undrolisAuslegenCH
-- As abf_undrolisAuslegen; a unit sold in Switzerland under a Swiss number comes with that number.
SELECT u.Typ, coalesce(c.Artikel_Nr_CH, u.Artikel_Nr) AS Artikel_Nr, p.Preis, u.MAG, u.Glycol,
       u.Anlagenvolumen, u.Temperatur, u.Enddruck, u.Mindruck, u.zulBetrUeberdr
FROM tbl_Undrolis AS u
LEFT JOIN tbl_ArtikelnummerCH AS c ON c.Artikel_Nr = u.Artikel_Nr
CROSS JOIN tbl_Preise AS p ON p.Artikelnummer = coalesce(c.Artikel_Nr_CH, u.Artikel_Nr)
     AND p.KundenpreislisteID = @KundenpreislisteID
WHERE u.MAG = @pMAG AND (u.Glycol = 1 OR @Gly = 0) AND u.Anlagenvolumen >= @V
      AND u.Temperatur >= @T AND u.Enddruck >= @Pe AND u.Mindruck <= @P0 AND u.zulBetrUeberdr >= @PSV
      AND EXISTS (SELECT 1 FROM tblArt_Sprache AS s WHERE s.Artikel_Nr = u.Artikel_Nr AND s.Sprache_ID = @Sprache)
ORDER BY u.Anlagenvolumen, u.Artikel_Nr;

-- abfrage: abf_anJorvAsen
-- The step of the total heating power; a large specific plant volume (over 20 l/kW) takes the next
-- stricter step. Patronen: cartridges for softening the plant water; Nachspeisung: litres of make-up
-- water one cartridge softens. The program reads the first row only.
SELECT j.Artikelnummer, j.Bezeichnung, j.dhSoll,
       CASE WHEN @dHInput > j.dhSoll
            THEN CAST(@va * (@dHInput - j.dhSoll) / j.Kapazitaet AS INTEGER) + 1 ELSE 0 END AS Patronen,
       CASE WHEN @dHInput > j.dhSoll THEN j.Kapazitaet / (@dHInput - j.dhSoll) ELSE 0 END AS Nachspeisung
FROM tbl_JorvAsen AS j
WHERE j.Stufe >= min((SELECT max(Stufe) FROM tbl_JorvAsen),
                     coalesce((SELECT min(Stufe) FROM tbl_JorvAsen WHERE qMax >= @qGes),
                              (SELECT max(Stufe) FROM tbl_JorvAsen))
                         + (CASE WHEN @spezVa > 20 THEN 1 ELSE 0 END))
ORDER BY j.Stufe
LIMIT 1;

-- abfrage: abf_anUlmek
-- CROSS JOIN keeps the few separators as the outer loop and looks their prices up.
-- The smallest air separator that takes the flow alone, else the largest as often as needed.
SELECT a.ArtikelNr, a.Groesse, a.Anzahl, p.Preis AS Stueckpreis
FROM (SELECT *, CASE WHEN @InputVSoll <= VMax THEN 1
                     ELSE CAST(@InputVSoll / VMax AS INTEGER) + 1 END AS Anzahl
      FROM tbl_Abscheider WHERE Art = 'Ulmek' AND Ewq = @InputIstEwq) AS a
CROSS JOIN tbl_Preise AS p ON p.Artikelnummer = a.ArtikelNr AND p.KundenpreislisteID = @KundenpreislisteID
ORDER BY a.Anzahl, a.VMax
LIMIT 1;

-- abfrage: abf_anAbschlammbehaelter
-- The program reads the first row only, so the query gives no more.
SELECT a.ArtikelNr, a.Groesse, a.Anzahl, p.Preis AS Stueckpreis
FROM (SELECT *, CASE WHEN @InputVSoll <= VMax THEN 1
                     ELSE CAST(@InputVSoll / VMax AS INTEGER) + 1 END AS Anzahl
      FROM tbl_Abscheider WHERE Art = 'Abschlamm') AS a
CROSS JOIN tbl_Preise AS p ON p.Artikelnummer = a.ArtikelNr AND p.KundenpreislisteID = @KundenpreislisteID
ORDER BY a.Anzahl, a.VMax
LIMIT 1;

-- abfrage: abf_anPlomik
SELECT a.ArtikelNr, a.Groesse, a.Anzahl, p.Preis AS Stueckpreis,
       CASE WHEN @IstMagnet THEN coalesce(a.ZusatzMagnet, '') ELSE '' END AS ZusatzMagnet
FROM (SELECT *, CASE WHEN @InputVSoll <= VMax THEN 1
                     ELSE CAST(@InputVSoll / VMax AS INTEGER) + 1 END AS Anzahl
      FROM tbl_Abscheider WHERE Art = 'Plomik' AND Ewq = @InputIstEwq) AS a
CROSS JOIN tbl_Preise AS p ON p.Artikelnummer = a.ArtikelNr AND p.KundenpreislisteID = @KundenpreislisteID
ORDER BY a.Anzahl, a.VMax
LIMIT 1;

-- abfrage: abf_msrOptionen
SELECT Artikel_Nr, IO_Modul, IO_Modul_ReadOnly, Busmodul_Lw_Digital, Busmodul_Lw, Busmodul_Profibus_Dp,
       Busmodul_Ethernet, Masterslave, Kontaktwasserzaehler, Rs485
FROM tbl_MsrOptionen
WHERE Artikel_Nr = @ArtNr AND forMasterSlave = @forMasterSlave;

-- abfrage: abf_msrOptionenArtikelList
SELECT DISTINCT Artikel_Nr FROM tbl_MsrOptionen ORDER BY Artikel_Nr;

-- abfrage: abf_Produktinfo
-- The tender texts of an article in one language; the program falls back to other languages.
SELECT t.Kurztext, t.Langtext, t.Dimensionstext, t.Maske_ID
FROM tbl_Artikeltexte AS t
WHERE t.Artikel_Nr = @ArtNr AND t.Sprache = @spracheMe
      AND @SP_ID IS @SP_ID AND @SP_ID2 IS @SP_ID2 AND @KundenpreislisteID IS @KundenpreislisteID;

-- abfrage: abf_ProduktinfoUebersicht
-- Every article with a price in the region's list and sold under its key, with its short text in
-- the language, else in German.
SELECT p.Artikelnummer AS Artikel_Nr, p.Preis, p.Waehrung_KZ,
       coalesce(t.Kurztext, d.Kurztext, '') AS Kurztext, coalesce(t.Maske_ID, d.Maske_ID) AS Maske_ID,
       p.Artikelnummer AS Langtext_ID
FROM tbl_Preise AS p
LEFT JOIN tbl_Artikeltexte AS t ON t.Artikel_Nr = p.Artikelnummer AND t.Sprache = @spracheMe
LEFT JOIN tbl_Artikeltexte AS d ON d.Artikel_Nr = p.Artikelnummer AND d.Sprache = 'D'
WHERE p.KundenpreislisteID = @KundenpreislisteID
      AND EXISTS (SELECT 1 FROM tblArt_Sprache AS s WHERE s.Artikel_Nr = p.Artikelnummer AND s.Sprache_ID = @SP_ID)
      AND (@SP_ID2 IS NULL OR @SP_ID2 = ''
           OR EXISTS (SELECT 1 FROM tblArt_Sprache AS s
                      WHERE s.Artikel_Nr = p.Artikelnummer AND s.Sprache_ID = @SP_ID2))
ORDER BY p.Artikelnummer;
