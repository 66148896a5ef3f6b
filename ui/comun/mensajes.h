#pragma once
// The program's custom window messages as posted Qt events: the event type is
// the message number (0xFC4 to 0xFC8), wParam selects the request and lParam
// carries its argument. Every request code is named here; no call site posts
// a bare number.

// moc cannot parse the C++20 headers below the record.
#ifndef Q_MOC_RUN
#include "engine/mezcla_data.h"
#endif

#include <QEvent>

class QObject;

namespace ovira {

// Message numbers.
inline constexpr int kMsgPrincipal = 0xFC4;   // requests to the main window
inline constexpr int kMsgNutrientes = 0xFC5;  // the nutrient window to itself
inline constexpr int kMsgInsumos = 0xFC6;     // the ingredient window to itself
inline constexpr int kMsgSplash = 0xFC8;      // the splash to itself

// Requests of message 0xFC4 to the main window.
enum class EPeticionPrincipal : int {
    ppAbierta = 1,          // a database was opened
    ppAbrirMezcla = 2,      // lParam = mix Id; the request carries the mix
    ppRefrescarGrupo = 3,
    ppAbrirFormula = 4,     // lParam = formula Id; the request carries the formula
    ppInicio = 5,
    ppMostrarGrupos = 7,
    ppOtraInstancia = 8,
    ppInicioTerminado = 9,
};

// Requests the ingredient (0xFC6) and nutrient (0xFC5) windows post to
// themselves: both windows share these codes.
enum class EPeticionValores : int {
    EditarValor = 1,     // edit the current value
    OrdenarValores = 2,  // lParam = column of the value list to sort by
    MostrarValores = 3,  // re-read the value list on key lParam (-1: none)
    OrdenarLista = 4,    // lParam = column of the item list to sort by
};
using EPeticionInsumos = EPeticionValores;
using EPeticionNutrientes = EPeticionValores;

// Requests of message 0xFC8 to the splash.
enum class EPeticionSplash : int {
    psIniciar = 5,
    psCerrar = 12,
};

class TMensaje : public QEvent {
public:
    TMensaje(int msg, int w, int l, const TMezclaData& mezcla = {})
        : QEvent(static_cast<QEvent::Type>(msg)), wParam(w), lParam(l), MezclaActual(mezcla)
    {
    }
    // The request code as the enumeration of its message.
    template <class E>
    E Peticion() const
    {
        return static_cast<E>(wParam);
    }
    const int wParam;
    const int lParam;
    // The formula or mix to be opened (ppAbrirFormula, ppAbrirMezcla): the
    // record the new window copies into its own R.
    const TMezclaData MezclaActual;
};

// Posts (never sends) request p of message msg to target; the work runs
// after the poster's current event.
void Publicar(QObject* target, int msg, EPeticionPrincipal p, int lParam, const TMezclaData& mezcla = {});
void Publicar(QObject* target, int msg, EPeticionValores p, int lParam);
void Publicar(QObject* target, int msg, EPeticionSplash p, int lParam);

// The main window, the receiver of 0xFC4; set by the main window itself.
QObject* VentanaPrincipal();
void SetVentanaPrincipal(QObject* w);

// Posts 0xFC4 to the main window (nothing when there is none).
void PublicarAPrincipal(EPeticionPrincipal p, int lParam = 0);
// Asks the main window to open the formula or mix MezclaActual.IdM; the
// window made for it starts from a copy of MezclaActual.
void AbrirFormula(const TMezclaData& MezclaActual);
void AbrirMezcla(const TMezclaData& MezclaActual);

}  // namespace ovira
