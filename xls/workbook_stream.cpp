#include "xls/workbook_stream.h"

#include "xls/biff_records.h"
#include "xls/errors.h"
#include "xls/sst.h"
#include "xls/styles.h"

namespace ovira::xls {

namespace {

void EscribirCabeceraLibro(TBiffStream& s, std::size_t hojas)
{
    TBof{kBofLibro}.Escribir(s);
    TValor16{id::kInterfaceHdr, 1200}.Escribir(s);
    TValor16{id::kMms, 0}.Escribir(s);
    s.Cerrar(s.Abrir(id::kInterfaceEnd));
    TValor16{id::kCodePage, 1200}.Escribir(s);   // strings are UTF-16
    {
        const auto m = s.Abrir(id::kTabId);
        for (std::size_t i = 0; i < hojas; ++i) s.b.U16(static_cast<std::uint16_t>(i + 1));
        s.Cerrar(m);
    }
    TValor16{id::kFnGroupCount, 14}.Escribir(s);
    TValor16{id::kWindowProtect, 0}.Escribir(s);
    TValor16{id::kProtect, 0}.Escribir(s);
    TValor16{id::kPassword, 0}.Escribir(s);
    TValor16{id::kBackup, 0}.Escribir(s);
    TValor16{id::kHideObj, 0}.Escribir(s);
    TWindow1{static_cast<std::uint16_t>(hojas)}.Escribir(s);
    TValor16{id::kDateMode, 0}.Escribir(s);    // dates from 1900
    TValor16{id::kPrecision, 1}.Escribir(s);   // full precision
    TValor16{id::kBookBool, 0}.Escribir(s);
}

}  // namespace

TBytes EscribirStreamLibro(const TBookData& libro)
{
    if (libro.hojas.empty()) throw TXLSError("El libro no tiene hojas.");

    // Which styles and texts the cells use, in the order they are written.
    std::vector<bool> usados(libro.estilos.Cantidad(), false);
    usados[0] = true;
    TSst sst(libro.textos);
    for (const auto& hoja : libro.hojas)
        hoja->PorCelda([&](int, int, const TCelda& c) {
            usados[c.estilo] = true;
            if (c.tipo == TCelda::kTexto) sst.Indice(c.texto);
        });
    const TStyleRecords estilos(libro.estilos, libro.paleta, usados);

    TBiffStream s;
    EscribirCabeceraLibro(s, libro.hojas.size());
    estilos.Escribir(s);
    std::vector<std::size_t> posiciones;
    for (const auto& hoja : libro.hojas) posiciones.push_back(TBoundSheet{hoja->nombre16}.Escribir(s));
    {
        const auto m = s.Abrir(id::kCountry);
        s.b.U16(1);
        s.b.U16(1);
        s.Cerrar(m);
    }
    // Rows repeated on each printed page: a Print_Titles name per sheet that
    // has them, each a reference through the workbook's own link table.
    bool titulos = false;
    for (const auto& hoja : libro.hojas) titulos = titulos || hoja->pagina.titulo1 >= 0;
    if (titulos) {
        const auto n = static_cast<std::uint16_t>(libro.hojas.size());
        TSupBookPropio{n}.Escribir(s);
        TExternSheet{n}.Escribir(s);
        for (std::uint16_t i = 0; i < n; ++i) {
            const TPageSetupData& p = libro.hojas[i]->pagina;
            if (p.titulo1 >= 0)
                TNameTitulos{i, static_cast<std::uint16_t>(p.titulo1), static_cast<std::uint16_t>(p.titulo2)}.Escribir(s);
        }
    }
    sst.Escribir(s);
    TEof{}.Escribir(s);

    for (std::size_t i = 0; i < libro.hojas.size(); ++i) {
        if (s.b.size() > 0xFFFFFFFFull) throw TXLSError("El libro es demasiado grande para el formato.");
        s.b.PatchU32(posiciones[i], static_cast<std::uint32_t>(s.b.size()));
        libro.hojas[i]->Escribir(s, libro.estilos, estilos, sst, i == 0);
    }
    if (s.b.size() > 0xFFFFFFFFull) throw TXLSError("El libro es demasiado grande para el formato.");
    return std::move(s.b);
}

}  // namespace ovira::xls
