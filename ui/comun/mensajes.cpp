#include "ui/comun/mensajes.h"

#include <QCoreApplication>
#include <QPointer>

namespace ovira {

namespace {
QPointer<QObject> g_principal;

void Postear(QObject* target, int msg, int wParam, int lParam, const TMezclaData& mezcla = {})
{
    if (target) QCoreApplication::postEvent(target, new TMensaje(msg, wParam, lParam, mezcla));
}
}  // namespace

void Publicar(QObject* target, int msg, EPeticionPrincipal p, int lParam, const TMezclaData& mezcla)
{
    Postear(target, msg, static_cast<int>(p), lParam, mezcla);
}

void Publicar(QObject* target, int msg, EPeticionValores p, int lParam) { Postear(target, msg, static_cast<int>(p), lParam); }

void Publicar(QObject* target, int msg, EPeticionSplash p, int lParam) { Postear(target, msg, static_cast<int>(p), lParam); }

QObject* VentanaPrincipal() { return g_principal.data(); }
void SetVentanaPrincipal(QObject* w) { g_principal = w; }

void PublicarAPrincipal(EPeticionPrincipal p, int lParam) { Publicar(g_principal.data(), kMsgPrincipal, p, lParam); }

void AbrirFormula(const TMezclaData& MezclaActual)
{
    Publicar(g_principal.data(), kMsgPrincipal, EPeticionPrincipal::ppAbrirFormula, MezclaActual.IdM, MezclaActual);
}

void AbrirMezcla(const TMezclaData& MezclaActual)
{
    Publicar(g_principal.data(), kMsgPrincipal, EPeticionPrincipal::ppAbrirMezcla, MezclaActual.IdM, MezclaActual);
}

}  // namespace ovira
