#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The invoice-receipt portals of the federal administration and the states, by command-bar key, and the
// e-invoicing mailbox of Deutsche Bahn. Several states use the joint federal and state portal.
std::optional<QString> PortalAdresse(const QString& schluessel);
// Keys of the portal menu in menu order; an empty entry stands for a separator.
const QStringList& PortalSchluessel();
QString BahnPostfach();
