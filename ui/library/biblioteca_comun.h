#pragma once
// What the ingredient and nutrient windows share: the value list, the
// values of the items picked by "Agregar", the name search over an editable
// list and the application of pasted rows.

// moc cannot parse the C++20 headers below the value type.
#ifndef Q_MOC_RUN
#include "core/currency.h"
#endif
#include "ui/library/consulta.h"
#include "ui/library/portapapeles.h"

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStyle>
#include <functional>
#include <optional>

class QAction;
class QEvent;
class QModelIndex;
class QObject;
class QWidget;

namespace ovira {

class TdmOV4;
class TdmOVD;
class TGridOV;
class TBuscar;

// A value list: its currency column also answers the copy text (12.5, not
// 12.5000, with the locale's separator).
class TConsultaValores : public TConsulta {
    Q_OBJECT
public:
    TConsultaValores(TdmOV4& dm, QStringList lineas, int columnaValor, QObject* parent = nullptr);
    QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;
    // The value of row fila.
    Currency Valor(int fila) const;
    // The row whose field `Nombre` equals nombre exactly, or -1.
    int FilaDeNombre(const QString& nombre);
    // Rows whose key is in expresiones (key -> expression) hold computed
    // values: shown in italics, their name marked, the expression as tip.
    void SetCalculados(int columnaNombre, QMap<int, QString> expresiones);
    bool Calculada(int fila) const { return calculados_.contains(Clave(fila)); }

private:
    int columnaValor_;
    int columnaNombre_ = -1;
    QMap<int, QString> calculados_;
};

// The input box of one new value ("Editar contenido", the item's name,
// initial 0 with `decimales` decimals); nothing when cancelled. A text that
// is not a number is refused and asked again.
std::optional<Currency> PedirValor(QWidget* padre, const QString& nombre, int decimales);

// After a picker answered true: asks the value of each picked item in the
// pick table's order and hands the confirmed ones to guardar (Id, value);
// empties the pick table. Answers the last picked Id.
int PedirValores(TdmOV4& dm, QWidget* padre, int decimales, const std::function<void(int Id, Currency v)>& guardar);

// A find dialog of the window over the names (model column 1) of its
// editable list: from the first row, a name beginning with the text
// (equal to it with whole word), ignoring case and accents unless match case; a match
// becomes the current row. Closes on a match when cerrarAlHallar.
TBuscar* NuevoBuscar(QWidget* ventana, TGridOV& g, bool cerrarAlHallar);

// Applies pasted values to the value list of one ingredient or nutrient:
// rows found in the list by name are changed, others added when the library
// has the item (buscarId answers its Id, 0 for none). idDeFila answers the
// (ingredient, nutrient) pair of a list row, idNuevo that of a new item.
// A database error stops at its line; earlier lines stay applied. Rows of
// computed nutrients are skipped: they follow from the pasted values. Answers
// the lines left out because their number was refused.
QList<TRechazo> AplicarValores(TdmOV4& dm, TConsultaValores& lista, const QString& texto,
                    const std::function<QPair<int, int>(int fila)>& parDeFila,
                    const std::function<int(const QString&)>& buscarId,
                    const std::function<QPair<int, int>(int id)>& parDeId);

// The hourglass cursor for the life of the object, restored on every way out.
struct TCursorEspera {
    TCursorEspera();
    ~TCursorEspera();
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};

// An action of the window's action list, kept in acciones by its name. The
// list's order decides keys: only the first action that declares a key gets
// it (within the window and its children); later ones are reached by their
// buttons and menus. fn runs through Proteger.
QAction* NuevaAccion(QWidget& ventana, QMap<QString, QAction*>& acciones, const char* nombre, const QString& texto,
                     const QString& pista, QStyle::StandardPixmap icono, const QKeySequence& tecla, std::function<void()> fn);

// Whether e is Enter without modifiers pressed in grid g.
bool EsEnter(const QObject* o, const QEvent* e, const QObject* g);

// Ends the in-place editor of cell i, storing its text in the row (guardar)
// or dropping it.
void CerrarEditor(TGridOV& g, const QModelIndex& i, bool guardar);

// Edits the value of row fila of a value list (ingredient ins, nutrient nut)
// with the value dialog: dry basis stores it as typed, fresh basis converted;
// then the list is re-read on the row's key.
void EditarValorDeFila(TdmOVD& dm, TGridOV& lista, TConsultaValores& que, int fila, int ins, int nut);

// Runs pegar with the grid's screen updates suspended; whatever stops it,
// releer runs afterwards (its own error shown) and updates resume.
void PegarEnLista(QWidget* ventana, TGridOV& g, const std::function<void()>& pegar, const std::function<void()>& releer);

}  // namespace ovira
