/*
 * Reads texts and their translations from the article database, either through a stored query for
 * one language or through a search by content or by ID. Both searches only supply conditions and
 * one parameter to sucheTexte, which queries translations and originals together. Rows from either
 * path go through the same reader, so the queries must deliver the same column names. Results are
 * returned by value, and nothing is kept in the accessor here.
 */
#include "database/quiranDatabase.h"

namespace {

// A text is read in slices of 255 characters; reading stops after the first empty slice.
t_QuiranTranslation leseUebersetzung(const TQuiranDatenzeile& zeile) {
    t_QuiranTranslation t;
    t.ID = zeile.ganzzahl(QStringLiteral("ID"));
    t.uebersetzung.Uebersetzung = zeile.text(QStringLiteral("Uebersetzung_1"));
    // Every text of a language passes here at the start: the slice names are made once.
    static const QString weitereTeile[] = {QStringLiteral("Uebersetzung_2"), QStringLiteral("Uebersetzung_3"),
                                           QStringLiteral("Uebersetzung_4"),
                                           QStringLiteral("Uebersetzung_5")};
    for (const QString& spalte : weitereTeile) {
        const QString teil = zeile.text(spalte);
        t.uebersetzung.Uebersetzung += teil;
        // A text of 600 characters arrives as 255, 255 and 90; the fourth slice is empty and ends
        // the loop before the fifth is fetched.
        if (teil.isEmpty())
            break;
    }
    t.uebersetzung.Sprach_KZ = zeile.ganzzahl(QStringLiteral("Sprach_KZ"));
    t.uebersetzung.Sprache = zeile.text(QStringLiteral("Sprache"));
    return t;
}

// The user's text is matched literally: its LIKE wildcards and the escape character lose their meaning.
QString likeMuster(const QString& text) {
    // Folding here pairs with quiran_faltung on the column side; the pattern and the column must
    // be folded alike to match.
    QString muster = text.toCaseFolded();
    // The backslash has to be doubled first, otherwise the escapes added for % and _ would be
    // doubled too. The input 50%_a becomes %50\%\_a%.
    muster.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    muster.replace(QLatin1Char('%'), QLatin1String("\\%"));
    muster.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + muster + QLatin1Char('%');
}

} // namespace

t_ArrQuiranTranslation TQuiranDatabaseAccess::initTranslation(int sprachkuerzel) {
    t_ArrQuiranTranslation res;
    leseGespeicherteAbfrage(t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_Sprachtexte"),
                            {{QStringLiteral("@sprachkuerzel"), sprachkuerzel}},
                            [&res](const TQuiranDatenzeile& zeile) { res.append(leseUebersetzung(zeile)); });
    return res;
}

void TQuiranDatabaseAccess::destroyTranslations(t_ArrQuiranTranslation& trans) {
    trans.clear();
}

t_ArrQuiranTranslation TQuiranDatabaseAccess::sucheTexte(const QString& bedingungSprachen,
                                                         const QString& bedingungOriginal,
                                                         const QList<t_AbfrageParameter>& parameter) {
    // The conditions are pasted into the SQL, so they must be fixed text with placeholders, while
    // user values travel in the parameter list. UNION takes its column names from the first SELECT
    // and drops identical rows. Originals carry language 0, which sorts them ahead of translations
    // with a positive language code.
    const QString sql =
        QLatin1String("SELECT s.ID_Original AS ID, substr(s.Uebersetzung,1,255) AS Uebersetzung_1, "
                      "substr(s.Uebersetzung,256,255) AS Uebersetzung_2, "
                      "substr(s.Uebersetzung,511,255) AS Uebersetzung_3, "
                      "substr(s.Uebersetzung,766,255) AS Uebersetzung_4, "
                      "substr(s.Uebersetzung,1021,255) AS Uebersetzung_5, s.Sprach_KZ, s.Sprache "
                      "FROM dbo_tbl_Uebersetzungen_Sprachen s WHERE (") +
        bedingungSprachen +
        QLatin1String(") AND (s.Uebersetzung<>'') "
                      "UNION SELECT o.ID, "
                      "substr(o.Originaltext,1,255) AS Originaltext_1, "
                      "substr(o.Originaltext,256,255) AS Originaltext_2, "
                      "substr(o.Originaltext,511,255) AS Originaltext_3, "
                      "substr(o.Originaltext,766,255) AS Originaltext_4, "
                      "substr(o.Originaltext,1021,255) AS Originaltext_5, "
                      "0 AS Sprach_KZ, 'DE' AS Sprache "
                      "FROM dbo_tbl_Uebersetzungen_Original AS o WHERE (") +
        bedingungOriginal + QLatin1String(") ORDER BY ID, Sprach_KZ");
    writelnQuiran(sql);
    t_ArrQuiranTranslation res;
    leseSql(t_Produktdatei::ARTIKEL_NEU, sql, parameter,
            [&res](const TQuiranDatenzeile& zeile) { res.append(leseUebersetzung(zeile)); });
    return res;
}

t_ArrQuiranTranslation TQuiranDatabaseAccess::searchPossibleTranslations(const QString& text) {
    // An empty text would give the pattern %%, which matches every text that is not NULL.
    if (text.isEmpty())
        return {};
    // Both halves use the same placeholder, so one parameter fills them. The doubled backslash
    // reaches SQL as a single one, the escape character likeMuster writes.
    return sucheTexte(QStringLiteral("quiran_faltung(s.Uebersetzung) LIKE :muster ESCAPE '\\'"),
                      QStringLiteral("quiran_faltung(o.Originaltext) LIKE :muster ESCAPE '\\'"),
                      {{QStringLiteral("@muster"), likeMuster(text)}});
}

t_ArrQuiranTranslation TQuiranDatabaseAccess::searchPossibleTranslations(int textID) {
    return sucheTexte(QStringLiteral("s.ID_Original=:id"), QStringLiteral("o.ID=:id"),
                      {{QStringLiteral("@id"), textID}});
}
