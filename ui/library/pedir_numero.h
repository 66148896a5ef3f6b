#pragma once
// Numbers typed in input boxes and dialogs, read by LeerNumero: what cannot
// be read is refused with a message saying how it was read and asked
// again, never taken as 0 or dropped.

#ifndef Q_MOC_RUN
#include "core/currency.h"
#include "ui/library/cifras.h"
#endif

#include <QString>
#include <initializer_list>
#include <optional>

class QLineEdit;
class QWidget;

namespace ovira {

// What a dialog says when it refuses a typed number: the reader's reason,
// or "El dato ingresado no es un valor numérico." for an empty entry.
QString MotivoRechazo(const TLecturaNumero& n);

// An input box that asks until it reads a number or the user cancels
// (nothing then). Each refusal says why (MotivoRechazo) and asks again
// with the text as typed.
std::optional<Currency> PedirNumero(QWidget* padre, const QString& titulo, const QString& etiqueta, const QString& inicial);

// "Cambiar precio del insumo": asks for an ingredient's price, naming the
// ingredient and the price item's unit, starting from the price as stored
// (TextoPrecio; 0 when it has none).
std::optional<Currency> PedirPrecio(QWidget* padre, const QString& insumo, const QString& unidad, std::optional<Currency> actual);

// For a dialog's Aceptar: whether every edit holds a number (or is empty,
// when vacioValido); the first that does not is refused with its reason,
// gets the focus and its text selected.
bool NumerosLegibles(QWidget* dialogo, std::initializer_list<QLineEdit*> edits, bool vacioValido);

}  // namespace ovira
