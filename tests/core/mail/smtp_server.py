#!/usr/bin/env python3
"""An SMTP server on loopback for the mail tests (aiosmtpd).

Usage: smtp_server.py OUTDIR MODE [CERT KEY]
MODE: starttls (STARTTLS, AUTH only after it), implizit (TLS from the start) or klartext (no TLS).
The login "kelno" / "Geheim-Wort9" is accepted. A recipient whose address contains "abgelehnt" is refused.
Each message goes to OUTDIR/mailN.eml, its envelope to OUTDIR/mailN.env, every AUTH attempt to
OUTDIR/auth.log. The port is printed on stdout once the server listens.
"""
import os
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

out, modus = sys.argv[1], sys.argv[2]
zaehler = [0]


def anmelden(server, session, envelope, mechanism, auth_data):
    with open(os.path.join(out, "auth.log"), "a") as f:
        f.write("%s %s\n" % (mechanism, auth_data.login.decode() if isinstance(auth_data, LoginPassword) else "?"))
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == b"kelno" and auth_data.password == b"Geheim-Wort9"
    return AuthResult(success=ok, handled=False)


class Ablage:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if "abgelehnt" in address:
            return "550 5.1.1 Mailbox unavailable: " + address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        zaehler[0] += 1
        name = os.path.join(out, "mail%d" % zaehler[0])
        with open(name + ".env", "w") as f:
            f.write(envelope.mail_from + "\n" + "\n".join(envelope.rcpt_tos) + "\n")
        with open(name + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        return "250 Message accepted for delivery"


def freier_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    p = s.getsockname()[1]
    s.close()
    return p


port = freier_port()
kw = dict(authenticator=anmelden, auth_required=False, data_size_limit=2 * 1024 * 1024)
if modus in ("starttls", "implizit"):
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(sys.argv[3], sys.argv[4])
if modus == "starttls":
    c = Controller(Ablage(), hostname="127.0.0.1", port=port, tls_context=ctx, require_starttls=True,
                   auth_require_tls=True, **kw)
elif modus == "implizit":
    c = Controller(Ablage(), hostname="127.0.0.1", port=port, ssl_context=ctx, auth_require_tls=False, **kw)
else:
    c = Controller(Ablage(), hostname="127.0.0.1", port=port, auth_require_tls=False, **kw)
c.start()
print(port, flush=True)
try:
    while True:
        time.sleep(3600)
except KeyboardInterrupt:
    pass
finally:
    c.stop()
