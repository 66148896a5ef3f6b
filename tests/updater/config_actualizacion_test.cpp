#include "updater/config_actualizacion.h"

#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace ovira;

namespace {

TEST(ConfigActualizacion, BuiltInDefaultsWithoutFile)
{
    test::CarpetaTemporal dir;
    const TConfigActualizacion c = CargarConfigActualizacion(dir.ruta().string());
    EXPECT_EQ(c.Servidor.rfind("https://", 0), 0u);
    EXPECT_EQ(c.Servidor.back(), '/');
    EXPECT_EQ(c.ClavePublica, kClavePublicaPorDefecto);
    EXPECT_EQ(c.CertificadosCA, "");
    EXPECT_EQ(c.EsperaFinalMs, 3000);
    for (int codigo = 3; codigo <= 8; ++codigo)
        EXPECT_EQ(c.Instaladores[codigo].empty(), codigo == 7) << codigo;
}

TEST(ConfigActualizacion, FileOverridesDefaults)
{
    test::CarpetaTemporal dir;
    std::ofstream(dir / "update.ini") << "[Actualizacion]\nServidor=https://a.example/ruta\nCertificadosCA=ca.pem\n"
                                         "EsperaFinal=0\nTiempoConexion=-5\nTiempoSinDatos=doce\nTiempoMaximo=90\n"
                                         "[Instaladores]\n5=otro.run\n7=siete.run\n";
    const TConfigActualizacion c = CargarConfigActualizacion(dir.ruta().string());
    const TConfigActualizacion d;
    EXPECT_EQ(c.Servidor, "https://a.example/ruta/");
    EXPECT_EQ(c.CertificadosCA, dir / "ca.pem");  // relative to the program's folder
    EXPECT_EQ(c.EsperaFinalMs, 0);
    EXPECT_EQ(c.TiempoConexion, d.TiempoConexion);  // unreadable values keep the default
    EXPECT_EQ(c.TiempoSinDatos, d.TiempoSinDatos);
    EXPECT_EQ(c.TiempoMaximo, 90);
    EXPECT_EQ(c.Instaladores[5], "otro.run");
    EXPECT_EQ(c.Instaladores[7], "siete.run");
    EXPECT_EQ(c.Instaladores[4], d.Instaladores[4]);
}

}  // namespace
