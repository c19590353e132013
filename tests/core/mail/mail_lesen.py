#!/usr/bin/env python3
"""Reads one received message (file given) and prints it as JSON: decoded headers, the text body and the
attachments (name, type, bytes as base64), so the tests check what a mail program would show."""
import base64
import email
import email.header
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as f:
    m = email.message_from_binary_file(f, policy=email.policy.default)
koepfe = {k: str(v) for k, v in m.items()}
text, anhaenge = None, []
for teil in m.walk():
    if teil.is_multipart():
        continue
    if teil.get_filename():
        anhaenge.append({"name": teil.get_filename(), "typ": teil.get_content_type(),
                         "daten": base64.b64encode(teil.get_payload(decode=True)).decode()})
    elif teil.get_content_type() == "text/plain" and text is None:
        text = teil.get_content()
print(json.dumps({"koepfe": koepfe, "text": text, "anhaenge": anhaenge}))
