#pragma once

#include "database/quiranDatabase.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

#include <QLocale>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The program's own access to the sample product database of the build and a German system for the
// first start, for as long as the object lives; ergaenze adds the factories a test needs besides the
// database's.
class TDatenbankRahmen {
public:
    explicit TDatenbankRahmen(const std::function<void(TQuiranFabriken&)>& ergaenze = {}) {
        TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));
        TQuiranFabriken f;
        f.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        if (ergaenze)
            ergaenze(f);
        setQuiranFabriken(std::move(f));
    }
    ~TDatenbankRahmen() {
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
    }
    TDatenbankRahmen(const TDatenbankRahmen&) = delete;
    TDatenbankRahmen& operator=(const TDatenbankRahmen&) = delete;
};

// German, English and Czech in turn: the language's name and the text ids db has a text for in it.
inline void fuerJedeSprache(TQuiranDatabaseAccess& db,
                            const std::function<void(const char* name, const QSet<int>& vorhanden)>& pruefe) {
    for (const auto& [sprache, name] :
         {std::pair{0, "German"}, std::pair{11, "English"}, std::pair{18, "Czech"}}) {
        QSet<int> vorhanden;
        for (const t_QuiranTranslation& t : db.initTranslation(sprache))
            if (!t.uebersetzung.Uebersetzung.isEmpty())
                vorhanden.insert(t.ID);
        pruefe(name, vorhanden);
    }
}
