#pragma once
#include <QString>
#include <functional>

// The commands of the main window's menus and toolbar, by name. A subsystem
// registers how to open each of its windows; the main window looks the name
// up when the item is chosen, so the shell needs none of those windows.
// The name of a command that opens a window is the window's name.
namespace comandos {

using Accion = std::function<void()>;

// Adds or replaces a command.
void registrar(const QString& nombre, Accion accion);
bool registrado(const QString& nombre);
// Runs the command; false when none is registered under that name.
bool ejecutar(const QString& nombre);
// Forgets every command (tests).
void olvidarTodos();

// Names the main window uses.
inline const QString kImportarDC = QStringLiteral("ImportarDC");          // import, office mode
inline const QString kImportarDS = QStringLiteral("ImportarDS");          // import, veterinarian mode
inline const QString kExportar = QStringLiteral("Exportar");              // export, office mode
inline const QString kExportarDS = QStringLiteral("ExportarDS");          // export, veterinarian mode
inline const QString kImpTC = QStringLiteral("Imp_TC");                   // import insemination bulls
inline const QString kExpTC = QStringLiteral("Exp_TC");                   // export insemination bulls
inline const QString kPasoControlTecnico = QStringLiteral("PasoGanaderos:Control Técnico");
inline const QString kPasoControlTecnicoPersonal = QStringLiteral("PasoGanaderos:Control Técnico Personal");
inline const QString kVeterinarios = QStringLiteral("Veterinarios");
inline const QString kGanaderos = QStringLiteral("Ganaderos");
inline const QString kVacas = QStringLiteral("Vacas");
inline const QString kSementales = QStringLiteral("Sementales");
// The breeding-cycle and calving records, shown modally over the hand-over
// values of Modulo (the cow, reference year and N_PartoActual).
inline const QString kCubriciones = QStringLiteral("Cubriciones");
inline const QString kPartos = QStringLiteral("Partos");
// The fattening batch window, shown modally once the opener has set the
// fattening group of modulo().enlace (see records/farms/Cebo.h).
inline const QString kCebo = QStringLiteral("Cebo");
inline const QString kListadoVeterinarios = QStringLiteral("ImprimirListado:1");
inline const QString kListadoGanaderos = QStringLiteral("ImprimirListado:2");
inline const QString kLstVacas = QStringLiteral("Lst_Vacas");
inline const QString kLstToros = QStringLiteral("Lst_Toros");
inline const QString kLstControlRebano = QStringLiteral("LstControlRebaño");
inline const QString kLstEAR_DP = QStringLiteral("LstEAR_DP");
inline const QString kLstHtsPxV = QStringLiteral("LstHtsPxV");
inline const QString kLstEAR_DR = QStringLiteral("LstEAR_DR");
inline const QString kLstHtsEAR_DR = QStringLiteral("LstHtsEAR_DR");
inline const QString kInfCebo = QStringLiteral("InfCebo");
inline const QString kInfManejo = QStringLiteral("InfManejo");
inline const QString kInfDemora = QStringLiteral("InfDemora");
inline const QString kInfEnfermedades = QStringLiteral("InfEnfermedades");
inline const QString kLstIndicesTecnicos = QStringLiteral("Lst_IndicesTecnicos");
inline const QString kLstResumenIT = QStringLiteral("Lst_ResumenIT");
inline const QString kLstParamTec = QStringLiteral("LstParamTec");
inline const QString kHistorial = QStringLiteral("Historial");
// Something was dropped on the main window: the breeding-cycle window puts
// its floating option frame at Principal::kPuntoColocar (Cubriciones.Colocar).
inline const QString kColocarCubriciones = QStringLiteral("Cubriciones.Colocar");

}  // namespace comandos
