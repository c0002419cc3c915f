#include "foundation/QuiranLadeverluste.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranOrdner.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/VizuruzIndex.h"
#include "foundation/Vizuruz_Converter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

void TQuiranLadeverluste::melde(const t_LocalizedString& liste, const QString& ursache) {
    const bool bekannt = std::any_of(verluste.cbegin(), verluste.cend(), [&](const t_Ladeverlust& v) {
        return v.teil.translationID == aktuellerTeil.translationID &&
               v.teil.translationDescription == aktuellerTeil.translationDescription &&
               v.liste.translationID == liste.translationID &&
               v.liste.translationDescription == liste.translationDescription;
    });
    if (!bekannt)
        verluste.append({aktuellerTeil, liste, ursache, aktuelleDatei});
}

void TQuiranLadeverluste::melde(t_Ladeanpassung anpassung) {
    anpassung.teil = aktuellerTeil;
    const auto gleich = [](const t_LocalizedString& a, const t_LocalizedString& b) {
        return a.translationID == b.translationID && a.translationDescription == b.translationDescription;
    };
    const bool bekannt = std::any_of(verschoben.cbegin(), verschoben.cend(), [&](const t_Ladeanpassung& v) {
        return gleich(v.teil, anpassung.teil) && gleich(v.bereich, anpassung.bereich) &&
               gleich(v.wert.name, anpassung.wert.name) && v.gespeichert == anpassung.gespeichert &&
               v.neu == anpassung.neu && v.regel == anpassung.regel;
    });
    if (!bekannt)
        verschoben.append(std::move(anpassung));
}

void TQuiranLadeverluste::leere() {
    verluste.clear();
    verschoben.clear();
    ersetzt.clear();
    aktuellerTeil = {};
    aktuelleDatei = t_Ladedatei::TEILE;
}

bool TQuiranLadeverluste::betrifft(t_Ladedatei datei) const {
    return std::any_of(verluste.cbegin(), verluste.cend(),
                       [datei](const t_Ladeverlust& v) { return v.datei == datei; });
}

t_LocalizedString programmteilName(t_enumProgrammteil teil) {
    if (const t_ProgrammteilZeile* z = programmteilZeile(teil))
        return lokalisiert(z->name);
    return {};
}

namespace {

// The name of the element that the damage s lies in, or for a closing tag without its opening tag,
// the element it would close.
QString schadensText(const TVizuruzIndex& index, const TVizuruzIndex::Schaden& s) {
    switch (s.art) {
    case TVizuruzIndex::t_Schadensart::OHNE_OEFFNUNG:
        return QStringLiteral("XML-Fehler: </%1> ohne <%1>").arg(index.tagName(s.pos));
    case TVizuruzIndex::t_Schadensart::OHNE_SCHLUSS:
        return QStringLiteral("XML-Fehler: <%1> wird nicht geschlossen").arg(index.name(s.element));
    case TVizuruzIndex::t_Schadensart::ZEICHEN:
        break;
    }
    return QStringLiteral("XML-Fehler: unerwartetes Zeichen U+%1 in <%2>")
        .arg(uint(index.text().at(s.pos).unicode()), 4, 16, QLatin1Char('0'))
        .arg(index.name(s.element));
}

} // namespace

t_LocalizedString bereichDesElements(t_enumProgrammteil teil, QStringView tag) {
    for (const t_ProgrammteilElement& z : PROGRAMMTEIL_ELEMENTE)
        if ((z.teil == teil || z.teil == AUSWAHL) && tag == z.tag)
            return lokalisiert(z.bereich);
    return {};
}

t_LocalizedString teileDerEingabenUndErgebnisse() {
    return {9328, QStringLiteral("Teile der Eingaben und Ergebnisse")};
}

void meldeSchaeden(const TQuiranTools* tools, const TVizuruzIndex& index, int e,
                   const std::function<t_LocalizedString(QStringView tag)>& bereich) {
    for (const TVizuruzIndex::Schaden& s : index.schaeden()) {
        if (s.art == TVizuruzIndex::t_Schadensart::OHNE_SCHLUSS && s.element == e)
            continue;
        // The way up from the damage to e; a damage outside e is another's.
        QList<int> weg;
        int k = s.element;
        while (k >= 0 && k != e) {
            weg.append(k);
            k = index.element(k).eltern;
        }
        if (k != e)
            continue;
        t_LocalizedString b;
        if (s.art == TVizuruzIndex::t_Schadensart::OHNE_OEFFNUNG)
            b = bereich(index.tagName(s.pos));
        if (weg.isEmpty() && b.translationDescription.isEmpty()) {
            // Between e's children the damage has most likely cost the start of the child after it.
            int naechstes = -1;
            int voriges = -1;
            for (int c = index.element(e).erstesKind; c >= 0; c = index.element(c).naechstes)
                if (index.element(c).von > s.pos) {
                    naechstes = c;
                    break;
                } else {
                    voriges = c;
                }
            for (const int c : {naechstes, voriges})
                if (c >= 0 && b.translationDescription.isEmpty())
                    b = bereich(index.name(c));
        }
        for (qsizetype i = 0; i < weg.size() && b.translationDescription.isEmpty(); ++i)
            b = bereich(index.name(weg.at(i)));
        meldeLadeverlust(tools, b.translationDescription.isEmpty() ? teileDerEingabenUndErgebnisse() : b,
                         schadensText(index, s));
    }
}

void meldeLadeverlust(const TQuiranTools* tools, const t_LocalizedString& liste, const QString& ursache) {
    TQuiranBLL::writelnQuiran(tools, ursache, false);
    if (tools)
        tools->getLadeverluste().melde(liste, ursache);
}

namespace {

// A figure of a moved value: with the value's decimals, or as many more (up to three) as it needs to be
// exact; a stored figure far beyond every limit in its exponent form rather than in hundreds of digits.
QString ladezahl(double wert, quint8 stellen) {
    if (!std::isfinite(wert))
        return QString::number(wert);
    if (std::abs(wert) >= 1e15)
        return QLocale().toString(wert, 'g', 6);
    return zahlText(wert, genaueStellen(wert, stellen));
}

} // namespace

QString anpassungText(const TQuiranTools* tools, const t_Ladeanpassung& a) {
    // The move and the rule each stay on one line where the message breaks a long one.
    const QChar fest(0x00A0);
    QString text = TQuiranBLL::getLocalizedString(a.teil, tools);
    if (!a.bereich.translationDescription.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(", ")) +
                TQuiranBLL::getLocalizedString(a.bereich, tools);
    if (!text.isEmpty())
        text += QStringLiteral(": ");
    const QString einheit = TQuiranBLL::getLocalizedString(a.wert.einheit, tools);
    const QString mitEinheit = einheit.isEmpty() ? QString() : fest + einheit;
    text += TQuiranBLL::getLocalizedString(a.wert.name, tools) + u' ' +
            ladezahl(a.gespeichert, a.wert.stellen) + fest + QStringLiteral("→") + fest +
            ladezahl(a.neu, a.wert.stellen) + mitEinheit;
    QString regel = a.regel;
    if (regel.isEmpty()) {
        // The limit a value was brought to lies on the side it came from.
        regel = a.neu > a.gespeichert || std::isnan(a.gespeichert)
                    ? TQuiranBLL::getLocalizedString(10803, QStringLiteral("mindestens <X>"), tools)
                    : TQuiranBLL::getLocalizedString(10802, QStringLiteral("höchstens <X>"), tools);
        regel.replace(QLatin1String("<X>"), ladezahl(a.grenze, a.wert.stellen) + mitEinheit);
    }
    return text + QStringLiteral(", ") + regel.replace(u' ', fest);
}

void meldeVerschobenenWert(const TQuiranTools* tools, QLatin1String tag, const t_Ladeanpassung& a) {
    if (istGleich(a.neu, a.gespeichert, QUIRAN_EPS) || (tools && !tools->stehtImGeladenenTeil(tag)))
        return;
    TQuiranBLL::writelnQuiran(tools,
                              QStringLiteral("<%1> verschoben: %2 -> %3 (%4)")
                                  .arg(tag, QString::number(a.gespeichert), QString::number(a.neu),
                                       a.regel.isEmpty() ? QString::number(a.grenze) : a.regel),
                              false);
    if (tools)
        tools->getLadeverluste().melde(a);
}

QString bewahreBeschaedigteDatei(const QString& datei, QString& fehler) {
    fehler.clear();
    // The project folder is opened once, never through a link: the copy lands beside the file that was
    // read, also when the folder is swapped meanwhile.
    TOrdner ordner = TOrdner::oeffneOhneVerknuepfung(QFileInfo(datei).path());
    const QString name = QFileInfo(datei).fileName();
    QByteArray bytes;
    if (!ordner.lies(name, bytes)) {
        fehler = systemfehlerText(ordner.fehler());
        return QString();
    }
    const auto steht = [&ordner](const QString& n) { return ordner.stehtDa(n); };
    // A copy that holds these bytes already is the one to name; an earlier, different damage keeps
    // its copy.
    QString ziel = name + QStringLiteral(".beschaedigt");
    if (steht(ziel)) {
        QByteArray vorhanden;
        if (ordner.lies(ziel, vorhanden) && vorhanden == bytes)
            return ziel;
        const QString stamm = ziel + QLatin1Char('-') +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        ziel = stamm;
        for (int n = 2; steht(ziel); ++n)
            ziel = stamm + QLatin1Char('-') + QString::number(n);
    }
    const t_Schreibergebnis geschrieben = ordner.schreibe(ziel, bytes);
    if (!geschrieben.ok()) {
        fehler = schreibfehlerUrsache(geschrieben);
        return QString();
    }
    return ziel;
}
