#!/usr/bin/python3
"""servers.py FOLDER

Inside a throwaway root: serves FOLDER on loopback over HTTP (80 and 8080), HTTPS (443, trusted, and 8443, not trusted)
and FTP (21). Prints "ready" once they all listen. HTTP requests are logged to FOLDER/requests.log.
"""
import http.server
import itertools
import logging
import os
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import BufferedIteratorProducer, FTPHandler
from pyftpdlib.servers import FTPServer

MEGABYTE = bytes(1 << 20)


class Handler(http.server.SimpleHTTPRequestHandler):
    """Files, and under the names of the do_ methods below, the ways in which a server can behave or misbehave."""

    protocol_version = "HTTP/1.1"

    def log_message(self, *_):
        pass

    def do_GET(self):
        with open("requests.log", "a") as log:
            print(self.headers["Host"] + self.path, file=log)
        url = urllib.parse.urlsplit(self.path)
        special = getattr(self, "do_" + url.path.rsplit("/", 1)[-1].lower(), None)
        special(url.query) if special else super().do_GET()

    def reply(self, body=b"", status=200, length=None, **headers):
        self.send_response(status)
        for name, value in {"Content-Length": length or len(body), **headers}.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_echo(self, _):
        self.reply("\n".join([self.requestline] + [": ".join(line) for line in self.headers.items()]).encode())

    def do_redirect(self, to):
        self.reply(b"moved", 302, Location=to)

    def do_refresh(self, to):
        self.reply(f'<html>\n<meta http-equiv="refresh" content="0;url={to}">\n</html>'.encode())

    def do_hops(self, left):
        onward = f"hops?{int(left) - 1}" if left != "1" else "file.bin"
        (self.do_redirect if int(left) % 2 else self.do_refresh)(onward)

    def do_loop(self, _):
        self.do_redirect("loop")

    def do_error(self, _):
        self.reply(b'<a href="lure.iso">' + MEGABYTE, 404)

    def do_partial(self, _):
        self.reply(MEGABYTE, 206)

    def do_cut(self, _):
        self.reply(MEGABYTE, length=2 * len(MEGABYTE))
        self.close_connection = True

    def do_stall(self, _):
        self.reply(MEGABYTE, length=2 * len(MEGABYTE))
        time.sleep(600)

    def do_zeros(self, megabytes):
        self.reply(length=int(megabytes) * len(MEGABYTE))
        for _ in range(int(megabytes)):
            self.wfile.write(MEGABYTE)

    def do_endless(self, _):
        self.reply(b'<a href="lure.iso">', length=1 << 60)
        while True:
            self.wfile.write(MEGABYTE)


class FtpHandler(FTPHandler):
    def ftp_LIST(self, path):
        if not path.endswith("/endless"):
            return super().ftp_LIST(path)
        lines = itertools.repeat(b"-rw-r--r-- 1 ftp ftp 100 Jan 01 2020 %s.iso\r\n" % (b"x" * 200) * 100)
        self.push_dtp_data(BufferedIteratorProducer(lines), isproducer=True, cmd="LIST")


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, *_):
        pass  # Clients hang up on error pages and certificates.


def certificate(trusted):
    folder = tempfile.mkdtemp()
    subprocess.run(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key -out cert -days 2"
        f" -subj /CN=loopback{trusted} -addext subjectAltName=IP:127.0.0.1".split(),
        cwd=folder, check=True, capture_output=True)
    if trusted:
        with open("/etc/ssl/certs/ca-certificates.crt", "a") as store, open(folder + "/cert") as cert:
            store.write(cert.read())
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(folder + "/cert", folder + "/key")
    return context


if not os.path.exists("/.throwaway"):
    sys.exit("Only for a throwaway root: this adds a certificate to the system's store.")
os.chdir(sys.argv[1])

for port, tls in (80, None), (8080, None), (443, certificate(True)), (8443, certificate(False)):
    server = Server(("127.0.0.1", port), Handler)
    if tls:
        server.socket = tls.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()

logging.basicConfig(level=logging.ERROR)
FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_anonymous(os.getcwd())
ftp = FTPServer(("127.0.0.1", 21), FtpHandler)
print("ready", flush=True)
ftp.serve_forever()
