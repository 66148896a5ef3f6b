#!/usr/bin/env python3
"""Fills the translation sources from the translation memory.

    tools/traducir_ts.py [--memoria translations/memoria.tsv] [--todo] TS...

Every message of each .ts file (written by lupdate) whose Spanish source is
in the memory gets the memory's English or Portuguese text, by the file's
language attribute ("en", "pt_BR"), and is marked finished. Messages already
finished are kept unless --todo is given; messages lupdate marked vanished or
obsolete are left alone. When one source has several rows, the row whose
first column names the message's file (or its context) wins.

The memory is tab-separated, UTF-8, one header line:
    contexto  es  en  pt_BR
Texts are written as in the code: "\\n", "\\r" and "\\t" stand for a line
break, a carriage return and a tab, "\\\\" for a backslash; a quote may be
written "\\\"" or plain. A plural message (%n) holds its forms separated by
" || " (singular first).
"""
import argparse
import html
import re
import sys

SEPARADOR_PLURAL = " || "
MENSAJE = re.compile(r'(?P<abre>[ \t]*<message(?P<attrs>[^>]*)>)(?P<cuerpo>.*?)(?P<cierra></message>)', re.S)
CONTEXTO = re.compile(r'<context>\s*<name>(.*?)</name>(.*?)</context>', re.S)


def desescapar_celda(t):
    salida, i = [], 0
    while i < len(t):
        if t[i] == "\\" and i + 1 < len(t) and t[i + 1] in 'nrt"\\':
            salida.append({"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}[t[i + 1]])
            i += 2
        else:
            salida.append(t[i])
            i += 1
    return "".join(salida)


BYTE = re.compile(r'<byte value="x([0-9a-fA-F]+)"/>')
CONTROL = re.compile(r"[\x00-\x08\x0b-\x1f]")


def escapar_xml(t):
    """As lupdate writes text: control characters other than a line break
    or a tab (a carriage return) as <byte value="xd"/>."""
    t = t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    t = t.replace('"', "&quot;").replace("'", "&apos;")
    return CONTROL.sub(lambda c: f'<byte value="x{ord(c.group(0)):x}"/>', t)


def desescapar_xml(t):
    return html.unescape(BYTE.sub(lambda b: chr(int(b.group(1), 16)), t))


def leer_memoria(ruta):
    memoria = {}
    with open(ruta, encoding="utf-8") as f:
        cabecera = f.readline().rstrip("\n").split("\t")
        if cabecera[:4] != ["contexto", "es", "en", "pt_BR"]:
            sys.exit(f"{ruta}: la cabecera debe ser contexto, es, en, pt_BR")
        for n, linea in enumerate(f, start=2):
            linea = linea.rstrip("\n")
            if not linea:
                continue
            campos = linea.split("\t")
            if len(campos) != 4:
                sys.exit(f"{ruta}:{n}: se esperaban 4 columnas, hay {len(campos)}")
            contexto, es, en, pt = (desescapar_celda(c) for c in campos)
            memoria.setdefault(es, []).append({"contexto": contexto, "en": en, "pt_BR": pt})
    return memoria


def elegir(filas, archivos, contexto):
    for fila in filas:
        if any(a.endswith(fila["contexto"]) for a in archivos if fila["contexto"]):
            return fila
    for fila in filas:
        if fila["contexto"] == contexto:
            return fila
    return filas[0]


def traducir_mensaje(m, memoria, idioma, contexto, todo):
    cuerpo = m.group("cuerpo")
    if 'type="vanished"' in cuerpo or 'type="obsolete"' in cuerpo:
        return m.group(0), False
    if not todo and 'type="unfinished"' not in cuerpo:
        return m.group(0), False
    fuente = re.search(r"<source>(.*?)</source>", cuerpo, re.S)
    if not fuente:
        return m.group(0), False
    es = desescapar_xml(fuente.group(1))
    filas = memoria.get(es)
    if not filas:
        return m.group(0), False
    archivos = re.findall(r'<location filename="([^"]*)"', cuerpo)
    texto = elegir(filas, archivos, contexto)[idioma]
    if not texto:
        return m.group(0), False
    sangria = re.match(r"[ \t]*", m.group("abre")).group(0)
    if 'numerus="yes"' in m.group("attrs"):
        formas = "".join(f"\n{sangria}        <numerusform>{escapar_xml(f)}</numerusform>"
                         for f in texto.split(SEPARADOR_PLURAL))
        nueva = f"<translation>{formas}\n{sangria}    </translation>"
    else:
        nueva = f"<translation>{escapar_xml(texto)}</translation>"
    cuerpo = re.sub(r"<translation[^>]*?(/>|>.*?</translation>)", lambda _: nueva, cuerpo, count=1, flags=re.S)
    return m.group("abre") + cuerpo + m.group("cierra"), True


def traducir_ts(ruta, memoria, todo):
    with open(ruta, encoding="utf-8") as f:
        ts = f.read()
    idioma = re.search(r'<TS[^>]*\blanguage="([^"]+)"', ts)
    if not idioma or idioma.group(1) not in ("en", "pt_BR"):
        sys.exit(f"{ruta}: idioma desconocido (se espera language=\"en\" o \"pt_BR\")")
    idioma = idioma.group(1)
    cuenta = 0

    def por_contexto(c):
        nonlocal cuenta
        nombre = html.unescape(c.group(1))

        def por_mensaje(m):
            nonlocal cuenta
            texto, cambio = traducir_mensaje(m, memoria, idioma, nombre, todo)
            cuenta += cambio
            return texto
        return c.group(0)[: c.start(2) - c.start(0)] + MENSAJE.sub(por_mensaje, c.group(2)) + "</context>"

    ts = CONTEXTO.sub(por_contexto, ts)
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(ts)
    return cuenta


def main():
    p = argparse.ArgumentParser(description="Fills .ts files from the translation memory.")
    p.add_argument("--memoria", default="translations/memoria.tsv")
    p.add_argument("--todo", action="store_true", help="also rewrite finished messages")
    p.add_argument("ts", nargs="+")
    a = p.parse_args()
    memoria = leer_memoria(a.memoria)
    for ruta in a.ts:
        print(f"{ruta}: {traducir_ts(ruta, memoria, a.todo)} mensajes traducidos")


if __name__ == "__main__":
    main()
