/*
 * Picks, saves and installs the program's language. At start, InstalarIdioma takes the saved value
 * from IdiomaGuardado (the user's file, then the program's file) and lets ElegirIdioma fall back
 * on the environment. It then loads Qt's and the program's translators, routes Qt-free text lookup
 * through TraducirConQt, sets the default locale and records the result for IdiomaInstalado.
 * GuardarIdioma stores a choice for the next start through EscribirIdioma, which rewrites one line
 * with ConIdioma and replaces the file whole.
 */
#include "core/idioma.h"

#include "core/archivo_acotado.h"
#include "core/ini_file.h"
#include "core/traduccion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTranslator>
#include <cctype>
#include <vector>

namespace ovira {

namespace {

// Handed to InstalarTraductor, so texts of code that does not use Qt go through the translators
// installed here; n selects the plural form.
std::string TraducirConQt(const char* contexto, const char* texto, int n)
{
    return QCoreApplication::translate(contexto, texto, nullptr, n).toStdString();
}

// Loads `nombre`.qm from `carpeta`; the translator belongs to the application.
void Cargar(QCoreApplication& app, const QString& nombre, const QString& carpeta)
{
    // Parented to the application, so a loaded translator lives as long as it does; one that fails
    // to load is deleted at once.
    auto* t = new QTranslator(&app);
    if (t->load(nombre, carpeta))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

// Spanish until InstalarIdioma runs.
QString g_idiomaInstalado = QString::fromLatin1(kIdiomaEspanol);

}  // namespace

QString IdiomaDeLocale(const QString& nombre)
{
    // "pt_BR.UTF-8@euro" -> "pt_br"
    QString s = nombre.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
    // Cuts at the first '.' and at the '@' found in the uncut text; indexOf gives -1 when absent,
    // and left(-1) keeps the whole string. Trace: "pt_br.utf-8@euro" -> "pt_br", and section 0
    // gives "pt", so every Portuguese country maps to pt_BR.
    s = s.left(s.indexOf(QLatin1Char('.'))).left(s.indexOf(QLatin1Char('@')));
    const QString lengua = s.section(QLatin1Char('_'), 0, 0);
    if (lengua == QLatin1String("es")) return QString::fromLatin1(kIdiomaEspanol);
    if (lengua == QLatin1String("en")) return QString::fromLatin1(kIdiomaIngles);
    if (lengua == QLatin1String("pt")) return QString::fromLatin1(kIdiomaPortugues);
    return {};
}

QString ElegirIdioma(const QString& ajuste, const LeerEntorno& entorno)
{
    if (QString i = IdiomaDeLocale(ajuste); !i.isEmpty()) return i;
    // Entries are tried in order; empty ones are skipped, and one naming none of the three moves
    // on to the next.
    const QString lista = QString::fromStdString(entorno("LANGUAGE"));
    for (const QString& nombre : lista.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QString i = IdiomaDeLocale(nombre); !i.isEmpty()) return i;
    // Only the first non-empty one of these decides: with LC_ALL=C and LANG=en_US the loop returns
    // Spanish at "C" and never reads LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string valor = entorno(variable);
        if (valor.empty()) continue;
        const QString i = IdiomaDeLocale(QString::fromStdString(valor));
        return i.isEmpty() ? QString::fromLatin1(kIdiomaEspanol) : i;
    }
    return QString::fromLatin1(kIdiomaEspanol);
}

QLocale LocaleDelIdioma(const QString& idioma, const QLocale& sistema)
{
    // English gets the en_US locale; Spanish and Portuguese use the language code itself.
    const QLocale propio(idioma == QLatin1String(kIdiomaIngles) ? QStringLiteral("en_US") : idioma);
    // A system in the same language keeps its country, so es_AR stays es_AR for Spanish.
    if (sistema.language() == propio.language()) return sistema;
    if (idioma == QLatin1String(kIdiomaEspanol) && sistema.language() == QLocale::C) return sistema;
    return propio;
}

QString ArchivoIniUsuario()
{
    // Built from the generic configuration folder and a fixed subfolder, not from the
    // application's name, so every program that links this finds the same file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Ovira DM iT/") +
           QString::fromLatin1(kArchivoIni);
}

QString IdiomaGuardado(const std::string& carpetaPrograma)
{
    TIniFile usuario;
    // The user's file wins only when its value names one of the three languages; a missing,
    // unreadable or unknown value falls through.
    if (usuario.Cargar(ArchivoIniUsuario().toStdString())) {
        const QString i = IdiomaDeLocale(QString::fromStdString(usuario.LeerTexto(kSeccionIdioma, kClaveIdioma, "")));
        if (!i.isEmpty()) return i;
    }
    return IdiomaDeLocale(QString::fromStdString(CargarConfiguracion(carpetaPrograma).Idioma));
}

std::string ConIdioma(const std::string& texto, const std::string& idioma)
{
    // One CRLF anywhere makes every output line end in CRLF.
    const bool crlf = texto.find("\r\n") != std::string::npos;
    const std::string linea = std::string(kClaveIdioma) + "=" + idioma;
    auto bajo = [](std::string s) {
        const auto a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
        s = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::vector<std::string> lineas;
    // Splits on LF and drops one trailing CR per line; a final line break gives no empty last
    // line, so "a\n" comes back as "a\n", and text without one gains one.
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t j = texto.find('\n', i);
        if (j == std::string::npos) j = texto.size();
        std::string l = texto.substr(i, j - i);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lineas.push_back(std::move(l));
        i = j + 1;
    }
    const std::string seccion = bajo(std::string("[") + kSeccionIdioma + "]");
    const std::string clave = bajo(kClaveIdioma);
    std::ptrdiff_t cabecera = -1;  // the section's first header line
    bool dentro = false, hecho = false;
    // dentro follows every header, so the key is sought in each copy of a repeated section, while
    // cabecera keeps the first copy for insertion.
    for (std::size_t i = 0; i < lineas.size() && !hecho; ++i) {
        const std::string b = bajo(lineas[i]);
        if (!b.empty() && b.front() == '[') {
            dentro = b == seccion;
            if (dentro && cabecera < 0) cabecera = static_cast<std::ptrdiff_t>(i);
        } else if (dentro && b.find('=') != std::string::npos && bajo(b.substr(0, b.find('='))) == clave) {
            lineas[i] = linea;  // the first occurrence is the one read
            hecho = true;
        }
    }
    // With the section present but the key absent, the line goes right after the first header;
    // with no such section, both are appended at the end.
    if (!hecho && cabecera >= 0) lineas.insert(lineas.begin() + cabecera + 1, linea);
    if (!hecho && cabecera < 0) {
        lineas.push_back(std::string("[") + kSeccionIdioma + "]");
        lineas.push_back(linea);
    }
    std::string salida;
    for (const std::string& l : lineas) salida += l + (crlf ? "\r\n" : "\n");
    return salida;
}

namespace {
// Writes the language into `ruta` through a temporary file, so that a failed
// write leaves the old file whole. Only a regular file is replaced: a
// settings file that is (or links to) a device, a pipe or a folder, or one
// too large to read, is left alone; replacing a link to a device would put
// a plain file in the device's place.
bool EscribirIdioma(const QString& ruta, const QString& idioma)
{
    const std::string nombre = QFile::encodeName(ruta).toStdString();
    if (!EsArchivoComunOFalta(nombre)) return false;
    const TLectura l = LeerArchivoAcotado(nombre, kMaximoAjustes);
    // Any other read state, such as a file too large, stops the write, so such a file is never
    // replaced by one holding only the language.
    if (l.estado != TEstadoLectura::Leido && l.estado != TEstadoLectura::NoExiste) return false;
    const std::string& texto = l.datos;
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QSaveFile s(ruta);
    if (!s.open(QIODevice::WriteOnly)) return false;
    const std::string nuevo = ConIdioma(texto, idioma.toStdString());
    s.write(nuevo.data(), static_cast<qint64>(nuevo.size()));
    // QSaveFile replaces the target only on commit, and commit returns false after a failed write,
    // leaving the old file.
    return s.commit();
}

bool SePuedeEscribir(const QString& ruta)
{
    const QFileInfo f(ruta);
    // An existing file also needs a writable folder, because QSaveFile replaces it by renaming a
    // temporary file created beside it.
    return f.exists() ? f.isWritable() && QFileInfo(f.absolutePath()).isWritable() : QFileInfo(f.absolutePath()).isWritable();
}
}  // namespace

QString GuardarIdioma(const QString& idioma, const std::string& carpetaPrograma)
{
    const QString usuario = ArchivoIniUsuario();
    TIniFile u;
    // A user file holding the key gets the write, since IdiomaGuardado reads that file first and a
    // recognized value there would hide one written to the program's file.
    const bool usuarioTiene = u.Cargar(usuario.toStdString()) && u.Leer(kSeccionIdioma, kClaveIdioma).has_value();
    const QString programa = QString::fromStdString(carpetaPrograma) + QLatin1Char('/') + QString::fromLatin1(kArchivoIni);
    if (!usuarioTiene && SePuedeEscribir(programa) && EscribirIdioma(programa, idioma)) return QDir::cleanPath(programa);
    return EscribirIdioma(usuario, idioma) ? usuario : QString();
}

QString InstalarIdioma(QCoreApplication& app, const QString& carpetaTraducciones, const std::string& carpetaPrograma)
{
    // When IdiomaGuardado returns empty, ElegirIdioma consults the process environment.
    const QString idioma = ElegirIdioma(IdiomaGuardado(carpetaPrograma));
    // Qt's own texts first, so that ours are looked up before them.
    Cargar(app, QStringLiteral("qtbase_") + idioma, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Spanish loads no program translation, its texts being the source texts; Qt's Spanish texts
    // are still loaded above.
    if (idioma != QLatin1String(kIdiomaEspanol)) {
        const QString carpeta =
            carpetaTraducciones.isEmpty() ? QCoreApplication::applicationDirPath() : carpetaTraducciones;
        Cargar(app, QStringLiteral("ovira_") + idioma, carpeta);
    }
    InstalarTraductor(TraducirConQt);
    QLocale::setDefault(LocaleDelIdioma(idioma, QLocale::system()));
    g_idiomaInstalado = idioma;
    return idioma;
}

QString IdiomaInstalado() { return g_idiomaInstalado; }

}  // namespace ovira
