#include "ui/library/add_gins.h"

#include "store/dmov4.h"
#include "store/funciones_sql.h"
#include "ui/comun/preguntas.h"
#include "ui/library/consulta.h"
#include "ui/library/grid.h"
#include "ui/library/listas.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace ovira {

namespace {
void CrearMt(TdmOV4& dm)
{
    dm.Sql(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS mt (Sel INTEGER NOT NULL DEFAULT 0, Id INTEGER, Nombre TEXT)"));
}
}  // namespace

QDialogButtonBox* BotonesAgregar(QDialog& d)
{
    auto* botones = new QDialogButtonBox(&d);
    botones->addButton(QStringLiteral("Agregar"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btAgregar"));
    botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btCancelar"));
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    return botones;
}

void CerrarMt(TdmOV4& dm)
{
    CrearMt(dm);
    dm.Sql(QStringLiteral("DELETE FROM mt"));
}

void RecorrerElegidos(TdmOV4& dm, const std::function<void(int Id, const QString& Nombre)>& fn)
{
    struct Vaciar {
        TdmOV4& dm;
        ~Vaciar() { CerrarMt(dm); }
    } vaciar{dm};
    QList<QPair<int, QString>> filas;
    QSqlQuery q = dm.Sql(QStringLiteral("SELECT Id, Nombre FROM mt ORDER BY rowid"));
    while (q.next()) filas.push_back({q.value(0).toInt(), q.value(1).toString()});
    for (const auto& [id, nombre] : filas) fn(id, nombre);
}

TfrmAddGIns::TfrmAddGIns(TdmOV4& dm, QWidget* parent) : QDialog(parent), dm_(dm)
{
    setObjectName(QStringLiteral("frmAddGIns"));
    setWindowTitle(QStringLiteral("Agregar restricción de insumos"));
    auto* v = new QVBoxLayout(this);
    auto* l = new QLabel(QStringLiteral("&Búsqueda rápida"), this);
    busqueda_ = new QLineEdit(this);
    busqueda_->setObjectName(QStringLiteral("edBusqueda"));
    l->setBuddy(busqueda_);
    v->addWidget(l);
    v->addWidget(busqueda_);

    // Key first (hidden), then the check column and the name.
    mt_ = new TConsulta(dm, {QStringLiteral("SELECT Id, Sel, Nombre FROM mt"), QStringLiteral("ORDER BY"), QStringLiteral("rowid")}, this);
    mt_->SetFormato(1, TConsulta::fLogico);
    mt_->SetTitulo(1, QStringLiteral("Sel"));
    grid_ = new TGridOV(QStringLiteral("dbgMt"), this);
    grid_->setModel(mt_);
    grid_->Delegado()->ColumnasCasilla = {1};
    grid_->OcultarColumna(0);
    grid_->EstirarColumna(2);   // the names take the room
    v->addWidget(grid_, 1);
    connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == 1) CambiarSel();
    });
    connect(grid_, &TGridOV::teclaEspacio, this, &TfrmAddGIns::CambiarSel);
    connect(busqueda_, &QLineEdit::textChanged, this, &TfrmAddGIns::Buscar);

    auto* botones = BotonesAgregar(*this);
    v->addWidget(botones);
    resize(360, 420);
}

void TfrmAddGIns::Buscar(const QString& texto)
{
    BuscarEnGrid(*grid_, 2, texto);
}

void TfrmAddGIns::CambiarSel()
{
    const int f = grid_->FilaActual();
    if (f < 0) return;
    QSqlQuery q = dm_.Sql(QStringLiteral("SELECT rowid FROM mt ORDER BY rowid LIMIT 1 OFFSET ?"), {f});
    if (!q.next()) return;
    dm_.Sql(QStringLiteral("UPDATE mt SET Sel = 1 - Sel WHERE rowid = ?"), {q.value(0)});
    mt_->Abrir();
    mt_->LeerTodo();
    grid_->IrA(f, 1);
}

void TfrmAddGIns::Cerrar()
{
    mt_->Cerrar();
    CerrarMt(dm_);
}

bool TfrmAddGIns::FillAndShow()
{
    Cerrar();
    dm_.Sql(Insercion, Parametros);
    mt_->Abrir();
    mt_->LeerTodo();
    if (mt_->rowCount() == 0) {
        Preguntas().Avisar(parentWidget(), QStringLiteral("No hay más datos por insertar"), TIcono::Advertencia);
        Cerrar();
        return false;
    }
    busqueda_->clear();
    grid_->IrA(0, 2);
    grid_->setFocus();
    if (Preguntas().Ejecutar(*this) != QDialog::Accepted) {
        Cerrar();
        return false;
    }
    mt_->Cerrar();
    dm_.Sql(QStringLiteral("DELETE FROM mt WHERE Sel = 0"));
    if (dm_.Escalar(QStringLiteral("SELECT COUNT(*) FROM mt")).toInt() == 0) {
        Cerrar();
        return false;
    }
    return true;
}

namespace {
bool Elegir(TdmOV4& dm, QWidget* padre, const QString& titulo, const QString& sql, const QVariantList& p)
{
    CrearMt(dm);
    TfrmAddGIns d(dm, padre);
    if (!titulo.isEmpty()) d.setWindowTitle(titulo);
    d.Insercion = OrdenEspanol(sql);
    d.Parametros = p;
    return d.FillAndShow();
}
}  // namespace

bool SelInsumosGrupo(TdmOV4& dm, int G, int F, bool paraFormula, QWidget* padre)
{
    const QString existe = paraFormula ? QStringLiteral("SELECT 1 FROM TRI WHERE TRI.IdI = EI.IdI AND TRI.IdF = ?")
                                       : QStringLiteral("SELECT 1 FROM MIns WHERE MIns.IdI = EI.IdI AND MIns.IdM = ?");
    return Elegir(dm, padre, {},
                  QStringLiteral("INSERT INTO mt (Sel, Id, Nombre) SELECT 0, EI.IdI, Ins.Nombre FROM EI JOIN Ins ON EI.IdI = Ins.Id "
                                 "WHERE EI.IdG = ? AND EI.Used = 1 AND NOT EXISTS (%1) ORDER BY Ins.Nombre")
                      .arg(existe),
                  {G, F});
}

bool SelNutrientesGrupo(TdmOV4& dm, int G, int F, QWidget* padre)
{
    return Elegir(dm, padre, QStringLiteral("Agregar restricción de nutriente"),
                  QStringLiteral("INSERT INTO mt (Sel, Id, Nombre) SELECT 0, EN.IdN, Nut.Nombre FROM EN JOIN Nut ON EN.IdN = Nut.Id "
                                 "WHERE EN.IdG = ? AND EN.Used = 1 AND NOT EXISTS "
                                 "(SELECT 1 FROM TRN WHERE TRN.IdN = EN.IdN AND TRN.IdF = ?) ORDER BY Nut.Nombre"),
                  {G, F});
}

bool SelNutrientesInsumo(TdmOV4& dm, int I, int T, QWidget* padre)
{
    return Elegir(dm, padre, QStringLiteral("Agregar nutriente"),
                  QStringLiteral("INSERT INTO mt (Sel, Id, Nombre) SELECT 0, Id, Nombre FROM Nut WHERE IdT = ? AND NOT EXISTS "
                                 "(SELECT 1 FROM Vals WHERE Vals.IdN = Nut.Id AND Vals.IdI = ?) ORDER BY Nombre"),
                  {T, I});
}

bool SelInsumosNutriente(TdmOV4& dm, int N, QWidget* padre)
{
    return Elegir(dm, padre, QStringLiteral("Agregar insumo"),
                  QStringLiteral("INSERT INTO mt (Sel, Id, Nombre) SELECT 0, Id, Nombre FROM Ins WHERE NOT EXISTS "
                                 "(SELECT 1 FROM Vals WHERE Vals.IdI = Ins.Id AND Vals.IdN = ?) ORDER BY Nombre"),
                  {N});
}

}  // namespace ovira
