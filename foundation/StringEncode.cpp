/*
 * Scrambles a text into a byte array and turns it back. Encoding converts the text to UTF-8 and
 * Base64, packs two Base64 characters at a time into one 16-bit number using a divisor from a key
 * phrase, then swaps bytes in two passes; decoding takes the same steps backwards. Both directions
 * share the character table and the divisors, so a change to either makes arrays encoded earlier
 * unreadable.
 */
#include "foundation/StringEncode.h"

#include <QList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// A permutation of the Base64 alphabet, then the padding character.
constexpr char schluesselTabelle[] = "Zm7Yq3Xz9Wa1Vt5Ue0Tw8Sr2Ry6Qb4PkOsNfMuLcKxJlIiHhGgFpEnDvCoBdAj/+=";
constexpr int tabellenLaenge = 65;
static_assert(std::size(schluesselTabelle) - 1 == tabellenLaenge);

// Places in the table serve as digits, so a character missing or doubled among the first 64 would
// break the way back; the check stops the build instead.
constexpr bool istPermutationDesAlphabets() {
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int a = 0; a < 64; ++a) {
        int anzahl = 0;
        for (int k = 0; k < 64; ++k)
            anzahl += schluesselTabelle[k] == alphabet[a] ? 1 : 0;
        if (anzahl != 1)
            return false;
    }
    return schluesselTabelle[64] == '=';
}
static_assert(istPermutationDesAlphabets());

// Changing a single character here makes every stored text unreadable.
constexpr char16_t schluesselSatz[] = u"Über den Kamm der Hügel zieht am 17. März 2031 ein kühler Wind; "
                                      u"die Pumpe Nr. 4 läuft seit 06:45 Uhr mit 2,75 bar, "
                                      u"während der Speicher (820 l) langsam füllt. "
                                      u"Frau Öztürk notiert: \"Ventil 3 öffnet bei 95 °C - prüfen!\" "
                                      u"Danach folgen 12 Messungen à 30 s, jede mit ±0,1 K Toleranz. "
                                      u"Im Keller riecht es nach Öl & Staub, doch die Anzeige zeigt grün. "
                                      u"Zählerstand 48.213,9 m³; Rücklauf 62 °C, Vorlauf 71 °C. "
                                      u"Wer fragt, warum? Weil große Systeme Geduld brauchen... "
                                      u"Ende der Notiz #7/2031, Blatt 15.";
static_assert(std::size(schluesselSatz) - 1 == 490);

// Gives 0 to 63 for an alphabet character and 64 otherwise, which is also the table place of the
// padding character.
int tabellenPosition(char c) {
    for (int k = 0; k < 64; ++k)
        if (schluesselTabelle[k] == c)
            return k;
    return 64;
}

// The divisors: the key phrase in Base64, each character replaced by its place in the table.
const QList<int>& schluessel() {
    static const QList<int> werte = [] {
        const QString satz = QString::fromUtf16(schluesselSatz, std::size(schluesselSatz) - 1);
        const QByteArray base64 = satz.toUtf8().toBase64();
        QList<int> w;
        w.reserve(base64.size());
        for (char c : base64)
            w.append(tabellenPosition(c));
        return w;
    }();
    return werte;
}

// Both passes exchange disjoint pairs of bytes, so each is its own inverse.
void ersterTausch(QByteArray& b) {
    // Swaps places 1 and 2, 3 and 4 and so on; with an even length the first and last byte stay
    // put.
    for (qsizetype k = 1; k + 1 < b.size(); k += 2)
        std::swap(b[k], b[k + 1]);
}

void zweiterTausch(QByteArray& b) {
    for (qsizetype k = 0; k + 1 < b.size(); k += 2)
        std::swap(b[k], b[k + 1]);
}

} // namespace

QString StringDecode(const QByteArray& bytes, int highestIndex) {
    // An index beyond the array would read bytes that are not there.
    const qsizetype laenge = std::clamp<qsizetype>(qsizetype(highestIndex) + 1, 0, bytes.size());
    // Stored texts come in pairs of bytes; a lone last byte belongs to none of them.
    QByteArray b = bytes.left(laenge - laenge % 2);
    // StringEncode runs zweiterTausch first, so the passes are undone in the opposite order.
    ersterTausch(b);
    zweiterTausch(b);

    const QList<int>& k = schluessel();
    QByteArray base64(b.size(), '=');
    for (qsizetype a = 0; 2 * a + 1 < b.size(); ++a) {
        const int v = static_cast<quint8>(b[2 * a]) * 256 + static_cast<quint8>(b[2 * a + 1]);
        // Key places run from 0 to 64, so m lies between 128 and 192 and exceeds any remainder
        // that was packed. With key place 10, m is 138; places 5 and 7 were stored as 5 * 138 + 7
        // = 697, bytes 2 and 185, and 697 / 138 gives 5, remainder 7.
        const int m = k[a % k.size()] + 128;
        const int quotient = v / m;
        const int rest = v % m;
        // Foreign bytes can give a quotient up to 511, far past the table, hence the limit of 64.
        base64[2 * a] = schluesselTabelle[std::min(quotient, 64)];
        base64[2 * a + 1] = schluesselTabelle[std::min(rest, 64)];
    }
    auto ergebnis = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!ergebnis)
        return {};
    return QString::fromUtf8(*ergebnis);
}

QByteArray StringEncode(const QString& text) {
    const QByteArray base64 = text.toUtf8().toBase64();
    const QList<int>& k = schluessel();
    QByteArray b(base64.size(), '\0');
    for (qsizetype a = 0; 2 * a + 1 < base64.size(); ++a) {
        const int m = k[a % k.size()] + 128;
        // The largest value, 64 * 192 + 64 = 12352, fits into two bytes. Padded Base64 has a
        // length divisible by four, so no character is left without a partner.
        const int v = tabellenPosition(base64[2 * a]) * m + tabellenPosition(base64[2 * a + 1]);
        b[2 * a] = static_cast<char>(v >> 8);
        b[2 * a + 1] = static_cast<char>(v & 0xFF);
    }
    zweiterTausch(b);
    ersterTausch(b);
    return b;
}
