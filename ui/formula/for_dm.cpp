#include "ui/formula/for_dm.h"

#include "ui/comun/mensajes.h"
#include "ui/comun/preguntas.h"
#include "barrido/barrido.h"
#include "barrido/bd/lineas_bd.h"
#include "core/numeric.h"
#include "store/dmovd.h"
#include "store/valores_formula.h"
#include "store/valores_sql.h"
#include "ui/library/add_gins.h"
#include "ui/library/portapapeles.h"
#include "ui/formula/add_r.h"
#include "ui/formula/add_rec.h"
#include "ui/formula/barrido_dlg.h"
#include "ui/formula/batch.h"
#include "ui/formula/fbarrido.h"
#include "ui/formula/edt_r.h"
#include "ui/formula/limites_modelo.h"
#include "ui/formula/numeros.h"
#include "ui/formula/requerimientos.h"
#include "ui/formula/reportes_formula.h"
#include "ui/library/grid.h"
#include "ui/library/listas.h"
#include "ui/library/pedir_numero.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace ovira {

namespace {
// Sort lines by code (2 x grid column, + 1 descending).
const char* const kColumnasRI[] = {"USAR", "NOMBRE", "VALOR", "MIN", "RESUL", "MAX", "AF"};
const char* const kColumnasRN[] = {"USAR", "NOMBRE", "UNIDAD", "MIN", "RESUL", "MAX"};

QString TextoOrden(int k, int codigo)
{
    const char* col = k == 0 ? kColumnasRI[codigo / 2] : kColumnasRN[codigo / 2];
    return QStringLiteral("%1 %2").arg(QLatin1String(col), codigo % 2 ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

QLabel* Negrita(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

bool Contiene(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

TfForDM::TfForDM(TdmOVD& dm, QWidget* parent) : TVentanaMDI(5, parent), dm_(dm)
{
    setObjectName(QStringLiteral("fForDM"));
    setMinimumSize(634, 334);
    edtR_ = new TfEdtR(this);

    auto* v = new QVBoxLayout(this);
    // Action bar.
    auto* barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addAction(NuevaAccion("acMC", QStringLiteral("&Formular")));
    acciones_["acMC"]->setShortcut(Qt::Key_F9);
    acciones_["acMC"]->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    barra->addSeparator();
    barra->addAction(NuevaAccion("acSol", QStringLiteral("&Ver Solución")));
    barra->addAction(NuevaAccion("acFrac", QStringLiteral("S&olución fraccionada")));
    barra->addAction(NuevaAccion("acSens", QStringLiteral("&Sensibilidades")));
    barra->addAction(NuevaAccion("acAporte", QStringLiteral("&Aporte nutricional"),
                                 QStringLiteral("Muestra el aporte de cada insumo por restricción de nutriente")));
    barra->addAction(NuevaAccion("acBatch", QStringLiteral("Hacer &Lote")));
    barra->addSeparator();
    barra->addAction(NuevaAccion("acGuardarIns", QStringLiteral("G&uardar como insumo"),
                                 QStringLiteral("Guardar resultado de la fórmula como insumo")));
    barra->addAction(NuevaAccion("acMezcla", QStringLiteral("&Crear mezcla...")));
    barra->addAction(NuevaAccion("acRequerimientos", QStringLiteral("Requerimientos del &animal..."),
                                 QStringLiteral("Lleva los requerimientos del animal a los mínimos de nutrientes")));
    QAction* guardar = NuevaAccion("acGuardar", QStringLiteral("Guardar al &Salir"));
    guardar->setCheckable(true);
    guardar->setChecked(true);
    barra->addAction(guardar);
    barra->addAction(NuevaAccion("acCerrar", QStringLiteral("C&errar")));
    v->addWidget(barra);
    for (const char* a : {"acSol", "acFrac", "acSens", "acAporte", "acBatch", "acGuardarIns", "acMezcla"}) acciones_[a]->setEnabled(false);

    // Header.
    auto* cab = new QGridLayout;
    auto etiqueta = [this](const char* nombre, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QLatin1String(nombre));
        etiquetas_[QLatin1String(nombre)] = l;
        return l;
    };
    cab->addWidget(etiqueta("lbGrupoT", QStringLiteral("Grupo:")), 0, 0);
    cab->addWidget(Negrita(etiqueta("lbGrupo", {})), 0, 1);
    cab->addWidget(etiqueta("lbFormulaT", QStringLiteral("Fórmula:")), 1, 0);
    auto* fnombre = new QHBoxLayout;
    edNombre_ = new QLineEdit(this);
    edNombre_->setObjectName(QStringLiteral("edNombre"));
    edNombre_->setMaxLength(40);
    auto* postN = new QToolButton(this);
    postN->setText(QStringLiteral("✓"));
    postN->setToolTip(QStringLiteral("Aceptar cambios"));
    postN->setObjectName(QStringLiteral("btPostNombre"));
    auto* cancelN = new QToolButton(this);
    cancelN->setText(QStringLiteral("✗"));
    cancelN->setToolTip(QStringLiteral("Cancelar cambios"));
    cancelN->setObjectName(QStringLiteral("btCancelNombre"));
    fnombre->addWidget(edNombre_, 1);
    fnombre->addWidget(postN);
    fnombre->addWidget(cancelN);
    cab->addLayout(fnombre, 1, 1);
    cab->addWidget(etiqueta("lbFechaT", QStringLiteral("Modificado:")), 2, 0);
    cab->addWidget(etiqueta("lbFecha", {}), 2, 1);
    cab->addWidget(etiqueta("lbCostoT", QStringLiteral("Costo")), 0, 2);
    cab->addWidget(Negrita(etiqueta("lbCosto", {})), 0, 3);
    cab->addWidget(etiqueta("lbAnteriorT", QStringLiteral("Anterior")), 1, 2);
    cab->addWidget(etiqueta("lbAnterior", {}), 1, 3);
    cab->addWidget(etiqueta("lbDifT", QStringLiteral("Diferencia")), 2, 2);
    cab->addWidget(etiqueta("lbDif", {}), 2, 3);
    cab->setColumnStretch(1, 1);
    cab->setColumnStretch(3, 1);
    for (const char* n : {"lbAnteriorT", "lbAnterior", "lbDifT", "lbDif"}) etiquetas_[n]->setVisible(false);
    v->addLayout(cab);
    connect(postN, &QToolButton::clicked, this, [this] { Proteger(this, [&] { PostQue(); }); });
    connect(cancelN, &QToolButton::clicked, this, [this] { CancelQue(); });
    connect(edNombre_, &QLineEdit::returnPressed, this, [this] { Proteger(this, [&] { PostQue(); }); });

    // Pages shown as buttons.
    auto* botonesPag = new QHBoxLayout;
    auto* bProp = new QPushButton(QStringLiteral("Propiedades"), this);
    auto* bRest = new QPushButton(QStringLiteral("Restricciones"), this);
    bProp->setObjectName(QStringLiteral("btPropiedades"));
    bRest->setObjectName(QStringLiteral("btRestricciones"));
    botonesPag->addWidget(bProp);
    botonesPag->addWidget(bRest);
    botonesPag->addStretch(1);
    v->addLayout(botonesPag);
    paginas_ = new QStackedWidget(this);
    v->addWidget(paginas_, 1);

    // "Propiedades".
    auto* prop = new QWidget(paginas_);
    auto* pv = new QVBoxLayout(prop);
    auto* pb = new QHBoxLayout;
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), prop);
    aceptar->setObjectName(QStringLiteral("btAceptarProp"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), prop);
    cancelar->setObjectName(QStringLiteral("btCancelarProp"));
    pb->addWidget(aceptar);
    pb->addWidget(cancelar);
    pb->addStretch(1);
    pv->addLayout(pb);
    auto* caja = new QGroupBox(QStringLiteral("Restricciones de insumo en"), prop);
    auto* cv = new QVBoxLayout(caja);
    rgUseCons_ = new QButtonGroup(this);
    auto* pct = new QRadioButton(QStringLiteral("Porcentaje (%)"), caja);
    pct->setObjectName(QStringLiteral("rbPorcentaje"));
    auto* peso = new QRadioButton(QStringLiteral("Peso (Materia Seca)"), caja);
    peso->setObjectName(QStringLiteral("rbPeso"));
    rgUseCons_->addButton(pct, 0);
    rgUseCons_->addButton(peso, 1);
    pct->setChecked(true);
    cv->addWidget(pct);
    cv->addWidget(peso);
    pv->addWidget(caja);
    cajaPeso_ = new QGroupBox(QStringLiteral("Peso"), prop);
    auto* fp = new QGridLayout(cajaPeso_);
    fp->addWidget(new QLabel(QStringLiteral("Cantidad (Materia Seca)"), cajaPeso_), 0, 0);
    edConsumo_ = new QLineEdit(cajaPeso_);
    edConsumo_->setObjectName(QStringLiteral("edConsumo"));
    edConsumo_->setAlignment(Qt::AlignRight);
    fp->addWidget(edConsumo_, 0, 1);
    fp->addWidget(new QLabel(QStringLiteral("Unidad"), cajaPeso_), 1, 0);
    cbUnidad_ = new QComboBox(cajaPeso_);
    cbUnidad_->setObjectName(QStringLiteral("cbUnidad"));
    cbUnidad_->addItems({QStringLiteral("Kilogramos"), QStringLiteral("Gramos")});
    cbUnidad_->setCurrentIndex(0);
    fp->addWidget(cbUnidad_, 1, 1);
    pv->addWidget(cajaPeso_);
    pv->addStretch(1);
    paginas_->addWidget(prop);
    connect(aceptar, &QPushButton::clicked, this, [this] { Proteger(this, [&] { PostQue(); }); });
    // Cancelar and Escape leave the properties as stored and go back to the
    // restrictions.
    const auto volver = [this] {
        CancelQue();
        paginas_->setCurrentWidget(split_);
    };
    connect(cancelar, &QPushButton::clicked, this, volver);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), prop, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, volver);
    connect(rgUseCons_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on) return;
        useCons_ = id == 1;
        HabilitarPeso();
        if (mix_) CalcDif();
        for (auto* l : listas_) emit l->dataChanged(l->index(0, 0), l->index(l->rowCount() - 1, l->columnCount() - 1));
    });
    connect(edConsumo_, &QLineEdit::textEdited, this, [this](const QString& t) {
        consumo_ = LeerMonedaUsuario(t);
        auto* l = listas_[0];
        emit l->dataChanged(l->index(0, 0), l->index(l->rowCount() - 1, l->columnCount() - 1));
    });

    // "Restricciones".
    split_ = new QSplitter(Qt::Horizontal, paginas_);
    for (int k = 0; k < 2; ++k) {
        auto* mitad = new QGroupBox(k == 0 ? QStringLiteral("Restricciones de Insumos") : QStringLiteral("Restricciones de Nutrientes"), split_);
        auto* mv = new QVBoxLayout(mitad);
        auto* tb = new QToolBar(mitad);
        tb->setObjectName(k == 0 ? QStringLiteral("tbInsumos") : QStringLiteral("tbNutrientes"));
        tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (k == 0) {
            tb->addAction(NuevaAccion("acEditarRI", QStringLiteral("&Editar")));
            tb->addAction(NuevaAccion("acPrecio", QStringLiteral("&Precio")));
            tb->addAction(NuevaAccion("acAgregarRI", QStringLiteral("&Agregar")));
            tb->addAction(NuevaAccion("acEliminarRI", QStringLiteral("Eliminar")));
        } else {
            tb->addAction(NuevaAccion("acEditarRN", QStringLiteral("&Editar")));
            tb->addAction(NuevaAccion("acAgregarRN", QStringLiteral("&Agregar")));
            tb->addAction(NuevaAccion("acEliminarRN", QStringLiteral("&Eliminar")));
            tb->addAction(NuevaAccion("acFactorizar", QStringLiteral("&Factorizar")));
            tb->addAction(NuevaAccion("acInspeccionar", QStringLiteral("&Inspeccionar")));
        }
        mv->addWidget(tb);
        listas_[k] = new TLimitesFormula(dm_, k == 0, this);
        listas_[k]->ModoPeso = [this] { return useCons_; };
        listas_[k]->Cantidad = [this] { return consumo_.ToDouble(); };
        listas_[k]->FueraDeGrupo = k == 0 ? &InsCatError : &NutCatError;
        auto* g = new TGridOV(k == 0 ? QStringLiteral("dbgRI") : QStringLiteral("dbgRN"), mitad);
        g->Tag = k;
        g->setModel(listas_[k]);
        // The key stays hidden for good; the result columns come and go, so
        // the grid's column numbers (clicks, Enter, titles) count them always.
        g->OcultarColumna(TLimitesFormula::cClave);
        // Room for the names (the feed names run long); the check box needs little.
        g->AnchoColumna(TLimitesFormula::cUsar, 40);
        g->AnchoColumna(TLimitesFormula::cNombre, k == 0 ? 190 : 130);
        for (int c : {TLimitesFormula::cValor, TLimitesFormula::cMin, TLimitesFormula::cResul, TLimitesFormula::cMax,
                      TLimitesFormula::cAF})
            g->AnchoColumna(c, 85);
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        g->Delegado()->ColumnasCasilla = {TLimitesFormula::cUsar};
        g->installEventFilter(this);
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* todos = new QAction(QStringLiteral("Seleccionar &todos"), g);
        todos->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
        todos->setShortcutContext(Qt::WidgetShortcut);
        auto* copiar = new QAction(QStringLiteral("&Copiar"), g);
        copiar->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
        copiar->setShortcutContext(Qt::WidgetShortcut);
        auto* pegar = new QAction(QStringLiteral("&Pegar"), g);
        pegar->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
        pegar->setShortcutContext(Qt::WidgetShortcut);
        // A sweep preset to the row: the ingredient's price, the nutrient's minimum.
        auto* barrido = new QAction(QStringLiteral("Barrido..."), g);
        barrido->setObjectName(k == 0 ? QStringLiteral("acBarridoRI") : QStringLiteral("acBarridoRN"));
        auto* raya = new QAction(g);
        raya->setSeparator(true);
        g->addActions({todos, copiar, pegar, raya, barrido});
        connect(barrido, &QAction::triggered, this, [this, k] { Proteger(this, [&] { acBarrido(k); }); });
        connect(todos, &QAction::triggered, this, [g] { SelectAllGrid(*g); });
        connect(copiar, &QAction::triggered, this, [this, k] { Proteger(this, [&] { k == 0 ? RInsCopy() : RNutCopy(); }); });
        connect(pegar, &QAction::triggered, this, [this, k] { Proteger(this, [&] { k == 0 ? RInsPaste() : RNutPaste(); }); });
        connect(g, &QAbstractItemView::clicked, this, [this, k, g](const QModelIndex& i) { CeldaClic(k, g->ColumnaGrid(i.column())); });
        connect(g, &TGridOV::tituloClic, this, [this, k](int c) { Proteger(this, [&] { TituloClic(k, c); }); });
        grids_[k] = g;
        connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ActualizarAcciones(); });
        // Re-reading the list resets the grid's columns.
        connect(listas_[k], &QAbstractItemModel::modelReset, this, [this] { ShowResultColumns(resultados_); });
        mv->addWidget(g, 1);
        split_->addWidget(mitad);
        // The tool bar's captions follow its half's width, whether the
        // window or the splitter changed it.
        mitad->installEventFilter(this);
    }
    paginas_->addWidget(split_);
    paginas_->setCurrentWidget(split_);
    connect(bProp, &QPushButton::clicked, this, [this] { paginas_->setCurrentIndex(0); });
    connect(bRest, &QPushButton::clicked, this, [this] { paginas_->setCurrentWidget(split_); });

    // The window's menu, merged into the main menu.
    menu_ = new QMenu(QStringLiteral("&Fórmula"), this);
    menu_->addAction(acciones_["acMC"]);
    menu_->addAction(acciones_["acRequerimientos"]);
    menu_->addAction(NuevaAccion("acBarrido", QStringLiteral("Barrido..."),
                                 QStringLiteral("Formula una y otra vez mientras varía un precio o un límite")));
    menu_->addSeparator();
    menu_->addAction(NuevaAccion("acCopiarIns", QStringLiteral("Copiar lista de insumos")));
    menu_->addAction(NuevaAccion("acCopiarNut", QStringLiteral("Copiar lista de nutrientes")));

    auto conectar = [this](const char* n, void (TfForDM::*m)()) {
        connect(acciones_[n], &QAction::triggered, this, [this, m] {
            Proteger(this, [&] { (this->*m)(); });
            ActualizarAcciones();
        });
    };
    conectar("acMC", &TfForDM::acMCExecute);
    conectar("acSol", &TfForDM::acVerSolucion);
    conectar("acFrac", &TfForDM::acFraccionada);
    conectar("acSens", &TfForDM::acSensibilidades);
    conectar("acAporte", &TfForDM::acAporte);
    conectar("acBatch", &TfForDM::acBatchExecute);
    conectar("acGuardarIns", &TfForDM::acGuardarInsumo);
    conectar("acMezcla", &TfForDM::acCrearMezcla);
    conectar("acRequerimientos", &TfForDM::acRequerimientos);
    conectar("acEditarRI", &TfForDM::EditarRI);
    conectar("acPrecio", &TfForDM::PrecioRI);
    conectar("acAgregarRI", &TfForDM::AgregarRI);
    conectar("acEliminarRI", &TfForDM::EliminarRI);
    conectar("acEditarRN", &TfForDM::EditarRN);
    conectar("acAgregarRN", &TfForDM::AgregarRN);
    conectar("acEliminarRN", &TfForDM::EliminarRN);
    conectar("acFactorizar", &TfForDM::FactorizarRN);
    conectar("acInspeccionar", &TfForDM::InspeccionarRN);
    conectar("acCopiarIns", &TfForDM::CopiarListaInsumos);
    connect(acciones_["acBarrido"], &QAction::triggered, this, [this] { Proteger(this, [&] { acBarrido(-1); }); });
    conectar("acCopiarNut", &TfForDM::CopiarListaNutrientes);
    connect(guardar, &QAction::toggled, this, [this] { ActualizarGuardar(); });
    connect(acciones_["acCerrar"], &QAction::triggered, this, [this] {
        if (auto* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
            sub->close();
        else
            close();
    });
    ActualizarGuardar();
    HabilitarPeso();
}

TfForDM::~TfForDM()
{
    CloseMix();
}

QAction* TfForDM::NuevaAccion(const char* nombre, const QString& texto, const QString& pista)
{
    auto* a = new QAction(texto, this);
    a->setObjectName(QLatin1String(nombre));
    if (!pista.isEmpty()) {
        a->setToolTip(pista);
        a->setStatusTip(pista);
    }
    addAction(a);
    acciones_[QLatin1String(nombre)] = a;
    return a;
}

QAction* TfForDM::Accion(const QString& nombre) const { return acciones_.value(nombre); }
QLabel* TfForDM::Etiqueta(const QString& nombre) const { return etiquetas_.value(nombre); }
bool TfForDM::GuardarAlSalir() const { return acciones_.value(QStringLiteral("acGuardar"))->isChecked(); }

void TfForDM::ActualizarGuardar()
{
    acciones_["acGuardar"]->setText(GuardarAlSalir() ? QStringLiteral("Guardar al &Salir") : QStringLiteral("No Guardar"));
}

void TfForDM::HabilitarPeso()
{
    cajaPeso_->setEnabled(useCons_);
}

// ---- Opening ----

void TfForDM::ShowFormula(int F)
{
    R.tIdM = dm_.GeneraFormulaTemporal(F);
    q_ = std::make_unique<TConsultasFormula>(dm_, R.tIdM, R.Precio);
    dm_.LimpiarState(R.tIdM);
    LeerQue();
    for (int k = 0; k < 2; ++k) ConstruirLista(k);
    InsCatError = dm_.CheckInsEnGrupo(R.tIdM, R.IdG);
    NutCatError = dm_.CheckNutEnGrupo(R.tIdM, R.IdG);
    setWindowTitle(QStringLiteral("Fórmula ") + edNombre_->text());
    etiquetas_["lbGrupo"]->setText(QString::fromStdString(R.StrGrupo.str()));
    ActualizarGuardar();
    QString nombrePx;
    dm_.CargarPrecioNyU(R.Precio, nombrePx, PxUnidad);
    const QString sufijo = QStringLiteral(" (") + PxUnidad + QStringLiteral("):");
    etiquetas_["lbCostoT"]->setText(QStringLiteral("Costo") + sufijo);
    etiquetas_["lbAnteriorT"]->setText(QStringLiteral("Anterior") + sufijo);
    etiquetas_["lbDifT"]->setText(QStringLiteral("Diferencia") + sufijo);
    ShowResultColumns(false);
    ActualizarAcciones();
}

void TfForDM::ConstruirLista(int k)
{
    TLimitesFormula* l = listas_[k];
    l->Construir(*q_);
    l->Abrir();
    l->LeerTodo();
    TGridOV* g = grids_[k];
    l->SetNegrita(Orden[k] / 2 + 1);
    if (l->rowCount() > 0 && g->FilaActual() < 0) g->IrA(0, TLimitesFormula::cNombre);
}

void TfForDM::LeerQue()
{
    const QSqlRecord r = q_->que();
    edNombre_->setText(r.value(QStringLiteral("Nombre")).toString());
    const QDateTime f = QDateTime::fromString(r.value(QStringLiteral("Fecha")).toString(), QLatin1String(kFormatoFecha));
    etiquetas_["lbFecha"]->setText(f.isValid() ? LocaleFechas().toString(f, QLocale::ShortFormat) : QString());
    valor_ = LeerMoneda(r.value(QStringLiteral("Valor")));
    valorPrev_ = LeerMoneda(r.value(QStringLiteral("ValorPrev")));
    etiquetas_["lbCosto"]->setText(Fijo4(valor_.ToDouble()));
    etiquetas_["lbAnterior"]->setText(Fijo4(valorPrev_.ToDouble()));
    useCons_ = r.value(QStringLiteral("UseCons")).toBool();
    consumo_ = LeerMoneda(r.value(QStringLiteral("Consumo")));
    {
        const QSignalBlocker b(rgUseCons_);
        rgUseCons_->button(useCons_ ? 1 : 0)->setChecked(true);
    }
    edConsumo_->setText(QLocale().toString(consumo_.ToDouble(), 'f', 2).remove(QLocale().groupSeparator()));
    HabilitarPeso();
}

bool TfForDM::PostQue()
{
    if (!q_) return false;
    if (!LeerNumeroUsuario(edConsumo_->text()) && (useCons_ || !edConsumo_->text().trimmed().isEmpty())) {
        paginas_->setCurrentIndex(0);
        NumerosLegibles(this, {edConsumo_}, false);
        return false;
    }
    const QString nombre = edNombre_->text();
    dm_.Sql(QStringLiteral("UPDATE TF SET Nombre = ?, UseCons = ?, Consumo = ? WHERE Id = ?"),
            {nombre, useCons_ ? 1 : 0, Moneda(LeerMonedaUsuario(edConsumo_->text())), R.tIdM});
    LeerQue();
    setWindowTitle(QStringLiteral("Fórmula ") + edNombre_->text());
    for (auto* l : listas_) emit l->dataChanged(l->index(0, 0), l->index(l->rowCount() - 1, l->columnCount() - 1));
    return true;
}

void TfForDM::CancelQue()
{
    if (!q_) return;
    LeerQue();
    for (auto* l : listas_) emit l->dataChanged(l->index(0, 0), l->index(l->rowCount() - 1, l->columnCount() - 1));
}

// ---- Lists ----

int TfForDM::ClaveActual(int k) const
{
    const int f = grids_[k]->FilaActual();
    return f < 0 ? -1 : listas_[k]->Clave(f);
}

QVariant TfForDM::Campo(int k, int columna) const
{
    const int f = grids_[k]->FilaActual();
    return f < 0 ? QVariant() : listas_[k]->Crudo(f, columna);
}

void TfForDM::Refrescar(int k, int item)
{
    ovira::Refrescar(*grids_[k], item);
    ActualizarAcciones();
}

void TfForDM::TituloClic(int k, int c)
{
    TLimitesFormula* l = listas_[k];
    if (l->Vacia()) return;
    const int clave = ClaveActual(k);
    l->Cerrar();
    l->SetNegrita(-1);
    ToggleOrden(c, Orden[k]);
    k == 0 ? q_->SetOrdenRI(TextoOrden(0, Orden[0])) : q_->SetOrdenRN(TextoOrden(1, Orden[1]));
    l->Construir(*q_);
    l->SetNegrita(c + 1);
    ReAbrir(*grids_[k], clave);
    ActualizarAcciones();
}

void TfForDM::CeldaClic(int k, int c)
{
    if (listas_[k]->Vacia() || grids_[k]->FilaActual() < 0) return;
    Proteger(this, [&] {
        if (c == 0) {
            k == 0 ? dm_.SeleccionarRI(R.tIdM, ClaveActual(0)) : dm_.SeleccionarRN(R.tIdM, ClaveActual(1));
            Refrescar(k);
        } else if (k == 0 && c == 2) {
            PrecioRI();
        } else if (c >= 3 && c <= 5) {
            k == 0 ? EditarRI() : EditarRN();
        }
    });
    ActualizarAcciones();
}

bool TfForDM::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Resize)
        for (int k = 0; k < 2; ++k)
            if (o == split_->widget(k)) {
                auto* mitad = split_->widget(k);
                if (auto* tb = mitad->findChild<QToolBar*>())
                    tb->setToolButtonStyle(mitad->width() > (k == 0 ? 306 : 362) ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
            }
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        for (int k = 0; k < 2; ++k)
            if (o == grids_[k] && (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)) {
                const QModelIndex i = grids_[k]->currentIndex();
                if (i.isValid()) CeldaClic(k, grids_[k]->ColumnaGrid(i.column()));
                return true;
            }
    }
    return TVentanaMDI::eventFilter(o, e);
}

void TfForDM::resizeEvent(QResizeEvent* e)
{
    TVentanaMDI::resizeEvent(e);
    // The left half is half the window's width after every resize.
    const int w = split_->width();
    split_->setSizes({w / 2, w - w / 2});
}

void TfForDM::ActualizarAcciones()
{
    auto usado = [this](int k) {
        const QVariant u = Campo(k, TLimitesFormula::cUsar);
        return !u.isNull() && u.toInt() != 0;
    };
    acciones_["acEditarRI"]->setEnabled(usado(0));
    acciones_["acPrecio"]->setEnabled(usado(0));
    acciones_["acEliminarRI"]->setEnabled(usado(0));
    acciones_["acEditarRN"]->setEnabled(usado(1));
    acciones_["acEliminarRN"]->setEnabled(usado(1));
    const int n = ClaveActual(1);
    acciones_["acInspeccionar"]->setEnabled(listas_[1]->Abierta() && mix_ && n >= 0 && Contiene(mix_->NutSolError, n));
}

// ---- Solve ----

void TfForDM::CloseMix() { mix_.reset(); }

void TfForDM::InitMix()
{
    PrepararR();
    mix_ = std::make_unique<TMixDM>(R, *q_);
}

void TfForDM::PrepararR()
{
    R.Unidad = cbUnidad_->currentIndex();
    if (useCons_) {
        R.Base = 1;
        R.Peso = static_cast<float>(consumo_.ToDouble());
    } else {
        R.Base = 0;
        R.Peso = 100.0f;
    }
}

void TfForDM::acBarrido(int k)
{
    // The lines as the next solve would read them: the row as the screen shows it.
    PostQue();
    PrepararR();
    TLineasFormula lineas = LeerLineasFormula(R, *q_);
    TfBarridoDlg dlg(lineas, this);
    if (k == 0 || k == 1) {
        const int clave = ClaveActual(k);
        int linea = -1;
        if (k == 0) {
            for (std::size_t i = 0; i < lineas.insumos.size(); ++i)
                if (lineas.insumos[i].Codigo == clave) linea = static_cast<int>(i);
        } else {
            for (std::size_t i = 0; i < lineas.nutrientes.size(); ++i)
                if (lineas.nutrientes[i].Codigo == clave) linea = static_cast<int>(i);
        }
        if (linea >= 0) dlg.Preparar(k == 0 ? TipoParametro::Precio : TipoParametro::MinimoNutriente, linea);
    }
    if (Preguntas().Ejecutar(dlg) != QDialog::Accepted) return;

    // A long sweep shows its progress after half a second and can be cancelled.
    TProgresoBarrido avance(dlg.Pasos(), this);
    TBarrido barrido(lineas);
    TResultadoBarrido r = barrido.Ejecutar(dlg.Parametro(), dlg.Desde(), dlg.Hasta(), dlg.Pasos(), std::ref(avance));
    avance.Dialogo().reset();
    bool alguno = false;
    for (const TPuntoBarrido& p : r.puntos) alguno = alguno || p.resuelto;
    if (r.puntos.empty()) return;
    if (!alguno) throw EMezclaRango(r.puntos.front().mensaje);

    auto* ventana = new TfBarrido(std::move(lineas), std::move(r), edNombre_->text(), QString::fromStdString(R.StrGrupo.str()),
                                  InfoArchivo(dm_));
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && sub->mdiArea()) {
        QMdiSubWindow* hija = sub->mdiArea()->addSubWindow(ventana);
        hija->setAttribute(Qt::WA_DeleteOnClose);
        hija->showMaximized();
    } else {
        ventana->setParent(this, Qt::Window);
        ventana->show();
    }
}

void TfForDM::acMCExecute()
{
    try {
        // The engine reads the row as the screen shows it.
        if (!PostQue()) return;
        CloseMix();
        ComprobarValoresFormula(dm_, R.tIdM, R.Precio, dm_.MS);
        InitMix();
        mix_->MezclarMinimoCosto();
        if (mix_->SolOpt)
            QApplication::beep();
        else
            Preguntas().Avisar(this, QString::fromStdString(mix_->ErrorStr), TIcono::Advertencia);
        LeerQue();
        CalcDif();
        Refrescar(1);
        Orden[0] = 8;
        TituloClic(0, 4);
        ShowResultColumns(true);
        for (const char* a : {"acSol", "acSens", "acAporte", "acGuardarIns", "acMezcla", "acFrac", "acBatch"}) acciones_[a]->setEnabled(true);
    } catch (...) {
        ShowResultColumns(false);
        throw;
    }
}

void TfForDM::CalcDif()
{
    Currency dif = valor_ - valorPrev_;
    QString texto;
    const bool peso = R.Base == 1;
    if (valorPrev_ != Currency()) {
        const Currency pct = Currency::FromDoubleOr(dif.ToDouble() / valorPrev_.ToDouble() * 100.0, Currency());
        if (peso) dif = Currency::FromDoubleOr(dif.ToDouble() * R.Peso, Currency());
        texto = QStringLiteral("%1 (%2%)").arg(Fijo4(dif.ToDouble()), QLocale().toString(pct.ToDouble(), 'f', 2));
    } else {
        if (peso) dif = Currency::FromDoubleOr(dif.ToDouble() * R.Peso, Currency());
        texto = Fijo4(dif.ToDouble());
    }
    QLabel* l = etiquetas_["lbDif"];
    l->setText(texto);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, dif == Currency() ? QColor(Qt::black) : dif > Currency() ? QColor(Qt::red) : QColor(Qt::blue));
    l->setPalette(p);
    for (const char* n : {"lbAnteriorT", "lbAnterior", "lbDifT", "lbDif"}) etiquetas_[n]->setVisible(true);
}

void TfForDM::ShowResultColumns(bool Show)
{
    resultados_ = Show;
    grids_[0]->setColumnHidden(TLimitesFormula::cResul, !Show);
    grids_[0]->setColumnHidden(TLimitesFormula::cAF, !Show);
    grids_[1]->setColumnHidden(TLimitesFormula::cResul, !Show);
}

// ---- Ingredient restrictions ----

void TfForDM::AgregarRI()
{
    if (!SelInsumosGrupo(dm_, R.IdG, R.tIdM, true, this)) return;
    int ultimo = 0;
    try {
        RecorrerElegidos(dm_, [&](int id, const QString& nombre) {
            Currency mn, mx = Currency::FromInt(100);
            if (edtR_->EditRestriccion(nombre, mn, mx)) {
                dm_.NuevaRI(R.tIdM, id, mn, mx);
                ultimo = id;
            }
        });
    } catch (...) {
        Refrescar(0, ultimo);
        throw;
    }
    Refrescar(0, ultimo);
}

void TfForDM::EditarRI()
{
    const int id = ClaveActual(0);
    if (id < 0) return;
    Currency mn = LeerMoneda(Campo(0, TLimitesFormula::cMin)), mx = LeerMoneda(Campo(0, TLimitesFormula::cMax));
    const int est = Campo(0, TLimitesFormula::cUsar).toInt();
    const Currency resul = LeerMoneda(Campo(0, TLimitesFormula::cResul));
    if (est == esBajoMinimo || est == esIgualRota) edtR_->LimMin = resul;
    if (est == esSobreMaximo || est == esIgualRota) edtR_->LimMax = resul;
    const QString nombre = Campo(0, TLimitesFormula::cNombre).toString();
    bool ok = false;
    try {
        ok = useCons_ ? edtR_->EditRestriccionP(nombre, consumo_, mn, mx) : edtR_->EditRestriccion(nombre, mn, mx);
    } catch (...) {
        edtR_->LimMin = edtR_->LimMax = Currency();
        throw;
    }
    edtR_->LimMin = edtR_->LimMax = Currency();
    if (!ok) return;
    dm_.EditarRI(R.tIdM, id, mn, mx);
    Refrescar(0);
}

void TfForDM::EliminarRI()
{
    const int id = ClaveActual(0);
    if (id < 0) return;
    dm_.EliminarRI(R.tIdM, id);
    Refrescar(0);
}

void TfForDM::PrecioRI()
{
    const int id = ClaveActual(0);
    if (id < 0) return;
    const QVariant actual = Campo(0, TLimitesFormula::cValor);
    const auto v = PedirNumero(this, QStringLiteral("Cambiar precio del insumo ") + Campo(0, TLimitesFormula::cNombre).toString(),
                               QStringLiteral("Ingrese el nuevo valor:"),
                               actual.isNull() ? QStringLiteral("0.0000") : Fijo4(LeerMoneda(actual).ToDouble()));
    if (!v) return;
    // Read in single precision, as typed numbers are.
    const Currency precio = Currency::FromDoubleOr(static_cast<double>(static_cast<float>(v->ToDouble())), Currency());
    if (actual.isNull())
        dm_.AddValor(id, R.Precio, precio);
    else
        dm_.CambiarValor(id, R.Precio, precio);
    Refrescar(0);
}

// ---- Nutrient restrictions ----

void TfForDM::AgregarRN()
{
    if (!SelNutrientesGrupo(dm_, R.IdG, R.tIdM, this)) return;
    int ultimo = 0;
    try {
        RecorrerElegidos(dm_, [&](int id, const QString& nombre) {
            Currency mn, mx;
            if (edtR_->EditRestriccionN(nombre, mn, mx)) {
                dm_.NuevaRN(R.tIdM, id, mn, mx);
                ultimo = id;
            }
        });
    } catch (...) {
        Refrescar(1, ultimo);
        throw;
    }
    Refrescar(1, ultimo);
}

void TfForDM::EditarRN()
{
    const int id = ClaveActual(1);
    if (id < 0) return;
    Currency mn = LeerMoneda(Campo(1, TLimitesFormula::cMin)), mx = LeerMoneda(Campo(1, TLimitesFormula::cMax));
    const int est = Campo(1, TLimitesFormula::cUsar).toInt();
    const Currency resul = LeerMoneda(Campo(1, TLimitesFormula::cResul));
    if (est == esBajoMinimo || est == esIgualRota) edtR_->LimMin = resul;
    if (est == esSobreMaximo || est == esIgualRota) edtR_->LimMax = resul;
    const bool ok = edtR_->EditRestriccionN(Campo(1, TLimitesFormula::cNombre).toString(), mn, mx);
    edtR_->LimMin = edtR_->LimMax = Currency();
    if (!ok) return;
    dm_.EditarRN(R.tIdM, id, mn, mx);
    Refrescar(1);
}

void TfForDM::EliminarRN()
{
    const int id = ClaveActual(1);
    if (id < 0) return;
    dm_.EliminarRN(R.tIdM, id);
    Refrescar(1);
}

void TfForDM::FactorizarRN()
{
    const QVariant minimo = Campo(1, TLimitesFormula::cMin);
    if (minimo.isNull() || LeerMoneda(minimo) == Currency()) return;
    const auto v = PedirNumero(this, QStringLiteral("Factorizar"), QStringLiteral("Ingrese el nuevo valor de la restricción:"), {});
    if (!v || *v <= Currency()) return;
    dm_.Factorizar(R.tIdM, DivSegura(v->ToDouble(), LeerMoneda(minimo).ToDouble()));
    Refrescar(1);
}

void TfForDM::InspeccionarRN()
{
    const int n = ClaveActual(1);
    if (!mix_ || n < 0 || !Contiene(mix_->NutSolError, n)) return;
    const Currency minimo = LeerMoneda(Campo(1, TLimitesFormula::cMin));
    const Currency resul = LeerMoneda(Campo(1, TLimitesFormula::cResul));
    QString nombre;
    Currency c;
    const int ins = SelInsumoAporte(dm_, R.IdG, n, minimo, nombre, c, this);
    if (ins < 0) return;
    // The share of the ingredient that covers the shortfall.
    const Currency need = Currency::FromDoubleOr(DivSegura((minimo - resul).ToDouble(), c.ToDouble()) * 100.0, Currency());
    QSqlQuery q = dm_.Sql(QStringLiteral("SELECT \"Min\", \"Max\", Resul, Usar FROM TRI WHERE IdF = ? AND IdI = ?"), {R.tIdM, ins});
    if (q.next()) {
        const Currency mn = LeerMoneda(q.value(0)), mx = LeerMoneda(q.value(1)), res = LeerMoneda(q.value(2));
        const bool enUso = q.value(3).toInt() != 0;
        q.finish();
        if (!enUso) dm_.SeleccionarRI(R.tIdM, ins);
        if (res + need > mx) {
            dm_.EditarRI(R.tIdM, ins, mn, res + need);
            Refrescar(0, ins);
        } else if (!enUso) {
            Refrescar(0, ins);
        }
    } else {
        q.finish();
        dm_.NuevaRI(R.tIdM, ins, Currency(), need);
        Refrescar(0, ins);
    }
}

void TfForDM::CopiarListaInsumos()
{
    const int g = q_->que().value(QStringLiteral("IdG")).toInt();
    const int f = SelFormulaInsumos(dm_, g, this);
    if (f < 0) return;
    dm_.CopiarFormulaDesde(f, R.tIdM, true);
    InsCatError = dm_.CheckInsEnGrupo(R.tIdM, R.IdG);
    Refrescar(0);
}

void TfForDM::CopiarListaNutrientes()
{
    const int g = q_->que().value(QStringLiteral("IdG")).toInt();
    const int f = SelFormulaNutrientes(dm_, g, this);
    if (f < 0) return;
    dm_.CopiarFormulaDesde(f, R.tIdM, false);
    NutCatError = dm_.CheckNutEnGrupo(R.tIdM, R.IdG);
    Refrescar(1);
}

// ---- Clipboard ----

namespace {
// Hides the given model columns while copying, so they are not written.
void CopiarSin(TGridOV& g, std::initializer_list<int> ocultas)
{
    g.Suspender();
    QList<int> cambiadas;
    for (int c : ocultas)
        if (!g.isColumnHidden(c)) {
            g.setColumnHidden(c, true);
            cambiadas << c;
        }
    struct Restaurar {
        TGridOV& g;
        QList<int>& c;
        ~Restaurar()
        {
            for (int x : c) g.setColumnHidden(x, false);
            g.Reanudar();
        }
    } r{g, cambiadas};
    CopyGridToClip(g);
}
}  // namespace

namespace {
// Pasted limits on working copy F: a name already restricted is edited, a
// library name is added as a used restriction, anything else skipped.
void PegarLimites(TdmOV4& dm, int F, const QList<TFilaLimite>& filas, bool insumos)
{
    const QString buscar = insumos
        ? QStringLiteral("SELECT TRI.IdI FROM TRI JOIN Ins ON Ins.Id = TRI.IdI WHERE TRI.IdF = ? AND Ins.Nombre = ?")
        : QStringLiteral("SELECT TRN.IdN FROM TRN JOIN Nut ON Nut.Id = TRN.IdN WHERE TRN.IdF = ? AND Nut.Nombre = ?");
    for (const TFilaLimite& f : filas) {
        QSqlQuery q = dm.Sql(buscar, {F, f.nombre});
        if (q.next()) {
            const int id = q.value(0).toInt();
            insumos ? dm.EditarRI(F, id, f.minimo, f.maximo) : dm.EditarRN(F, id, f.minimo, f.maximo);
            continue;
        }
        const int id = insumos ? dm.GetIdInsumo(f.nombre) : dm.GetIdNutriente(f.nombre);
        if (id == 0) continue;
        insumos ? dm.NuevaRI(F, id, f.minimo, f.maximo) : dm.NuevaRN(F, id, f.minimo, f.maximo);
    }
}
}  // namespace

void TfForDM::RInsCopy() { CopiarSin(*grids_[0], {TLimitesFormula::cUsar, TLimitesFormula::cValor}); }
void TfForDM::RNutCopy() { CopiarSin(*grids_[1], {TLimitesFormula::cUsar, TLimitesFormula::cValor}); }

void TfForDM::RInsPaste()
{
    const QString t = QGuiApplication::clipboard()->text();
    try {
        PegarLimites(dm_, R.tIdM, LeerLimitesInsumos(t, QLocale::system()), true);
    } catch (...) {
        Refrescar(0, -2);
        throw;
    }
    Refrescar(0, -2);
}

void TfForDM::RNutPaste()
{
    const QString t = QGuiApplication::clipboard()->text();
    try {
        PegarLimites(dm_, R.tIdM, LeerLimitesNutrientes(t, QLocale::system()), false);
    } catch (...) {
        Refrescar(1, -2);
        throw;
    }
    Refrescar(1, -2);
}

// ---- Results ----

namespace {
void SinReporte(QWidget* w)
{
    Preguntas().Avisar(w, QStringLiteral("Este reporte no está disponible en esta versión."), TIcono::Advertencia);
}
}  // namespace

void TfForDM::acVerSolucion()
{
    if (!mix_) return;
    QAction* a = acciones_["acSol"];
    a->setEnabled(false);
    struct Habilitar {
        QAction* a;
        ~Habilitar() { a->setEnabled(true); }
    } h{a};
    auto& r = ReportesFormula();
    if (!r.Solucion) return SinReporte(this);
    r.Solucion(*mix_, *q_);
}

void TfForDM::acFraccionada()
{
    if (!mix_) return;
    auto& r = ReportesFormula();
    if (!r.Fraccionada) return SinReporte(this);
    r.Fraccionada(*mix_, *q_);
}

void TfForDM::acSensibilidades()
{
    if (!mix_) return;
    auto& r = ReportesFormula();
    if (!r.Sensibilidades) return SinReporte(this);
    r.Sensibilidades(*mix_);
}

void TfForDM::acAporte()
{
    if (!mix_) return;
    auto& r = ReportesFormula();
    if (!r.Aporte) return SinReporte(this);
    r.Aporte(*mix_);
}

void TfForDM::acBatchExecute()
{
    if (!mix_) return;
    float monto = 0;
    int tipo = 0, base = 0;
    if (!PedirLote(monto, tipo, base, this)) return;
    auto& r = ReportesFormula();
    auto& f = base == 1 ? r.LoteMS : r.Lote;
    if (!f) return SinReporte(this);
    f(*mix_, *q_, tipo, monto);
}

void TfForDM::acGuardarInsumo()
{
    if (!mix_) return;
    const auto nombre = Preguntas().Entrada(this, QStringLiteral("Guardar como insumo"), QStringLiteral("Ingrese el nombre del nuevo insumo:"),
                                            edNombre_->text());
    if (!nombre || nombre->isEmpty()) return;
    const int id = dm_.NuevoInsumo(*nombre);
    mix_->SaveToIns(id);
}

void TfForDM::acCrearMezcla()
{
    TMezclaData MezclaActual;
    MezclaActual.Precio = R.Precio;
    MezclaActual.IdG = R.IdG;
    MezclaActual.StrGrupo = R.StrGrupo;
    MezclaActual.IdM = dm_.CrearMezcla(R.tIdM, R.IdG, R.Precio, edNombre_->text());
    AbrirMezcla(MezclaActual);
}

// ---- Closing ----

void TfForDM::closeEvent(QCloseEvent* e)
{
    if (!cerrado_ && q_) {
        cerrado_ = true;
        Proteger(this, [&] {
            if (GuardarAlSalir()) dm_.GuardarFormulaTemporal(R.tIdM, R.IdM);
        });
        for (auto* l : listas_) l->Cerrar();
        PublicarAPrincipal(EPeticionPrincipal::ppRefrescarGrupo);
        CloseMix();
    }
    TVentanaMDI::closeEvent(e);
}

// ---- Animal requirements ----

void TfForDM::acRequerimientos()
{
    // The weight as shown, in kilograms of dry matter.
    const double escala = cbUnidad_->currentIndex() == 1 ? 1000.0 : 1.0;
    const double kg = useCons_ ? LeerMonedaUsuario(edConsumo_->text()).ToDouble() / escala : 0.0;
    TfRequerimientos d(dm_, R.IdM, R.IdG, R.tIdM, kg, this);
    if (Preguntas().Ejecutar(d) != QDialog::Accepted) return;
    const QStringList sin = d.Aplicar();
    if (d.LlevarPeso()) {
        rgUseCons_->button(1)->setChecked(true);
        edConsumo_->setText(QLocale::system().toString(d.Consumo() * escala, 'f', 2));
        PostQue();
    }
    Refrescar(1);
    if (!sin.isEmpty())
        Preguntas().Avisar(this, QStringLiteral("Sin nutriente de la fórmula, no se aplicaron: ") + sin.join(QStringLiteral(", ")),
                           TIcono::Informacion);
}

}  // namespace ovira
