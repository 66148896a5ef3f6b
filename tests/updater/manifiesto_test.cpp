#include "updater/config_actualizacion.h"
#include "updater/manifiesto.h"

#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace ovira;

namespace {

const std::string kHash = std::string(62, '0') + "ff";

TEST(Manifiesto, ReadsTheFourSignedFields)
{
    const auto m = LeerManifiesto("version=4.0.13\r\narchivo=OviraDM5-instalador.run\r\ntamano=48213112\r\nsha256=" + kHash + "\r\n");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->version, "4.0.13");
    EXPECT_EQ(m->archivo, "OviraDM5-instalador.run");
    EXPECT_EQ(m->tamano, 48213112u);
    EXPECT_EQ(m->sha256[31], 0xff);
    EXPECT_EQ(m->sha256[0], 0);
}

TEST(Manifiesto, RefusesAnythingElse)
{
    const std::string bueno = "version=4.0.13\narchivo=a.run\ntamano=10\nsha256=" + kHash + "\n";
    const std::string casos[] = {
        "",
        "version=4.0.13\narchivo=a.run\ntamano=10\n",                          // a field missing
        bueno + "version=9.9.9\n",                                             // repeated
        bueno + "otro=1\n",                                                    // unknown
        "version=4.0.13\narchivo=a.run\ntamano=-1\nsha256=" + kHash + "\n",    // not a size
        "version=4.0.13\narchivo=a.run\ntamano=10 \nsha256=" + kHash + "\n",
        "version=4.0.13\narchivo=a.run\ntamano=10\nsha256=" + kHash + "0\n",   // not 64 digits
        "version=4.0.13\narchivo=a.run\ntamano=10\nsha256=" + std::string(64, 'g') + "\n",
        "version=\narchivo=a.run\ntamano=10\nsha256=" + kHash + "\n",          // empty version
        "version 4.0.13\narchivo=a.run\ntamano=10\nsha256=" + kHash + "\n",    // no "="
    };
    ASSERT_TRUE(LeerManifiesto(bueno));
    for (const std::string& c : casos) EXPECT_FALSE(LeerManifiesto(c)) << c;
}

TEST(Manifiesto, InstallerCapIsASetting)
{
    test::CarpetaTemporal dir;
    EXPECT_EQ(CargarConfigActualizacion(dir.ruta().string()).TamanoMaximoInstalador, 256LL * 1024 * 1024);
    std::ofstream(dir / "update.ini") << "[Actualizacion]\nTamanoMaximoInstalador=1000\n";
    EXPECT_EQ(CargarConfigActualizacion(dir.ruta().string()).TamanoMaximoInstalador, 1000);
}

}  // namespace
