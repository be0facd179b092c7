"""Local SMTP server for the mail tests.

Usage: smtp_test_server.py OUTDIR USER PASSWORD [CERTFILE KEYFILE]

With a certificate it offers STARTTLS and requires it before anything else; without one it offers no STARTTLS.
LOGIN and PLAIN authentication are offered, and required; with an empty USER the server takes mail without a login,
as a club's own server may. It listens on 127.0.0.1 on a free port, prints
"PORT <n>" when ready, and stops when its standard input closes (so it never outlives the test that started it).
Each message received is written to OUTDIR/message-<n>.json: envelope, headers, authentication mechanism and
the MIME parts in order (attachments with their file name and SHA-256). A message to an address at refused.test
is refused with a 554 reply after its data."""

import asyncio
import email
import email.policy
import hashlib
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def main():
    outdir, user, password = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()
    tls = None
    if len(sys.argv) > 5:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(sys.argv[4], sys.argv[5])

    received = []

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == user and auth_data.password == password
        if ok:
            session.test_mechanism = mechanism
        # handled=False: the server itself answers a failed login with 535.
        return AuthResult(success=ok, handled=False)

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            # A message to an address at refused.test is refused after its data, as a server's policy refuses one.
            if any(rcpt.endswith("@refused.test") for rcpt in envelope.rcpt_tos):
                return "554 5.7.1 Messages with attachments are not accepted from this sender"
            message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
            parts = []
            for part in message.walk():
                if part.is_multipart():
                    continue
                payload = part.get_payload(decode=True) or b""
                parts.append({
                    "content_type": part.get_content_type(),
                    "filename": part.get_filename(),
                    "sha256": hashlib.sha256(payload).hexdigest(),
                    "text": payload.decode("utf-8", "replace") if part.get_content_maintype() == "text" else None,
                })
            record = {
                "mail_from": envelope.mail_from,
                "rcpt_tos": envelope.rcpt_tos,
                "mechanism": getattr(session, "test_mechanism", None),
                "tls": session.ssl is not None,
                "header_names": [name.lower() for name in message.keys()],
                "headers": {name.lower(): str(value) for name, value in message.items()},
                "raw": envelope.original_content.decode("latin-1"),
                "parts": parts,
            }
            received.append(record)
            path = os.path.join(outdir, "message-%d.json" % len(received))
            with open(path + ".tmp", "w") as out:
                json.dump(record, out)
            os.replace(path + ".tmp", path)
            return "250 OK"

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def factory():
        return SMTP(Handler(), hostname="localhost", tls_context=tls, require_starttls=tls is not None,
                    auth_required=bool(user), auth_require_tls=tls is not None, authenticator=authenticator,
                    timeout=30, loop=loop)

    server = loop.run_until_complete(loop.create_server(factory, host="127.0.0.1", port=0))
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)

    stop = asyncio.Event()
    loop.add_reader(sys.stdin.fileno(), lambda: stop.set() if not sys.stdin.buffer.read1(4096) else None)
    loop.run_until_complete(stop.wait())
    server.close()
    loop.run_until_complete(server.wait_closed())


if __name__ == "__main__":
    main()
