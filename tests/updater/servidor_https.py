"""HTTPS file server for the update program's tests, on 127.0.0.1 only.

Usage: servidor_https.py FOLDER CERT KEY
Prints the port it listens on, serves FOLDER, and ends when its standard
input closes (the test ended) or after five minutes at most. An installer
whose name starts with "lento" (and ends with ".sh") is sent only half, then
the connection stalls; its manifest and signature are served whole. One
whose name starts with "sinlargo" is sent without a length, ending when the
connection closes, so that only the bytes tell its size.
"""
import functools
import http.server
import os
import ssl
import sys
import threading
import time


class Manejador(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        ruta = self.translate_path(self.path)
        nombre = os.path.basename(ruta)
        if nombre.startswith("sinlargo") and nombre.endswith(".sh") and os.path.isfile(ruta):
            with open(ruta, "rb") as f:
                datos = f.read()
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(datos)
            self.close_connection = True
            return
        if not (nombre.startswith("lento") and nombre.endswith(".sh")) or not os.path.isfile(ruta):
            return super().do_GET()
        with open(ruta, "rb") as f:
            datos = f.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(datos)))
        self.end_headers()
        self.wfile.write(datos[: len(datos) // 2])
        self.wfile.flush()
        time.sleep(30)


def main():
    carpeta, cert, clave = sys.argv[1:4]
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(cert, clave)
    servidor = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Manejador, directory=carpeta))
    servidor.daemon_threads = True
    servidor.socket = ctx.wrap_socket(servidor.socket, server_side=True)
    print(servidor.server_address[1], flush=True)

    def fin():
        os._exit(0)

    def vigilar_entrada():
        sys.stdin.read()
        fin()

    threading.Thread(target=vigilar_entrada, daemon=True).start()
    threading.Timer(300, fin).start()
    servidor.serve_forever()


main()
