#pragma once
// What every spreadsheet report shares: the constants and texts, the palette
// and cell styles, the page head (banner, title, information block), the
// number texts of the user's locale, the file names and the saving and
// opening of the finished workbook.

#include "core/currency.h"
#include "xls/workbook.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// The reports' texts in the user's language (Spanish in the sources).
class Reportes {
    Q_DECLARE_TR_FUNCTIONS(Reportes)
};

namespace ovira {

class TdmOVD;

// A text marked QT_TRANSLATE_NOOP("Reportes", ...) in the user's language,
// as the workbook writes it; any other text comes back as it is.
inline std::string Traducido(const char* texto) { return Reportes::tr(texto).toStdString(); }

// A report that could not be made or saved; the text is shown to the user.
class EReporte : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- constants ----
inline constexpr const char* UnidadPeso = "Kg";
// The tonne: "TM" in Spanish, "t" in English and Portuguese.
inline constexpr const char* UnidadTM = QT_TRANSLATE_NOOP("Reportes", "TM");
inline constexpr float PesoTM = 1000.0f;
// Unit of a formula's amounts by its basis: 0 percentage, 1 weight.
inline constexpr const char* UnidadBase[2] = {"%", "Kg"};
// Word of the solution titles, by the engine's SolOpt flag.
inline constexpr const char* TipoSolucion[2] = {QT_TRANSLATE_NOOP("Reportes", "ALTERNA"),
                                                QT_TRANSLATE_NOOP("Reportes", "ÓPTIMA")};
// The application's title line of every banner.
inline constexpr const char* kTituloAplicacion =
    QT_TRANSLATE_NOOP("Reportes", "Ovira DM iT — Formulación de raciones al mínimo costo");

// UnidadBase of a basis code (anything but 1 is the percentage basis).
inline const char* UnidadDeBase(int base) { return UnidadBase[base == 1 ? 1 : 0]; }

// ---- colours ----
// Palette entries every workbook redefines before writing a cell.
inline constexpr int kIdxGrisNumero = 2;    // #F2F2F2, number cells
inline constexpr int kIdxGrisNombre = 15;   // #D9D9D9, name cells
inline constexpr int kIdxAzulCabecera = 49; // #305496, heads and totals
inline constexpr int kIdxCeleste = 37;      // the format's own #99CCFF
inline constexpr std::uint32_t kRgbTextoTitulo = 0x1F4E78;
inline constexpr std::uint32_t kRgbFondoTitulo = 0x9BC2E6;
inline constexpr std::uint32_t kRgbAzulEtiqueta = 0x2F75B5;
inline constexpr std::uint32_t kRgbFondoInfo = 0xDDEBF7;
inline constexpr std::uint32_t kRgbBarraSeccion = 0x9C9C9C;
inline constexpr std::uint32_t kRgbRojo = 0xFF0000;
inline constexpr std::uint32_t kRgbAmarillo = 0xFFFF00;
inline constexpr std::uint32_t kRgbBlanco = 0xFFFFFF;
inline constexpr std::uint32_t kRgbNegro = 0x000000;

// ---- number formats ----
inline constexpr const char* kFmtCantidad = "0.0000";
inline constexpr const char* kFmtPesoTM = "#,##0.0000";
inline constexpr const char* kFmtDinero = "#,##0.00";

// A fill: a palette index (when indice > 0) or an RGB colour.
struct TRelleno {
    int indice = 0;
    std::uint32_t rgb = 0;
    static TRelleno Indice(int i) { return {i, 0}; }
    static TRelleno Rgb(std::uint32_t c) { return {0, c}; }
};

// ---- workbook and styles ----
// A new workbook without sheets, with the three palette entries set.
std::unique_ptr<TXLSWorkbook> NuevoLibro();
// A new sheet after the last one, with its name, column A 1.14 characters
// wide and row 3 alto points high; printed on A4, one page wide, centred
// between narrow margins.
IXLSWorksheet NuevaHoja(IXLSWorkbook& libro, const std::string& nombre, double alto3 = 21.5);
// Rows (1-based) printed again atop every page of a sheet that runs long:
// the column heads of its table.
void TitulosImpresion(IXLSWorksheet hoja, int primera, int ultima);
// Wide sheets print across the page.
void Apaisada(IXLSWorksheet hoja);
// Up to this many rows a sheet prints on one page, shrunk if need be (a
// sheet printed across the page holds fewer rows at a readable size).
inline constexpr int kFilasPorPagina = 55;
inline constexpr int kFilasPorPaginaApaisada = 36;

// The banner (the application's title line, right-aligned) and a title
// (centred on blue): 16 pt bold, merged across the range, smaller where the
// range is too narrow for the whole text. Set the range's column widths
// first.
void EstiloBanner(IXLSRange r);
void EstiloTitulo(IXLSRange r, const std::string& texto);
// B5:B9: the 2nd to 5th labels; the caller writes the 1st (document kind).
void EstiloEtiquetas(IXLSRange r);
void EstiloEtiqueta(IXLSRange r, double puntos = 11);
void EstiloInfo(IXLSRange r, TRelleno relleno, double puntos = 11);
// Column heads: 12 pt bold white, centred both ways.
void EstiloCabecera(IXLSRange r, TRelleno relleno, bool ajustar = false);
// Name cells: 11 pt on grey (or another palette entry). Once a name is
// written, its cell's AutoFitColumns widens the column to show it whole.
void EstiloNombre(IXLSRange r, int indice = kIdxGrisNombre);
// Number cells: 11 pt on light grey with a number format.
void EstiloNumero(IXLSRange r, const char* formato = kFmtCantidad);
// Total rows: 12 pt bold white on dark blue.
void EstiloTotal(IXLSRange r, const char* formato = kFmtCantidad);
// A section bar: a banner turned into a grey, centred bar with white text.
void EstiloBarraSeccion(IXLSRange r, const std::string& texto);
// Plain text in Calibri (sentences under a table).
void TextoCalibri(IXLSRange celda, const std::string& texto);

// A Currency value written as the number it stands for.
TXLSCurrency Dinero(Currency c);
// A computed value (a float reading, a sum of doubles) as the four-decimal
// number it is shown as: the nearest ten-thousandth, halves to even; a
// value past Currency's range stays as it is.
double CuatroDecimales(double valor);

// ---- texts of the user's locale ----
// The currency of a price item's unit: what comes before its "/" ("$" of
// "$/kg", "R$" of "R$/kg"); "$" when the unit names none. A price's unit
// is the library's own: it is never translated nor taken from the locale.
std::string SimboloMoneda(const QString& unidadPrecio);
// A money text with the locale's separators and two decimals, and the
// library's currency where the locale's currency format puts its own.
std::string TextoDinero(double valor, const std::string& moneda);
// A number with d decimals and the locale's separators ("%.2n").
std::string TextoNumero(double valor, int decimales);
// "%10.4f": fixed notation, right-aligned in ten characters.
std::string TextoFijo(double valor, int ancho, int decimales);
// A date and time in the locale's short date and long time format; Spanish
// unless the locale is English or Portuguese.
std::string TextoFecha(const QDateTime& fecha);
// A stored date text ('yyyy-MM-dd HH:mm:ss') as TextoFecha shows it; an
// empty or unreadable text stays as it is.
std::string TextoFechaGuardada(const std::string& guardada);
// A stored date text as a date-time; invalid when empty or unreadable.
QDateTime LeerFechaGuardada(const std::string& guardada);

// ---- the information block ----
// What the block takes from the data module: the open file and the settings.
struct TInfoArchivo {
    std::string baseDatos;   // the open database file's name, without its folder
    std::string formulador;  // "Formulador" of "Reportes", else the account's full name
    std::string moneda = "$";  // the currency of the group's price item
};
// precio: the price item of the document's group (TMezclaData.Precio).
TInfoArchivo InfoArchivo(TdmOVD& dm, int precio);

// The texts of rows 5 to 9 of a document.
struct TInfoDocumento {
    std::string etiqueta;  // kind of document: "Fórmula" or "Mezcla: ", translated
    std::string nombre;
    std::string fecha;     // already as text
    std::string grupo;
    TInfoArchivo archivo;
};
// Banner over B1 to the last column, title over B3 to the last column.
void CabezaHoja(IXLSWorksheet hoja, int ultimaColumna, const std::string& titulo);
// Labels in B5:B9 and values from column C to the last column, rows 5 to 9.
void BloqueInformacion(IXLSWorksheet hoja, int ultimaColumna, const TInfoDocumento& info, TRelleno relleno);
// The split block of the batch and sensitivity reports: name and date in
// rows 5 and 6 at 11 pt, database, group and formulator in rows 8 to 10 at
// 10 pt; values filled #DDEBF7.
void BloqueInformacionPartido(IXLSWorksheet hoja, int ultimaColumna, const TInfoDocumento& info);

// ---- file names, saving and opening ----
// prefix + yymmdd-hhnnss + ".xls"; an invalid date stamps the current time.
QString NombreReporte(const QString& prefijo, const QDateTime& fecha);

// Folder the reports are written into; empty (the default) is the user's
// temporary folder.
void SetCarpetaReportes(const QString& carpeta);
QString CarpetaReportes();

// Opens a finished report with the desktop. The desktop program installs
// one (reports/abrir_escritorio.h); without it, reports are only written.
using TAbridorReportes = void (*)(const QString& ruta);
void SetAbridorReportes(TAbridorReportes abridor);

// The path a report named FileName takes in carpeta: FileName itself when
// no file has it, else the first free name with "-2", "-3"… before ".xls".
// The name is taken at once (an empty file created only if none exists), so
// reports of one kind and second never replace each other, also when two
// programs write at the same time.
QString ReservarRutaReporte(const QString& carpeta, const QString& FileName);

// Saves the workbook into the reports folder under FileName (made unique by
// ReservarRutaReporte) and closes it;
// then hands the path to the desktop when a GUI program runs, an opener is
// installed and OVIRA_NO_OPEN is not "1". Answers the path. A file that
// cannot be saved raises EReporte with the reason, and nothing is opened.
QString AbrirXLS(IXLSWorkbook& Workbook, const QString& FileName);

}  // namespace ovira
