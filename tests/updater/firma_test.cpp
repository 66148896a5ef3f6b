#include "updater/config_actualizacion.h"
#include "updater/firma.h"

#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace ovira;

namespace {

struct Claves {
    unsigned char publica[crypto_sign_PUBLICKEYBYTES];
    unsigned char secreta[crypto_sign_SECRETKEYBYTES];
    Claves()
    {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(publica, secreta);
    }
    std::string Firmar(const std::string& datos) const
    {
        std::string f(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(f.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(datos.data()), datos.size(), secreta);
        return f;
    }
    TClavePublica Publica() const
    {
        TClavePublica c;
        std::copy(std::begin(publica), std::end(publica), c.begin());
        return c;
    }
};

std::string Hex(const std::string& bin)
{
    std::string h(bin.size() * 2 + 1, '\0');
    sodium_bin2hex(h.data(), h.size(), reinterpret_cast<const unsigned char*>(bin.data()), bin.size());
    h.pop_back();
    return h;
}

std::string Base64(const std::string& bin)
{
    std::string b(sodium_base64_ENCODED_LEN(bin.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(b.data(), b.size(), reinterpret_cast<const unsigned char*>(bin.data()), bin.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    b.pop_back();
    return b;
}

std::string Escribir(const test::CarpetaTemporal& dir, const std::string& nombre, const std::string& datos)
{
    const std::string ruta = dir / nombre;
    std::ofstream(ruta, std::ios::binary) << datos;
    return ruta;
}

TEST(Firma, ReadsKeysInHexAndBase64)
{
    const Claves k;
    const std::string pub(reinterpret_cast<const char*>(k.publica), sizeof k.publica);
    for (const std::string& texto : {Hex(pub), Base64(pub), " " + Hex(pub) + "\r\n"}) {
        const auto c = LeerClavePublica(texto);
        ASSERT_TRUE(c) << texto;
        EXPECT_EQ(*c, k.Publica());
    }
    for (const std::string& malo : {std::string(), Hex(pub).substr(1), Hex(pub) + "00", std::string(64, 'g'), pub})
        EXPECT_FALSE(LeerClavePublica(malo)) << malo;
    EXPECT_TRUE(LeerClavePublica(kClavePublicaPorDefecto));
}

TEST(Firma, VerifiesTheWholeFile)
{
    const Claves k, otra;
    test::CarpetaTemporal dir;
    const std::string datos = "#!/bin/sh\necho instalando\n" + std::string(100000, 'x');
    const std::string ruta = Escribir(dir, "inst.run", datos);
    const std::string firma = k.Firmar(datos);

    for (const std::string& forma : {firma, Hex(firma), Base64(firma) + "\n"}) {
        const auto f = LeerFirma(forma);
        ASSERT_TRUE(f);
        EXPECT_TRUE(VerificarFirmaArchivo(ruta, *f, k.Publica()));
        EXPECT_FALSE(VerificarFirmaArchivo(ruta, *f, otra.Publica()));
    }
    const auto f = *LeerFirma(firma);
    std::string cambiado = datos;
    cambiado[50000] = 'y';
    EXPECT_FALSE(VerificarFirmaArchivo(Escribir(dir, "cambiado.run", cambiado), f, k.Publica()));
    EXPECT_FALSE(VerificarFirmaArchivo(Escribir(dir, "corto.run", datos.substr(0, datos.size() - 1)), f, k.Publica()));
    EXPECT_FALSE(VerificarFirmaArchivo(dir / "no-existe.run", f, k.Publica()));
    EXPECT_FALSE(VerificarFirmaArchivo(dir.ruta().string(), f, k.Publica()));  // a folder

    const std::string vacio = Escribir(dir, "vacio.run", "");
    EXPECT_TRUE(VerificarFirmaArchivo(vacio, *LeerFirma(k.Firmar("")), k.Publica()));
    EXPECT_FALSE(VerificarFirmaArchivo(vacio, f, k.Publica()));

    for (const std::string& mala : {std::string(), firma.substr(0, 63), firma + "x", std::string("no es una firma")})
        EXPECT_FALSE(LeerFirma(mala));
}

}  // namespace
