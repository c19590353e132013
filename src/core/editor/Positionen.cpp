#include "editor/Positionen.h"

#include "app/Werthelfer.h"

std::optional<RechnungsEingabe::Position> ArtikelHinzu(qsizetype zeilenAnzahl, const PositionsEingabe& e,
                                                       const Zahlenformat& zahlen, QString* fehler) {
    auto melde = [fehler](const QString& text) {
        if (fehler)
            *fehler = text;
        return std::nullopt;
    };
    RechnungsEingabe::Position z;
    z[0] = QString::number(zeilenAnzahl + 1);
    z[1] = XmlTextOhneEntitaeten(e.artikel.trimmed());
    z[2] = XmlTextOhneEntitaeten(e.bezeichnung.trimmed());
    z[3] = FeldText(e.menge, QStringLiteral("1"), QStringLiteral("0.00"), false, zahlen).toString();
    z[4] = FeldText(e.preis, QString(), QStringLiteral("0.00"), false, zahlen).toString();
    z[5] = FeldText(e.ust, QStringLiteral("19"), QString(), false, zahlen).toString();

    const auto menge = Dezimal::ausText(z[3], zahlen);
    if (!menge)
        return melde(QStringLiteral("Menge (BT-129): \"%1\" ist keine Zahl").arg(e.menge));
    const auto preis = Dezimal::ausText(z[4], zahlen);
    if (!preis)
        return melde(QStringLiteral("Preis (BT-146): \"%1\" ist kein Betrag").arg(e.preis));
    const auto satz = Dezimal::ausText(z[5], zahlen);
    if (!satz)
        return melde(QStringLiteral("Ust (BT-152): \"%1\" ist kein Steuersatz").arg(e.ust));

    // The signed quantity: a return line bills negative amounts everywhere, as the writer does.
    const auto netto = menge->mal(*preis);
    const auto faktor = satz->durch(Dezimal(100)).value_or(Dezimal{}).plus(Dezimal(1));
    if (!netto || !faktor)
        return melde(QStringLiteral("Position: Betrag zu groß"));
    const Dezimal nettoGerundet = Runden(*netto, 2);
    const auto brutto = faktor->mal(nettoGerundet);
    if (!brutto)
        return melde(QStringLiteral("Position: Betrag zu groß"));
    z[6] = nettoGerundet.alsText(zahlen);
    z[7] = Runden(*brutto, 2).alsText(zahlen);
    return z;
}

Summen SummenBerechnen(const QList<RechnungsEingabe::Position>& zeilen, const QString& bezahlt,
                       const QString& gerundet, const Zahlenformat& zahlen) {
    static const Dezimal f19 = *Dezimal::aus(119, 2);
    static const Dezimal f7 = *Dezimal::aus(107, 2);
    Summen s;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const auto& z = zeilen.at(i);
        const auto netto = AlsDezimal(z[6], zahlen);
        if (!netto) {
            s.ungueltigeZeilen.append(i);
            continue;
        }
        const QString& satz = z[5];
        const bool neunzehn = satz == QLatin1String("19") || satz == QLatin1String("0") || satz.isEmpty();
        const Dezimal brutto = *netto * (neunzehn ? f19 : f7);
        Dezimal& steuer = neunzehn ? s.steuer19 : s.steuer7;
        Dezimal& bruttoSumme = neunzehn ? s.brutto19 : s.brutto7;
        steuer = Runden(steuer + brutto - *netto, 10);
        bruttoSumme = Runden(bruttoSumme + brutto, 10);
    }
    s.netto = Runden(s.brutto7 + s.brutto19 - s.steuer19 - s.steuer7, 2);
    const Dezimal p = AlsDezimal(bezahlt, zahlen).value_or(Dezimal{});
    const Dezimal r = AlsDezimal(gerundet, zahlen).value_or(Dezimal{});
    s.buchungsbetrag = Runden(s.netto + s.steuer19 + s.steuer7 - p + r, 2);
    return s;
}

void Summen::eintragen(RechnungsEingabe& e, const QString& waehrungsFormat,
                       const Zahlenformat& zahlen) const {
    auto zeige = [&](const Dezimal& d) { return FormatMuster(Runden(d, 2), waehrungsFormat, zahlen); };
    e.steuer7 = zeige(steuer7);
    e.betrag7 = zeige(brutto7);
    e.steuer19 = zeige(steuer19);
    e.betrag19 = zeige(brutto19);
    e.nettoSumme = zeige(netto);
    e.buchungsbetrag = zeige(buchungsbetrag);
}
