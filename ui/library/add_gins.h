#pragma once
// "Agregar restricción de insumos": ticks several ingredients or nutrients
// out of the candidates a picker put in the pick table mt. The formula
// editor picks limits with it, the library windows items to give values.

#include <QDialog>
#include <functional>

class QDialogButtonBox;
class QLineEdit;

namespace ovira {

class TdmOV4;
class TConsulta;
class TGridOV;

class TfrmAddGIns : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAddGIns(TdmOV4& dm, QWidget* parent = nullptr);

    // Fills mt (Sel, Id, Nombre) with the candidates, through the store.
    std::function<void()> Llenar;

    // True when at least one row was ticked and accepted; mt then holds
    // only the ticked rows.
    bool FillAndShow();

    TGridOV* Grid() const { return grid_; }
    // Flips Sel of the current row.
    void CambiarSel();

private:
    void Buscar(const QString& texto);
    void Cerrar();

    TdmOV4& dm_;
    TConsulta* mt_;
    TGridOV* grid_;
    QLineEdit* busqueda_;
};

// The button row of the pickers: "Agregar" accepts, "&Cancelar" rejects.
QDialogButtonBox* BotonesAgregar(QDialog& d);

// Runs fn on each row left in mt (after a successful FillAndShow), in its
// order, then empties mt, also when fn throws.
void RecorrerElegidos(TdmOV4& dm, const std::function<void(int Id, const QString& Nombre)>& fn);
// Empties the pick table.
void CerrarMt(TdmOV4& dm);

// Group members marked used and not yet restricted in the formula's working
// copy F (paraFormula) or not yet lines of mix F.
bool SelInsumosGrupo(TdmOV4& dm, int G, int F, bool paraFormula, QWidget* padre = nullptr);
bool SelNutrientesGrupo(TdmOV4& dm, int G, int F, QWidget* padre = nullptr);
// Nutrients of type T without a value for ingredient I.
bool SelNutrientesInsumo(TdmOV4& dm, int I, int T, QWidget* padre = nullptr);
// Ingredients without a value of nutrient N.
bool SelInsumosNutriente(TdmOV4& dm, int N, QWidget* padre = nullptr);

}  // namespace ovira
