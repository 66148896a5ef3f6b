#include "ui/formula/fbarrido.h"

#include "reports/barrido.h"
#include "ui/comun/preguntas.h"
#include "ui/formula/numeros.h"
#include "ui/library/portapapeles.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ovira {

namespace {
QString Texto(const std::string& s) { return QString::fromStdString(s); }
QString Cifra(Currency c) { return Fijo4(c.ToDouble()); }

QString Nombres(const TLineasFormula& f, const std::vector<int>& v)
{
    QStringList s;
    for (int i : v) s << Texto(f.insumos[static_cast<std::size_t>(i)].Nombre);
    return s.join(QStringLiteral(", "));
}

// A chart whose x axis spans the sweep's range, with a y axis from the data.
// Both charts get legends and y labels of the same width, so that their plot
// areas, one over the other, share the x axis.
QChart* NuevoGrafico(const QString& titulo, const QString& tituloY, const QString& formatoY, double desde, double hasta)
{
    constexpr double kAnchoLeyenda = 240;
    auto* c = new QChart;
    c->setTitle(titulo);
    // Axis labels with the program's decimal separator.
    c->setLocale(QLocale());
    c->setLocalizeNumbers(true);
    c->legend()->setAlignment(Qt::AlignRight);
    c->legend()->setMinimumWidth(kAnchoLeyenda);
    c->legend()->setMaximumWidth(kAnchoLeyenda);
    auto* x = new QValueAxis(c);
    x->setRange(desde, hasta);
    x->setLabelFormat(QStringLiteral("%.4g"));
    auto* y = new QValueAxis(c);
    y->setTitleText(tituloY);
    y->setLabelFormat(formatoY);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    return c;
}

void Agregar(QChart* c, QAbstractSeries* s)
{
    c->addSeries(s);
    for (QAbstractAxis* a : c->axes()) s->attachAxis(a);
}
}  // namespace

TfBarrido::TfBarrido(TLineasFormula lineas, TResultadoBarrido resultado, QString formula, QString grupo, TInfoArchivo archivo,
                     QWidget* parent)
    : QWidget(parent), f_(std::move(lineas)), r_(std::move(resultado)), formula_(std::move(formula)), grupo_(std::move(grupo)),
      archivo_(std::move(archivo))
{
    setObjectName(QStringLiteral("fBarrido"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Barrido: %1 — %2").arg(Texto(TituloParametro(f_, r_.parametro)), formula_));
    resize(900, 700);
    auto* v = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto* aviso = new QLabel(this);
    aviso->setObjectName(QStringLiteral("lbAviso"));
    if (r_.cancelado) aviso->setText(tr("Barrido cancelado: %1 de %2 pasos.").arg(r_.puntos.size()).arg(r_.pasos));
    barra->addWidget(aviso, 1);
    auto* copiar = new QPushButton(tr("&Copiar"), this);
    copiar->setObjectName(QStringLiteral("btCopiar"));
    auto* reporte = new QPushButton(tr("Ver reporte"), this);
    reporte->setObjectName(QStringLiteral("btReporte"));
    auto* cerrar = new QPushButton(tr("C&errar"), this);
    cerrar->setObjectName(QStringLiteral("btCerrar"));
    barra->addWidget(copiar);
    barra->addWidget(reporte);
    barra->addWidget(cerrar);
    v->addLayout(barra);

    auto* split = new QSplitter(Qt::Vertical, this);
    for (auto*& vista : vistas_) {
        vista = new QChartView(split);
        vista->setRenderHint(QPainter::Antialiasing);
        vista->setMinimumHeight(180);
        split->addWidget(vista);
    }
    vistas_[0]->setObjectName(QStringLiteral("grCosto"));
    vistas_[1]->setObjectName(QStringLiteral("grInsumos"));
    auto* abajo = new QSplitter(Qt::Horizontal, split);
    puntos_ = new QTableWidget(abajo);
    puntos_->setObjectName(QStringLiteral("tbPuntos"));
    quiebres_ = new QTableWidget(abajo);
    quiebres_->setObjectName(QStringLiteral("tbQuiebres"));
    abajo->addWidget(puntos_);
    abajo->addWidget(quiebres_);
    abajo->setStretchFactor(0, 3);
    abajo->setStretchFactor(1, 1);
    split->addWidget(abajo);
    v->addWidget(split, 1);

    Graficos();
    Tablas();
    connect(copiar, &QPushButton::clicked, this, [this] { Copiar(); });
    connect(reporte, &QPushButton::clicked, this, [this] { Proteger(this, [&] { VerReporte(); }); });
    connect(cerrar, &QPushButton::clicked, this, [this] {
        if (auto* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow")) sub->close();
        else close();
    });
}

void TfBarrido::Graficos()
{
    const double desde = r_.desde.ToDouble(), hasta = r_.hasta.ToDouble();
    const QString eje = Texto(TituloParametro(f_, r_.parametro));
    QChart* costo = NuevoGrafico(tr("Costo de la ración"), tr("Costo"), QStringLiteral("%.3f"), desde, hasta);
    QChart* insumos = NuevoGrafico(tr("Inclusión de los insumos"), tr("% de la MS"), QStringLiteral("%5.1f"), desde, hasta);
    insumos->axes(Qt::Horizontal).first()->setTitleText(eje);

    // Costs: the steps the engine solved (an impossible step's alternative
    // ration has a cost too, but is no answer: its point is left out).
    auto* fresca = new QLineSeries;
    fresca->setName(tr("Costo base fresca"));
    auto* seca = new QLineSeries;
    seca->setName(tr("Costo por kg de MS"));
    double bajo = std::numeric_limits<double>::max(), alto = std::numeric_limits<double>::lowest();
    for (const TPuntoBarrido& p : r_.puntos) {
        if (!p.resuelto || !p.optima) continue;
        fresca->append(p.valor.ToDouble(), p.costo.ToDouble());
        seca->append(p.valor.ToDouble(), p.costoMS.ToDouble());
        bajo = std::min({bajo, p.costo.ToDouble(), p.costoMS.ToDouble()});
        alto = std::max({alto, p.costo.ToDouble(), p.costoMS.ToDouble()});
    }
    if (bajo > alto) bajo = 0, alto = 1;
    const double margen = std::max(1e-4, (alto - bajo) * 0.05);
    costo->axes(Qt::Vertical).first()->setRange(bajo - margen, alto + margen);
    Agregar(costo, fresca);
    Agregar(costo, seca);

    for (int i : r_.InsumosQueEntran()) {
        auto* s = new QLineSeries;
        s->setName(Texto(f_.insumos[static_cast<std::size_t>(i)].Nombre));
        for (const TPuntoBarrido& p : r_.puntos)
            if (p.resuelto && p.optima) s->append(p.valor.ToDouble(), p.resultado[static_cast<std::size_t>(i)].ToDouble());
        Agregar(insumos, s);
    }
    insumos->axes(Qt::Vertical).first()->setRange(0, 100);

    // The breakpoints: a dashed vertical line on both charts.
    for (QChart* c : {costo, insumos}) {
        auto* y = static_cast<QValueAxis*>(c->axes(Qt::Vertical).first());
        bool primero = true;
        for (const TQuiebre& q : r_.quiebres) {
            auto* s = new QLineSeries;
            s->setObjectName(QStringLiteral("quiebre"));
            s->setName(tr("Quiebre"));
            QPen pen(Qt::gray, 1, Qt::DashLine);
            s->setPen(pen);
            s->append(q.valor.ToDouble(), y->min());
            s->append(q.valor.ToDouble(), y->max());
            Agregar(c, s);
            // One legend entry for all of them.
            if (!primero) c->legend()->markers(s).first()->setVisible(false);
            primero = false;
        }
    }
    vistas_[0]->setChart(costo);
    vistas_[1]->setChart(insumos);
}

void TfBarrido::Tablas()
{
    const std::vector<int> entran = r_.InsumosQueEntran();
    QStringList titulos{QStringLiteral("Valor"), tr("Costo base fresca"), tr("Costo por kg de MS"), tr("Solución")};
    for (int i : entran) titulos << Texto(f_.insumos[static_cast<std::size_t>(i)].Nombre) + tr(" % MS");
    puntos_->setColumnCount(titulos.size());
    puntos_->setHorizontalHeaderLabels(titulos);
    puntos_->setRowCount(static_cast<int>(r_.puntos.size()));
    puntos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    puntos_->setSelectionBehavior(QAbstractItemView::SelectRows);
    puntos_->verticalHeader()->setVisible(false);
    auto numero = [](const QString& t) {
        auto* it = new QTableWidgetItem(t);
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return it;
    };
    for (int k = 0; k < puntos_->rowCount(); ++k) {
        const TPuntoBarrido& p = r_.puntos[static_cast<std::size_t>(k)];
        puntos_->setItem(k, 0, numero(Cifra(p.valor)));
        if (!p.resuelto) {
            puntos_->setItem(k, 3, new QTableWidgetItem(tr("Error: %1").arg(Texto(p.mensaje))));
            continue;
        }
        puntos_->setItem(k, 1, numero(Cifra(p.costo)));
        puntos_->setItem(k, 2, numero(Cifra(p.costoMS)));
        auto* estado = new QTableWidgetItem(p.optima ? tr("Óptima") : tr("Imposible"));
        if (!p.optima) {
            estado->setForeground(Qt::red);
            estado->setToolTip(NumerosDelMensaje(Texto(p.mensaje)));
        }
        puntos_->setItem(k, 3, estado);
        for (std::size_t c = 0; c < entran.size(); ++c)
            puntos_->setItem(k, 4 + static_cast<int>(c), numero(Cifra(p.resultado[static_cast<std::size_t>(entran[c])])));
    }
    puntos_->resizeColumnsToContents();

    quiebres_->setColumnCount(3);
    quiebres_->setHorizontalHeaderLabels({tr("Desde"), tr("Entran"), tr("Salen")});
    quiebres_->setRowCount(static_cast<int>(r_.quiebres.size()));
    quiebres_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quiebres_->verticalHeader()->setVisible(false);
    for (int k = 0; k < quiebres_->rowCount(); ++k) {
        const TQuiebre& q = r_.quiebres[static_cast<std::size_t>(k)];
        quiebres_->setItem(k, 0, numero(Cifra(q.valor)));
        quiebres_->setItem(k, 1, new QTableWidgetItem(Nombres(f_, q.entran)));
        quiebres_->setItem(k, 2, new QTableWidgetItem(Nombres(f_, q.salen)));
    }
    quiebres_->resizeColumnsToContents();
}

void TfBarrido::Copiar()
{
    // Numbers in the user's locale, as the grids copy them.
    const QLocale local = QLocale();
    QStringList titulos;
    for (int c = 0; c < puntos_->columnCount(); ++c) titulos << puntos_->horizontalHeaderItem(c)->text();
    QList<QStringList> filas;
    const std::vector<int> entran = r_.InsumosQueEntran();
    for (const TPuntoBarrido& p : r_.puntos) {
        QStringList f{TextoNumero(p.valor.ToDouble(), local)};
        if (!p.resuelto) {
            f << QString() << QString() << tr("Error: %1").arg(Texto(p.mensaje));
            for (std::size_t c = 0; c < entran.size(); ++c) f << QString();
        } else {
            f << TextoNumero(p.costo.ToDouble(), local) << TextoNumero(p.costoMS.ToDouble(), local)
              << (p.optima ? tr("Óptima") : tr("Imposible"));
            for (int i : entran) f << TextoNumero(p.resultado[static_cast<std::size_t>(i)].ToDouble(), local);
        }
        filas << f;
    }
    QGuiApplication::clipboard()->setText(TextoTabla(titulos, filas));
}

QString TfBarrido::VerReporte()
{
    return PrintBarridoXLS({formula_.toStdString(), grupo_.toStdString(), &f_, &r_, archivo_});
}

}  // namespace ovira
