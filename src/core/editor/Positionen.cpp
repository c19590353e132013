/*
 * Turns one typed position into a row of cell texts, and sums the rows of an invoice. ArtikelHinzu
 * normalizes and checks the input, fills in the net and gross amounts, and returns the row or a
 * failure. SummenBerechnen reads only the net cell and the tax-rate cell of each row, so those two
 * cells carry the totals. Summen::eintragen then writes the sums, rounded to cents, into the
 * invoice's text fields.
 */
#include "editor/Positionen.h"

#include "app/Werthelfer.h"

#include <QRegularExpression>

// Accepts only a value equal to 7 or 19 after parsing, so "19,00" or " 7 " becomes the canonical
// "19" or "7". A rate of 16 or a non-numeric text gives nullopt.
std::optional<QString> SteuersatzText(const QString& text, const Zahlenformat& zahlen) {
    const auto satz = Dezimal::ausText(text.trimmed(), zahlen);
    if (!satz)
        return std::nullopt;
    if (*satz == Dezimal(7))
        return QStringLiteral("7");
    if (*satz == Dezimal(19))
        return QStringLiteral("19");
    return std::nullopt;
}

bool EinheitGueltig(const QString& code) {
    // Two or three uppercase letters or digits: "H87" and "LS" pass, while "h87" and "KGMX" do
    // not.
    static const QRegularExpression kForm(QStringLiteral("^[A-Z0-9]{2,3}$"));
    return kForm.match(code).hasMatch();
}

std::optional<PositionsBetraege> NettoUndBrutto(const Dezimal& menge, const Dezimal& preis,
                                                const QString& satz) {
    const auto netto = menge.mal(preis);
    // Dezimal::aus(100 + satz, 2) is the factor with two decimals, so "19" gives 1.19. A rate text
    // that is no integer reads as 0 and leaves the factor at 1.00.
    const auto brutto = netto ? netto->mal(*Dezimal::aus(100 + satz.toInt(), 2)) : std::nullopt;
    if (!brutto)
        return std::nullopt;
    return PositionsBetraege{*netto, *brutto};
}

Ergebnis<RechnungsEingabe::Position> ArtikelHinzu(qsizetype zeilenAnzahl, const PositionsEingabe& e,
                                                  const Zahlenformat& zahlen) {
    RechnungsEingabe::Position z;
    z[0] = QString::number(zeilenAnzahl + 1);
    const bool wieGetippt = e.version == RechnungsEingabe::Version::V3_0;
    z[1] = wieGetippt ? e.artikel.trimmed() : XmlTextOhneEntitaeten(e.artikel.trimmed());
    z[2] = wieGetippt ? e.bezeichnung.trimmed() : XmlTextOhneEntitaeten(e.bezeichnung.trimmed());
    z[3] = FeldText(e.menge, QStringLiteral("1"), wieGetippt ? QStringLiteral("0.00#") : QStringLiteral("0.00"),
                    false, zahlen)
               .toString();
    z[4] = FeldText(e.preis, QString(), QStringLiteral("0.00"), false, zahlen).toString();
    z[5] = FeldText(e.ust, QStringLiteral("19"), QString(), false, zahlen).toString();
    z[RechnungsEingabe::Einheit] = e.einheit.trimmed();

    const auto menge = Dezimal::ausText(z[3], zahlen);
    // The checks run in cell order and stop at the first failure. Each message quotes the text as
    // the user typed it, not the formatted cell.
    if (!menge)
        return Fehlschlag(QStringLiteral("Menge (BT-129): \"%1\" ist keine Zahl").arg(e.menge));
    const auto preis = Dezimal::ausText(z[4], zahlen);
    if (!preis)
        return Fehlschlag(QStringLiteral("Preis (BT-146): \"%1\" ist kein Betrag").arg(e.preis));
    const auto satzText = SteuersatzText(z[5], zahlen);
    if (!satzText)
        return Fehlschlag(QStringLiteral("Ust (BT-152): \"%1\" ist kein Steuersatz (7 oder 19)").arg(e.ust));
    z[5] = *satzText;
    if (!z[RechnungsEingabe::Einheit].isEmpty() && !EinheitGueltig(z[RechnungsEingabe::Einheit]))
        return Fehlschlag(QStringLiteral("Einheit (BT-130): \"%1\" ist kein Einheitencode").arg(e.einheit));
    const Dezimal satz(satzText->toInt());

    // The signed quantity: a return line bills negative amounts everywhere, as the writer does.
    const auto netto = menge->mal(*preis);
    // The factor is rate/100 + 1. The net amount is rounded to cents before it is multiplied, so
    // quantity 2 at 10,00 and rate 19 gives net 20,00 and gross 23,80.
    const auto faktor = satz.durch(Dezimal(100)).value_or(Dezimal{}).plus(Dezimal(1));
    if (!netto || !faktor)
        return Fehlschlag(QStringLiteral("Position: Betrag zu groß"));
    const Dezimal nettoGerundet = Runden(*netto, 2);
    const auto brutto = faktor->mal(nettoGerundet);
    if (!brutto)
        return Fehlschlag(QStringLiteral("Position: Betrag zu groß"));
    z[6] = nettoGerundet.alsText(zahlen);
    z[7] = Runden(*brutto, 2).alsText(zahlen);
    return z;
}

namespace {

// The common cell forms ("12,5", "-20", "119") read without the general parser: the totals run after
// every change, over lists of thousands of rows. Anything else goes the general way.
std::optional<Dezimal> NettoLesen(const QString& text, const Zahlenformat& zahlen) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    const bool negativ = n > 0 && text.at(0) == u'-';
    i += negativ ? 1 : 0;
    __int128 mantisse = 0;
    int skala = 0, ziffern = 0;
    bool komma = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        // Up to 20 digits fit the 128-bit mantissa. A 21st digit, a second separator, a thousands
        // separator or a plus sign falls to the general parser. With "," as the separator, "12,5"
        // gives mantissa 125 and scale 1.
        if (c >= u'0' && c <= u'9' && ziffern < 20) {
            mantisse = mantisse * 10 + (c.unicode() - u'0');
            ++ziffern;
            skala += komma ? 1 : 0;
        } else if (c == zahlen.dezimal && !komma) {
            komma = true;
        } else {
            return AlsDezimal(text, zahlen);
        }
    }
    // No digits at all, as in "", "-" or ",", also goes to the general parser.
    if (ziffern == 0)
        return AlsDezimal(text, zahlen);
    return Dezimal::aus(negativ ? -mantisse : mantisse, skala);
}

} // namespace

Summen SummenBerechnen(const QList<RechnungsEingabe::Position>& zeilen, const QString& bezahlt,
                       const QString& gerundet, const Zahlenformat& zahlen) {
    static const Dezimal f19 = *Dezimal::aus(119, 2);
    static const Dezimal f7 = *Dezimal::aus(107, 2);
    // Checked sums throughout: amounts beyond 28 digits stop the count instead of ending the program.
    using D = std::optional<Dezimal>;
    const auto plus = [](const D& a, const D& b) { return a && b ? a->plus(*b) : D(); };
    const auto minus = [](const D& a, const D& b) { return a && b ? a->minus(*b) : D(); };
    Summen s;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const auto& z = zeilen.at(i);
        const auto netto = NettoLesen(z[6], zahlen);
        if (!netto) {
            s.ungueltigeZeilen.append(i);
            continue;
        }
        const QString& satz = z[5];
        // The rates "19", "0" and empty count at 19 %; every other text counts at 7 %.
        const bool neunzehn = satz == QLatin1String("19") || satz == QLatin1String("0") || satz.isEmpty();
        const D brutto = netto->mal(neunzehn ? f19 : f7);
        Dezimal& steuer = neunzehn ? s.steuer19 : s.steuer7;
        Dezimal& bruttoSumme = neunzehn ? s.brutto19 : s.brutto7;
        // Tax accumulates as gross minus net for each row. Both totals keep ten decimals, so
        // amounts are rounded to cents only for display. An overflow records its row and ends the
        // loop, leaving later rows uncounted.
        const D neueSteuer = minus(plus(steuer, brutto), netto);
        const D neueSumme = plus(bruttoSumme, brutto);
        if (!neueSteuer || !neueSumme) {
            s.ueberlaufZeile = i;
            break;
        }
        steuer = Runden(*neueSteuer, 10);
        bruttoSumme = Runden(*neueSumme, 10);
    }
    // The net total is derived back from the gross totals: one row of 100,00 at 19 gives brutto19
    // 119, steuer19 19 and net 100.
    const D netto = minus(minus(plus(s.brutto7, s.brutto19), s.steuer19), s.steuer7);
    const D p = AlsDezimal(bezahlt, zahlen).value_or(Dezimal{});
    const D r = AlsDezimal(gerundet, zahlen).value_or(Dezimal{});
    // The due amount is the cent-rounded net plus both taxes, minus the paid amount, plus the
    // rounding. Texts that cannot be read count as zero, and with 50,00 paid the row above gives
    // 69,00.
    const D faellig = netto ? plus(minus(plus(plus(Runden(*netto, 2), s.steuer19), s.steuer7), p), r) : D();
    if (!netto || !faellig) {
        // An earlier overflow row is kept. Otherwise a failed net total is charged to the last
        // row, and a failed due amount to zeilen.size().
        if (s.ueberlaufZeile < 0)
            s.ueberlaufZeile = netto ? zeilen.size() : zeilen.size() - 1;
        return s;
    }
    s.netto = Runden(*netto, 2);
    s.buchungsbetrag = Runden(*faellig, 2);
    return s;
}

void Summen::eintragen(RechnungsEingabe& e, const QString& waehrungsFormat,
                       const Zahlenformat& zahlen) const {
    // Each sum is rounded to cents only here, then formatted with the currency pattern.
    auto zeige = [&](const Dezimal& d) { return FormatMuster(Runden(d, 2), waehrungsFormat, zahlen); };
    e.steuer7 = zeige(steuer7);
    e.betrag7 = zeige(brutto7);
    e.steuer19 = zeige(steuer19);
    e.betrag19 = zeige(brutto19);
    e.nettoSumme = zeige(netto);
    e.buchungsbetrag = zeige(buchungsbetrag);
}
