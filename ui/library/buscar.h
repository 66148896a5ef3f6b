#pragma once
// The shared name search: one small modeless find dialog for every list
// window, and the search itself over a grid's list.

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;

namespace ovira {

class TGridOV;

// Searches the grid's list (a TConsulta with a `Nombre` field) from its first
// row for a name that starts with texto (the whole name with enteraPalabra),
// ignoring case and accents unless mayusculas; a match becomes the current
// row.
bool BuscarNombre(TGridOV& g, const QString& texto, bool mayusculas, bool enteraPalabra);

class TBuscar : public QDialog {
    Q_OBJECT
public:
    explicit TBuscar(QWidget* parent = nullptr);
    // The grid searched next (the design's findtab).
    void SetLista(TGridOV* g) { lista_ = g; }
    TGridOV* Lista() const { return lista_; }
    QLineEdit* Texto() const { return texto_; }
    QCheckBox* Mayusculas() const { return mayusculas_; }
    QCheckBox* EnteraPalabra() const { return entera_; }

    // "Buscar siguiente": a match closes the dialog, none leaves it open.
    void Buscar();

private:
    QPointer<TGridOV> lista_;
    QLineEdit* texto_;
    QCheckBox* mayusculas_;
    QCheckBox* entera_;
};

// The one find dialog of the program, made on first use.
TBuscar& DialogoBuscar();

}  // namespace ovira
