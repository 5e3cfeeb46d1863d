-- Rows every collective and personal database file comes with.

-- The udder quarters, as the cow window places them: front left, front
-- right, rear left, rear right.
INSERT INTO T_Tetos (Id_Teto, DescTeto) VALUES
  (1, 'Anterior Izq.'),
  (2, 'Anterior Der.'),
  (3, 'Posterior Izq.'),
  (4, 'Posterior Der.');

-- The association's own veterinarian record.
INSERT INTO T_Veterinarios (Id_Veterinario, NombreVet, ApellidosVet)
  VALUES (1, 'ORBENA', 'Asociación');

-- Farmer 1 holds the common artificial-insemination bulls.
INSERT INTO T_Ganaderos (Id_Ganadero, Nombre, Apellidos, Apodo, Id_Veterinario, TorosComun, Id_Direccion)
  VALUES (1, 'Inseminación', 'Artificial', 'Toros IA', 1, 'Sí', 0);
