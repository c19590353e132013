/*
 * Turns position lists into Windows-1252 file text with CR LF line ends, and reads positions back
 * from such text. On export, ListeAlsDateitext builds the whole text and AlsCodepage encodes it,
 * then Exportieren writes it and replaces the target only once every byte is written. On import,
 * the bytes are decoded and an export's caption line is recognized before the first position. Each
 * remaining line becomes a position whose rate, net and gross come from SteuersatzText and
 * NettoUndBrutto. Any bad line ends the import with message 150 and no positions.
 */
#include "editor/PositionenDatei.h"

#include "app/Werthelfer.h"
#include "editor/Positionen.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char* const kCodepage = "windows-1252";

// The whole text is encoded in one pass first. Only when that pass reports an error is the text
// encoded again one UTF-16 unit at a time, so a missing character costs one "?" instead of the
// whole text.
QByteArray AlsCodepage(const QString& text) {
    QStringEncoder kodierer(kCodepage);
    QByteArray bytes = kodierer.encode(text);
    if (!kodierer.hasError())
        return bytes;
    // Character by character, so that only what the code page lacks turns into "?".
    bytes.clear();
    bytes.reserve(text.size());
    for (QChar c : text) {
        // A fresh encoder for each character, since an encoder keeps its error state once set and
        // would mark every later character as failed.
        QStringEncoder einzeln(kCodepage);
        const QByteArray b = einzeln.encode(QStringView(&c, 1));
        // An empty result counts as a failure too, so every input character yields at least one
        // byte.
        bytes += einzeln.hasError() || b.isEmpty() ? QByteArray("?") : b;
    }
    return bytes;
}

const int kMeldungImport = 150;

// Both export formats share this path and differ only in the separator. QSaveFile writes into a
// temporary file and replaces the target only in commit, so a failed open, a short write or a
// failed commit leaves an existing file at the path as it was.
Ergebnis<> Exportieren(const QStringList& koepfe, const QList<QStringList>& zeilen, const QString& pfad,
                       QChar trenner) {
    // Each failure carries the device's error text as details under message 19, and its
    // QFileDevice::FileError in code, so the window can tell a permission problem apart.
    auto scheitern = [](const QFileDevice& d) {
        Fehler f = Fehlschlag(d.errorString(), kMeldungExportFehler);
        f.code = d.error();
        return f;
    };
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return scheitern(datei);
    const QByteArray text = ListeAlsDateitext(koepfe, zeilen, trenner);
    // A short write is cancelled so that the temporary file is discarded rather than committed.
    if (datei.write(text) != text.size()) {
        datei.cancelWriting();
        return scheitern(datei);
    }
    if (!datei.commit())
        return scheitern(datei);
    return {};
}

// Failures name the 1-based line of the split text, empty lines counted, e.g. "Zeile 3: Menge "x"
// ist keine Zahl" for the third line.
Fehler Zeilenfehler(qsizetype zeile, const QString& text) {
    return Fehlschlag(QStringLiteral("Zeile %1: %2").arg(zeile).arg(text), kMeldungImport);
}

} // namespace

QStringList PositionsKoepfeDE() {
    return {QStringLiteral("Pos"),   QStringLiteral("Artikel"), QStringLiteral("Bezeichnung"),
            QStringLiteral("Menge"), QStringLiteral("Preis"),   QStringLiteral("Ust"),
            QStringLiteral("Netto"), QStringLiteral("Brutto"),  QStringLiteral("Einheit")};
}

QStringList PositionsKoepfeGB() {
    return {QStringLiteral("Pos"),      QStringLiteral("Article"), QStringLiteral("Description"),
            QStringLiteral("Quantity"), QStringLiteral("Price"),   QStringLiteral("VAT"),
            QStringLiteral("Net"),      QStringLiteral("Gross"),   QStringLiteral("Unit")};
}

// Cells are joined as they stand, so a cell holding the separator or a line break shifts or splits
// its row when read back.
QByteArray ListeAlsDateitext(const QStringList& koepfe, const QList<QStringList>& zeilen, QChar trenner) {
    QString text = koepfe.join(trenner);
    text += QLatin1String("\r\n");
    for (const QStringList& zeile : zeilen) {
        text += zeile.join(trenner);
        text += QLatin1String("\r\n");
    }
    return AlsCodepage(text);
}

Ergebnis<> ListeExportierenText(const QStringList& koepfe, const QList<QStringList>& zeilen,
                                const QString& pfad) {
    return Exportieren(koepfe, zeilen, pfad, QLatin1Char('\t'));
}

Ergebnis<> ListeExportierenCSV(const QStringList& koepfe, const QList<QStringList>& zeilen,
                               const QString& pfad) {
    return Exportieren(koepfe, zeilen, pfad, QLatin1Char(';'));
}

Ergebnis<QList<RechnungsEingabe::Position>> PositionenAusText(const QByteArray& inhalt, Dateiart art,
                                                              qsizetype ersteNummer,
                                                              const Zahlenformat& zahlen,
                                                              const QStringList& koepfe) {
    const QChar trenner = art == Dateiart::Text ? QLatin1Char('\t') : QLatin1Char(';');
    QStringDecoder dekodierer(kCodepage);
    const QString text = dekodierer.decode(inhalt);
    // Splitting on LF and dropping a trailing CR per line reads text with CR LF as well as LF line
    // ends.
    QStringList zeilen = text.split(QLatin1Char('\n'));

    QList<RechnungsEingabe::Position> positionen;
    bool exportLayout = false;
    // Exports before the unit column end with "Brutto"; their rows have no unit.
    bool mitEinheit = false;
    qsizetype nummer = ersteNummer;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QString zeile = zeilen.at(i);
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (zeile.isEmpty())
            continue;
        const QStringList felder = zeile.split(trenner);
        // The caption test runs on every line until the first position is taken, so empty lines or
        // lines with an empty first field before the caption do not hide it. Once a caption or a
        // position has been read, no later line is taken as a caption.
        if (positionen.isEmpty() && !exportLayout) {
            // The caption line of an exported list: the rows below carry the position number first.
            const auto gleich = [&felder](QStringList k, bool einheit) {
                // For the test without unit column, the caption list is cut to its first Einheit
                // entries. A list not longer than that has no unit column to drop, so it cannot
                // match in this form. An empty list, such as the default `koepfe`, never matches.
                if (!einheit && k.size() > RechnungsEingabe::Einheit)
                    k = k.mid(0, RechnungsEingabe::Einheit);
                else if (!einheit)
                    return false;
                if (k.isEmpty() || felder.size() != k.size())
                    return false;
                for (qsizetype f = 0; f < k.size(); ++f)
                    if (felder.at(f).trimmed() != k.at(f).trimmed())
                        return false;
                return true;
            };
            // The form with unit column is tried first for all three caption lists, so a full
            // match sets mitEinheit before the shorter forms are tried.
            for (const bool einheit : {true, false})
                if (gleich(PositionsKoepfeDE(), einheit) || gleich(PositionsKoepfeGB(), einheit) ||
                    gleich(koepfe, einheit)) {
                    exportLayout = true;
                    mitEinheit = einheit;
                    break;
                }
            if (exportLayout)
                continue;
        }
        // In the export layout every field sits one column further right, past the position
        // number: article at 1, description 2, quantity 3, price 4, rate 5.
        const qsizetype versatz = exportLayout ? 1 : 0;
        if (felder.at(versatz).trimmed().isEmpty())
            continue;
        // Five fields from the offset are needed: article, description, quantity, price and rate.
        // An export-layout line with 5 fields fails as "5 statt 6 Felder".
        if (felder.size() < versatz + 5)
            return Zeilenfehler(
                i + 1,
                QStringLiteral("%1 statt %2 Felder: \"%3\"").arg(felder.size()).arg(versatz + 5).arg(zeile));
        const QString menge = felder.at(versatz + 2).trimmed();
        const QString preis = felder.at(versatz + 3).trimmed();
        const auto m = Dezimal::ausText(menge, zahlen);
        if (!m)
            return Zeilenfehler(i + 1, QStringLiteral("Menge \"%1\" ist keine Zahl").arg(menge));
        const auto p = Dezimal::ausText(preis, zahlen);
        if (!p)
            return Zeilenfehler(i + 1, QStringLiteral("Preis \"%1\" ist keine Zahl").arg(preis));
        const auto satz = SteuersatzText(felder.at(versatz + 4), zahlen);
        if (!satz)
            return Zeilenfehler(
                i + 1,
                QStringLiteral("Ust \"%1\" ist kein Steuersatz (7 oder 19)").arg(felder.at(versatz + 4)));
        const auto betraege = NettoUndBrutto(*m, *p, *satz);
        if (!betraege)
            return Zeilenfehler(i + 1, QStringLiteral("Menge mal Preis ist zu groß"));
        // The unit comes from the fixed column Einheit, not from a place relative to the offset,
        // and only in an export layout with unit column. A row too short to reach that column gets
        // an empty unit.
        const QString einheit = mitEinheit && felder.size() > RechnungsEingabe::Einheit
                                    ? felder.at(RechnungsEingabe::Einheit).trimmed()
                                    : QString();
        if (!einheit.isEmpty() && !EinheitGueltig(einheit))
            return Zeilenfehler(i + 1, QStringLiteral("Einheit \"%1\" ist kein Einheitencode").arg(einheit));
        RechnungsEingabe::Position z;
        // Only accepted rows use up numbers: with ersteNummer 4, three positions become 4, 5 and
        // 6, however many lines were skipped between them.
        z[0] = QString::number(nummer++);
        z[1] = XmlTextOhneEntitaeten(felder.at(versatz).trimmed());
        z[2] = XmlTextOhneEntitaeten(felder.at(versatz + 1).trimmed());
        // Quantity and price keep the trimmed text of the file. Net and gross are rounded to two
        // places from the unrounded amounts: quantity 3 and price 1.333 give 3.999, written as net
        // 4.00.
        z[3] = menge;
        z[4] = preis;
        z[5] = *satz;
        z[6] = Runden(betraege->netto, 2).alsText(zahlen);
        z[7] = Runden(betraege->brutto, 2).alsText(zahlen);
        z[RechnungsEingabe::Einheit] = einheit;
        positionen << z;
    }
    return positionen;
}

Ergebnis<QList<RechnungsEingabe::Position>> PositionenImportieren(const QString& pfad, Dateiart art,
                                                                  qsizetype ersteNummer,
                                                                  const Zahlenformat& zahlen,
                                                                  const QStringList& koepfe) {
    QFile datei(pfad);
    // The whole file is read at once. A file that will not open fails under message 150, the same
    // as a bad line, with the path and the system's reason.
    if (!datei.open(QIODevice::ReadOnly))
        return Fehlschlag(QStringLiteral("%1: %2").arg(pfad, datei.errorString()), kMeldungImport);
    return PositionenAusText(datei.readAll(), art, ersteNummer, zahlen, koepfe);
}
