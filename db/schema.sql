-- Tables every database file of the program carries (collective, personal,
-- exchange files). Text columns compare without regard to case (NOCASE);
-- dates are ISO text; keys, codes and years are INTEGER.

CREATE TABLE Historial (
  Equipo TEXT COLLATE NOCASE,
  Fecha TEXT,
  Operacion TEXT COLLATE NOCASE
);
CREATE INDEX IX_Historial_Fecha ON Historial (Fecha);
