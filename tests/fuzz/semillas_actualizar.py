#!/usr/bin/env python3
"""Builds the seed files of fuzz_actualizar: older database files, some of
which the upgrade must refuse. Usage: semillas_actualizar.py CARPETA"""
import os, sqlite3, sys, tempfile

destino = sys.argv[1]
os.makedirs(destino, exist_ok=True)

COMUNES = [
    "CREATE TABLE DEF (Nombre TEXT, Valor TEXT)",
    "CREATE TABLE Grupos (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nombre TEXT, Precio INTEGER)",
    "CREATE TABLE Formulas (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nombre TEXT, IdG INTEGER, Consumo INTEGER DEFAULT 0, "
    "Fecha TEXT, Valor INTEGER DEFAULT 0, ValorPrev INTEGER DEFAULT 0, UseCons INTEGER DEFAULT 0)",
    "CREATE TABLE RNut (IdF INTEGER NOT NULL, IdN INTEGER NOT NULL, \"Min\" INTEGER, \"Max\" INTEGER, Resul INTEGER, "
    "Usar INTEGER DEFAULT 1, PRIMARY KEY (IdF, IdN))",
    "CREATE TABLE EN (IdG INTEGER, IdN INTEGER, Used INTEGER DEFAULT 1)",
    "CREATE TABLE EI (IdG INTEGER, IdI INTEGER, Used INTEGER DEFAULT 1)",
]
BASE = COMUNES + [
    "CREATE TABLE Vals (IdI INTEGER, IdN INTEGER, Valor INTEGER DEFAULT 0 CHECK(Valor >= 0), PRIMARY KEY (IdI, IdN))",
    "CREATE TABLE RIns (IdF INTEGER NOT NULL, IdI INTEGER NOT NULL, \"Min\" INTEGER, \"Max\" INTEGER, Resul INTEGER, "
    "Usar INTEGER DEFAULT 1, PRIMARY KEY (IdF, IdI))",
    "CREATE TABLE Nut (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nombre TEXT CHECK(length(Nombre) <= 25), Unidad TEXT, IdT INTEGER)",
    "CREATE TABLE MIns (IdM INTEGER, IdI INTEGER, Valor INTEGER, Perc INTEGER, Usar INTEGER DEFAULT 1, Costo INTEGER, "
    "Red INTEGER, PRIMARY KEY (IdM, IdI))",
    "CREATE TABLE Mezclas (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nombre TEXT, IdG INTEGER, Fecha TEXT, Valor INTEGER)",
    "CREATE TABLE Ins (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nombre TEXT CHECK(length(Nombre) <= 25), Red INTEGER DEFAULT 0, "
    "IdT INTEGER DEFAULT 0)",
    "INSERT INTO DEF VALUES ('Version', '200910'), ('Autor', 'Ana')",
    "INSERT INTO Nut (Nombre, Unidad, IdT) VALUES ('Precio', '', 1), ('Materia Seca', '%', 2), ('Proteína', '%', 0)",
    "INSERT INTO Ins (Nombre, IdT) VALUES ('Maíz', 0), ('Alfalfa', 1)",
    "INSERT INTO Vals VALUES (1, 3, 85000), (1, 2, 880000), (2, 1, 20000)",
    "INSERT INTO Mezclas (Nombre, IdG, Valor) VALUES ('Mezcla vieja', 1, 1000000)",
    "INSERT INTO MIns VALUES (1, 1, 1000000, 1000000, 1, 50000, 0)",
    "INSERT INTO RIns VALUES (1, 1, 0, 1000000, 0, 1)",
]
DM = COMUNES + [
    "CREATE TABLE Vals (IdI INTEGER, IdN INTEGER, Valor INTEGER DEFAULT 0, PRIMARY KEY (IdI, IdN))",
    "CREATE TABLE RIns (IdF INTEGER NOT NULL, IdI INTEGER NOT NULL, \"Min\" INTEGER, \"Max\" INTEGER, Resul INTEGER, "
    "Usar INTEGER DEFAULT 1, AF INTEGER DEFAULT 0, PRIMARY KEY (IdF, IdI))",
    "CREATE TABLE Nut (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nombre TEXT, Unidad TEXT, IdT INTEGER)",
    "CREATE TABLE MIns (IdM INTEGER, IdI INTEGER, Valor INTEGER, Perc INTEGER, Usar INTEGER DEFAULT 1, Costo INTEGER, "
    "ValorMS INTEGER DEFAULT 0, PercMS INTEGER DEFAULT 0, PRIMARY KEY (IdM, IdI))",
    "CREATE TABLE Mezclas (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nombre TEXT, IdG INTEGER, Fecha TEXT, Valor INTEGER, "
    "SumaMS INTEGER DEFAULT 0)",
    "CREATE TABLE Ins (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nombre TEXT, Red INTEGER DEFAULT 0, IdT INTEGER DEFAULT 0)",
    "INSERT INTO DEF VALUES ('DMver', '210307'), ('Autor', 'Luis')",
    "INSERT INTO Nut (Nombre, Unidad, IdT) VALUES ('Precio', '', 1), ('Materia Seca', '%', 2)",
]
CASOS = {
    "base": BASE,
    "base_unidad_larga": BASE + ["UPDATE Nut SET Unidad = 'Mcal/kg de MS' WHERE Id = 3"],
    "base_sin_mins": BASE + ["DROP TABLE MIns"],
    "base_con_dmver": BASE + ["INSERT INTO DEF VALUES ('DMver', '0')"],
    "base_texto_en_vals": BASE + ["PRAGMA ignore_check_constraints = ON", "INSERT INTO Vals VALUES (2, 3, 'x')"],
    "dm_210307": DM,
    "dm_210308": DM + ["ALTER TABLE Mezclas ADD COLUMN Costo INTEGER DEFAULT 0",
                      "UPDATE DEF SET Valor = '210308' WHERE Nombre = 'DMver'"],
    "dm_con_rels": DM + ["CREATE TABLE Rels (Id INTEGER, IdN INTEGER, Expresion TEXT)"],
    "dm_def_vista": DM + ["ALTER TABLE DEF RENAME TO DEF2", "CREATE VIEW DEF AS SELECT * FROM DEF2"],
}

tmp = tempfile.mkdtemp()
for nombre, sentencias in CASOS.items():
    ruta = os.path.join(tmp, nombre + ".ovd")
    con = sqlite3.connect(ruta, isolation_level=None)
    con.execute("PRAGMA page_size = 512")
    for s in sentencias:
        con.execute(s)
    con.execute("VACUUM")
    con.close()
    with open(ruta, "rb") as f, open(os.path.join(destino, nombre + ".ovd"), "wb") as g:
        g.write(f.read())
    os.remove(ruta)
os.rmdir(tmp)
