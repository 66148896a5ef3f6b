#pragma once
// The command line's side of the store's notifications: boxes become lines.

#include "store/notificador.h"

namespace ovira {

class TNotificadorConsola : public TNotificador {
public:
    void Informar(const QString& texto) override;
    void Mensaje(const QString& titulo, const QString& texto) override;
};

}  // namespace ovira
