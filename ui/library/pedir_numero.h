#pragma once
// Numbers typed in input boxes and dialogs: read with the locale's decimal
// separator or a plain point; what cannot be read is refused with a message
// and asked again, never taken as 0 or dropped.

#ifndef Q_MOC_RUN
#include "core/currency.h"
#endif

#include <QString>
#include <initializer_list>
#include <optional>

class QLineEdit;
class QWidget;

namespace ovira {

// An input box that asks until it reads a number or the user cancels
// (nothing then). Each refusal shows "El dato ingresado no es un valor
// numérico." and asks again with the text as typed.
std::optional<Currency> PedirNumero(QWidget* padre, const QString& titulo, const QString& etiqueta, const QString& inicial);

// For a dialog's Aceptar: whether every edit holds a number (or is empty,
// when vacioValido); the first that does not is refused with the message,
// gets the focus and its text selected.
bool NumerosLegibles(QWidget* dialogo, std::initializer_list<QLineEdit*> edits, bool vacioValido);

}  // namespace ovira
