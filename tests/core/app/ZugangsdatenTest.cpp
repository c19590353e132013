// Passwords in connection strings are hidden before a text reaches a message, the log book or stderr.
#include "app/Werthelfer.h"

#include <gtest/gtest.h>

TEST(ZugangsdatenVerbergen, ErsetztJedesPasswortUndLaesstDenRestStehen) {
    struct Fall {
        QString text, erwartet;
    };
    const QList<Fall> faelle = {
        {QStringLiteral("postgresql://kelno:Geheim42@db.local:5432/kelno"),
         QStringLiteral("postgresql://kelno:***@db.local:5432/kelno")},
        // QUrl's error text quotes the whole malformed line.
        {QStringLiteral(
             R"(Invalid port; source was "postgres://u:Ge heim"42@h@x:9x/db"; scheme = "postgres")"),
         QStringLiteral(R"(Invalid port; source was "postgres://u:***@x:9x/db"; scheme = "postgres")")},
        {QStringLiteral("Driver={PostgreSQL};Server=h;Uid=kelno;Pwd=Geheim42;Database=k"),
         QStringLiteral("Driver={PostgreSQL};Server=h;Uid=kelno;Pwd=***;Database=k")},
        {QStringLiteral("DSN=x;PASSWORD = {Ge;he}}im42};UID=u"),
         QStringLiteral("DSN=x;PASSWORD = ***;UID=u")},
        {QStringLiteral("password=Geheim42"), QStringLiteral("password=***")},
        // Nothing to hide: user without password, plain addresses, e-mail addresses.
        {QStringLiteral("postgresql://kelno@h/db"), QStringLiteral("postgresql://kelno@h/db")},
        {QStringLiteral("https://example.org/a:b"), QStringLiteral("https://example.org/a:b")},
        {QStringLiteral("Mail an info@example.org"), QStringLiteral("Mail an info@example.org")},
    };
    for (const Fall& f : faelle) {
        const QString verborgen = ZugangsdatenVerbergen(f.text);
        EXPECT_EQ(verborgen, f.erwartet) << f.text.toStdString();
        EXPECT_FALSE(verborgen.contains(QLatin1String("Geheim42")) ||
                     verborgen.contains(QLatin1String("im42")))
            << f.text.toStdString();
    }
}
