#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// One finding of the parser or the schema validator.
struct XsdMeldung {
    int zeile = 0;  // 1-based line in the checked document (or the schema), 0 when unknown
    int spalte = 0; // 1-based column where the parser knows it, else 0
    int code = 0;   // libxml2 error code
    bool warnung = false;
    QString text;
};

// The outcome of one check. `pruefbar` is false when the check could not run at all (schema not
// loadable, XML file not readable); then `gueltig` is false and `fehler` says why.
struct XsdBefund {
    bool gueltig = false;
    bool pruefbar = true;
    QStringList fehler;          // "Zeile 12: …", errors only, in the order found
    QList<XsdMeldung> meldungen; // errors and warnings with their positions
};

// A schema loaded once and used for any number of checks (loading the CII schema takes longer than
// validating an invoice against it). Not copyable; checks may run one after another on one thread.
class XsdSchema {
public:
    explicit XsdSchema(const QString& xsdPfad);
    ~XsdSchema();
    XsdSchema(const XsdSchema&) = delete;
    XsdSchema& operator=(const XsdSchema&) = delete;

    bool geladen() const;
    // Why the schema could not be loaded (empty when it was).
    const QStringList& ladefehler() const;

    XsdBefund pruefen(const QByteArray& xml) const;
    XsdBefund dateiPruefen(const QString& xmlPfad) const;

private:
    struct Daten;
    std::unique_ptr<Daten> m_d;
};

// One-off checks: loads the schema, checks the document (bytes or file), frees the schema.
XsdBefund XsdPruefen(const QByteArray& xml, const QString& xsdPfad);
XsdBefund XsdDateiPruefen(const QString& xmlPfad, const QString& xsdPfad);
