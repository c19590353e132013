/*
 * Prepares, checks, writes and stores an invoice document. SchreibenFreigeben fills defaults on a
 * copy of the input and runs the checks; XRechnungErstellen then builds the XML, asks its
 * questions through ErzeugungsFragen, writes the file, stores the invoice and files the written
 * bytes as its document. Each step is recorded in ErzeugungsVerlauf. The steps run in a fixed
 * order, so a failure or a declined question leaves every later step undone. Invoice numbers are
 * proposed by counting up from the highest stored number that fits a pattern.
 */
#include "editor/XRechnungErstellung.h"

#include "db/RechnungsArchiv.h"
#include "db/modLogbuch.h"
#include "editor/Pflichtfelder.h"
#include "editor/Vorbelegung.h"
#include "invoice/CiiSchreiber.h"
#include "invoice/Dateiausgabe.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// Writes a failure into the log book; message 80 sends the user there.
Fehler Protokollieren(const QString& funktion, const QString& beschreibung, const QString& grund) {
    LogbuchEintragen(funktion, beschreibung, 0, grund);
    // The user sees description and reason joined, e.g. "Fehler beim Speichern der Rechnung R013:
    // <reason>", under message 80.
    return Fehlschlag(beschreibung + QStringLiteral(": ") + grund, 80);
}

} // namespace

Ergebnis<bool> SchreibenFreigeben(RechnungsEingabe& e,
                                  const std::function<bool(const Pruefbefund&)>& warnungAnnehmen,
                                  std::optional<Pruefbefund>* gestoppt) {
    using E = RechnungsEingabe;
    // Defaults are filled in before the checks, so a 3.0 invoice with an e-mail contact or a
    // Leitweg-ID does not fail for an empty electronic address or delivery date.
    if (e.version == E::Version::V3_0) {
        EAdressenVorbelegen(e);
        if (e.lieferdatum.isEmpty() && e.leistungVon.isEmpty() && e.leistungBis.isEmpty())
            e.lieferdatum = e.rechnungsdaten[E::Rechnungsdatum];
    }
    QList<Pruefbefund> befunde;
    // Only the first empty required value becomes a finding, and it is a refusal, not a warning,
    // so it always stops the run.
    if (const QList<Pflichtangabe> leer = LeerePflichtangaben(e); !leer.isEmpty())
        befunde << Pruefbefund{false, 0, leer.front().bt, QString(),
                               QStringLiteral("Pflichtfeld ohne Wert (%1)").arg(leer.front().bezeichnung)};
    befunde << RechnungPruefen(e);
    // Every refusal before the first question: the user is not asked about what is refused anyway.
    std::stable_partition(befunde.begin(), befunde.end(), [](const Pruefbefund& b) { return !b.warnung; });
    for (const Pruefbefund& b : befunde) {
        // A refusal always stops; a warning stops only when a callback is set and declines it, and
        // the first warning declined ends the loop.
        if (!b.warnung || (warnungAnnehmen && !warnungAnnehmen(b))) {
            if (gestoppt)
                *gestoppt = b;
            // A refusal fails with its line as the text and its message number; a declined warning
            // is no failure, just false.
            if (!b.warnung)
                return Fehlschlag(b.zeile(), b.meldung);
            return false;
        }
    }
    // Runs only once every finding has passed, so a stopped run leaves the IBAN as typed.
    e.re[E::IBAN] = IbanOhneLeerzeichen(e.re[E::IBAN]);
    return true;
}

std::optional<QString> NaechsteRechnungsnummer(const QString& muster, int jahr,
                                               const QStringList& vergebene) {
    static const QRegularExpression zaehlerFeld(QStringLiteral("\\{(N+)\\}"));
    const QRegularExpressionMatch zaehler = zaehlerFeld.match(muster);
    if (!zaehler.hasMatch())
        return std::nullopt;
    const QString jahrText = QString::number(jahr);
    const auto mitJahr = [&](const QString& teil) {
        return QString(teil).replace(QStringLiteral("{JJJJ}"), jahrText);
    };
    // Example: pattern "R{NNN}" with numbers "R007", "R012" and "X099" gives prefix "R" and no
    // suffix. "X099" does not match, the highest counter is 12, and the result is "R013".
    const QString vorne = mitJahr(muster.left(zaehler.capturedStart()));
    const QString hinten = mitJahr(muster.mid(zaehler.capturedEnd()));
    // Prefix and suffix are escaped so characters such as "/" or "." match only themselves.
    // Anchoring makes the whole number match, so a number of another year never matches and the
    // counter starts at 1 again.
    const QRegularExpression nummer(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(vorne) + QStringLiteral("(\\d+)") + QRegularExpression::escape(hinten)));
    qint64 hoechster = 0;
    for (const QString& v : vergebene)
        if (const QRegularExpressionMatch m = nummer.match(v); m.hasMatch())
            hoechster = std::max(hoechster, m.captured(1).toLongLong());
    // The counter is zero-padded to the count of N but may grow past it: "R999" is followed by
    // "R1000".
    return vorne + QStringLiteral("%1").arg(hoechster + 1, zaehler.capturedLength(1), 10, QLatin1Char('0')) +
           hinten;
}

Ergebnis<std::optional<QString>> RechnungsnummerVorschlagen(const QString& muster, int jahr) {
    const Ergebnis<QStringList> vergebene = Rechnungsnummern();
    // A failed read of the stored numbers is passed on, so no number is proposed from an
    // incomplete list.
    if (!vergebene)
        return vergebene.fehler();
    return NaechsteRechnungsnummer(muster, jahr, *vergebene);
}

Ergebnis<> DateinameFrei(const QString& pfad, const QString& rechnungsnummer) {
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return {};
    const Ergebnis<QString> vorhanden = RechnungsnummerInDatei(pfad);
    // Only a readable number that differs refuses the name; a file whose number cannot be read, or
    // that has the same number, is free.
    if (!vorhanden || *vorhanden == rechnungsnummer)
        return {};
    return Fehlschlag(QStringLiteral("Die Datei %1 gehört zur Rechnung %2, nicht zu %3")
                          .arg(QDir::toNativeSeparators(pfad), *vorhanden, rechnungsnummer),
                      261);
}

Ergebnis<ErzeugungsAusgang> XRechnungErstellen(const RechnungsEingabe& eingabe,
                                               const QString& gespeichertUnter, ErzeugungsVerlauf& verlauf,
                                               const ErzeugungsFragen& fragen) {
    using A = ErzeugungsAusgang;
    // Clears the record of any earlier run, so every field tells only what this run did.
    verlauf = {};
    ErzeugungsVerlauf& r = verlauf;
    // Works on a copy: SchreibenFreigeben changes addresses, delivery date and IBAN, and the
    // caller's input stays as it was.
    RechnungsEingabe e = eingabe;
    const Ergebnis<bool> frei = SchreibenFreigeben(e, fragen.warnungAnnehmen, &r.gestoppt);
    if (!frei)
        return frei.fehler();
    if (!*frei)
        return A::Abgebrochen;
    const QString nummer = e.rechnungsdaten[RechnungsEingabe::Rechnungsnummer];

    // A document that cannot be written (an attachment that cannot be read, a totals field that is no
    // number) stops before any file or row is touched.
    const Ergebnis<QByteArray> xml = XRechnungErzeugen(e);
    if (!xml)
        return Protokollieren(QStringLiteral("XRechnungErzeugen"),
                              QStringLiteral("Fehler beim Erzeugen der XRechnung ") + nummer, xml.text());

    // Under its own stored number the invoice is the same one (message 79 below), not another.
    const bool bereitsGespeichert = !gespeichertUnter.isEmpty() && gespeichertUnter == nummer;
    // The database is looked up only when the question is set; under its own stored number the
    // question is left out.
    if (!bereitsGespeichert && fragen.nummerVergeben) {
        const Ergebnis<std::optional<GespeicherteRechnung>> andere = RechnungMitNummer(nummer);
        if (!andere)
            return Protokollieren(QStringLiteral("RechnungMitNummer"),
                                  QStringLiteral("Fehler beim Lesen der Rechnung ") + nummer, andere.text());
        if (*andere && !fragen.nummerVergeben(**andere))
            return A::Abgebrochen;
    }

    r.xmlDatei = XmlDateiPfad(e.ausgabeOrdner, nummer);
    // A file belonging to another number is refused before the replace question is asked.
    if (const Ergebnis<> frei = DateinameFrei(r.xmlDatei, nummer); !frei)
        return frei.fehler();
    if (!r.xmlDatei.isEmpty() && QFileInfo::exists(r.xmlDatei) && fragen.dateiErsetzen &&
        !fragen.dateiErsetzen(r.xmlDatei))
        return A::Abgebrochen;
    // A file that could not be written fails the run, after the invoice has been stored all the same.
    std::optional<Fehler> dateiFehler;
    // A failed write does not return yet; the failure is held until the invoice is stored.
    const Ergebnis<> datei = SaveFile(*xml, r.xmlDatei);
    r.dateiGeschrieben = datei.ok();
    if (r.dateiGeschrieben)
        r.dokument = *xml + QByteArrayLiteral("\r\n");
    else
        dateiFehler = Protokollieren(QStringLiteral("SaveFile"),
                                     QStringLiteral("Fehler beim erstellen der Datei ") + r.xmlDatei,
                                     datei.text());

    // Declining to store again ends the run with the held file failure if there is one; otherwise
    // the file stands written and the database is left as it is.
    if (bereitsGespeichert && fragen.nochmalsSpeichern && !fragen.nochmalsSpeichern())
        return dateiFehler ? Ergebnis<ErzeugungsAusgang>(*dateiFehler) : A::NichtGespeichert;

    // Stored also when the file failed: the invoice and its number are not lost.
    const Ergebnis<qint32> gespeichert = RechnungSpeichern(e);
    r.gespeichert = gespeichert.ok();
    if (!gespeichert) {
        return Protokollieren(QStringLiteral("RechnungSpeichern"),
                              QStringLiteral("Fehler beim Speichern der Rechnung ") + nummer, gespeichert.text());
    }
    r.rgid = *gespeichert;
    // The held file failure is returned only now, so the record already carries the stored
    // invoice's number.
    if (dateiFehler)
        return *dateiFehler;
    // The written file is filed as the document only when both the file and the stored invoice
    // exist.
    const Ergebnis<> abgelegt = DokumentAblage(r.rgid, nummer, r.xmlDatei);
    r.dokumentAbgelegt = abgelegt.ok();
    if (!abgelegt) {
        return Protokollieren(QStringLiteral("DokumentAblage"),
                              QStringLiteral("Fehler beim der Ablage ") + r.xmlDatei, abgelegt.text());
    }
    return A::Erzeugt;
}
