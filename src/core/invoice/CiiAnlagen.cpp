// Additional documents: web links by address, local files embedded in Base64.

#include "app/Werthelfer.h"
#include "invoice/CiiBloecke.h"
#include "invoice/CiiSchreiber.h"

#include <QFile>
#include <QFileInfo>

namespace cii {

namespace {

// Base64 turns every 3 bytes into 4 characters; a chunk of a multiple of 3 bytes encodes without
// padding, so the chunks join into one valid Base64 text.
constexpr qint64 kStueck = 3 * 64 * 1024;

qsizetype Base64Laenge(qint64 bytes) {
    return static_cast<qsizetype>((bytes + 2) / 3 * 4);
}

// Fills the buffer as far as the file allows; short reads only at the end of the file.
qint64 StueckLesen(QFile& datei, char* puffer, qint64 groesse) {
    qint64 gelesen = 0;
    while (gelesen < groesse) {
        const qint64 n = datei.read(puffer + gelesen, groesse - gelesen);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        gelesen += n;
    }
    return gelesen;
}

Fehler NichtLesbar(const QString& pfad, const QString& grund) {
    return Fehlschlag(QStringLiteral("Die Anlage \"%1\" kann nicht gelesen werden: %2").arg(pfad, grund));
}

// Streams the file into the document as Base64, one chunk at a time: the file content and its Base64
// text are never both held whole.
Ergebnis<> Base64Anhaengen(QFile& datei, QByteArray& ziel) {
    const qsizetype bedarf = Base64Laenge(datei.size()) + 1024;
    if (ziel.capacity() - ziel.size() < bedarf)
        ziel.reserve(ziel.size() + bedarf);
    QByteArray roh(kStueck, Qt::Uninitialized);
    for (;;) {
        const qint64 n = StueckLesen(datei, roh.data(), kStueck);
        if (n < 0)
            return NichtLesbar(datei.fileName(), datei.errorString());
        if (n == 0)
            break;
        ziel.append(QByteArray::fromRawData(roh.constData(), static_cast<qsizetype>(n)).toBase64());
        if (n < kStueck)
            break;
    }
    return {};
}

} // namespace

qsizetype AnlageGroesse(const RechnungsEingabe::Anlage& anlage) {
    qsizetype groesse = 400 + 3 * (anlage[1].size() * 2 + anlage[2].size() * 2);
    if (!IstAnlagenVerweis(anlage[3]) && !MedienTyp(anlage[3]).isEmpty())
        groesse += Base64Laenge(QFileInfo(anlage[3]).size());
    return groesse;
}

Ergebnis<> AnlageSchreiben(Zeilen& z, const RechnungsEingabe::Anlage& anlage,
                           RechnungsEingabe::Version version) {
    const QString& name = anlage[1];
    const QString& pfad = anlage[3];
    const QString beschreibung = WieGetippt(z, anlage[2]);
    if (IstAnlagenVerweis(pfad)) {
        // A link keeps its address in the name column; the description is identifier and name. 3.0
        // needs an identifier: without a description the address is one.
        const QString adresse = WieGetippt(z, name);
        z(3, "<ram:AdditionalReferencedDocument>");
        z(4, "<ram:IssuerAssignedID>", beschreibung.isEmpty() && z.ohneLeere() ? adresse : beschreibung,
          "</ram:IssuerAssignedID>");
        z(4, "<ram:URIID>", adresse, "</ram:URIID>");
        z(4, "<ram:TypeCode>916</ram:TypeCode>");
        z(4, "<ram:Name>", beschreibung, "</ram:Name>");
        z(3, "</ram:AdditionalReferencedDocument>");
        return {};
    }

    // Every file must be readable, also one whose type is not embedded: a moved or deleted attachment
    // stops the generation instead of quietly leaving the document out.
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir())
        return NichtLesbar(pfad, QStringLiteral("Es ist ein Ordner"));
    if (!datei.open(QIODevice::ReadOnly))
        return NichtLesbar(pfad, datei.errorString());
    const QString typ = MedienTyp(pfad);
    // The old Excel type is not on the media-type list of XRechnung 2.2 and 3.0; a document carrying it
    // would be rejected by the receiving portal, so it is refused here with a way out.
    if (version != RechnungsEingabe::Version::V1_2 &&
        pfad.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return Fehlschlag(
            QStringLiteral("Die Anlage \"%1\" ist eine Excel-Datei im alten Format (.xls), die eine "
                           "XRechnung %2 nicht einbetten darf. Bitte als .xlsx, .ods oder .csv speichern.")
                .arg(pfad, version == RechnungsEingabe::Version::V2_2 ? QStringLiteral("2.2")
                                                                      : QStringLiteral("3.0")));
    z(3, "<ram:AdditionalReferencedDocument>");
    z(4, "<ram:IssuerAssignedID>", WieGetippt(z, name), "</ram:IssuerAssignedID>");
    z(4, "<ram:TypeCode>916</ram:TypeCode>");
    z(4, "<ram:Name>", beschreibung, "</ram:Name>");
    if (!typ.isEmpty()) {
        QByteArray& d = z.ziel();
        d.append(4, '\t');
        d.append("<ram:AttachmentBinaryObject filename=\"");
        d.append(XmlMaskiert(name, true).toUtf8());
        d.append("\" mimeCode=\"");
        d.append(typ.toLatin1());
        d.append("\">");
        if (Ergebnis<> eingebettet = Base64Anhaengen(datei, d); !eingebettet)
            return eingebettet;
        d.append("</ram:AttachmentBinaryObject>\r\n");
    }
    z(3, "</ram:AdditionalReferencedDocument>");
    return {};
}

} // namespace cii

bool IstAnlagenVerweis(const QString& pfad) {
    return pfad.startsWith(QLatin1String("http"));
}

QString MedienTyp(const QString& pfad) {
    struct Eintrag {
        const char* endung;
        const char* typ;
    };
    static constexpr Eintrag kTypen[] = {
        {".pdf", "application/pdf"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        // CSV is text/csv: the code list of EN 16931 knows no other type for it.
        {".csv", "text/csv"},
        {".xls", "application/vnd.ms-excel"},
        {".ods", "application/vnd.oasis.opendocument.spreadsheet"},
        {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    };
    // "Lieferschein.PDF" is as much a PDF as "Lieferschein.pdf": an upper-case ending must not leave
    // the document out of the invoice unnoticed.
    for (const auto& t : kTypen)
        if (pfad.endsWith(QLatin1String(t.endung), Qt::CaseInsensitive))
            return QString::fromLatin1(t.typ);
    return {};
}
