#!/usr/bin/env python3
"""Fails when a source file outside tests/ is over 700 lines or one of its
functions is over 100 lines, so that files stay readable in one sitting and
functions on one screen or two.

Functions are found by their braces: a '{' opened at namespace or class level
after a ')' starts a body (lambdas and blocks inside it count with it).
Comments, string and character literals are blanked first."""
import re
import subprocess
import sys

MAX_ARCHIVO = 700
MAX_FUNCION = 100
CONTROL = re.compile(r'^\s*(if|for|while|switch|catch|do|else|try)\b')


def sin_literales(src):
    out, i, n = [], 0, len(src)
    while i < n:
        if src.startswith('//', i):
            j = src.find('\n', i)
            i = n if j < 0 else j
            continue
        if src.startswith('/*', i):
            j = src.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append('\n' * src.count('\n', i, j))
            i = j
            continue
        m = re.match(r'R"([^(\s]*)\(', src[i:i + 20])
        if m:
            fin = ')' + m.group(1) + '"'
            j = src.find(fin, i)
            j = n if j < 0 else j + len(fin)
            out.append('""' + '\n' * src.count('\n', i, j))
            i = j
            continue
        c = src[i]
        if c in '"\'' and not (c == "'" and i > 0 and src[i - 1].isalnum()):  # 1'000 digit separators
            j = i + 1
            while j < n and src[j] != c and src[j] != '\n':
                j += 2 if src[j] == '\\' else 1
            out.append(c + c)
            i = j + 1
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def funciones(texto):
    s = sin_literales(texto)
    pila, inicio, linea = [], 0, 1
    for i, c in enumerate(s):
        if c == '\n':
            linea += 1
        elif c == '{':
            cabeza = s[inicio:i].strip()
            ultima = cabeza.split('\n')[-1]
            tipo = 'otro'
            if re.search(r'\bnamespace\b[^()]*$', cabeza) or cabeza.endswith('extern ""'):
                tipo = 'ns'
            elif re.search(r'\b(class|struct|union|enum)\b[^()]*$', cabeza):
                tipo = 'clase'
            elif (')' in cabeza and not CONTROL.match(ultima) and not cabeza.endswith('=')
                  and all(t in ('ns', 'clase') for t, _, _ in pila)):
                tipo = 'funcion'
            desde = linea - cabeza.count('\n') if tipo == 'funcion' else linea
            nombre = cabeza.split('(')[0].split()[-1] if tipo == 'funcion' and cabeza.split('(')[0].split() else ''
            pila.append((tipo, desde, nombre))
            inicio = i + 1
        elif c == '}':
            if pila:
                tipo, desde, nombre = pila.pop()
                if tipo == 'funcion':
                    yield nombre, desde, linea - desde + 1
            inicio = i + 1
        elif c == ';':
            inicio = i + 1


def main():
    archivos = subprocess.run(['git', 'ls-files', '*.cpp', '*.h'], capture_output=True, text=True,
                              check=True).stdout.split()
    fallas = []
    for ruta in archivos:
        if ruta.startswith('tests/'):
            continue
        texto = open(ruta, encoding='utf-8', errors='replace').read()
        lineas = texto.count('\n')
        if lineas > MAX_ARCHIVO:
            fallas.append(f'{ruta}: {lineas} líneas (máximo {MAX_ARCHIVO})')
        for nombre, desde, largo in funciones(texto):
            if largo > MAX_FUNCION:
                fallas.append(f'{ruta}:{desde}: {nombre} tiene {largo} líneas (máximo {MAX_FUNCION})')
    for f in fallas:
        print(f, file=sys.stderr)
    return 1 if fallas else 0


if __name__ == '__main__':
    sys.exit(main())
