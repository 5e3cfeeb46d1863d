-- Tables every database file of the program carries: the collective and the
-- personal database, the exchange files and the scratch copies. Toros.mdb
-- takes five of them (T_Ganaderos, T_Direcciones, T_Sementales,
-- T_PatologiaSem, T_PatologiaSemR) from this same script, so their columns
-- can never drift apart.
--
-- Rules of the script:
--  * Column order is part of the format: the exchanges copy rows column by
--    column, so a column must never move. A column that older files gained
--    with ALTER TABLE (T_Cubriciones.DemoraServIPR, T_Cebo.Cambiado) stands
--    last, where the upgrade puts it.
--  * Names are written exactly as the program writes them, ñ included
--    (Año_Ref, AñoRef, AñoNat, AñoNatural, ObsControlRebaño) and historical
--    spellings kept (Enfermendad, RegSanMAdre, Chekeo, Paramunidad).
--  * Keys, codes, years, calving numbers, day counts and 0/1 flags are
--    INTEGER; weights, areas, prices and scores of bulls are REAL; text and
--    notes are TEXT COLLATE NOCASE (the program replaces NOCASE with a
--    comparison that ignores case for every letter); dates are DATE holding
--    ISO text ('YYYY-MM-DD', the journal adds ' HH:MM:SS').
--  * Primary keys only where a key can never be Null nor repeat, not even
--    for a moment while a window saves or an exchange appends rows; the
--    other keys are plain indexes. A single whole-number key is the row's
--    own number (INTEGER PRIMARY KEY): a value that is no whole number is
--    refused, and a Null one would take the next free number, so writers
--    always give the key. No foreign keys: rows that outlive their
--    owner are expected (a cow's vaccinations, a bull's results).
--  * Scratch tables (X_*) have no key, no index and no default: a column a
--    report does not write must read as Null. A scratch column that takes
--    both texts and numbers is declared without a type, so it keeps each
--    value as written.

--------------------------------------------------------------------------
-- Journal, office users and fixed lists
--------------------------------------------------------------------------

-- Journal of the exchanges; rows are only appended (no key).
CREATE TABLE Historial (
  Equipo TEXT COLLATE NOCASE,
  Fecha DATE,
  Operacion TEXT COLLATE NOCASE
);
CREATE INDEX IX_Historial_Fecha ON Historial (Fecha);

-- Office users. Clave holds a salted password hash (libsodium's
-- crypto_pwhash_str), checked by the program, never compared by the database.
CREATE TABLE Claves (
  Nivel TEXT COLLATE NOCASE,
  Usuario TEXT COLLATE NOCASE,
  Clave TEXT
);

-- The four udder quarters (fixed content).
CREATE TABLE T_Tetos (
  Id_Teto INTEGER NOT NULL PRIMARY KEY,
  DescTeto TEXT COLLATE NOCASE
);

-- Nuclei (fixed list, read by the record selector only).
CREATE TABLE T_Nucleos (
  Id_Nucleo INTEGER,
  DescNucleo TEXT COLLATE NOCASE,
  Controlador TEXT COLLATE NOCASE,
  Localidad TEXT COLLATE NOCASE
);

--------------------------------------------------------------------------
-- Veterinarians and bulls
--------------------------------------------------------------------------

-- The row whose NombreVet is 'ORBENA' stands for the association.
-- Usuario is not unique: the program checks it where it matters.
CREATE TABLE T_Veterinarios (
  Id_Veterinario INTEGER NOT NULL PRIMARY KEY,
  DNI TEXT COLLATE NOCASE,
  NombreVet TEXT COLLATE NOCASE,
  ApellidosVet TEXT COLLATE NOCASE,
  Concejo TEXT COLLATE NOCASE,
  FechaAlta DATE,
  Usuario TEXT COLLATE NOCASE,
  Id_Direccion INTEGER
);
CREATE INDEX IX_T_Veterinarios_Usuario ON T_Veterinarios (Usuario);
CREATE INDEX IX_T_Veterinarios_NombreVet ON T_Veterinarios (NombreVet);

-- One row per bull; farm 1 holds the common artificial-insemination bulls.
CREATE TABLE T_Sementales (
  Id_Semental INTEGER NOT NULL PRIMARY KEY,
  Nombre TEXT COLLATE NOCASE,
  NombreC TEXT COLLATE NOCASE,
  Raza TEXT COLLATE NOCASE,
  RegGenealogico TEXT COLLATE NOCASE,
  RegSaneam TEXT COLLATE NOCASE,
  Id_Ganadero INTEGER,
  FechaNac DATE,
  Cularidad TEXT COLLATE NOCASE,
  NombrePadre TEXT COLLATE NOCASE,
  RegGenPadre TEXT COLLATE NOCASE,
  RegSanPadre TEXT COLLATE NOCASE,
  NombreMadre TEXT COLLATE NOCASE,
  RegGenMadre TEXT COLLATE NOCASE,
  RegSanMAdre TEXT COLLATE NOCASE,
  Calificacion REAL,
  MG_PN REAL,
  MG_PD REAL,
  MG_GD REAL,
  MG_DP REAL,
  FechaAlta DATE,
  FechaBaja DATE,
  CBaja TEXT COLLATE NOCASE,
  OtraCausa TEXT COLLATE NOCASE,
  ObsBaja TEXT COLLATE NOCASE,
  ObsPatologia TEXT COLLATE NOCASE,
  Crotal TEXT COLLATE NOCASE,
  ToroP TEXT COLLATE NOCASE,
  FiabPN TEXT COLLATE NOCASE,
  FiabPD TEXT COLLATE NOCASE,
  FiabGD TEXT COLLATE NOCASE,
  FiabDP TEXT COLLATE NOCASE,
  Origen TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_Sementales_Ganadero ON T_Sementales (Id_Ganadero, NombreC);

-- A bull's yearly serology (Id_Animal = Id_Semental).
CREATE TABLE T_PatologiaSem (
  Id_Animal INTEGER,
  ANatural INTEGER,
  Edad INTEGER,
  IBRsp TEXT COLLATE NOCASE,
  IBRbp TEXT COLLATE NOCASE,
  BVDsp TEXT COLLATE NOCASE,
  BVDbp TEXT COLLATE NOCASE,
  NeospSp TEXT COLLATE NOCASE,
  NeospBp TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_PatologiaSem_Animal ON T_PatologiaSem (Id_Animal, ANatural);

-- A bull's yearly vaccinations and results. The vaccination columns take a
-- date of the farm as shown, or any text typed.
CREATE TABLE T_PatologiaSemR (
  Id_Animal INTEGER,
  ANatural INTEGER,
  VIBR TEXT COLLATE NOCASE,
  VBVD TEXT COLLATE NOCASE,
  VNEOSPORA TEXT COLLATE NOCASE,
  IBR TEXT COLLATE NOCASE,
  BVD TEXT COLLATE NOCASE,
  NEOSPORA TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_PatologiaSemR_Animal ON T_PatologiaSemR (Id_Animal, ANatural);

--------------------------------------------------------------------------
-- Farms and fattening batches
--------------------------------------------------------------------------

-- One row per farmer and farm. FechaBaja Null = active. Id_Direccion 0 or
-- Null = no address.
CREATE TABLE T_Ganaderos (
  Id_Ganadero INTEGER NOT NULL PRIMARY KEY,
  DNI TEXT COLLATE NOCASE,
  Nombre TEXT COLLATE NOCASE,
  Apellidos TEXT COLLATE NOCASE,
  Apodo TEXT COLLATE NOCASE,
  Concejo TEXT COLLATE NOCASE,
  NSocio TEXT COLLATE NOCASE,
  FechaAlta DATE,
  FechaBaja DATE,
  MotivoBaja TEXT COLLATE NOCASE,
  Id_Veterinario INTEGER,
  TorosComun TEXT COLLATE NOCASE,
  Id_Direccion INTEGER,
  ObsIPR TEXT COLLATE NOCASE,
  ObsPC TEXT COLLATE NOCASE,
  ObsAbonoSuperficie TEXT COLLATE NOCASE,
  ObsAI TEXT COLLATE NOCASE,
  ObsVacunaciones TEXT COLLATE NOCASE,
  ObsSP TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_Ganaderos_Veterinario ON T_Ganaderos (Id_Veterinario);
CREATE INDEX IX_T_Ganaderos_Nombre ON T_Ganaderos (Nombre, Apellidos);
CREATE INDEX IX_T_Ganaderos_Apodo ON T_Ganaderos (Apodo);

-- Address of a farmer or a veterinarian (Id_GV is the owner's code).
-- Id_Direccion is numbered over the whole table but is not unique alone:
-- a transferred farmer may share it.
CREATE TABLE T_Direcciones (
  Id_Direccion INTEGER NOT NULL,
  Id_GV INTEGER NOT NULL,
  Direccion TEXT COLLATE NOCASE,
  Complemento TEXT COLLATE NOCASE,
  Codigo_Postal TEXT COLLATE NOCASE,
  Localidad TEXT COLLATE NOCASE,
  Provincia TEXT COLLATE NOCASE,
  TelefonoP TEXT COLLATE NOCASE,
  TelefonoM TEXT COLLATE NOCASE,
  Email TEXT COLLATE NOCASE,
  FAX TEXT COLLATE NOCASE,
  PRIMARY KEY (Id_Direccion, Id_GV)
);
CREATE INDEX IX_T_Direcciones_GV ON T_Direcciones (Id_GV);

-- One row per fattened animal; Id_Cebo is numbered within the farm.
-- Own-bred batches carry their calf's Id_Parto, Id_Vaca and N_Parto.
-- Cambiado: 0 = kept in step with the calf, 1 = changed, Null = not
-- applicable (no default: Null means something).
CREATE TABLE T_Cebo (
  Id_Cebo INTEGER NOT NULL,
  Id_Ganadero INTEGER NOT NULL,
  AñoRef INTEGER,
  Origen TEXT COLLATE NOCASE,
  Id_Parto INTEGER,
  Id_Vaca INTEGER,
  N_Parto INTEGER,
  Saneamiento TEXT COLLATE NOCASE,
  Sexo TEXT COLLATE NOCASE,
  FechaNac DATE,
  FechaCebo DATE,
  TipoCebo TEXT COLLATE NOCASE,
  OtroTipoCebo TEXT COLLATE NOCASE,
  FechaSacrif DATE,
  EdadSacrif INTEGER,
  TiempoCebo INTEGER,
  Categoria TEXT COLLATE NOCASE,
  Engrasamiento TEXT COLLATE NOCASE,
  KgCanal REAL,
  PrecioKg REAL,
  Obs TEXT COLLATE NOCASE,
  FechaMuerte DATE,
  CausaMuerte TEXT COLLATE NOCASE,
  OtraCausaMuerte TEXT COLLATE NOCASE,
  Cambiado INTEGER,
  PRIMARY KEY (Id_Cebo, Id_Ganadero)
);
CREATE INDEX IX_T_Cebo_Ganadero ON T_Cebo (Id_Ganadero, AñoRef);
CREATE INDEX IX_T_Cebo_Parto ON T_Cebo (Id_Parto);
CREATE INDEX IX_T_Cebo_Vaca ON T_Cebo (Id_Vaca);

-- Yearly tables of a farm: one line per farm and calendar year (the
-- windows keep the year unique; the index does not, so that a save that
-- rewrites a farm's lines can never fail half-way).

-- Breeding period; the IPR sheet adds its own five texts, on a line that
-- may have no year.
CREATE TABLE T_IPR (
  Id_Ganadero INTEGER,
  AñoNatural INTEGER,
  IPRPrimNov DATE,
  IPRInvNov DATE,
  PartosAgrup TEXT COLLATE NOCASE,
  PrimVac TEXT COLLATE NOCASE,
  PrimNov TEXT COLLATE NOCASE,
  InvVac TEXT COLLATE NOCASE,
  InvNov TEXT COLLATE NOCASE,
  Blanco TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_IPR ON T_IPR (Id_Ganadero, AñoNatural);

CREATE TABLE T_PastosComunales (
  Id_Ganadero INTEGER,
  AñoNatural INTEGER,
  PastosCom TEXT COLLATE NOCASE,
  AprovPC TEXT COLLATE NOCASE,
  DisponPC TEXT COLLATE NOCASE,
  InicioPC DATE,
  FinPC DATE,
  NovVacasPC REAL,
  SuplemPC TEXT COLLATE NOCASE,
  AlimPC TEXT COLLATE NOCASE,
  Venereas TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_PastosComunales ON T_PastosComunales (Id_Ganadero, AñoNatural);

CREATE TABLE T_AbonadoSuperficie (
  Id_Ganadero INTEGER,
  AñoNatural INTEGER,
  HasNoCom REAL,
  HasPropias REAL,
  HasAbonadas REAL,
  AbonadoP REAL,
  AbonadoK REAL,
  AbonadoN REAL,
  Abonado TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_AbonadoSuperficie ON T_AbonadoSuperficie (Id_Ganadero, AñoNatural);

CREATE TABLE T_AlimentacionInvernal (
  Id_Ganadero INTEGER,
  AñoNatural INTEGER,
  InicioPI DATE,
  FinPI DATE,
  AlimVacas TEXT COLLATE NOCASE,
  AlimNov TEXT COLLATE NOCASE,
  AlimPI TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_AlimentacionInvernal ON T_AlimentacionInvernal (Id_Ganadero, AñoNatural);

CREATE TABLE T_Vacunaciones (
  Id_Ganadero INTEGER,
  AñoNatural INTEGER,
  ProcRespiratorios TEXT COLLATE NOCASE,
  ProcDigestivos TEXT COLLATE NOCASE,
  ProcReproductivos TEXT COLLATE NOCASE,
  Paramunidad TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_Vacunaciones ON T_Vacunaciones (Id_Ganadero, AñoNatural);

-- Vaccination dates of a farm, one line per Ln (renumbered at every save).
CREATE TABLE T_FechasVacu (
  Id_Ganadero INTEGER,
  Ln INTEGER,
  IBR DATE,
  BVD DATE,
  MAMITIS DATE,
  NEOSPORA DATE
);
CREATE INDEX IX_T_FechasVacu ON T_FechasVacu (Id_Ganadero, Ln);

CREATE TABLE T_SistemaProduccion (
  Id_Ganadero INTEGER,
  AñoNatural INTEGER,
  TipoSP TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_SistemaProduccion ON T_SistemaProduccion (Id_Ganadero, AñoNatural);

--------------------------------------------------------------------------
-- Cows and herd-health tests
--------------------------------------------------------------------------

-- One row per cow; Id_Vaca is unique over the whole table. FechaBaja Null =
-- still in the herd. Crotal is not declared unique: only tags of four or
-- more characters must differ, and the save checks that.
CREATE TABLE T_Vacas (
  Id_Vaca INTEGER NOT NULL PRIMARY KEY,
  Id_Ganadero INTEGER,
  Nombre TEXT COLLATE NOCASE,
  NombreC TEXT COLLATE NOCASE,
  Crotal TEXT COLLATE NOCASE,
  CrotalANT TEXT COLLATE NOCASE,
  Raza TEXT COLLATE NOCASE,
  RazaCruce TEXT COLLATE NOCASE,
  Cularidad TEXT COLLATE NOCASE,
  RegGenealogico TEXT COLLATE NOCASE,
  RegSaneam TEXT COLLATE NOCASE,
  FechaNac DATE,
  NombrePadre TEXT COLLATE NOCASE,
  RegGenPadre TEXT COLLATE NOCASE,
  RegSanPadre TEXT COLLATE NOCASE,
  NombreMadre TEXT COLLATE NOCASE,
  RegGenMadre TEXT COLLATE NOCASE,
  RegSanMAdre TEXT COLLATE NOCASE,
  Calificacion TEXT COLLATE NOCASE,
  MG_PN TEXT COLLATE NOCASE,
  MG_PD TEXT COLLATE NOCASE,
  MG_GD TEXT COLLATE NOCASE,
  MG_DP TEXT COLLATE NOCASE,
  FechaCompra DATE,
  FechaBaja DATE,
  FechaDesecho DATE,
  Desecho TEXT COLLATE NOCASE,
  cDesecho TEXT COLLATE NOCASE,
  ObsDesecho TEXT COLLATE NOCASE,
  Patologia TEXT COLLATE NOCASE,
  CPT TEXT COLLATE NOCASE,
  ObsCC TEXT COLLATE NOCASE,
  ObsIBRBVD TEXT COLLATE NOCASE,
  OBSNEOSPIROSIS TEXT COLLATE NOCASE,
  ObsControlRebaño TEXT COLLATE NOCASE,
  Chekeo TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_Vacas_Ganadero ON T_Vacas (Id_Ganadero);
CREATE INDEX IX_T_Vacas_Crotal ON T_Vacas (Crotal);
-- The cow search reads its columns from this index, farm by farm and by
-- name, so its first rows and its filters need no pass over the whole table.
CREATE INDEX IX_T_Vacas_Selector ON T_Vacas (Id_Ganadero, Nombre, RegGenealogico, RegSaneam, Crotal, CrotalANT,
                                             NombreC, FechaDesecho);
-- The cow search grouped by the cow's name reads the cows in that order:
-- only the cows of one name are sorted (by farm) before the first rows show.
CREATE INDEX IX_T_Vacas_Nombre ON T_Vacas (Nombre);

-- The four quarters of a cow (marcado 1 = lost).
CREATE TABLE T_Mamitis (
  Id_Vaca INTEGER,
  Id_Teto INTEGER,
  Fecha DATE,
  DescMamitis TEXT COLLATE NOCASE,
  marcado INTEGER
);
CREATE INDEX IX_T_Mamitis ON T_Mamitis (Id_Vaca, Id_Teto);

-- Health rows per cow and calendar year (AñoNat).

CREATE TABLE T_MAMIVACU (
  Id_Ganadero INTEGER,
  Id_Vaca INTEGER,
  AñoNat INTEGER,
  VacMamitis TEXT COLLATE NOCASE,
  FechaVacu DATE
);
CREATE INDEX IX_T_MAMIVACU ON T_MAMIVACU (Id_Vaca, AñoNat);
CREATE INDEX IX_T_MAMIVACU_Ganadero ON T_MAMIVACU (Id_Ganadero);

CREATE TABLE T_CCNATVACAS (
  Id_Ganadero INTEGER,
  Id_Vaca INTEGER,
  AñoNat INTEGER,
  CCmar TEXT COLLATE NOCASE,
  CCnov TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_CCNATVACAS ON T_CCNATVACAS (Id_Vaca, AñoNat);
CREATE INDEX IX_T_CCNATVACAS_Ganadero ON T_CCNATVACAS (Id_Ganadero);

-- VIBR and VBVD keep the text picked or typed (a date as shown, or any text).
CREATE TABLE T_IBRBVD (
  Id_Ganadero INTEGER,
  Id_Vaca INTEGER,
  AñoNat INTEGER,
  VIBR TEXT COLLATE NOCASE,
  IBRsp TEXT COLLATE NOCASE,
  IBRbp TEXT COLLATE NOCASE,
  VBVD TEXT COLLATE NOCASE,
  BVDsp TEXT COLLATE NOCASE,
  BVDbp TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_IBRBVD ON T_IBRBVD (Id_Vaca, AñoNat);
CREATE INDEX IX_T_IBRBVD_Ganadero ON T_IBRBVD (Id_Ganadero);

CREATE TABLE T_NEOSPIROSIS (
  Id_Ganadero INTEGER,
  Id_Vaca INTEGER,
  AñoNat INTEGER,
  VNEOSP DATE,
  NeospSp TEXT COLLATE NOCASE,
  NeospBp TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_NEOSPIROSIS ON T_NEOSPIROSIS (Id_Vaca, AñoNat);
CREATE INDEX IX_T_NEOSPIROSIS_Ganadero ON T_NEOSPIROSIS (Id_Ganadero);

-- Health rows per cow and breeding cycle (AñoRef, NumParto = the cycle's
-- Año_Ref and N_Parto).

-- Body condition: scores are kept as typed.
CREATE TABLE T_CCVacas (
  Id_Ganadero INTEGER,
  Id_Vaca INTEGER,
  AñoRef INTEGER,
  NumParto INTEGER,
  CCParto TEXT COLLATE NOCASE,
  CC90dPostP TEXT COLLATE NOCASE,
  MobReservas TEXT COLLATE NOCASE,
  CC90dPrep TEXT COLLATE NOCASE,
  CCmar TEXT COLLATE NOCASE,
  CCnov TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_CCVacas ON T_CCVacas (Id_Vaca, AñoRef, NumParto);
CREATE INDEX IX_T_CCVacas_Ganadero ON T_CCVacas (Id_Ganadero);

CREATE TABLE T_R_IBRBVD (
  Id_Ganadero INTEGER,
  Id_Vaca INTEGER,
  AñoRef INTEGER,
  NumParto INTEGER,
  IBR TEXT COLLATE NOCASE,
  BVD TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_R_IBRBVD ON T_R_IBRBVD (Id_Vaca, AñoRef, NumParto);
CREATE INDEX IX_T_R_IBRBVD_Ganadero ON T_R_IBRBVD (Id_Ganadero);

CREATE TABLE T_R_NEOSPIROSIS (
  Id_Ganadero INTEGER,
  Id_Vaca INTEGER,
  AñoRef INTEGER,
  NumParto INTEGER,
  Neospirosis TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_R_NEOSPIROSIS ON T_R_NEOSPIROSIS (Id_Vaca, AñoRef, NumParto);
CREATE INDEX IX_T_R_NEOSPIROSIS_Ganadero ON T_R_NEOSPIROSIS (Id_Ganadero);

--------------------------------------------------------------------------
-- Breeding cycles and calvings
--------------------------------------------------------------------------

-- One row per breeding cycle of a cow, found by (Id_Vaca, Año_Ref, N_Parto);
-- N_Parto 0 is a heifer's cycle. Id_Cubricion is numbered over the whole
-- table of the file where the row was made, so rows merged from another
-- file may repeat it: it is indexed, not unique. Flags are 0/1.
-- DatosCompletos, EnfReprod and Enfermendad start at 0 (a new cycle is
-- created with its key alone and read back as "No").
CREATE TABLE T_Cubriciones (
  Id_Cubricion INTEGER NOT NULL,
  Id_Vaca INTEGER NOT NULL,
  Año_Ref INTEGER NOT NULL,
  N_Parto INTEGER NOT NULL,
  Fecha_Parto DATE,
  FinicioP DATE,
  Controles TEXT COLLATE NOCASE,
  d40PostParto DATE,
  FechaIPR DATE,
  Anestro TEXT COLLATE NOCASE,
  AbortoIndNov TEXT COLLATE NOCASE,
  PerdidaCP TEXT COLLATE NOCASE,
  ReactOvarica TEXT COLLATE NOCASE,
  N_TtoInd INTEGER,
  FechaDGRectal DATE,
  FechaDG22dias DATE,
  Progesterona TEXT COLLATE NOCASE,
  Estado TEXT COLLATE NOCASE,
  FechaRealParto DATE,
  FechaEspParto DATE,
  Aborto INTEGER,
  Num_Abortos INTEGER,
  BVD INTEGER,
  ControlRepNo INTEGER,
  DesechoPrevi INTEGER,
  EfectoMamado INTEGER,
  Enfermendad INTEGER DEFAULT 0,
  DescEnfermedad TEXT COLLATE NOCASE,
  EnfReprod INTEGER DEFAULT 0,
  DescEnfReprod TEXT COLLATE NOCASE,
  IBR INTEGER,
  IndNeg INTEGER,
  Metritis INTEGER,
  MobReservas INTEGER,
  MortEmb INTEGER,
  N_ME INTEGER,
  Repetidora INTEGER,
  TBF INTEGER,
  TA2MIPR INTEGER,
  TA_2MIPR INTEGER,
  Otra_Causa INTEGER,
  Txt_Otra_Causa TEXT COLLATE NOCASE,
  Neospirosis INTEGER,
  DemoraServ INTEGER,
  DatosCompletos INTEGER DEFAULT 0,
  CausaPrincipal INTEGER,
  IPR_CP INTEGER,
  IEP INTEGER,
  DemoraPreñez INTEGER,
  IEPc INTEGER,
  NombreCausaPpal TEXT COLLATE NOCASE,
  DescCausaPpal TEXT COLLATE NOCASE,
  TotalControles INTEGER,
  TotalServicios INTEGER,
  TotalInsem INTEGER,
  DemoraServIPR INTEGER
);
CREATE INDEX IX_T_Cubriciones_Ciclo ON T_Cubriciones (Id_Vaca, Año_Ref, N_Parto);
CREATE INDEX IX_T_Cubriciones_Id ON T_Cubriciones (Id_Cubricion);
-- The cycles the login's repair still has to mend (flags left empty, a text
-- '0' in a description): normally none, so the repair reads no other row.
-- The login's statement repeats this condition word for word.
CREATE INDEX IX_T_Cubriciones_Reparar ON T_Cubriciones (Id_Cubricion)
  WHERE EnfReprod IS NULL OR Enfermendad IS NULL OR DescEnfReprod = '0' COLLATE BINARY
     OR DescEnfermedad = '0' COLLATE BINARY OR Txt_Otra_Causa = '0' COLLATE BINARY
     OR DescCausaPpal = '0' COLLATE BINARY;

-- One row per service of a cycle. N_Servicio is not renumbered after a
-- deletion. Semental is a copy of the bull's NombreC.
CREATE TABLE T_Servicios (
  Id_Vaca INTEGER NOT NULL,
  Año_Ref INTEGER NOT NULL,
  N_Parto INTEGER NOT NULL,
  N_Servicio INTEGER NOT NULL,
  Fecha_Servicio DATE,
  Semental TEXT COLLATE NOCASE,
  Prog REAL,
  Tratam TEXT COLLATE NOCASE,
  FechaTratam DATE,
  TipoServicio TEXT COLLATE NOCASE,
  N_Inseminacion INTEGER,
  Obs TEXT COLLATE NOCASE,
  Id_Semental INTEGER,
  PRIMARY KEY (Id_Vaca, Año_Ref, N_Parto, N_Servicio)
);
CREATE INDEX IX_T_Servicios_Semental ON T_Servicios (Id_Semental);

-- One row per calf; a calving is the rows of one (Id_Vaca, Año_Ref, N_Parto)
-- (twins share it). Id_Parto is numbered over the whole table of the file
-- where the row was made, so rows merged from another file may repeat it:
-- it is indexed, not unique. Id_Cebo Null or 0 = no fattening batch;
-- Id_Semental Null = a sire name typed by hand.
CREATE TABLE T_Partos (
  Id_Parto INTEGER NOT NULL,
  Id_Vaca INTEGER,
  Año_Ref INTEGER,
  N_Parto INTEGER,
  Fecha_Parto DATE,
  DatosCompletos INTEGER DEFAULT 0,
  DifParto TEXT COLLATE NOCASE,
  RetPlacenta TEXT COLLATE NOCASE,
  Gemelar TEXT COLLATE NOCASE,
  Semental TEXT COLLATE NOCASE,
  Id_Semental INTEGER,
  Sexo TEXT COLLATE NOCASE,
  PesoNac REAL,
  Muere TEXT COLLATE NOCASE,
  FechaMuerte DATE,
  CausaMuerte TEXT COLLATE NOCASE,
  OtraCausaMuerte TEXT COLLATE NOCASE,
  ObsTernero TEXT COLLATE NOCASE,
  Cria TEXT COLLATE NOCASE,
  Suplem3m TEXT COLLATE NOCASE,
  OrigenTernero TEXT COLLATE NOCASE,
  Id_Cebo INTEGER,
  DESTINOTERNERO TEXT COLLATE NOCASE,
  DifMamar TEXT COLLATE NOCASE,
  CausaDmamar TEXT COLLATE NOCASE,
  FVentaAD DATE,
  FechaDestete DATE,
  PesoDestete REAL,
  FechaPeso DATE,
  Peso REAL,
  Cularidad TEXT COLLATE NOCASE,
  FechaSecado DATE,
  AmamantaOtro TEXT COLLATE NOCASE,
  RegSaneam TEXT COLLATE NOCASE,
  EdadDestete INTEGER,
  GDestete REAL,
  CuartosPerdidos INTEGER,
  TratSecado TEXT COLLATE NOCASE
);
CREATE INDEX IX_T_Partos_Id ON T_Partos (Id_Parto);
CREATE INDEX IX_T_Partos_Parto ON T_Partos (Id_Vaca, Año_Ref, N_Parto);
CREATE INDEX IX_T_Partos_Semental ON T_Partos (Id_Semental);
CREATE INDEX IX_T_Partos_Cebo ON T_Partos (Id_Cebo);
-- Calf rows with calving number 0, which the login's repair deletes.
CREATE INDEX IX_T_Partos_Reparar ON T_Partos (Id_Parto) WHERE N_Parto = 0;

--------------------------------------------------------------------------
-- Scratch tables: emptied and refilled by the record selector and the
-- reports; every file carries them.
--------------------------------------------------------------------------

-- Sire list of the record selector, in the order of id.
CREATE TABLE X_Selector (
  id INTEGER,
  Apodo TEXT COLLATE NOCASE,
  Id_Semental INTEGER,
  RegGen TEXT COLLATE NOCASE,
  RegSan TEXT COLLATE NOCASE,
  Semental TEXT COLLATE NOCASE,
  Crotal TEXT COLLATE NOCASE,
  SementalC TEXT COLLATE NOCASE,
  Baja INTEGER
);

-- The general report table: texts C1-C17, dates F1-F4, numbers N1-N10, a
-- long text M1. A number written into a C column is kept as its text.
CREATE TABLE X_Temp (
  C1 TEXT COLLATE NOCASE,
  C2 TEXT COLLATE NOCASE,
  C3 TEXT COLLATE NOCASE,
  C4 TEXT COLLATE NOCASE,
  C5 TEXT COLLATE NOCASE,
  C6 TEXT COLLATE NOCASE,
  C7 TEXT COLLATE NOCASE,
  C8 TEXT COLLATE NOCASE,
  C9 TEXT COLLATE NOCASE,
  C10 TEXT COLLATE NOCASE,
  C11 TEXT COLLATE NOCASE,
  C12 TEXT COLLATE NOCASE,
  C13 TEXT COLLATE NOCASE,
  C14 TEXT COLLATE NOCASE,
  C15 TEXT COLLATE NOCASE,
  C16 TEXT COLLATE NOCASE,
  C17 TEXT COLLATE NOCASE,
  F1 DATE,
  F2 DATE,
  F3 DATE,
  F4 DATE,
  N1 REAL,
  N2 REAL,
  N3 REAL,
  N4 REAL,
  N5 REAL,
  N6 REAL,
  N7 REAL,
  N8 REAL,
  N9 REAL,
  N10 REAL,
  M1 TEXT COLLATE NOCASE
);

-- Technical indices: census by parity.
CREATE TABLE X_Temp1 (
  Id_Ganadero INTEGER,
  C1 TEXT COLLATE NOCASE,
  C2 TEXT COLLATE NOCASE,
  T1 TEXT COLLATE NOCASE,
  NCC INTEGER,
  NCD INTEGER,
  N1 INTEGER,
  N2 INTEGER
);

-- Technical indices: calvings by month.
CREATE TABLE X_Temp2 (
  Id_Ganadero INTEGER,
  Mes TEXT COLLATE NOCASE,
  N1 INTEGER,
  N2 INTEGER,
  C1 TEXT COLLATE NOCASE
);

-- Technical indices: calvings by season.
CREATE TABLE X_TempGraph (
  Id_Ganadero INTEGER,
  Periodo TEXT COLLATE NOCASE,
  N1 INTEGER,
  N2 INTEGER
);

-- Technical indices: cow conformation shares.
CREATE TABLE X_Tmp3 (
  Id_Ganadero INTEGER,
  N1 INTEGER,
  N2 INTEGER,
  N3 INTEGER
);

-- Technical indices: weaning, AI births, calf conformation, fattening.
-- P_CEBOSHP takes a formatted percentage or the number 0.
CREATE TABLE X_Tmp4 (
  Id_Ganadero INTEGER,
  NTN INTEGER,
  NTV INTEGER,
  EdadN INTEGER,
  EdadV INTEGER,
  PesoN INTEGER,
  PesoV INTEGER,
  GDN INTEGER,
  GDV INTEGER,
  NacidosIns INTEGER,
  Normales INTEGER,
  Aculonados INTEGER,
  Culones INTEGER,
  TotalCC INTEGER,
  PN INTEGER,
  PA INTEGER,
  PC INTEGER,
  CEBOSMP INTEGER,
  CEBOSHP INTEGER,
  CEBOSMC INTEGER,
  P_CEBOSMP INTEGER,
  CEBOSTOTAL INTEGER,
  P_CEBOSHP
);

-- Inventory: the farm's technical parameters (N and N1 formatted texts).
CREATE TABLE X_Tmp5 (
  Id_Ganadero INTEGER,
  N,
  N1,
  N2 REAL
);

-- Calving-interval groups and inventory rows: N, N1 and N2 take texts or
-- numbers depending on the report.
CREATE TABLE X_Tmp6 (
  Id_Ganadero INTEGER,
  Texto TEXT COLLATE NOCASE,
  N,
  N1,
  N2,
  N3 INTEGER,
  N4 INTEGER,
  N5 INTEGER,
  N6 INTEGER
);

-- Technical indices: calf mortality.
CREATE TABLE X_Tmp7 (
  Id_Ganadero INTEGER,
  Texto TEXT COLLATE NOCASE,
  N INTEGER,
  N1 INTEGER
);

-- Technical indices: productivity losses (N a text, or a whole number).
CREATE TABLE X_Tmp8 (
  Id_Ganadero INTEGER,
  Texto TEXT COLLATE NOCASE,
  N
);

-- Emptied with the others by the technical indices; nothing fills them yet.
CREATE TABLE X_Tmp9 (
  Id_Ganadero INTEGER,
  Texto TEXT COLLATE NOCASE,
  N,
  N1
);

CREATE TABLE X_Tmp10 (
  Id_Ganadero INTEGER,
  Texto TEXT COLLATE NOCASE,
  N,
  N1
);
