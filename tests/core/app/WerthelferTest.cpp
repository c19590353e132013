#include "app/Werthelfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(XmlText, ersetztJedesZeichenDerTabelle) {
    struct Fall {
        const char* eingabe;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Preis (netto) 5%", "Preis  netto  5 "},
        {"Straße 1/2", "Strasse 1 2"},
        {"Müller & Söhne", "Mueller &amp; Soehne"},
        {"ÄÖÜäöüß", "AeOeUeaeoeuess"},
        {"a<b>c\"d'e", "a&lt;b&gt;c&quot;d&apos;e"},
        {"„”á", "aeoess"},
        {"éÉýÝúÚ", "eEyYuU"},
        {"100 €", "100 EUR"},
        {"  Leerzeichen bleiben  ", "  Leerzeichen bleiben  "},
        {"Ça va, ñ", "Ça va, ñ"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(XmlText(U(f.eingabe)), U(f.erwartet)) << f.eingabe;
    // Characters XML cannot carry at all are dropped.
    EXPECT_EQ(XmlText(QStringLiteral("a\u0001b\tc")), QStringLiteral("ab\tc"));
    const QString leer = U("[]^?#~()%{}§/=\\*+;µ²³!š™|ª¶¬¥æã");
    EXPECT_EQ(leer.size(), 31);
    EXPECT_EQ(XmlText(leer), QString(31, QLatin1Char(' ')));
}

TEST(XmlText, ohneEntitaetenLaesstDieXmlZeichenFuerDenSchreiberStehen) {
    // The cell keeps «&»; the writer's XmlText escapes it exactly once.
    const QString zelle = XmlTextOhneEntitaeten(U("Böden & Türen <A> \"x\" 'y' (1)"));
    EXPECT_EQ(zelle, U("Boeden & Tueren <A> \"x\" 'y'  1 "));
    EXPECT_EQ(XmlText(zelle), XmlText(U("Böden & Türen <A> \"x\" 'y' (1)")));
    EXPECT_EQ(XmlText(zelle), U("Boeden &amp; Tueren &lt;A&gt; &quot;x&quot; &apos;y&apos;  1 "));
}

TEST(XmlMaskiert, escaptNurWasXmlVorbehaeltUndLaesstUmlauteStehen) {
    EXPECT_EQ(XmlMaskiert(U("Müller GmbH")), U("Müller GmbH"));
    EXPECT_EQ(XmlMaskiert(U("A & B <c> \"d\" 'e'")), U("A &amp; B &lt;c&gt; \"d\" 'e'"));
    EXPECT_EQ(XmlMaskiert(U("a\"b&"), true), U("a&quot;b&amp;"));
    EXPECT_EQ(XmlMaskiert(QStringLiteral("a\u0001b\tc\u000bd")), QStringLiteral("ab\tcd"));
}

TEST(FeldText, liefertStandardTrimmtUndSaeubert) {
    EXPECT_EQ(FeldText(QVariant(), QVariant(QString())), QVariant(QString()));
    EXPECT_TRUE(FeldText(QVariant(QStringLiteral("   ")), QVariant()).isNull());
    EXPECT_TRUE(FeldText(QVariant(), QVariant()).isNull());
    EXPECT_EQ(FeldText(QVariant(U("  Müller & Söhne ")), QVariant(QString()), QString(), true).toString(),
              U("Mueller &amp; Soehne"));
    EXPECT_EQ(FeldText(QVariant(U(" 12 ")), QVariant(QString())).toString(), U("12"));
    EXPECT_EQ(FeldText(QVariant(QString()), QVariant(U(" Standard "))).toString(), U("Standard"));
    EXPECT_EQ(FeldText(QVariant(42), QVariant(QString())).toString(), U("42"));
}

TEST(FeldText, formatiertZahlenMitMuster) {
    struct Fall {
        const char* wert;
        const char* standard;
        const char* muster;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"1", "", "0.00", "1,00"},
        {"", "1", "0.00", "1,00"},
        {"12,5", "", "0.00", "12,50"},
        {"0,125", "", "0.00", "0,13"},
        {"-2", "", "0.00", "-2,00"},
        {"1234,5", "", "#,##0.00 €", "1.234,50 €"},
        {"1234,5", "", "##,##0.0000", "1.234,5000"},
        {"abc", "", "0.00", "abc"},
        {"0,333", "", "0.00", "0,33"},
        {"7", "", "0", "7"},
        {"1234567", "", "#,##0.00 €", "1.234.567,00 €"},
        {"0,5", "", "#.##", ",5"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FeldText(QVariant(U(f.wert)), QVariant(U(f.standard)), U(f.muster)).toString(),
                  U(f.erwartet))
            << f.wert << " / " << f.muster;
}

TEST(DatumLesen, nimmtTagMonatJahrAuchOhneFuehrendeNullen) {
    EXPECT_EQ(DatumLesen(U("31.12.2023")), QDate(2023, 12, 31));
    EXPECT_EQ(DatumLesen(U(" 2.1.2023 ")), QDate(2023, 1, 2));
    for (const char* falsch : {"31.02.2023", "2023-01-02", "", "1.1.99", "heute"})
        EXPECT_FALSE(DatumLesen(U(falsch))) << falsch;
}

TEST(BetragOderNull, leeresFeldIstNullAllesAndereMussEinBetragSein) {
    for (const char* leer : {"", "   ", "\t"})
        EXPECT_EQ(BetragOderNull(U(leer)), Dezimal()) << leer;
    EXPECT_EQ(BetragOderNull(U("1.234,50 \u20AC")), *Dezimal::ausTechnisch(u"1234.5"));
    EXPECT_EQ(BetragOderNull(U("-3,2")), *Dezimal::ausTechnisch(u"-3.2"));
    EXPECT_EQ(BetragOderNull(U("1,234.50"), Zahlenformat::punkt()), *Dezimal::ausTechnisch(u"1234.5"));
    // Only a blank field stands for 0: a text that is no amount is refused, not taken as 0.
    for (const char* falsch : {"abc", "1.5", "0,0,1", "-"})
        EXPECT_FALSE(BetragOderNull(U(falsch))) << falsch;
}

TEST(Runden, rundetZahlenUndTexteUndLaesstAnderesUnveraendert) {
    auto text = [](const QVariant& v) { return v.value<Dezimal>().alsTechnischerText(); };
    EXPECT_EQ(text(Runden(QVariant(1.005), 2)), U("1.01"));
    EXPECT_EQ(text(Runden(QVariant(-1.005), 2)), U("-1.01"));
    EXPECT_EQ(text(Runden(QVariant(0), 2)), U("0"));
    EXPECT_EQ(text(Runden(QVariant(125), -1)), U("130"));
    EXPECT_EQ(text(Runden(QVariant(U("2,675")), 2)), U("2.68"));
    // In German notation the point groups thousands.
    EXPECT_EQ(text(Runden(QVariant(U("2.675")), 2)), U("2675"));
    EXPECT_EQ(text(Runden(QVariant(U("2.675")), 2, Zahlenformat::punkt())), U("2.68"));
    EXPECT_EQ(Runden(QVariant(U("abc")), 2), QVariant(U("abc")));
    EXPECT_EQ(Runden(QVariant(U("1,5")), 29), QVariant(U("1,5")));
    EXPECT_EQ(Runden(QVariant(), 2), QVariant());
    EXPECT_EQ(Runden(*Dezimal::ausTechnisch(u"0.125"), 2), *Dezimal::ausTechnisch(u"0.13"));
}

TEST(Warten, kehrtBeiNullSofortZurueckUndVerarbeitetEreignisse) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    bool aufgerufen = false;
    QMetaObject::invokeMethod(
        &app, [&] { aufgerufen = true; }, Qt::QueuedConnection);
    QElapsedTimer uhr;
    uhr.start();
    Warten(0);
    EXPECT_LT(uhr.elapsed(), 500);
    EXPECT_TRUE(aufgerufen);
    Warten(1);
    EXPECT_GE(uhr.elapsed(), 900);
}

} // namespace
