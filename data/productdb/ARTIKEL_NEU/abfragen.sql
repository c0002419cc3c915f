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
