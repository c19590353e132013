#include "mail/Passwortspeicher.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {

const QString kDienst = QStringLiteral("Kelno XRechnung E-Mail");

// Runs a job to its end; the settings are read and saved in one go, so the window waits the moment
// the store needs. A store that does not answer within the time counts as none.
bool ausfuehren(QKeychain::Job& job) {
    if (!QCoreApplication::instance())
        return false;
    job.setAutoDelete(false);
    QEventLoop schleife;
    bool fertig = false;
    QObject::connect(&job, &QKeychain::Job::finished, &schleife, [&] {
        fertig = true;
        schleife.quit();
    });
    QTimer::singleShot(10000, &schleife, &QEventLoop::quit);
    job.start();
    if (!fertig)
        schleife.exec();
    return fertig && job.error() == QKeychain::NoError;
}

} // namespace

QString PasswortEintrag(const QString& benutzer, const QString& server) {
    return QStringLiteral("smtp:") + benutzer.trimmed() + QLatin1Char('@') + server.trimmed();
}

bool PasswortAblegen(const QString& eintrag, const QString& passwort) {
    QKeychain::WritePasswordJob job(kDienst);
    job.setKey(eintrag);
    job.setTextData(passwort);
    return ausfuehren(job);
}

std::optional<QString> PasswortHolen(const QString& eintrag) {
    QKeychain::ReadPasswordJob job(kDienst);
    job.setKey(eintrag);
    if (!ausfuehren(job))
        return std::nullopt;
    return job.textData();
}
