#include "editor/Pflichtfelder.h"

QList<qsizetype> LeereFelder(const QStringList& texte) {
    QList<qsizetype> leer;
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (texte.at(i).isEmpty())
            leer << i;
    return leer;
}

QString PflichtfelderMeldungText(qsizetype anzahl) {
    return QStringLiteral(
               "Sie haben %1 Feld(er) nicht mit Daten gefüllt.\n"
               "Bitte tragen Sie dort Wert(e) ein, damit die Verarbeitung fortgeführt werden kann.")
        .arg(anzahl);
}
