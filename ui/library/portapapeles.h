#pragma once
// The clipboard exchange of the list windows: the tab-separated text that
// copy writes and the readers of pasted text.
//
// The text functions below are pure (a QString and a QLocale in, rows out),
// so they can be driven without widgets or a database; the widget glue at
// the end of the file puts grid rows on the clipboard and marks them.

#include "core/currency.h"
#include "ui/library/cifras.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

class QTableView;
class QWidget;

namespace ovira {

// ---- Text format ----

// Lines at CR, LF or CR LF; a final line break adds no empty line.
QStringList LineasTexto(const QString& texto);
// Fields of one line at every tab; a field that begins with a double quote
// runs to its closing quote (a doubled quote reads as one). An empty line
// has no fields.
QStringList CamposLinea(const QString& linea);
// Both at once: one entry per line, its fields.
QList<QStringList> LeerTabla(const QString& texto);

// The text every dialog shows when it refuses a typed number (its Spanish
// source: shown through TituloPortapapeles).
inline constexpr const char* kNoEsNumero = QT_TRANSLATE_NOOP("Portapapeles", "El dato ingresado no es un valor numérico.");

// The titles of the copied columns that paste recognises. The grids show
// them translated (TituloPortapapeles); paste skips a title line in Spanish or in
// the language shown, so a list copied under either pastes back as it was.
inline constexpr const char* kTituloNombre = QT_TRANSLATE_NOOP("Portapapeles", "Nombre");
inline constexpr const char* kTituloUnidad = QT_TRANSLATE_NOOP("Portapapeles", "Unidad");
inline constexpr const char* kTituloInsumo = QT_TRANSLATE_NOOP("Portapapeles", "Insumo");
inline constexpr const char* kTituloNutriente = QT_TRANSLATE_NOOP("Portapapeles", "Nutriente");
inline constexpr const char* kTituloMaximaResultado = QT_TRANSLATE_NOOP("Portapapeles", "R. Máxima");
inline constexpr const char* kTituloPrecio = QT_TRANSLATE_NOOP("Portapapeles", "Precio");
// One of the texts above in the user's language.
QString TituloPortapapeles(const char* texto);
// Whether a pasted field is the title `texto`, in Spanish or translated.
bool EsTitulo(const QString& campo, const char* texto);
// A number as copy writes it: fixed notation with up to ten decimals and
// no trailing zeros (never an exponent), the locale's decimal separator, no
// grouping.
QString TextoNumero(double valor, const QLocale& locale);
// The copied text: the title line, then one line per row; every field is
// followed by a tab and every line by CR LF.
QString TextoTabla(const QStringList& titulos, const QList<QStringList>& filas);

// ---- Readers ----

// A line to act on, numbered from 0 in the pasted text.
struct TFilaNombre {
    int linea = 0;
    QString nombre;
    QString unidad;  // nutrient names only: field 1
    bool operator==(const TFilaNombre&) const = default;
};
struct TFilaValor {
    int linea = 0;
    QString nombre;
    Currency valor;
    bool operator==(const TFilaValor&) const = default;
};

// A pasted line left out because its number was refused (a field with
// digits that does not read, such as "1.250" in Spanish): its line, field
// 0, and why. Fields without digits (titles, words) are left out silently.
struct TRechazo {
    int linea = 0;
    QString nombre;
    QString motivo;
    bool operator==(const TRechazo&) const = default;
};
// The number of a pasted field, noting a refusal of a field with digits.
std::optional<Currency> NumeroPegado(const QStringList& campos, int linea, int columna, const QLocale& locale,
                                     QList<TRechazo>* rechazos);

// Ingredient names (field 0) of the lines with at least two fields. The
// title line that copy writes (line 0 being exactly "Nombre" and an empty
// field) is skipped, so copying a list and pasting it back adds nothing.
QList<TFilaNombre> LeerNombresInsumos(const QString& texto);
// Nutrient names and units (fields 0 and 1) of the lines with at least two
// fields; the copied title line "Nombre", "Unidad" is skipped.
QList<TFilaNombre> LeerNombresNutrientes(const QString& texto);
// Name (field 0) and value (field 1, LeerNumero) of the lines with at
// least two fields whose value reads; others, the title line among them
// ("Valor" does not convert), are left out.
QList<TFilaValor> LeerValores(const QString& texto, const QLocale& locale, QList<TRechazo>* rechazos = nullptr);

// A line of formula limits: the item's name, its minimum and its maximum
// (0 for none).
struct TFilaLimite {
    int linea = 0;
    QString nombre;
    Currency minimo;
    Currency maximo;
    bool operator==(const TFilaLimite&) const = default;
};
// Formula ingredient limits: a title line whose field 0 is "Insumo" is
// skipped, and when its field 3 is "R. Máxima" (the result column was
// copied) the maximum is field 3, else field 2; the minimum is field 1.
// A title whose field 1 is "Precio" (or, for nutrients, "Unidad": the grid
// copied as shown) moves the limits one field to the right.
// Lines with too few fields, or whose minimum or maximum does not read
// (LeerNumero), are left out; an empty maximum leaves the line out.
QList<TFilaLimite> LeerLimitesInsumos(const QString& texto, const QLocale& locale, QList<TRechazo>* rechazos = nullptr);
// Formula nutrient limits: the same with the title "Nutriente"; an empty
// maximum reads as 0 (no maximum).
QList<TFilaLimite> LeerLimitesNutrientes(const QString& texto, const QLocale& locale, QList<TRechazo>* rechazos = nullptr);

// ---- Widget glue ----

// The role a model answers with a cell's copy text when its display text
// is not it (currency columns shown with four decimals).
constexpr int kRolCopia = Qt::UserRole + 77;

// CopyGridToClip: puts the title line and the marked rows of the grid, in
// list order, on the clipboard; only the title line with no marked row.
// Screen updates are suspended meanwhile when the view is a TGridOV.
void CopyGridToClip(QTableView& g);
// The same text, without the clipboard.
QString TextoGrid(QTableView& g);
// SelectAllGrid: marks every row, keeping the current one.
void SelectAllGrid(QTableView& g);

// The clipboard's text ("" when it holds none).
QString TextoPortapapeles();

// Tells the user which pasted lines were left out and why (nothing when
// none was).
void AvisarRechazos(QWidget* padre, const QList<TRechazo>& rechazos);

}  // namespace ovira
