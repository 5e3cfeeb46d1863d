#pragma once
#include <map>
#include <vector>

class QWidget;

// The input rows of the health tabs' grids: the boxes and lists above a
// grid, shown only while one of its lines is being edited or entered. Each
// tab registers its row's controls under the window's group number, and
// shows or hides them through MostrarFilaEntrada; a tab tells whether its
// row is in use by whether the row's first control is shown.
class FilasEntrada {
public:
    enum Grupo {
        CCCiclo = 1,     // body condition per breeding cycle: Ct_CC(0..4), Cd_CC
        IBRAnual,        // IBR/BVD per calendar year: Ct_E, Cb_IBR(0..5)
        NeosporaAnual,   // Neospora per calendar year: Ct_Lep(0), CB_Neos(0..2)
        CCAnual,         // body condition per calendar year: Ct_CCNat(0..2)
        IBRCiclo,        // IBR/BVD per breeding cycle: CT_R(0), CT_R(1)
        NeosporaCiclo,   // Neospora per breeding cycle: CT_LEPR(0)
        PartosMamitis,   // the mastitis tab's calvings: Ct_CP(0), Ct_CP(1)
        VacunasMamitis,  // mastitis vaccination per calendar year: Ct_CP(3), Ct_CP(4), CB_VMamitis
    };

    void registrar(Grupo grupo, std::vector<QWidget*> controles);
    // Shows or hides the group's controls, and nothing else of them (text,
    // state and place stay). A group that is not registered changes nothing.
    void MostrarFilaEntrada(int grupo, bool mostrar) const;
    bool enUso(int grupo) const;

    // The grid line being edited through an input row (the heading is line
    // 0); 0 while none is, or while a new line is entered.
    int FilaEdicion = 0;

private:
    std::map<int, std::vector<QWidget*>> grupos_;
};
