#pragma once
#include "db/Database.h"

// A small herd for the record-selector tests, on top of the fixed rows
// (veterinarian 1 'ORBENA', farmer 1 'Toros IA'):
//  farms 100 'Casa Juan' (vet 2), 200 'Otros Toros' (vet 3),
//        300 'El Ñandú' (vet 2), 400 'otros toros' (vet 3);
//  cows  31001 Pinta, 31002 Ñata (culled 1/2/2003), 31003 O'Hara of 100,
//        31004 Pinta, 31005 Mora of 300;
//  bulls 501 Tajo, 502 Brío (removed, no composed name) of 100;
//        601 Zar, 602 Astur of 200; 651 Bravo of 400;
//        701 Ícaro, 702 Dólar (removed) of farmer 1; 801 Ajeno of 300.
inline void poblarGranjas(db::Database& b) {
    b.execScript(R"(
        INSERT INTO T_Veterinarios (Id_Veterinario, NombreVet, ApellidosVet, Concejo, Usuario, Id_Direccion) VALUES
          (2, 'Luis', 'Pérez', 'Llanes', 'lperez', 10),
          (3, 'Ánxela', 'Núñez', 'Cangas', 'anunez', NULL);
        INSERT INTO T_Direcciones (Id_Direccion, Id_GV, Localidad) VALUES
          (10, 2, 'Posada'), (20, 100, 'Nueva'), (21, 200, 'Ribadesella');
        INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Apellidos, Apodo, Id_Veterinario, Id_Direccion) VALUES
          (100, 'Juan', 'García', 'Casa Juan', 2, 20),
          (200, 'Ana', 'López', 'Otros Toros', 3, 21),
          (300, 'Pedro', 'Ñora', 'El Ñandú', 2, NULL),
          (400, 'María', 'Soto', 'otros toros', 3, NULL);
        INSERT INTO T_Vacas (Id_Vaca, Id_Ganadero, Nombre, NombreC, Crotal, CrotalANT, RegGenealogico, RegSaneam, FechaDesecho) VALUES
          (31001, 100, 'Pinta', 'Pinta', 'ES0001234', 'A1', 'RG1', 'RS1', NULL),
          (31002, 100, 'Ñata', 'Ñata-C', 'ES0005678', NULL, 'RG2', 'RS2', '2003-02-01'),
          (31003, 100, 'O''Hara', 'O''Hara', 'ES00012_4', NULL, 'RG3', 'RS1', NULL),
          (31004, 300, 'Pinta', 'Pinta', 'ES9991234', NULL, 'RG4', 'RS4', NULL),
          (31005, 300, 'Mora', 'Mora', '50%', NULL, 'RG5', 'RS1', NULL);
        INSERT INTO T_Sementales (Id_Semental, Id_Ganadero, Nombre, NombreC, RegGenealogico, RegSaneam, Crotal, FechaBaja,
                                  Calificacion, MG_PN, FechaNac) VALUES
          (501, 100, 'Tajo', 'Tajo-C', 'RGT', 'RST', 'T1', NULL, 80.5, 1.5, '2015-03-04'),
          (502, 100, 'Brío', NULL, 'RGB', 'RSB', 'T2', '2020-01-01', 70, 2, NULL),
          (601, 200, 'Zar', 'Zar', 'RGZ', 'RSZ', 'T3', NULL, NULL, NULL, NULL),
          (602, 200, 'Astur', 'Astur', 'RGA', 'RSA', 'T4', NULL, NULL, NULL, NULL),
          (651, 400, 'Bravo', 'Bravo', 'RGV', 'RSV', 'T5', NULL, NULL, NULL, NULL),
          (701, 1, 'Ícaro', 'Ícaro(IA)', 'RGI', 'RSI', 'T6', NULL, NULL, NULL, NULL),
          (702, 1, 'Dólar', 'Dólar(IA)', 'RGD', 'RSD', 'T7', '2019-05-05', NULL, NULL, NULL),
          (801, 300, 'Ajeno', 'Ajeno', 'RGJ', 'RSJ', 'T8', NULL, NULL, NULL, NULL);
    )");
}
