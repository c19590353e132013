/*
 * Tests how a position row is built and how rows are totalled. ArtikelHinzu turns article,
 * description, quantity, price, rate and unit into the displayed cells: it numbers the row after
 * the existing ones, cleans the texts, shows quantity and price with two decimals, defaults an
 * empty quantity to 1 and an empty rate to 19, and derives net and gross from the shown values.
 * NettoUndBrutto computes unrounded decimal amounts. SummenBerechnen adds rows per rate and, with
 * the amount paid and a rounding amount, gives the amount due; eintragen then writes these as
 * formatted text into a RechnungsEingabe.
 */
#include "editor/Positionen.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}
// A number pattern with thousands grouping, two decimals and a trailing euro sign, as eintragen
// uses it for the totals.
const QString kEuro = QStringLiteral("#,##0.00 ") + QChar(0x20AC);

// n is the count of rows already present, so the new row's number is n + 1. On failure the error
// is recorded and an empty row is returned, so the calling test keeps running.
RechnungsEingabe::Position zeile(qsizetype n, const char* artikel, const char* menge, const char* preis,
                                 const char* ust) {
    const auto z = ArtikelHinzu(n, {U(artikel), U("Beschreibung"), U(menge), U(preis), U(ust)}, {});
    EXPECT_TRUE(z) << z.text().toStdString();
    return z.wertOder(RechnungsEingabe::Position{});
}

TEST(ArtikelHinzu, fuelltDieZellenWieDieListeSieZeigt) {
    struct Fall {
        const char* menge;
        const char* preis;
        const char* ust;
        const char* zMenge;
        const char* zPreis;
        const char* netto;
        const char* brutto;
    };
    const Fall faelle[] = {
        {"1", "12,5", "19", "1,00", "12,50", "12,5", "14,88"},
        {"2", "50", "19", "2,00", "50,00", "100", "119"},
        {"", "10", "", "1,00", "10,00", "10", "11,9"},
        // A return line keeps its sign in both cells.
        {"-2", "10,00", "19", "-2,00", "10,00", "-20", "-23,8"},
        {"0,333", "3", "7", "0,33", "3,00", "0,99", "1,06"},
        {"1", "0,125", "19", "1,00", "0,13", "0,13", "0,15"},
        {"1.000", "1.234,56", "7", "1000,00", "1234,56", "1234560", "1320979,2"},
    };
    for (const auto& f : faelle) {
        const auto z = zeile(4, "A-1", f.menge, f.preis, f.ust);
        EXPECT_EQ(z[0], U("5"));
        EXPECT_EQ(z[3], U(f.zMenge)) << f.menge;
        EXPECT_EQ(z[4], U(f.zPreis)) << f.preis;
        // An empty rate becomes "19"; otherwise the given rate is expected back.
        EXPECT_EQ(z[5], U(*f.ust ? f.ust : "19"));
        EXPECT_EQ(z[6], U(f.netto)) << f.menge << " x " << f.preis;
        EXPECT_EQ(z[7], U(f.brutto)) << f.menge << " x " << f.preis;
    }
}

// Umlauts become "oe" and "ue", the text is trimmed and parentheses turn into spaces, while "&"
// and "<>" are kept as they are, not turned into entity references.
TEST(ArtikelHinzu, saeubertTexteOhneSieZuEscapen) {
    const auto z =
        ArtikelHinzu(0, {U(" Böden & Türen "), U("Preis (netto) <A>"), U("1"), U("1"), U("19")}, {});
    ASSERT_TRUE(z);
    EXPECT_EQ((*z)[1], U("Boeden & Tueren"));
    EXPECT_EQ((*z)[2], U("Preis  netto  <A>"));
}

TEST(ArtikelHinzu, meldetMengeUndPreisDieKeineZahlSind) {
    for (const auto& [menge, preis, satz, feld] :
         {std::tuple{"zwei", "1", "19", "Menge"}, std::tuple{"1", "1.5", "19", "Preis"},
          std::tuple{"1", "1", "x", "Ust"}}) {
        const auto z = ArtikelHinzu(0, {U("A"), U("B"), U(menge), U(preis), U(satz)}, {});
        EXPECT_FALSE(z);
        EXPECT_TRUE(z.text().contains(U(feld))) << z.text().toStdString();
    }
}

// Only 7 and 19 are accepted. Zero, other rates, negative rates and out-of-range rates are all
// refused, and the message repeats the given text.
TEST(ArtikelHinzu, nimmtNurDieSaetzeDieSummenUndDokumentKennen) {
    // Any other rate would be counted at the wrong rate in the totals.
    for (const char* satz : {"0", "16", "7,5", "-19", "190"}) {
        const auto z = ArtikelHinzu(0, {U("A"), U("B"), U("1"), U("10"), U(satz)}, {});
        EXPECT_FALSE(z) << satz;
        EXPECT_TRUE(z.text().contains(U(satz))) << z.text().toStdString();
    }
    // "19,0" and " 7 " are cut to the bare rate; an empty rate falls back to 19.
    for (const auto& [satz, text] : {std::pair{"19,0", "19"}, std::pair{" 7 ", "7"}, std::pair{"", "19"}}) {
        const auto z = ArtikelHinzu(0, {U("A"), U("B"), U("1"), U("10"), U(satz)}, {});
        ASSERT_TRUE(z) << satz << z.text().toStdString();
        EXPECT_EQ((*z)[5], U(text));
    }
}

TEST(NettoUndBrutto, unrundetMitVorzeichenUndOhneUeberlauf) {
    const auto d = [](const char16_t* t) { return *Dezimal::ausTechnisch(t); };
    // 2,5 × 1,333 = 3,3325 net; 3,3325 × 1,19 = 3,965675 gross. Neither is rounded.
    const auto b = NettoUndBrutto(d(u"2.5"), d(u"1.333"), U("19"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->netto, d(u"3.3325"));
    EXPECT_EQ(b->brutto, d(u"3.965675"));
    // A return line: both amounts negative.
    const auto r = NettoUndBrutto(d(u"-3"), d(u"10"), U("7"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->netto, Dezimal(-30));
    EXPECT_EQ(r->brutto, d(u"-32.1"));
    // A product beyond 28 digits is reported, not wrapped.
    EXPECT_FALSE(NettoUndBrutto(d(u"1e20"), d(u"1e20"), U("19")));
}

// 2 × 10 = 20 at 19 % (tax 3,80, gross 23,80) and 100 at 7 % (tax 7, gross 107). Net 120 and
// amount due 130,80.
TEST(SummenBerechnen, rechnetDasBeispielDerRechnung) {
    const QList<RechnungsEingabe::Position> zeilen = {zeile(0, "A", "2", "10,00", "19"),
                                                      zeile(1, "B", "1", "100,00", "7")};
    const Summen s = SummenBerechnen(zeilen, U("0"), U("0"), {});
    RechnungsEingabe e;
    s.eintragen(e, kEuro, {});
    EXPECT_EQ(e.steuer19, U("3,80 €"));
    EXPECT_EQ(e.betrag19, U("23,80 €"));
    EXPECT_EQ(e.steuer7, U("7,00 €"));
    EXPECT_EQ(e.betrag7, U("107,00 €"));
    EXPECT_EQ(e.nettoSumme, U("120,00 €"));
    EXPECT_EQ(e.buchungsbetrag, U("130,80 €"));
}

TEST(SummenBerechnen, ordnetSteuersaetzeZuUndUeberstehtKaputteZeilen) {
    // Rows with other rates can no longer be added; the totals still place them should one be there.
    RechnungsEingabe::Position null = zeile(0, "A", "1", "100", "19");
    null[5] = U("0");
    RechnungsEingabe::Position sechzehn = zeile(1, "B", "1", "100", "19");
    sechzehn[5] = U("16");
    RechnungsEingabe::Position kaputt = zeile(2, "C", "1", "100", "19");
    kaputt[6] = U("kein Betrag");
    // The last two arguments are the amount paid and the rounding: 200 + 19 + 7 − 10 + 0,01 =
    // 216,01.
    const Summen s = SummenBerechnen({null, sechzehn, kaputt}, U("10"), U("0,01"), {});
    // Rate "0" counts at 19 %, any other rate than 19 at 7 %; the broken row counts as 0.
    EXPECT_EQ(s.steuer19, Dezimal(19));
    EXPECT_EQ(s.steuer7, Dezimal(7));
    EXPECT_EQ(s.netto, Dezimal(200));
    // The broken row is listed by its index (2) in the list passed in.
    EXPECT_EQ(s.ungueltigeZeilen, QList<qsizetype>{2});
    EXPECT_EQ(s.buchungsbetrag, *Dezimal::ausTechnisch(u"216.01"));
}

TEST(SummenBerechnen, mitRueckgabezeileUndUngerundetenSteuern) {
    // 3 × 0,33 at 19 %: tax 0.1881 stays unrounded in the amount due; a return line subtracts.
    const QList<RechnungsEingabe::Position> zeilen = {zeile(0, "A", "3", "0,33", "19"),
                                                      zeile(1, "B", "-2", "10", "19")};
    // Net 0,99 − 20 = −19,01; tax 0,1881 − 3,8 = −3,6119; amount due −22,6219, held as −22,62.
    const Summen s = SummenBerechnen(zeilen, U("0"), U("0"), {});
    EXPECT_EQ(s.netto, *Dezimal::ausTechnisch(u"-19.01"));
    EXPECT_EQ(s.steuer19, *Dezimal::ausTechnisch(u"-3.6119"));
    EXPECT_EQ(s.buchungsbetrag, *Dezimal::ausTechnisch(u"-22.62"));
    RechnungsEingabe e;
    s.eintragen(e, kEuro, {});
    EXPECT_EQ(e.betrag19, U("-22,62 €"));
}

// Without rows every total is zero and is still written in the euro format.
TEST(SummenBerechnen, leereListeGibtNull) {
    const Summen s = SummenBerechnen({}, U("0"), U("0"), {});
    RechnungsEingabe e;
    s.eintragen(e, kEuro, {});
    EXPECT_EQ(e.nettoSumme, U("0,00 €"));
    EXPECT_EQ(e.buchungsbetrag, U("0,00 €"));
}

} // namespace
