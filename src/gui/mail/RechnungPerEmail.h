#pragma once

#include <QString>

class QWidget;

// The hand-over of an invoice to the send window ("Per E-Mail senden").

// From the overview: the stored document of invoice `rgid` attached, the buyer's e-mail as recipient.
void RechnungPerEmail(QWidget* eltern, qint32 rgid);

// After a generation in the editor: when an e-mail account is set up, asks whether to mail the written
// file now (No preselected) and opens the send window with it. Without an account nothing is asked.
void ErzeugteRechnungPerEmail(QWidget* eltern, const QString& datei, const QString& empfaenger,
                              const QString& rechnungsnummer);
