#include "app/Portale.h"

#include <QHash>

namespace {

const QString zre = QStringLiteral("https://xrechnung.bund.de/prod/authenticate.do");
const QString ozg = QStringLiteral("https://xrechnung-bdr.de/");
const QString rlp = QStringLiteral("https://ebuergerkonto.rlp.de/public/start.html?oe=00.00");

const QHash<QString, QString>& tabelle() {
    static const QHash<QString, QString> t = {
        {QStringLiteral("btnUnBund"), zre},
        {QStringLiteral("btnMiBund"), ozg},
        {QStringLiteral("btnBWA"), QStringLiteral("https://www.service-bw.de/erechnung")},
        {QStringLiteral("btnBayern"), QStringLiteral("https://e-rechnung.bayern.de/app/#/upload")},
        {QStringLiteral("btnBerlin"), ozg},
        {QStringLiteral("btnBrandenburg"), ozg},
        {QStringLiteral("btnBremen"),
         QStringLiteral("https://www.service.bremen.de/Onlinedienste/Service/Entry/XRECHNUNG")},
        {QStringLiteral("btnHamburg"), QStringLiteral("https://www.hamburg.de/kasse/13082768/e-rechnung/")},
        {QStringLiteral("btnHessen"),
         QStringLiteral(
             "https://finanzen.hessen.de/themen/information/elektronische-rechnungen-im-land-hessen")},
        {QStringLiteral("btnMVor"), ozg},
        {QStringLiteral("btnNiedersachsen"),
         QStringLiteral("https://navo.niedersachsen.de/navo2/portal/ERechnungsApp/52359/index")},
        {QStringLiteral("btnNRW"), QStringLiteral("https://www.erechnung.nrw.de/")},
        {QStringLiteral("btnRheinPf"), rlp},
        {QStringLiteral("btnSaarland"), rlp},
        {QStringLiteral("btnSachsen"), ozg},
        {QStringLiteral("btnSachsenAnhalt"),
         QStringLiteral("https://service.sachsen-anhalt.de/SachsenAnhaltGateway/Service/Entry/XRECHNUNG")},
        {QStringLiteral("btnSchleswigHolstein"),
         QStringLiteral("https://service.schleswig-holstein.de/Verwaltungsportal/Service/Entry/XRECHNUNG")},
        {QStringLiteral("btnThüringen"), ozg},
    };
    return t;
}

} // namespace

std::optional<QString> PortalAdresse(const QString& schluessel) {
    const auto it = tabelle().constFind(schluessel);
    if (it == tabelle().constEnd())
        return std::nullopt;
    return it.value();
}

const QStringList& PortalSchluessel() {
    static const QStringList s = {
        QStringLiteral("btnUnBund"),
        QStringLiteral("btnMiBund"),
        QString(),
        QStringLiteral("btnBWA"),
        QStringLiteral("btnBayern"),
        QStringLiteral("btnBerlin"),
        QStringLiteral("btnBrandenburg"),
        QStringLiteral("btnBremen"),
        QStringLiteral("btnHamburg"),
        QStringLiteral("btnHessen"),
        QStringLiteral("btnMVor"),
        QStringLiteral("btnNiedersachsen"),
        QStringLiteral("btnNRW"),
        QStringLiteral("btnRheinPf"),
        QStringLiteral("btnSaarland"),
        QStringLiteral("btnSachsen"),
        QStringLiteral("btnSachsenAnhalt"),
        QStringLiteral("btnSchleswigHolstein"),
        QStringLiteral("btnThüringen"),
        QString(),
        QStringLiteral("btnEMailDB"),
    };
    return s;
}

QString BahnPostfach() {
    return QStringLiteral("xrechnung@deutschebahn.com");
}
