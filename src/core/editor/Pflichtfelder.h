#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The required-field rule: which of the texts, in check order, are empty. Only the exactly empty text
// counts: blanks are content.
QList<qsizetype> LeereFelder(const QStringList& texte);

// The two lines the check shows when `anzahl` fields are empty (German in both interface languages).
QString PflichtfelderMeldungText(qsizetype anzahl);
