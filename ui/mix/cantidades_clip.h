#pragma once
// The paste reader of a mix's amounts: pure text in, (line, name, amount)
// out, so that it can be driven without widgets or a database.

#include "ui/library/portapapeles.h"

namespace ovira {

// Lines of pasted text that name an ingredient (field 0) and give an amount.
// A first line whose field 0 is "Insumo" is a title and is skipped; after a
// title whose field 2 is "Resultado" (a formula's ingredient grid copied with
// its results) the amount is its as-fed field "B. Fresca%" when there is one,
// else field 2; otherwise field 1. The amount is read by LeerNumero; lines
// whose amount does not read, or that are too short, are left out (noted in
// rechazos when the amount had digits).
QList<TFilaValor> LeerCantidadesMezcla(const QString& texto, const QLocale& locale, QList<TRechazo>* rechazos = nullptr);

}  // namespace ovira
